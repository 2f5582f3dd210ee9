#pragma once
// One large collider that pulls several stretch items at once (two ends of a dough, say). Each item
// still applies its own step test, and the level's input block holds for the group as it does for an
// item's own collider, so nothing stretches behind a pausing panel or a tutorial overlay.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/physics/Collider2D.h"
#include "game/LevelActions/ActionTypes/Stretch/StretchItem.h"

namespace game::LevelActions::ActionTypes::Stretch {

class StretchGroup : public engine::Component, public engine::IPointerHandler {
public:
    // Editor fields.
    engine::Handle<engine::Collider2D> _collider;
    std::vector<engine::Handle<StretchItem>> _items;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_collider", &StretchGroup::_collider),
                          engine::Field("_items", &StretchGroup::_items)};
    }

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerDrag(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

private:
    // Calls `forward` on every item that is shown and not yet done, in list order.
    template <class F>
    void ForEachTakingPart(F&& forward);
};

}  // namespace game::LevelActions::ActionTypes::Stretch
