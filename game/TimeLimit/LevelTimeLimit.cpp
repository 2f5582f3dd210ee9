#include "game/TimeLimit/LevelTimeLimit.h"

namespace game::TimeLimit {

void LevelTimeLimit::Construct(engine::Container&) {
    _timeLeft.SetValue(0.0f);
}

void LevelTimeLimit::Init(float time, const std::vector<NewScripts::IDraggable*>& draggableItems) {
    Unsubscribe();
    _timeLeft.SetValue(time);
    for (NewScripts::IDraggable* draggable : draggableItems) {
        if (!draggable) continue;
        auto* component = dynamic_cast<engine::Component*>(draggable);
        engine::SubscriptionId id =
            draggable->DragStarted().Add([this](NewScripts::IDraggable& d) { OnDragStarted(d); });
        _subscriptions.push_back(
            {component ? engine::HandleOf(*component) : engine::Handle<engine::Component>(), draggable, id});
    }
}

void LevelTimeLimit::OnDragStarted(NewScripts::IDraggable&) {
    Unsubscribe();
    _isInitialized = true;
}

void LevelTimeLimit::Unsubscribe() {
    for (auto& s : _subscriptions)
        if (s.owner) s.draggable->DragStarted().Remove(s.id);
    _subscriptions.clear();
}

void LevelTimeLimit::OnUpdate() {
    if (!CanTick()) return;
}

void LevelTimeLimit::OnDestroy() {
    Unsubscribe();
}

}  // namespace game::TimeLimit
