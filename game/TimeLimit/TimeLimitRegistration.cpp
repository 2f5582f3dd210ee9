/*
 * Supplies the clock display's two method bodies, instantiates the hidden-button handler for the
 * timer and hint views, and registers five components under their names.
 */
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Hints/HintButton.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/TimeLimit/LevelTimeLimitView.h"
#include "game/TimeLimit/TimerButton.h"
#include "game/UI/HiddenButtonHandler.inl"

namespace game::TimeLimit {

void LevelTimeLimitView::Construct(engine::Container& container) {
    _timeLimit = container.TryResolveHandle<LevelTimeLimit>();
}

void LevelTimeLimitView::ShowUnlimitedTime() {
    if (_infinityIcon) _infinityIcon->SetActive(true);
    // The text is a component, so its owner is switched off, which takes the whole object out of
    // view along with it.
    if (_timeLeft) _timeLeft->Owner().SetActive(false);
}

}  // namespace game::TimeLimit

// An explicit instantiation emits all the template's members here for that view type. Another view
// type used with the handler needs a line of its own, or the .inl included where it is used.
template class game::UI::HiddenButtonHandler<game::TimeLimit::TimerButtonView>;
template class game::UI::HiddenButtonHandler<game::Hints::HintButtonView>;

ENGINE_REGISTER_COMPONENT(game::TimeLimit::LevelTimeLimitView, "LevelTimeLimitView")
ENGINE_REGISTER_COMPONENT(game::TimeLimit::TimerButtonView, "TimerButtonView")
ENGINE_REGISTER_COMPONENT(game::TimeLimit::TimerButtonHandler, "TimerButtonHandler")
ENGINE_REGISTER_COMPONENT(game::Hints::HintButtonView, "HintButtonView")
ENGINE_REGISTER_COMPONENT(game::Hints::HintButtonHandler, "HintButtonHandler")
