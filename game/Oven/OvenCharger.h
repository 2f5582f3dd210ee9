#pragma once
// The oven's hold button, an interface element: while the finger stays on it (and the game takes
// input) the oven gains a frame's worth of progress every frame. The first press hides the hint shown
// next to it.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "game/Oven/Oven.h"

namespace game::UI {
class GameUi;
}

namespace game::Oven {

class OvenCharger : public engine::Component, public engine::IPointerHandler {
public:
    // Editor fields.
    engine::Handle<Oven> _oven;
    std::vector<engine::Handle<engine::Object>> _toHide;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_oven", &OvenCharger::_oven),
                          engine::Field("_toHide", &OvenCharger::_toHide)};
    }

    void Construct(engine::Container& container) override;
    void OnUpdate() override;

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

    bool HoldingButton() const { return _holdingButton; }

private:
    engine::Handle<UI::GameUi> _gameUi;
    bool _imagesHidden = false;
    bool _holdingButton = false;
};

}  // namespace game::Oven
