#pragma once
// The first bake: marks of its own over the oven from the moment it starts working until the first
// frame the player's holding adds heat. No overlay: the hold button must stay free.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "game/Oven/Oven.h"
#include "game/Tutorials/BaseTutorial.h"

namespace game::Tutorials {

class BakeTutorial : public BaseTutorial {
public:
    engine::Handle<Oven::Oven> _oven;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_oven", &BakeTutorial::_oven).Required()};
    }

    TutorialType Type() const override { return TutorialType::Bake; }

    void OnCreate() override;

private:
    void StartTutorial();
    void FinishTutorial();

    engine::ScopedSubscription _ovenEvent;
};

}  // namespace game::Tutorials
