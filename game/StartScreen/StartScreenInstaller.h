/*
 * Takes the loader from a scene field and binds it in the container, so that injected code gets
 * the very component that runs the start-up.
 */
#pragma once
// The start scene's installer: makes the scene's StartScreenLoader injectable.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/scene/SceneInstaller.h"
#include "game/StartScreen/StartScreenLoader.h"

namespace game::StartScreen {

class StartScreenInstaller : public engine::SceneInstaller {
public:
    // Required: InstallBindings dereferences it.
    engine::Handle<StartScreenLoader> _loader;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_loader", &StartScreenInstaller::_loader)};
    }

    void InstallBindings(engine::Container& container) override;
};

}  // namespace game::StartScreen
