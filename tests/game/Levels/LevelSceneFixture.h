#pragma once
// A real level scene from the content folder, loaded through engine::Content into a headless world
// with a camera, the pointer systems and doubles of the project's services (save, sound, scene
// loading, analytics, and the real wallet, ads and flying coins), so an input script can play it from its
// first step to its end.
#include <functional>
#include <memory>
#include <string>

#include "LevelFixture.h"
#include "engine/platform/InputScriptRunner.h"
#include "engine/platform/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Content.h"
#include "engine/scene/TemplateBinding.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/SaveLoad/JsonObjectSerializer.h"
#include "game/WalletService/FlyingResourcesManager.h"

namespace leveltest {

struct LevelSceneFixture : ProjectDoubles {
    engine::World world;
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    std::shared_ptr<engine::PointerInput> input;
    // Declared last: it must go before the world.
    std::unique_ptr<engine::Content> content;

    LevelSceneFixture() {
        Install(world);
        world.ProjectContainer().BindInstance(camera);
        input = engine::InstallPointerInput(world);
        content = std::make_unique<engine::Content>(world, COOKING_DEFAULT_CONTENT_DIR);
        world.ProjectContainer().BindInstance(
            content->GetAssets().Load<game::Levels::LevelsData>("config/levels.asset.json"));
        const std::string coins = "templates/FlyingResourcesManager.template.json";
        engine::BindFromTemplate<game::WalletService::FlyingResourcesManager>(
            world.ProjectContainer(), world,
            engine::TemplateRef<game::WalletService::FlyingResourcesManager>(
                engine::TemplateSource::FromAsset(coins,
                                                  content->GetAssets().Load<engine::Template>(coins))));
    }
    ~LevelSceneFixture() { content.reset(); }

    const game::Levels::LevelsData& Levels() {
        return world.ProjectContainer().Resolve<game::Levels::LevelsData>();
    }

    // The remote configuration asks for this kind of progress bar (without one the level shows none).
    void UseProgressBar(game::Analytics::AbTesting::ProgressBarType type) {
        gameAnalytics->remoteConfigsReady = true;
        gameAnalytics->remoteConfigs = "{\"ProgressBarType\": \"" + engine::EnumToString(type) + "\"}";
        auto remote = std::make_shared<game::Analytics::AbTesting::RemoteConfigManager>(
            std::static_pointer_cast<engine::sdk::IGameAnalytics>(gameAnalytics));
        game::SaveLoad::JsonObjectSerializer serializer;
        engine::StartTask(engine::TaskOwner::Project(world), remote->Initialize(serializer), "RemoteConfig");
        world.ProjectContainer().BindInstance(remote);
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
    // `afterFrame`, when given, looks at the scene after each frame. The solutions close the popups
    // that open by themselves, as a player would.
    void RunUntilEnd(const engine::InputScriptRunner& runner, float seconds,
                     const std::function<void()>& afterFrame = {}) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (runner.IsFinished() && !loader->loads.empty()) return;
            world.RunFrames(1);
            if (afterFrame) afterFrame();
        }
    }

    bool AppEventLogged(const std::string& name) const {
        for (const auto& e : appAnalytics->events)
            if (e.name == name) return true;
        return false;
    }
};

}  // namespace leveltest
