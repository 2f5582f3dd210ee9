#pragma once
// What the small step helpers share: the subscriptions a helper makes to an item's or the controller's
// events, all dropped when the helper is destroyed, and switching a list of objects on or off.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace game::LevelActions::DraggableReactions {

class StepHelper : public engine::Component {
public:
    void OnDestroy() override { StopListening(); }

protected:
    template <class... Args, class F>
    void Listen(engine::Event<Args...>& event, F handler) {
        _subscriptions.emplace_back(event, typename engine::Event<Args...>::Handler(std::move(handler)));
    }
    void Keep(engine::ScopedSubscription subscription) { _subscriptions.push_back(std::move(subscription)); }
    void StopListening() { _subscriptions.clear(); }

private:
    std::vector<engine::ScopedSubscription> _subscriptions;
};

// In list order; destroyed objects are passed over.
inline void SetObjectsActive(const std::vector<engine::Handle<engine::Object>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace game::LevelActions::DraggableReactions
