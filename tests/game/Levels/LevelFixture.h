#pragma once
// A tiny level built in code: a controller, the interface root with its menu and congratulation
// panel, the clock, the end-of-level sequence, a few stages and test step items, over doubles of the
// save service, the sound service and the scene loader, and the real wallet, flying coins and ad
// service (over a scripted ad SDK).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/device/DeviceServices.h"
#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/fakes/FakeAdMediation.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"
#include "game/Ads/AdService.h"
#include "game/Ads/InterstitialController.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/IAudioService.h"
#include "game/Final/LevelFinal.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/LevelReloader.h"
#include "game/Levels/LevelsData.h"
#include "game/NewScripts/CookingGameController.h"
#include "game/NewScripts/StepItem.h"
#include "game/NewScripts/Tier.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SceneLoading/ISceneLoader.h"
#include "game/Settings/MenuController.h"
#include "game/SmokeAnimController.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/UI/CongratulationPanel.h"
#include "game/UI/GameUi.h"
#include "game/WalletService/Wallet.h"
#include "support/FlyingCoins.h"

namespace leveltest {

// The interstitial gate, noting the level index of every call.
struct RecordingInterstitials : game::Ads::InterstitialController {
    std::vector<int> calls;
    engine::Task<> TryShowInterstitial(int levelIndex) override {
        calls.push_back(levelIndex);
        return InterstitialController::TryShowInterstitial(levelIndex);
    }
};

// Saves are recorded by record name, with what each wrote; nothing touches the disk.
struct FakeSaveLoadService : game::SaveLoad::Contracts::ISaveLoadService {
    std::vector<std::string> saves;
    std::vector<engine::Json> written;
    // When set, every synchronous save also goes to it (a real service over a folder).
    std::shared_ptr<game::SaveLoad::Contracts::ISaveLoadService> alsoWriteTo;
    engine::Task<> InitializeAsync() override { co_return; }
    void SaveRecord(const game::SaveLoad::Contracts::RecordType& type, const void* data) override {
        saves.push_back(type.Name);
        written.push_back(type.ToJson(data));
        if (alsoWriteTo) alsoWriteTo->SaveRecord(type, data);
    }
    // While set, asynchronous saves stay on their way until it is cleared, as a slow disk's would.
    bool holdAsyncWrites = false;
    size_t asyncWritesFinished = 0;
    engine::Task<> SaveRecordAsync(const game::SaveLoad::Contracts::RecordType& type, const void*) override {
        saves.push_back(type.Name);
        if (holdAsyncWrites) {
            auto released = [this] { return !holdAsyncWrites; };
            co_await engine::WaitUntil(released);
        }
        ++asyncWritesFinished;
    }
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(
        const game::SaveLoad::Contracts::RecordType&) override {
        co_return nullptr;
    }
    engine::Task<bool> ExistsRecordAsync(const game::SaveLoad::Contracts::RecordType&) override {
        co_return false;
    }
    size_t Count(const std::string& name) const { return std::count(saves.begin(), saves.end(), name); }
    // What the last save of that record wrote; null when it was never saved.
    engine::Json Last(const std::string& name) const {
        for (size_t i = saves.size(); i-- > 0;)
            if (saves[i] == name) return written[i];
        return nullptr;
    }
};

// Trackable like the real service, so components can hold it by handle.
struct FakeAudioService : game::Audio::IAudioService, engine::Trackable {
    std::vector<std::string> calls;
    std::vector<std::string> clipsPlayed;   // one-shot clips by name, in play order
    std::vector<std::string> clipsStarted;  // clips played with a play id, by name
    int nextId = 0;
    // As when the real service's object is destroyed: handles to it read as null from now on.
    void Vanish() { MarkDead(); }
    void PlayMusic() override { calls.push_back("PlayMusic"); }
    void PauseMusic() override { calls.push_back("PauseMusic"); }
    bool TryPlayEffect(const game::Audio::Clip& clip, int& playId, bool) override {
        playId = clip ? ++nextId : -1;
        calls.push_back("Play");
        if (clip) clipsStarted.push_back(clip->Name());
        return clip != nullptr;
    }
    bool TryPlayEffect(game::Audio::AudioEffectId id, int& playId, bool) override {
        playId = ++nextId;
        calls.push_back("Play:" + engine::EnumToString(id));
        return true;
    }
    void TryPlayEffect(const game::Audio::Clip& clip) override {
        calls.push_back(clip ? "Play" : "PlayNothing");
        if (clip) clipsPlayed.push_back(clip->Name());
    }
    void TryPlayEffect(game::Audio::AudioEffectId id, bool) override {
        calls.push_back("Play:" + engine::EnumToString(id));
    }
    void TryStopEffect(int) override { calls.push_back("Stop"); }
    void StopAndClearEffects() override { calls.push_back("StopAndClear"); }
    void PauseEffects() override { calls.push_back("Pause"); }
    void ResumeEffects() override { calls.push_back("Resume"); }
    void Release(game::Audio::AudioEffect&, bool) override {}
    void Init() override {}
    void Reset() override {}
    size_t Count(const std::string& call) const { return std::count(calls.begin(), calls.end(), call); }
};

struct FakeSceneLoader : game::SceneLoading::ISceneLoader {
    std::vector<std::string> loads;
    void LoadSceneAsync(const std::string& sceneName) override { loads.push_back(sceneName); }
};

// A step the test finishes by hand with the completion rule.
class TestStep : public game::NewScripts::StepItem {
public:
    int downs = 0, drags = 0, ups = 0, inits = 0;
    void Init() override {
        StepItem::Init();
        ++inits;
    }
    void Finish() {
        MarkAsCompleted();
        if (!InGroup()) Controller().OnStepCompleted();
    }
    void JoinGroup() { MarkAsGroupItem(); }

protected:
    void MouseDown() override { ++downs; }
    void MouseDrag() override { ++drags; }
    void MouseUp() override { ++ups; }
};

// A panel the test raises and lowers by hand.
class TestPanel : public game::UI::UiPanel {
public:
    void Set(bool blocks, bool pauses) {
        SetGameInputBlocked(blocks);
        SetGamePaused(pauses);
    }
};

class OtherTestPanel : public TestPanel {};

// The project-wide services a level scene injects, as doubles, and the analytics component.
struct ProjectDoubles {
    std::shared_ptr<FakeSaveLoadService> saves = std::make_shared<FakeSaveLoadService>();
    std::shared_ptr<FakeAudioService> audio = std::make_shared<FakeAudioService>();
    std::shared_ptr<FakeSceneLoader> loader = std::make_shared<FakeSceneLoader>();
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::shared_ptr<engine::Pointer> pointer = std::make_shared<engine::Pointer>();
    std::shared_ptr<engine::sdk::FakeGameAnalytics> gameAnalytics =
        std::make_shared<engine::sdk::FakeGameAnalytics>();
    std::shared_ptr<engine::sdk::FakeAppAnalytics> appAnalytics =
        std::make_shared<engine::sdk::FakeAppAnalytics>();
    std::shared_ptr<RecordingInterstitials> interstitials = std::make_shared<RecordingInterstitials>();
    std::shared_ptr<game::WalletService::Wallet> wallet =
        std::make_shared<game::WalletService::Wallet>(holder, saves);
    // The real ad service over a scripted SDK, started and with a rewarded ad loaded.
    std::shared_ptr<engine::sdk::FakeAdMediation> adSdk = std::make_shared<engine::sdk::FakeAdMediation>();
    std::shared_ptr<game::Ads::AdService> ads;

