#pragma once
// The end of a level: the finished dish is laid out behind a puff of smoke, applause plays, the
// congratulation panel offers the coin reward (more after a watched rewarded ad), the coins fly to the
// panel's coin icon and are credited, and the next level loads (the saved index already points at it).
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "game/Final/FinalArrangement.h"
#include "game/WalletService/ResourceTransaction.h"

namespace game::Ads {
class IAdService;
class InterstitialController;
}  // namespace game::Ads
namespace game::Analytics::AbTesting {
class RemoteConfigManager;
}
namespace game::Audio {
class IAudioService;
}
namespace game::Levels {
class LevelsData;
class ProgressData;
}  // namespace game::Levels
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::SceneLoading {
class ISceneLoader;
}
namespace game::UI {
class CongratulationPanel;
}
namespace game::WalletService {
class FlyingResourcesManager;
class IWallet;
}  // namespace game::WalletService
namespace game {
class SmokeAnimController;
}

namespace game::Final {

class LevelFinal : public engine::Component {
public:
    // Editor fields; the lists and the arrangements may be empty.
    std::vector<engine::Handle<engine::Object>> enableBeforeSmoke;
    std::vector<engine::Handle<engine::Object>> disableBeforeSmoke;
    std::vector<engine::Handle<engine::Object>> enableAfterSmoke;
    std::vector<engine::Handle<engine::Object>> disableAfterSmoke;
    std::vector<FinalArrangement> finalArrangements;
    engine::Handle<SmokeAnimController> smokeAnimController;
    float smokeDelay = 0;

    static constexpr auto Fields() {
        using F = LevelFinal;
        return std::tuple{engine::Field("enableBeforeSmoke", &F::enableBeforeSmoke),
                          engine::Field("disableBeforeSmoke", &F::disableBeforeSmoke),
                          engine::Field("enableAfterSmoke", &F::enableAfterSmoke),
                          engine::Field("disableAfterSmoke", &F::disableAfterSmoke),
                          engine::Field("finalArrangements", &F::finalArrangements),
                          engine::Field("smokeAnimController", &F::smokeAnimController).Required(),
                          engine::Field("smokeDelay", &F::smokeDelay)};
    }

    static constexpr int32_t FreeReward = 20;
    static constexpr int32_t AdReward = 60;
    // Seconds of game time.
    static constexpr float SmokeCoverSeconds = 1.0f;
    static constexpr float SoundStopDelaySeconds = 0.5f;
    static constexpr float ApplauseDelaySeconds = 0.6f;
    static constexpr float PanelDelaySeconds = 2.4f;
    static constexpr float CoinFlightSeconds = 1.0f;
    static constexpr float AfterCreditSeconds = 0.2f;

    // Takes the congratulation panel from the level's menu: a level without one is an authoring error.
    void Construct(engine::Container& container) override;
    // Completes once the next level's load has been requested. Ends without a load when this object is
    // destroyed meanwhile; coins already in flight are still credited.
    engine::Task<> ShowResult();
    // No smoke, no panel, no reward: every sound effect stops and the next level loads.
    void InstantlyEnd();

private:
    Levels::ProgressData& ProgressData() const;
    void LoadNextLevel();
    // The coins the player took: booked and saved at once, flown to the panel's coin icon and credited
    // when they land. Runs to its end even if the level goes away meanwhile.
    engine::Task<> AddReward(int32_t reward, const engine::Object* from);
    static engine::Task<> CreditWhenLanded(std::shared_ptr<WalletService::IWallet> wallet,
                                           WalletService::ResourceTransaction transaction);
    engine::Task<> DelayedStopSounds(float delay);
    static void ToggleObjectsFromList(const std::vector<engine::Handle<engine::Object>>& list,
                                      bool isActivate);

    engine::Handle<Audio::IAudioService> _audioService;
    engine::Handle<UI::CongratulationPanel> _congratulationPanel;
    std::shared_ptr<WalletService::IWallet> _wallet;
    SceneLoading::ISceneLoader* _sceneLoader = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    const Levels::LevelsData* _levelsData = nullptr;
    Ads::IAdService* _adService = nullptr;
    engine::Handle<WalletService::FlyingResourcesManager> _flyingCoinsManager;
    Ads::InterstitialController* _interstitialController = nullptr;
    const Analytics::AbTesting::RemoteConfigManager* _remoteConfig = nullptr;
};

}  // namespace game::Final
