/*
 * Binds the loader that the scene already holds, instead of having the container make one.
 */
#include "game/StartScreen/StartScreenInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::StartScreen {

void StartScreenInstaller::InstallBindings(engine::Container& container) {
    // Dereferenced here, so the handle must be set by now.
    container.BindExisting<StartScreenLoader>(*_loader);
}

}  // namespace game::StartScreen

ENGINE_REGISTER_COMPONENT(game::StartScreen::StartScreenInstaller, "StartScreenInstaller")
