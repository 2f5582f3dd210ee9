#include "game/GameInstall.h"

#include <memory>

#include "engine/device/DeviceServices.h"
#include "engine/platform/App.h"
#include "engine/scene/Content.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/desktop/DesktopSdks.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tweens/TweenRunner.h"
#include "game/ProjectContext.h"

namespace game {
namespace {

void InstallDevice(engine::World& world, const engine::AppOptions& options) {
    engine::DesktopDeviceOptions device;
    if (!options.dataDir.empty()) device.app.dataDir = options.dataDir;
    device.app.editor = options.editor;
    engine::InstallDesktopDevice(world, device);
}

void InstallDesktopSdks(engine::World& world, const engine::AppOptions& options) {
    engine::Container& c = world.ProjectContainer();
    engine::sdk::DesktopSdkSettings sdks;
    sdks.dataFolder = c.Resolve<engine::IApplicationInfo>().PersistentDataPath();
    sdks.contentFolder = options.contentDir;
    engine::sdk::ApplyEnvironment(sdks.ads);
    if (c.HasBinding<engine::sdk::IAdPresenter>())
        sdks.adPresenter = c.ResolveShared<engine::sdk::IAdPresenter>();
    engine::sdk::BindDesktopSdks(c, world, std::move(sdks));
}

}  // namespace

void InstallGame(engine::App& app) {
    engine::World& world = app.GetWorld();
    engine::Container& c = world.ProjectContainer();
    const engine::AppOptions& options = app.Options();
    if (!c.HasBinding<engine::IApplicationInfo>()) InstallDevice(world, options);
    if (!c.HasBinding<engine::Content>())
        c.BindInstance(std::make_shared<engine::Content>(world, options.contentDir));
    if (!c.HasBinding<engine::sdk::IAdMediation>()) InstallDesktopSdks(world, options);
    InstallProject(world);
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
