#pragma once
// The game's start-up over the real content folder (or a copy of it) and a temporary data folder, with
// the scripted doubles of the device and of every outside SDK. Nothing of the outside world answers
// until the test says so: the remote configuration is not ready and the analytics dependency check
// stays pending.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/JsonCodec.h"
#include "engine/device/DeviceServices.h"
#include "engine/objects/World.h"
#include "engine/scene/Content.h"
#include "engine/sdk/fakes/FakeAdMediation.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "engine/sdk/fakes/FakePushMessaging.h"
#include "engine/sdk/fakes/FakeSocialSdk.h"
#include "game/GameInstall.h"
#include "game/SaveLoad/BinaryObjectSerializer.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SaveLoad/SaveLoadServiceAssembly.h"
#include "support/RealWork.h"
#include "support/ScopedFramesWait.h"
#include "support/TempFolder.h"

namespace startuptest {

inline constexpr float FrameStep = 1.0f / 60.0f;

inline int FramesFor(float seconds) {
    return static_cast<int>(seconds / FrameStep + 0.5f);
}

struct StartupFixture {
    // As in the game's headless runs: a frame that asks another thread for a file waits for it, so the
    // sequence meets the same frames, and the same game time, however busy the machine is.
    testsupport::ScopedFramesWait framesWait{true};
    engine::World world;
    engine::TestDevice device = engine::InstallTestDevice(world);
    std::shared_ptr<engine::sdk::FakeAdMediation> ads = std::make_shared<engine::sdk::FakeAdMediation>();
    std::shared_ptr<engine::sdk::FakeGameAnalytics> gameAnalytics =
        std::make_shared<engine::sdk::FakeGameAnalytics>();
    std::shared_ptr<engine::sdk::FakeAppAnalytics> appAnalytics =
        std::make_shared<engine::sdk::FakeAppAnalytics>();
    std::shared_ptr<engine::sdk::FakePushMessaging> push = std::make_shared<engine::sdk::FakePushMessaging>();
    std::shared_ptr<engine::sdk::FakeSocialSdk> social = std::make_shared<engine::sdk::FakeSocialSdk>();

    explicit StartupFixture(const std::filesystem::path& dataFolder, bool editor = false,
                            const std::filesystem::path& contentFolder = COOKING_DEFAULT_CONTENT_DIR) {
        device.app->dataPath = dataFolder;
        device.app->editor = editor;
        auto& c = world.ProjectContainer();
        c.BindInstance<engine::sdk::IAdMediation>(ads);
        c.BindInstance<engine::sdk::IGameAnalytics>(gameAnalytics);
        c.BindInstance<engine::sdk::IAppAnalytics>(appAnalytics);
        c.BindInstance<engine::sdk::IPushMessaging>(push);
        c.BindInstance<engine::sdk::ISocialSdk>(social);
        auto content = std::make_shared<engine::Content>(world, contentFolder);
        c.BindInstance(content);
        c.BindInstance<engine::ISceneLoading>(content);
        game::InstallProject(world);
    }

    void Start() { game::OpenStartScene(world); }
    void CompleteAnalytics() {
        appAnalytics->CompleteDependencyCheck(engine::sdk::DependencyStatus::Available);
    }

    const std::string& ActiveScene() const { return world.ActiveScene().Name(); }
    // Frames until the condition holds. Each frame that asks for a file waits for it (see `framesWait`),
    // so the game time a test reads does not depend on the machine's load; the deadline only keeps a
    // broken build from hanging.
    bool RunUntil(const std::function<bool()>& condition) {
        return testsupport::StepUntil(condition, [this] { world.Frame(FrameStep); });
    }
    bool RunUntilScene(const std::string& name) {
        return RunUntil([&] { return ActiveScene() == name; });
    }
    void RunSeconds(float seconds) { world.RunFrames(FramesFor(seconds), FrameStep); }
    double SecondsRun() const { return world.GetTime().UnscaledTimeSinceStart(); }

    game::SaveLoad::Data::SaveDataHolder& Holder() {
        return world.ProjectContainer().Resolve<game::SaveLoad::Data::SaveDataHolder>();
    }
    size_t DesignEvents(const std::string& name) const {
        size_t count = 0;
        for (const auto& e : gameAnalytics->designEvents)
            count += e.eventId == name ? 1 : 0;
        return count;
    }
};

// Save files written and read as the device does, without a world.
inline void SaveAsOnDevice(const std::filesystem::path& folder, const auto& record) {
    game::SaveLoad::AssembleSaveLoadService({false, folder, folder})->Save(&record);
}

inline void WriteStoredValue(const testsupport::TempFolder& folder, const std::string& file,
                             const engine::Json& value) {
    folder.Write(file, game::SaveLoad::BinaryObjectSerializer().SerializeValue(value));
}

template <class TData>
std::unique_ptr<TData> ReadAsOnDevice(const testsupport::TempFolder& folder, const std::string& file) {
    auto record = std::make_unique<TData>();
    engine::FromJson(game::SaveLoad::BinaryObjectSerializer().DeserializeValue(folder.Read(file)), *record);
    return record;
}

template <class TData>
std::string JsonOf(const TData& record) {
    return engine::ToJson(record).dump();
}

}  // namespace startuptest
