/*
 * Runs an idle timer that opens the popup at most once per scene. OnCreate arms it only if the
 * saved level index is listed and was not the last one shown; OnUpdate then counts, resets or
 * holds the time, and ShowPanel disarms, records the index and starts the popup's task. An unarmed
 * manager returns at once from each update.
 */
#include "game/Community/InviteFriends/InviteFriendsManager.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/scene/ConfigAsset.h"
#include "engine/tasks/Tasks.h"
#include "game/Community/InviteFriends/InviteFriendsPopup.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/Settings/MenuController.h"
#include "game/UI/GameUi.h"

namespace game::Community::InviteFriends {

void InviteFriendsManager::Construct(engine::Container& container) {
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
    _saveLoadService = &container.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _pointer = container.TryResolve<engine::Pointer>();
    _controller = engine::HandleOf(container.TryResolve<NewScripts::CookingGameController>());
    auto& gameUi = container.Resolve<UI::GameUi>();
    _gameUi = engine::HandleOf(gameUi);
    // A scene with this manager lists the popup among its menu's panels; GetPanel throws otherwise.
    _inviteFriendsPopup = engine::HandleOf(gameUi.MenuController()->GetPanel<InviteFriendsPopup>());
}

void InviteFriendsManager::OnCreate() {
    if (!_saveDataHolder || !_inviteFriendsPopup) return;  // its injection failed, and said why
    const int level = _saveDataHolder->ProgressData->Level;
    // Only the last shown index is remembered: after showing on 3 and then on 7, a return to 3
    // would arm again.
    if (!_config || _saveDataHolder->CommunityData->InviteFriendsPopupLastShownLevel == level) return;
    const auto& levels = _config->GetLevelsToShowPanel();
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) return;
    _url = _config->AndroidUrl;
    _armedLevel = level;
    _enabled = true;
}

void InviteFriendsManager::OnUpdate() {
    if (!_enabled) return;
    if (auto* controller = _controller.Get(); controller && controller->LevelEnded()) {
        _enabled = false;
        return;
    }
    // The touch test comes first, so a held pointer clears the count even while input is blocked.
    // With a limit of 5 seconds, a touch after 3 idle seconds means another 5 must pass.
    if (_pointer && _pointer->Held())
        _timePassed = 0;
    else if (auto* gameUi = _gameUi.Get(); !gameUi || !gameUi->IsGameInputBlocked())
        _timePassed += GetWorld().GetTime().DeltaTime();
    // _config needs no test here, since OnCreate arms only with one present. A limit of 0 is met
    // on the first armed update, even under a held pointer.
    if (_timePassed >= _config->InactiveTimeToShowPanel) ShowPanel();
}

void InviteFriendsManager::ShowPanel() {
    // Disarming first keeps the next update from opening the popup again. The index is saved
    // before the popup starts, so it counts as shown even if the popup is gone.
    _enabled = false;
    _saveDataHolder->CommunityData->InviteFriendsPopupLastShownLevel = _armedLevel;
    _saveLoadService->Save(_saveDataHolder->CommunityData);
    if (auto* popup = _inviteFriendsPopup.Get())
        engine::StartTask(*popup, popup->Show(_url), "InviteFriendsPopup");
}

}  // namespace game::Community::InviteFriends
