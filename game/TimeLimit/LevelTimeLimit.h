#pragma once
// The level clock. Time is unlimited in this game: the clock starts at the first drag but never
// counts down, and pausing it changes nothing that can be seen.
#include <vector>

#include "engine/objects/Component.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/Utilities/LiveSet.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::TimeLimit {

class LevelTimeLimit : public engine::Component {
public:
    void Construct(engine::Container& container) override;
    void Init(float time, const std::vector<engine::Handle<NewScripts::IDraggable>>& draggableItems);
    // A host that is destroyed no longer holds the clock.
    void Pause(const engine::Component& requestHost) { _pauseRequestsHosts.Insert(requestHost); }
    void OnUpdate() override;
    void OnDestroy() override;

    const Utilities::Reactives::IReadOnlyReactiveProperty<float>& TimeLeft() const { return _timeLeft; }
    bool IsInitialized() const { return _isInitialized; }
    size_t PauseHostCount() const { return _pauseRequestsHosts.Count(); }

private:
    bool CanTick() const { return false; }  // unlimited: the clock never counts down
    void OnDragStarted(NewScripts::IDraggable&);
    void Unsubscribe();

    struct Subscription {
        engine::Handle<NewScripts::IDraggable> draggable;
        engine::SubscriptionId id;
    };
    std::vector<Subscription> _subscriptions;
    Utilities::Reactives::ReactiveProperty<float> _timeLeft;
    bool _isInitialized = false;
    Utilities::LiveSet<const engine::Component> _pauseRequestsHosts;
};

}  // namespace game::TimeLimit
