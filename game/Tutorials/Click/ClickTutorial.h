/*
 * Describes a one-item tutorial to GuidedStepTutorial by overriding its hooks for the style, the
 * guided item, the finish condition and the marks.
 */
#pragma once
// The first tap: the overlay, the item pulsing under a pointing hand, gone at the first press.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/Tutorials/GuidedStepTutorial.h"

namespace game::Tutorials {

class ClickTutorial : public GuidedStepTutorial {
public:
    engine::Handle<NewScripts::StepItem> _stepItem;
    engine::Handle<engine::Object> _toShow;

    static constexpr auto Fields() {
        // This Fields hides the base's, so the base fields have to be joined in or they would be
        // absent from the list.
        return std::tuple_cat(GuidedStepTutorial::Fields(),
                              std::tuple{engine::Field("_stepItem", &ClickTutorial::_stepItem).Required(),
                                         engine::Field("_toShow", &ClickTutorial::_toShow)});
    }

    TutorialType Type() const override { return TutorialType::Click; }

protected:
    Style GetStyle() const override { return {.tip = true}; }
    std::vector<NewScripts::StepItem*> GuidedItems() const override { return {_stepItem.Get()}; }
    // The start of a drag finishes the tutorial, so the player need not move the item anywhere.
    Watches WatchFinish(const std::function<void()>& finish) override { return OnDragStarted(finish); }
    // _toShow is not a required field, so this may return null.
    engine::Object* Marks() const override { return _toShow.Get(); }
};

}  // namespace game::Tutorials
