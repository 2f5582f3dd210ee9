#pragma once
// The invite-friends button: a share button with the game's store link. Once the share sheet opened,
// the heads-up copy hides for good (HideInviteFriendsHudButton) and the click is reported as "ShareHUD"
// or, for a menu copy, "invite_friend_button".
#include <tuple>

#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "game/Community/BaseCommunityButton.h"
#include "game/Community/InviteFriends/InviteFriendsConfig.h"
#include "game/Community/ShareButton.h"

namespace game::Community::InviteFriends {

class InviteFriendsButton : public BaseCommunityButton {
public:
    engine::Handle<ShareButton> _shareButton;
    engine::AssetRef<InviteFriendsConfig> _config;

    static constexpr auto Fields() {
        using B = InviteFriendsButton;
        return std::tuple_cat(BaseCommunityButton::Fields(),
                              std::tuple{engine::Field("_shareButton", &B::_shareButton).Required(),
                                         engine::Field("_config", &B::_config).Required()});
    }

    void Construct(engine::Container& container) override;

protected:
    void AfterAwake() override;
    void AfterDestroy() override;

private:
    void SendShareEvent();

    engine::SubscriptionId _hideOnClick{}, _eventOnClick{};
};

}  // namespace game::Community::InviteFriends
