/*
 * Ties a button to a reactive flag that outlives it. A heads-up copy destroys its owner if the
 * flag is already set at creation or is found set on a later change; a click sets the flag, saves
 * and then applies the same test to itself.
 */
#include "game/Community/BaseCommunityButton.h"

#include "engine/objects/Object.h"
#include "game/Community/CommunityData.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"

namespace game::Community {

void BaseCommunityButton::Construct(SaveLoad::Contracts::ISaveLoadService& saveLoadService,
                                    CommunityData& communityData,
                                    Utilities::Reactives::ReactiveProperty<bool>& hideButtonProperty) {
    _saveLoadService = &saveLoadService;
    _communityData = &communityData;
    _hideButtonProperty = &hideButtonProperty;
}

void BaseCommunityButton::OnCreate() {
    if (TryDestroySelf()) return;
    _hideListener = _hideButtonProperty->AddValueChanged([this] { OnHideButtonPropertyChanged(); });
    _listening = true;
    AfterAwake();
}

void BaseCommunityButton::OnDestroy() {
    // A copy that removed itself in OnCreate never subscribed, so there is no listener to take
    // off. AfterDestroy runs even so, without AfterAwake before it.
    if (_listening) _hideButtonProperty->RemoveValueChanged(_hideListener);
    _listening = false;
    AfterDestroy();
}

bool BaseCommunityButton::TryDestroySelf() {
    if (!PartOfHud || !_hideButtonProperty->Value()) return false;
    Owner().Destroy();
    return true;
}

void BaseCommunityButton::HandleButtonClicked() {
    if (_hideButtonProperty->Value() || !PartOfHud) return;
    // The flag has to change before Save, or the stored data would still show the button.
    _hideButtonProperty->SetValue(true);
    _saveLoadService->Save(_communityData);
    TryDestroySelf();
}

}  // namespace game::Community