    // The flying coins are bound by each fixture: from a template built in code, or from the content's.
    void Install(engine::World& world) {
        engine::InstallTestDevice(world);
        engine::TaskScheduler::Of(world);
        engine::TweenRunner::Of(world);
        auto& c = world.ProjectContainer();
        c.BindInstance<game::SaveLoad::Contracts::ISaveLoadService>(saves);
        c.BindInstance<game::Audio::IAudioService>(audio);
        c.BindInstance<game::SceneLoading::ISceneLoader>(loader);
        c.BindInstance(holder);
        c.BindInstance(pointer);
        c.BindExisting(world);
        c.BindInstance<game::Ads::InterstitialController>(interstitials);
        c.BindInstance<engine::sdk::IGameAnalytics>(gameAnalytics);
        c.BindInstance<engine::sdk::IAppAnalytics>(appAnalytics);
        c.BindInstance(std::make_shared<engine::sdk::HostInfo>(engine::sdk::HostInfo{false}));
        c.BindInstance<game::WalletService::IWallet>(wallet);
        wallet->Init();
        ads = std::make_shared<game::Ads::AdService>(game::Ads::AdConfig{}, adSdk, false,
                                                     engine::TaskOwner::Project(world));
        c.BindInstance<game::Ads::IAdService>(ads);
        engine::StartTask(engine::TaskOwner::Project(world), ads->Initialize(), "AdService");
        adSdk->CompleteInitialization();
        adSdk->CompleteRewardedLoad();
        auto& analytics = world.PersistentScene().CreateObject("Analytics");
        analytics.AddComponent<game::Analytics::AnalyticsManager>();
    }
};

struct LevelFixture : ProjectDoubles {
    engine::World world;
    std::shared_ptr<game::Levels::LevelsData> levels = std::make_shared<game::Levels::LevelsData>();
    std::shared_ptr<game::Levels::LevelConfig> config = std::make_shared<game::Levels::LevelConfig>();
    std::unique_ptr<engine::Scene> templates = world.NewScene("Templates");

