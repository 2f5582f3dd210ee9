#pragma once
// A world whose analytics back ends are the scripted doubles, with a helper to put an
// AnalyticsManager on a new root object.
#include <gtest/gtest.h>

#include <memory>

#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/sdk/HostInfo.h"
#include "engine/sdk/fakes/FakeAppAnalytics.h"
#include "engine/sdk/fakes/FakeGameAnalytics.h"
#include "game/Analytics/AnalyticsManager.h"

namespace analyticstest {

struct AnalyticsWorld {
    engine::World world;
    std::shared_ptr<engine::sdk::FakeGameAnalytics> gameAnalytics =
        std::make_shared<engine::sdk::FakeGameAnalytics>();
    std::shared_ptr<engine::sdk::FakeAppAnalytics> appAnalytics =
        std::make_shared<engine::sdk::FakeAppAnalytics>();

    explicit AnalyticsWorld(bool isEditor = false) {
        auto& container = world.ProjectContainer();
        container.BindInstance<engine::sdk::IGameAnalytics>(gameAnalytics);
        container.BindInstance<engine::sdk::IAppAnalytics>(appAnalytics);
        container.BindInstance(std::make_shared<engine::sdk::HostInfo>(engine::sdk::HostInfo{isEditor}));
    }

    game::Analytics::AnalyticsManager& AddManager(const std::string& objectName = "Analytics") {
        return world.ActiveScene().CreateObject(objectName).AddComponent<game::Analytics::AnalyticsManager>();
    }
    // A manager whose dependency check has passed.
    game::Analytics::AnalyticsManager& AddReadyManager() {
        auto& manager = AddManager();
        appAnalytics->CompleteDependencyCheck(engine::sdk::DependencyStatus::Available);
        return manager;
    }
};

}  // namespace analyticstest
