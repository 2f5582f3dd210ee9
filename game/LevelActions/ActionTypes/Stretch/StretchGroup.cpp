/*
 * Passes the pointer events of one collider on to several stretch items, and switches that
 * collider off once they are all completed. Items complete on their own during a drag or release;
 * the group only checks for it after passing on a release.
 */
#include "game/LevelActions/ActionTypes/Stretch/StretchGroup.h"

#include <algorithm>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::ActionTypes::Stretch {

template <class F>
void StretchGroup::ForEachTakingPart(F&& forward) {
    for (const auto& handle : _items) {
        StretchItem* item = handle.Get();
        // Tested anew for each event, so an item completed during a drag gets no later events
        // while the others go on.
        if (item && item->Owner().ActiveInHierarchy() && !item->IsCompleted()) forward(*item);
    }
}

// The items' own pointer entry points apply the input block and remember where the pointer is.
void StretchGroup::OnPointerDown(const engine::PointerEventData& e) {
    ForEachTakingPart([&](StretchItem& item) { item.OnPointerDown(e); });
}

void StretchGroup::OnPointerDrag(const engine::PointerEventData& e) {
    ForEachTakingPart([&](StretchItem& item) { item.OnPointerDrag(e); });
}

void StretchGroup::OnPointerUp(const engine::PointerEventData& e) {
    ForEachTakingPart([&](StretchItem& item) { item.OnPointerUp(e); });
    // An empty handle counts as not done and keeps the collider on, whereas an empty list counts
    // as done at the first release.
    bool allDone = std::all_of(_items.begin(), _items.end(), [](const engine::Handle<StretchItem>& item) {
        return item.Get() && item->IsCompleted();
    });
    if (allDone)
        if (auto* collider = _collider.Get()) collider->SetEnabled(false);
}

}  // namespace game::LevelActions::ActionTypes::Stretch

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Stretch::StretchGroup, "StretchGroup")
