/*
 * Holds the level's time value and notes the first drag. Init stores the time and subscribes to
 * each live item; the first drag drops those subscriptions and sets the initialized flag, while
 * OnUpdate leaves the value alone.
 */
#include "game/TimeLimit/LevelTimeLimit.h"

namespace game::TimeLimit {

void LevelTimeLimit::Construct(engine::Container&) {
    _timeLeft.SetValue(0.0f);
}

void LevelTimeLimit::Init(float time,
                          const std::vector<engine::Handle<NewScripts::IDraggable>>& draggableItems) {
    // Ends the subscriptions of an earlier Init, so that an item in both lists is not subscribed
    // twice.
    Unsubscribe();
    _timeLeft.SetValue(time);
    for (const auto& draggable : draggableItems) {
        if (!draggable) continue;
        engine::SubscriptionId id =
            draggable->DragStarted().Add([this](NewScripts::IDraggable& d) { OnDragStarted(d); });
        _subscriptions.push_back({draggable, id});
    }
}

void LevelTimeLimit::OnDragStarted(NewScripts::IDraggable&) {
    Unsubscribe();
    _isInitialized = true;
}

void LevelTimeLimit::Unsubscribe() {
    for (auto& s : _subscriptions)
        if (s.draggable) s.draggable->DragStarted().Remove(s.id);
    _subscriptions.clear();
}

void LevelTimeLimit::OnUpdate() {
    if (!CanTick()) return;
}

void LevelTimeLimit::OnDestroy() {
    Unsubscribe();
}

}  // namespace game::TimeLimit
