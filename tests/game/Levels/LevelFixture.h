#pragma once
// A tiny level built in code: a controller, the interface root with its menu, the clock, the
// end-of-level sequence, a few stages and test step items, over doubles of the save service, the
// sound service and the scene loader.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "engine/tasks/Tasks.h"
#include "engine/tweens/Tweens.h"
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
#include "game/UI/GameUi.h"

namespace leveltest {

// Saves are recorded by record name; nothing touches the disk.
struct FakeSaveLoadService : game::SaveLoad::Contracts::ISaveLoadService {
    std::vector<std::string> saves;
    engine::Task<> InitializeAsync() override { co_return; }
    void SaveRecord(const game::SaveLoad::Contracts::RecordType& type, const void*) override {
        saves.push_back(type.Name);
    }
    engine::Task<> SaveRecordAsync(const game::SaveLoad::Contracts::RecordType& type, const void*) override {
        saves.push_back(type.Name);
        co_return;
    }
    engine::Task<std::shared_ptr<void>> LoadRecordAsync(
        const game::SaveLoad::Contracts::RecordType&) override {
        co_return nullptr;
    }
    engine::Task<bool> ExistsRecordAsync(const game::SaveLoad::Contracts::RecordType&) override {
        co_return false;
    }
    size_t Count(const std::string& name) const { return std::count(saves.begin(), saves.end(), name); }
};

struct FakeAudioService : game::Audio::IAudioService {
    std::vector<std::string> calls;
    std::vector<std::string> clipsPlayed;  // one-shot clips by name, in play order
    int nextId = 0;
    void PlayMusic() override { calls.push_back("PlayMusic"); }
    void PauseMusic() override { calls.push_back("PauseMusic"); }
    bool TryPlayEffect(const game::Audio::Clip& clip, int& playId, bool) override {
        playId = clip ? ++nextId : -1;
        calls.push_back("Play");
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

    void Install(engine::World& world) {
        engine::TaskScheduler::Of(world);
        engine::TweenRunner::Of(world);
        auto& c = world.ProjectContainer();
        c.BindInstance<game::SaveLoad::Contracts::ISaveLoadService>(saves);
        c.BindInstance<game::Audio::IAudioService>(audio);
        c.BindInstance<game::SceneLoading::ISceneLoader>(loader);
        c.BindInstance(holder);
        c.BindInstance(pointer);
        c.BindExisting(world);
        c.BindSingle<game::Ads::InterstitialController>();
        c.BindInstance<engine::sdk::IGameAnalytics>(gameAnalytics);
        c.BindInstance<engine::sdk::IAppAnalytics>(appAnalytics);
        c.BindInstance(std::make_shared<engine::sdk::HostInfo>(engine::sdk::HostInfo{false}));
        auto& analytics = world.PersistentScene().CreateObject("Analytics");
        analytics.AddComponent<game::Analytics::AnalyticsManager>();
    }
};

struct LevelFixture : ProjectDoubles {
    engine::World world;
    std::shared_ptr<game::Levels::LevelsData> levels = std::make_shared<game::Levels::LevelsData>();
    std::shared_ptr<game::Levels::LevelConfig> config = std::make_shared<game::Levels::LevelConfig>();

    std::unique_ptr<engine::Scene> scene;
    engine::Object* root = nullptr;
    game::NewScripts::CookingGameController* controller = nullptr;
    game::UI::GameUi* gameUi = nullptr;
    game::Settings::MenuController* menu = nullptr;
    game::TimeLimit::LevelTimeLimit* clock = nullptr;
    game::SmokeAnimController* smoke = nullptr;
    std::vector<game::NewScripts::Tier*> tiers;

    LevelFixture() {
        Install(world);
        levels->_levelsInOrder = {"LevelA", "LevelB", "LevelC"};
        config->AnalyticLevelName = "Test";
        world.ProjectContainer().BindInstance(levels);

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
        auto& final = root->CreateChild("Final").AddComponent<game::Final::LevelFinal>();
        controller->_levelFinal = engine::HandleOf(final);
        auto& smokeObject = root->CreateChild("Smoke");
        smokeObject.SetActive(false);
        smoke = &smokeObject.AddComponent<game::SmokeAnimController>();
        smoke->_animation = engine::HandleOf(&smokeObject);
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
