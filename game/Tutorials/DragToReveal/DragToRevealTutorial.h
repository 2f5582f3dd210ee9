#pragma once
// The first rub of a reveal brush: the brush pulses above the overlay until it is picked up.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/LevelActions/ActionTypes/Reveal/DragToRevealSprite.h"
#include "game/Tutorials/GuidedStepTutorial.h"

namespace game::Tutorials {

class DragToRevealTutorial : public GuidedStepTutorial {
public:
    engine::Handle<LevelActions::ActionTypes::Reveal::DragToRevealSprite> _dragToReveal;

    static constexpr auto Fields() {
        return std::tuple_cat(
            GuidedStepTutorial::Fields(),
            std::tuple{engine::Field("_dragToReveal", &DragToRevealTutorial::_dragToReveal).Required()});
    }

    TutorialType Type() const override { return TutorialType::DragToRevealSprite; }

protected:
    Style GetStyle() const override { return {.tip = true}; }
    std::vector<NewScripts::StepItem*> GuidedItems() const override { return {_dragToReveal.Get()}; }
    Watches WatchFinish(const std::function<void()>& finish) override { return OnDragStarted(finish); }
};

}  // namespace game::Tutorials
