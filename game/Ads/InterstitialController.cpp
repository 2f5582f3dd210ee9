/*
 * The gate returns an already completed task, whatever level is passed.
 */
#include "game/Ads/InterstitialController.h"

namespace game::Ads {

engine::Task<> InterstitialController::TryShowInterstitial(int) {
    return engine::Task<>::Completed();
}

}  // namespace game::Ads
