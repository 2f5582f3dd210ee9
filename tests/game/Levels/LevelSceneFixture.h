#pragma once
// A real level scene from the content folder, loaded through engine::Content into a headless world
// with a camera, the pointer systems and doubles of the project's services (save, sound, scene
// loading, analytics), so an input script can play it from its first step to its end.
#include <memory>
#include <string>

#include "LevelFixture.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/input/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"

namespace leveltest {

struct LevelSceneFixture {
    engine::World world;
    std::shared_ptr<FakeSaveLoadService> saves = std::make_shared<FakeSaveLoadService>();
    std::shared_ptr<FakeAudioService> audio = std::make_shared<FakeAudioService>();
    std::shared_ptr<FakeSceneLoader> loader = std::make_shared<FakeSceneLoader>();
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::shared_ptr<engine::Pointer> pointer = std::make_shared<engine::Pointer>();
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    std::shared_ptr<engine::sdk::FakeGameAnalytics> gameAnalytics =
        std::make_shared<engine::sdk::FakeGameAnalytics>();
    std::shared_ptr<engine::sdk::FakeAppAnalytics> appAnalytics =
        std::make_shared<engine::sdk::FakeAppAnalytics>();
    std::shared_ptr<engine::PointerInput> input;
    // Declared last: it must go before the world.
    std::unique_ptr<engine::Content> content;

    LevelSceneFixture() {
        engine::TaskScheduler::Of(world);
        engine::TweenRunner::Of(world);
        auto& c = world.ProjectContainer();
        c.BindInstance<game::SaveLoad::Contracts::ISaveLoadService>(saves);
        c.BindInstance<game::Audio::IAudioService>(audio);
        c.BindInstance<game::SceneLoading::ISceneLoader>(loader);
        c.BindInstance(holder);
        c.BindInstance(pointer);
        c.BindInstance(camera);
        c.BindExisting(world);
        c.BindSingle<game::Ads::InterstitialController>();
        c.BindInstance<engine::sdk::IGameAnalytics>(gameAnalytics);
        c.BindInstance<engine::sdk::IAppAnalytics>(appAnalytics);
        c.BindInstance(std::make_shared<engine::sdk::HostInfo>(engine::sdk::HostInfo{false}));
        world.PersistentScene().CreateObject("Analytics").AddComponent<game::Analytics::AnalyticsManager>();
        input = engine::InstallPointerInput(world);
        content = std::make_unique<engine::Content>(world, COOKING_DEFAULT_CONTENT_DIR);
        c.BindInstance(content->GetAssets().Load<game::Levels::LevelsData>("config/levels.asset.json"));
    }
    ~LevelSceneFixture() { content.reset(); }

    const game::Levels::LevelsData& Levels() {
        return world.ProjectContainer().Resolve<game::Levels::LevelsData>();
    }

    // Loads the scene as the saved progress would: the saved level index points at it.
    void Load(const std::string& scene) {
        holder->ProgressData->Level = Levels().GetLevelIndex(scene);
        content->LoadScene(scene);
        world.RunFrames(1);
    }

    std::shared_ptr<engine::InputScriptRunner> Play(const std::string& scriptFile) {
        return engine::InputScriptRunner::Start(world, engine::InputScript::LoadFile(scriptFile));
    }

    // Frames until the script has ended and the next scene was asked for, at most `seconds` of game time.
    void RunUntilEnd(const engine::InputScriptRunner& runner, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (runner.IsFinished() && !loader->loads.empty()) return;
            world.RunFrames(1);
        }
    }

    bool AppEventLogged(const std::string& name) const {
        for (const auto& e : appAnalytics->events)
            if (e.name == name) return true;
        return false;
    }
};

}  // namespace leveltest
