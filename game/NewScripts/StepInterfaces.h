#pragma once
// The small interfaces of the step model.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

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

class ITiersHolder {
public:
    virtual ~ITiersHolder() = default;
    virtual engine::Event<>& TierChanged() = 0;
    virtual const std::vector<engine::Handle<Tier>>& Tiers() const = 0;
    virtual int ActiveTierNumber() const = 0;
};

}  // namespace game::NewScripts
