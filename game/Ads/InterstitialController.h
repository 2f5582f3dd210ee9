#pragma once
// Where a level could place an interstitial ad. This game shows none, so the gate ends at once.
#include "engine/tasks/Task.h"

namespace game::Ads {

class InterstitialController {
public:
    virtual ~InterstitialController() = default;
    // Shows nothing and saves nothing; the task is complete on return. Virtual so that a build with
    // interstitials (or a test) can put its own gate in the container.
    virtual engine::Task<> TryShowInterstitial(int levelIndex);
};

}  // namespace game::Ads
