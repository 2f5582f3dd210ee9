#pragma once
// Where a level could place an interstitial ad. This game shows none, so the gate ends at once.
#include "engine/tasks/Task.h"

namespace game::Ads {

class InterstitialController {
public:
    // Shows nothing and saves nothing; the task is complete on return.
    engine::Task<> TryShowInterstitial(int levelIndex);
};

}  // namespace game::Ads
