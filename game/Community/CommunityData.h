#pragma once
// The community buttons' memory: each on-screen button hides for good once used.
#include <cstdint>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::Community {

class CommunityData : public SaveLoad::Contracts::ISaveData {
public:
    // The progress level at which the invite-friends popup last showed; -1 when it never did.
    int32_t InviteFriendsPopupLastShownLevel = -1;
    Utilities::Reactives::ReactiveProperty<bool> HideInviteFriendsHudButton{false};
    Utilities::Reactives::ReactiveProperty<bool> HideDiscordHudButton{false};

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("InviteFriendsPopupLastShownLevel",
                          &CommunityData::InviteFriendsPopupLastShownLevel),
            engine::Field("HideInviteFriendsHudButton", &CommunityData::HideInviteFriendsHudButton),
            engine::Field("HideDiscordHudButton", &CommunityData::HideDiscordHudButton)};
    }
};

}  // namespace game::Community
