#pragma once
// The start screen's one job, run once from its creation: prepare the save service, load the six save
// records into the one SaveDataHolder, start the outside services in their order, send "First_launch"
// on the very first run, and open the level the player is to play next. A logo turns meanwhile.
//
// The two waits that depend on the outside world (the remote configuration on the device, analytics
// on a first launch) give up after WaitLimitSeconds of real time with a warning, so that a player
// without network still gets to play: the remote values keep their defaults, and "First_launch" is
// left for a later run.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/StartScreen/FirstScene.h"

namespace game::Ads {
class IAdService;
}
namespace game::Analytics::AbTesting {
class RemoteConfigManager;
}
namespace game::Audio {
class IAudioService;
}
namespace game::Levels {
class LevelsData;
}
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::SceneLoading {
class ISceneLoader;
}
namespace game::SaveLoad::Contracts {
class IJsonSerializer;
}
namespace game::VirelSDK::Integrations {
class SocialSdkInit;
}
namespace game::WalletService {
class IWallet;
}

namespace game::StartScreen {

class StartScreenLoader : public engine::Component {
public:
    static constexpr float WaitLimitSeconds = 10.0f;
    static constexpr int TargetFrameRate = 60;
    static constexpr const char* LogTag = "StartScreenLoader";

    engine::Handle<engine::ui::RectTransform> _logo;
    float _rotationSpeed = -60.0f;  // degrees per second of scaled time

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_logo", &StartScreenLoader::_logo),
                          engine::Field("_rotationSpeed", &StartScreenLoader::_rotationSpeed)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    // Opens the saved level (not in the editor). An index outside the catalogue (past its end, or
    // below 0 in a damaged file) is reset to 0 and saved first.
    void LoadScene();

private:
    engine::Task<> RunStartUp();
    engine::Task<> LoadAllData();
    template <class TData>
    engine::Task<> LoadDataAsync(std::shared_ptr<TData> SaveLoad::Data::SaveDataHolder::*field);
    engine::Task<> WaitForRemoteConfig();
    engine::Task<> SendFirstLaunch();

    std::shared_ptr<SaveLoad::Contracts::ISaveLoadService> _saveLoadService;
    std::shared_ptr<SaveLoad::Data::SaveDataHolder> _saveDataHolder;
    engine::Handle<Audio::IAudioService> _audioService;
    std::shared_ptr<Ads::IAdService> _adService;
    std::shared_ptr<SceneLoading::ISceneLoader> _sceneLoader;
    std::shared_ptr<SaveLoad::Contracts::IJsonSerializer> _jsonSerializer;
    std::shared_ptr<Levels::LevelsData> _levelsData;
    FirstScene* _firstScene = nullptr;  // --scene, if given
    std::shared_ptr<WalletService::IWallet> _wallet;
    std::shared_ptr<Analytics::AbTesting::RemoteConfigManager> _remoteConfig;
    std::shared_ptr<VirelSDK::Integrations::SocialSdkInit> _socialSdkInit;
    bool _isEditor = false;
};

// "Settings.SettingsData": a record type's name with its namespaces below the game's own, as the
// load errors name it.
std::string RecordTypeFullName(const std::string& cppTypeName);

}  // namespace game::StartScreen
