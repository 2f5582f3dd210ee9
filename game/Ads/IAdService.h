#pragma once
// The game's ads: a rewarded ad on request and a banner at the bottom. Callers grant rewards themselves.
#include "engine/tasks/Task.h"

namespace game::Ads {

class IAdService {
public:
    virtual ~IAdService() = default;

    // Starts the ad SDK; completes once it is up (no time limit).
    virtual engine::Task<> Initialize() = 0;
    // True only when the player earned the reward; never earlier than the next frame.
    virtual engine::Task<bool> ShowRewarded() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game::Ads
