#include "game/GameInstall.h"

#include <memory>

#include "engine/device/ApplicationInfo.h"
#include "engine/platform/App.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/desktop/DesktopSdks.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tweens/TweenRunner.h"
#include "game/Ads/AdConfig.h"
#include "game/Levels/UnfinishedLevelReport.h"
#include "game/ProjectContext.h"
#include "game/ScreenAspect.h"
#include "game/StartScreen/FirstScene.h"

namespace game {
namespace {

void InstallDesktopSdks(engine::World& world, const engine::AppOptions& options) {
    engine::Container& c = world.ProjectContainer();
    engine::sdk::DesktopSdkSettings sdks;
    sdks.dataFolder = c.Resolve<engine::IApplicationInfo>().PersistentDataPath();
    sdks.contentFolder = options.contentDir;
    sdks.ads.sdkKey = c.Resolve<Ads::AdConfig>().GetSdkKey();
    engine::sdk::ApplyEnvironment(sdks.ads);
    if (c.HasBinding<engine::sdk::IAdPresenter>())
        sdks.adPresenter = c.ResolveShared<engine::sdk::IAdPresenter>();
    engine::sdk::BindDesktopSdks(c, world, std::move(sdks));
}

}  // namespace

void InstallGame(engine::App& app) {
    engine::World& world = app.GetWorld();
    // Nothing is made at installation, so the stand-ins can follow the project, whose ad configuration
    // holds their key.
    InstallProject(world);
    app.SetAspectRange(PlayableAspects);
    if (!world.ProjectContainer().HasBinding<engine::sdk::IAdMediation>())
        InstallDesktopSdks(world, app.Options());
    Levels::WatchLevelEnds(world);
    app.GetHooks().runEnded = Levels::ReportUnfinishedLevel;
    // --scene NAME: start as usual through the start screen (records loaded, sound and wallet ready),
    // then open that scene instead of the saved level.
    app.GetHooks().loadScene = [](engine::App& app, const std::string& name) {
        engine::World& world = app.GetWorld();
        engine::Container& c = world.ProjectContainer();
        if (!c.Resolve<engine::ISceneLoading>().HasScene(name)) return false;
        if (name != StartSceneName)
            c.BindInstance(std::make_shared<StartScreen::FirstScene>(StartScreen::FirstScene{name}));
        OpenStartScene(world);
        return true;
    };
}

void InstallProject(engine::World& world) {
    engine::Container& c = world.ProjectContainer();
    if (!c.HasBinding<engine::World>()) c.BindExisting(world);
    engine::TaskScheduler::Of(world);
    engine::TweenRunner::Of(world);
    // The outside services' wrappers ask HostInfo whether they run in the editor; the device decides.
    if (!c.HasBinding<engine::sdk::HostInfo>())
        c.BindInstance(std::make_shared<engine::sdk::HostInfo>(
            engine::sdk::HostInfo{c.Resolve<engine::IApplicationInfo>().IsEditor()}));
    auto project = c.Resolve<engine::Content>().GetAssets().Load<ProjectContext>(ProjectContextAsset);
    project->Install(world);
}

void ShowStartScene(engine::App& app) {
    OpenStartScene(app.GetWorld());
}

void OpenStartScene(engine::World& world) {
    auto& content = world.ProjectContainer().Resolve<engine::Content>();
    world.ReplaceScene(content.BuildScene(StartSceneName));
}

}  // namespace game
