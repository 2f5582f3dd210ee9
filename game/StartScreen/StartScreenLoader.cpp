#include "game/StartScreen/StartScreenLoader.h"

#include "game/StartScreen/FirstScene.h"

#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/HostInfo.h"
#include "engine/tasks/Tasks.h"
#include "game/Ads/IAdService.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/IAudioService.h"
#include "game/Levels/LevelsData.h"
#include "game/SaveLoad/Contracts/IJsonSerializer.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SceneLoading/ISceneLoader.h"
#include "game/VirelSDK/Integrations/SocialSdkInit.h"
#include "game/WalletService/IWallet.h"

namespace game::StartScreen {
namespace {

using SaveLoad::Data::SaveDataHolder;

constexpr std::string_view GameNamespace = "game::";

// Polls the condition once per frame until it holds or the limit of real time has passed; true when it
// held. Real time, so that a paused game (time scale 0) cannot stretch the limit.
engine::Task<bool> WaitAtMost(const engine::Time& time, std::function<bool()> condition, float seconds) {
    const double deadline = time.UnscaledTimeSinceStart() + seconds;
    auto heldOrLate = [&time, condition, deadline] {
        return condition() || time.UnscaledTimeSinceStart() >= deadline;
    };
    co_await engine::WaitUntil(heldOrLate);
    co_return condition();
}

bool AnalyticsReady() {
    const Analytics::AnalyticsManager* analytics = Analytics::AnalyticsManager::Instance();
    return analytics && analytics->Initialized();
}

}  // namespace

std::string RecordTypeFullName(const std::string& cppTypeName) {
    std::string name = cppTypeName;
    if (name.starts_with(GameNamespace)) name.erase(0, GameNamespace.size());
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

void StartScreenLoader::Construct(engine::Container& c) {
    _saveLoadService = c.ResolveShared<SaveLoad::Contracts::ISaveLoadService>();
    _saveDataHolder = c.ResolveShared<SaveDataHolder>();
    _audioService = c.ResolveHandle<Audio::IAudioService>();
    _adService = c.ResolveShared<Ads::IAdService>();
    _sceneLoader = c.ResolveShared<SceneLoading::ISceneLoader>();
    _jsonSerializer = c.ResolveShared<SaveLoad::Contracts::IJsonSerializer>();
    _levelsData = c.ResolveShared<Levels::LevelsData>();
    _wallet = c.ResolveShared<WalletService::IWallet>();
    _remoteConfig = c.ResolveShared<Analytics::AbTesting::RemoteConfigManager>();
    _socialSdkInit = c.ResolveShared<VirelSDK::Integrations::SocialSdkInit>();
    _isEditor = engine::sdk::IsEditor(c);
    _firstScene = c.TryResolve<FirstScene>();
}

void StartScreenLoader::OnCreate() {
    // Nothing awaits the sequence: a failure ends it where it happened and is logged with its name.
    engine::StartTask(*this, RunStartUp(), "StartUp");
}

void StartScreenLoader::OnUpdate() {
    if (!_logo) return;
    engine::Object& logo = _logo->Owner();
    glm::vec3 euler = logo.LocalEulerAngles();
    euler.z += _rotationSpeed * GetTime().DeltaTime();
    logo.SetLocalEulerAngles(euler);
}

engine::Task<> StartScreenLoader::RunStartUp() {
    GetWorld().GetTime().SetTargetFrameRate(TargetFrameRate);
    engine::Task<> initialize = _saveLoadService->InitializeAsync();
    co_await initialize;

    engine::Task<> loads = LoadAllData();
    co_await loads;
    // A saved record may hold no map of finished tutorials at all; every tutorial asks it later.
    auto& tutorials = _saveDataHolder->TutorialData->TutorialsCompleted;
    if (!tutorials) tutorials.emplace();

    engine::StartTask(engine::TaskOwner::Project(GetWorld()), _adService->Initialize(),
                      "AdService.Initialize");
    _socialSdkInit->Init();
    engine::Task<> remoteConfig = _remoteConfig->Initialize(*_jsonSerializer);
    co_await remoteConfig;

    if (_saveDataHolder->ProgressData->IsFirstLaunch) {
        engine::Task<> firstLaunch = SendFirstLaunch();
        co_await firstLaunch;
    }

    _audioService->Init();
    _wallet->Init();
    LoadScene();
}

engine::Task<> StartScreenLoader::LoadAllData() {
    std::vector<engine::Task<>> batch;
    batch.push_back(LoadDataAsync(&SaveDataHolder::ProgressData));
    batch.push_back(LoadDataAsync(&SaveDataHolder::TutorialData));
    batch.push_back(LoadDataAsync(&SaveDataHolder::ReviewData));
    batch.push_back(LoadDataAsync(&SaveDataHolder::SettingsData));
    batch.push_back(LoadDataAsync(&SaveDataHolder::CommunityData));
    batch.push_back(LoadDataAsync(&SaveDataHolder::ResourcesData));
    if (!_isEditor) batch.push_back(WaitForRemoteConfig());
    engine::Task<> all = engine::WhenAll(std::move(batch));
    co_await all;
}

template <class TData>
engine::Task<> StartScreenLoader::LoadDataAsync(std::shared_ptr<TData> SaveDataHolder::*field) {
    // A failed existence check is not caught: it fails the whole batch.
    engine::Task<bool> exists = _saveLoadService->ExistsAsync<TData>();
    if (!co_await exists) co_return;
    try {
        engine::Task<std::shared_ptr<TData>> load = _saveLoadService->LoadAsync<TData>();
        std::shared_ptr<TData> record = co_await load;
        // A file that holds no record leaves the default in place, like a missing one.
        if (record) (*_saveDataHolder).*field = std::move(record);
    } catch (const std::exception& e) {
        engine::Log::Error("Error while loading data of type " +
                           RecordTypeFullName(engine::TypeName<TData>()) + ": " + e.what());
    }
}

engine::Task<> StartScreenLoader::WaitForRemoteConfig() {
    engine::Task<bool> ready = WaitAtMost(
        GetWorld().GetTime(), [config = _remoteConfig] { return config->IsRemoteConfigsReady(); },
        WaitLimitSeconds);
    if (!co_await ready)
        engine::Log::Warning(LogTag, "The remote configuration is not ready after " +
                                         std::to_string(static_cast<int>(WaitLimitSeconds)) +
                                         " seconds; going on with the default values");
}

engine::Task<> StartScreenLoader::SendFirstLaunch() {
    engine::Task<bool> ready = WaitAtMost(GetWorld().GetTime(), AnalyticsReady, WaitLimitSeconds);
    if (!co_await ready) {
        // The flag stays set, so a later run with working analytics still reports the first launch.
        engine::Log::Warning(LogTag, "Analytics is not initialised after " +
                                         std::to_string(static_cast<int>(WaitLimitSeconds)) +
                                         " seconds; \"First_launch\" is left for a later run");
        co_return;
    }
    Analytics::AnalyticsManager::Instance()->DesignEvent("First_launch");
    _saveDataHolder->ProgressData->IsFirstLaunch = false;
    // Belongs to the project: the write must outlive the start scene, which goes in a few frames.
    engine::StartTask(engine::TaskOwner::Project(GetWorld()),
                      _saveLoadService->SaveAsync(_saveDataHolder->ProgressData), "SaveAsync<ProgressData>");
}

void StartScreenLoader::LoadScene() {
    Levels::ProgressData& progress = *_saveDataHolder->ProgressData;
    int levelIndex = progress.Level;
    if (levelIndex < 0 || levelIndex >= _levelsData->TotalLevels()) {
        progress.Level = 0;
        _saveLoadService->Save(_saveDataHolder->ProgressData);
        levelIndex = 0;
    }
    // A scene named on the command line opens once, in place of the saved level. A level of the catalogue
    // is then the level in play, as if the save pointed at it: what it shows for its place in the order
    // (the recipe book of the first levels), the level the reload button restarts and the one that comes
    // next all follow it. The save itself changes only when the level ends, as always.
    if (_firstScene && !_firstScene->sceneName.empty()) {
        std::string scene = std::move(_firstScene->sceneName);
        _firstScene->sceneName.clear();
        for (int i = 0; i < _levelsData->TotalLevels(); ++i)
            if (_levelsData->GetLevelName(i) == scene) progress.Level = i;
        _sceneLoader->LoadSceneAsync(scene);
        return;
    }
    if (!_isEditor) _sceneLoader->LoadSceneAsync(_levelsData->GetLevelName(levelIndex));
}

}  // namespace game::StartScreen

ENGINE_REGISTER_COMPONENT(game::StartScreen::StartScreenLoader, "StartScreenLoader")