    std::unique_ptr<engine::Scene> scene;
    engine::Object* root = nullptr;
    game::NewScripts::CookingGameController* controller = nullptr;
    game::UI::GameUi* gameUi = nullptr;
    game::Settings::MenuController* menu = nullptr;
    game::TimeLimit::LevelTimeLimit* clock = nullptr;
    game::SmokeAnimController* smoke = nullptr;
    game::Final::LevelFinal* final = nullptr;
    game::UI::CongratulationPanel* congratulation = nullptr;
    engine::ui::Button* freeRewardButton = nullptr;
    engine::ui::Button* adRewardButton = nullptr;
    engine::Object* coinIcon = nullptr;
    std::vector<game::NewScripts::Tier*> tiers;

    LevelFixture() {
        Install(world);
        levels->_levelsInOrder = {"LevelA", "LevelB", "LevelC"};
        config->AnalyticLevelName = "Test";
        world.ProjectContainer().BindInstance(levels);
        testing_support::BindFlyingCoins(world, *templates);

        scene = world.NewScene("Level");
        root = &scene->CreateObject("Level");
        controller = &root->AddComponent<game::NewScripts::CookingGameController>();
        controller->_config = engine::AssetRef<game::Levels::LevelConfig>("config", config);
        controller->_levelsData = engine::AssetRef<game::Levels::LevelsData>("levels", levels);
        auto& ui = root->CreateChild("UI");
        gameUi = &ui.AddComponent<game::UI::GameUi>();
        menu = &ui.AddComponent<game::Settings::MenuController>();
        gameUi->_menuController = engine::HandleOf(*menu);
        clock = &root->CreateChild("Clock").AddComponent<game::TimeLimit::LevelTimeLimit>();
        AddCongratulationPanel(ui);
        final = &root->CreateChild("Final").AddComponent<game::Final::LevelFinal>();
        controller->_levelFinal = engine::HandleOf(*final);
        auto& smokeObject = root->CreateChild("Smoke");
        smokeObject.SetActive(false);
        smoke = &smokeObject.AddComponent<game::SmokeAnimController>();
        smoke->_animation = engine::HandleOf(&smokeObject);
        final->smokeAnimController = engine::HandleOf(*smoke);
    }

