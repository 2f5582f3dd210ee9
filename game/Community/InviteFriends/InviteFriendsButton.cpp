/*
 * Gives a share button its link and listens for its Clicked event, once to hide the heads-up copy
 * through the base and once to report the click. The base drives the order: Construct supplies the
 * invite flag, OnCreate leads to AfterAwake unless the copy has already removed itself, and
 * OnDestroy leads to AfterDestroy.
 */
#include "game/Community/InviteFriends/InviteFriendsButton.h"

#include "engine/di/Container.h"
#include "engine/scene/ConfigAsset.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::Community::InviteFriends {

void InviteFriendsButton::Construct(engine::Container& container) {
    auto& holder = container.Resolve<SaveLoad::Data::SaveDataHolder>();
    BaseCommunityButton::Construct(container.Resolve<SaveLoad::Contracts::ISaveLoadService>(),
                                   *holder.CommunityData, holder.CommunityData->HideInviteFriendsHudButton);
}

void InviteFriendsButton::AfterAwake() {
    auto* share = _shareButton.Get();
    if (!share) return;
    // The link must be in place before the first click, because ShareButton refuses one it cannot
    // open and then raises no Clicked. Without a config the share button keeps the link it had.
    if (_config) share->SetUrl(_config->AndroidUrl);
    _hideOnClick = share->Clicked.Add([this] { HandleButtonClicked(); });
    _eventOnClick = share->Clicked.Add([this] { SendShareEvent(); });
}

void InviteFriendsButton::AfterDestroy() {
    if (auto* share = _shareButton.Get()) {
        share->Clicked.Remove(_hideOnClick);
        share->Clicked.Remove(_eventOnClick);
    }
}

void InviteFriendsButton::SendShareEvent() {
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->DesignEvent(PartOfHud ? Analytics::Events::ShareHud
                                         : Analytics::Events::InviteFriendButton);
}

}  // namespace game::Community::InviteFriends
