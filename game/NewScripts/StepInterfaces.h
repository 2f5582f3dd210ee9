#pragma once
// The small interfaces of the step model.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::NewScripts {

class Tier;

class ICompletable {
public:
    virtual ~ICompletable() = default;
    virtual engine::Event<>& Completed() = 0;
};

class IDraggable {
public:
    virtual ~IDraggable() = default;
    // Each passes the dragged object.
    virtual engine::Event<IDraggable&>& DragStarted() = 0;
    virtual engine::Event<IDraggable&>& DragEnded() = 0;
};

// A step whose progress grows with the gesture (sifting, rolling): 0 at the start, 1 once complete; one
// update may pass 1 just before the step completes.
class IProgressProvider {
public:
    virtual ~IProgressProvider() = default;
    virtual Utilities::Reactives::ReactiveProperty<float>& Progress() = 0;
};

class ITiersHolder {
public:
    virtual ~ITiersHolder() = default;
    virtual engine::Event<>& TierChanged() = 0;
    virtual const std::vector<engine::Handle<Tier>>& Tiers() const = 0;
    virtual int ActiveTierNumber() const = 0;
};

}  // namespace game::NewScripts