    engine::Object& AddTier() {
        auto& tierObject = root->CreateChild("Tier" + std::to_string(tiers.size() + 1));
        auto& tier = tierObject.AddComponent<game::NewScripts::Tier>();
        tiers.push_back(&tier);
        controller->_tiers.push_back(engine::HandleOf(tier));
        return tierObject;
    }

    TestStep& AddStep(int stepId, engine::Object* parent = nullptr) {
        auto& object = (parent ? *parent : *root).CreateChild("Step" + std::to_string(stepId));
        auto& step = object.AddComponent<TestStep>();
        step.stepId = stepId;
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&step));
        return step;
    }

    // The registry keys panels by exact type, so each test panel of a scene has its own type.
    template <class P = TestPanel>
    P& AddPanel(const std::string& name) {
        auto& panel = root->CreateChild(name).AddComponent<P>();
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&panel));
        return panel;
    }

    // Every level's menu lists the congratulation panel: a canvas with its hidden content, the two
    // reward buttons and the coin icon the coins fly to.
    void AddCongratulationPanel(engine::Object& ui) {
        auto& canvas = ui.CreateChild("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        auto& panelObject = canvas.CreateChild("Congratulation");
        congratulation = &panelObject.AddComponent<game::UI::CongratulationPanel>();
        auto& content = panelObject.CreateChild("Root");
        content.SetActive(false);
        auto element = [](engine::Object& parent, const std::string& name,
                          glm::vec2 position) -> engine::Object& {
            auto& object = parent.CreateChild(name);
            auto& rect = object.AddComponent<engine::ui::RectTransform>();
            rect.SetAnchoredPosition(position);
            rect.SetSizeDelta({300, 120});
            object.AddComponent<engine::ui::Image>();
            return object;
        };
        freeRewardButton = &element(content, "Free", {-200, -250}).AddComponent<engine::ui::Button>();
        adRewardButton = &element(content, "Ad", {200, -250}).AddComponent<engine::ui::Button>();
        coinIcon = &element(content, "Coin", {0, 300});
        congratulation->_root = engine::HandleOf(&content);
        congratulation->_rewardButton = engine::HandleOf(*freeRewardButton);
        congratulation->_rewardAdButton = engine::HandleOf(*adRewardButton);
        congratulation->_coinIconTransform = engine::HandleOf(coinIcon);
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(congratulation));
    }

    // Runs frames until the congratulation panel shows (false if it never does within maxFrames).
    bool RunUntilThePanelShows(int maxFrames = 600) {
        return world.RunUntil([&] { return congratulation->_root->ActiveSelf(); }, maxFrames);
    }
    // Plays the end of the level: waits for the panel, takes the free reward and runs until the next
    // level's load was asked for and the coins are credited.
    void TakeTheFreeReward() {
        ASSERT_TRUE(RunUntilThePanelShows());
        freeRewardButton->Click();
        ASSERT_TRUE(world.RunUntil([&] { return !loader->loads.empty(); }, 600));
    }

    // Binds the scene's own services and makes it the running scene.
    void Start() {
        auto& sc = scene->GetContainer();
        sc.BindExisting(*controller);
        sc.BindExisting(*gameUi);
        sc.BindExisting(*clock);
        sc.BindSingle<game::Levels::LevelReloader>();
        world.ReplaceScene(std::move(scene));
    }

    std::vector<std::string> DesignEventNames() const {
        std::vector<std::string> names;
        for (const auto& e : gameAnalytics->designEvents)
            names.push_back(e.eventId);
        return names;
    }
    std::string TimeTracked() const {
        for (const auto& e : gameAnalytics->designEvents)
            if (e.eventId == "TimeTracked")
                for (const auto& [k, v] : e.fields)
                    if (k == "time") return v;
        return "<none>";
    }
};

}  // namespace leveltest
