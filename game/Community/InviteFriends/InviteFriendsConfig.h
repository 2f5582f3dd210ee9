#pragma once
// What the invitations share and when the invite popup opens by itself: the game's store page, the level
// indices (values of ProgressData.Level, from 0) on which the popup may open, and the seconds the screen
// must stay untouched first.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace game::Community::InviteFriends {

class InviteFriendsConfig {
public:
    std::string AndroidUrl;
    std::vector<int32_t> _levelsToShowPanel;
    float InactiveTimeToShowPanel = 5.0f;

    static constexpr auto Fields() {
        using C = InviteFriendsConfig;
        return std::tuple{
            engine::Field("AndroidUrl", &C::AndroidUrl),
            engine::Field("_levelsToShowPanel", &C::_levelsToShowPanel),
            engine::Field("InactiveTimeToShowPanel", &C::InactiveTimeToShowPanel).Range(0, 3600)};
    }

    const std::vector<int32_t>& GetLevelsToShowPanel() const { return _levelsToShowPanel; }
};

}  // namespace game::Community::InviteFriends
