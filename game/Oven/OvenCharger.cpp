/*
 * Turns a held press into oven progress: the pointer handlers only switch _holdingButton, and
 * OnUpdate feeds the oven on each frame while it is set.
 */
#include "game/Oven/OvenCharger.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/UI/GameUi.h"

namespace game::Oven {

void OvenCharger::Construct(engine::Container& container) {
    _gameUi = container.ResolveHandle<UI::GameUi>();
}

void OvenCharger::OnPointerDown(const engine::PointerEventData&) {
    _holdingButton = true;
    if (_imagesHidden) return;
    _imagesHidden = true;
    for (const auto& object : _toHide)
        if (auto* o = object.Get()) o->SetActive(false);
}

void OvenCharger::OnPointerUp(const engine::PointerEventData&) {
    _holdingButton = false;
}

void OvenCharger::OnUpdate() {
    if (!_holdingButton) return;
    const auto* ui = _gameUi.Get();
    // A block only pauses the gain: the flag stays set, so progress resumes when the block ends if
    // the button is still held.
    if (ui && ui->IsGameInputBlocked()) return;
    if (auto* oven = _oven.Get()) oven->AddProgress();
}

}  // namespace game::Oven

ENGINE_REGISTER_COMPONENT(game::Oven::OvenCharger, "OvenCharger")
