#pragma once
// The flying-coin manager bound the way the composition root binds it (a copy of its template in the
// persistent scene, on a canvas), with a coin template built here, and a reward button and a coin
// counter on the level's canvas to fly between.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/TemplateBinding.h"
#include "engine/ui/Image.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "support/DeclaredFields.h"
#include "support/UiWorld.h"

namespace wallet_test {

using game::WalletService::FlyingResourcesManager;
using game::WalletService::FlyingResourceView;

class FlyingCoinsFixture : public ::testing::Test {
protected:
    testing_support::UiWorld ui;
    std::unique_ptr<engine::Scene> templates = ui.world.NewScene("Templates");
    engine::ui::RectTransform& button = ui.Element("RewardButton", {0, -200}, {300, 120});
    engine::ui::RectTransform& counter = ui.Element("CoinCounter", {-700, 450}, {80, 80});

    FlyingCoinsFixture() {
        engine::Log::SetConsoleEnabled(false);
        engine::Random::Global().Seed(11);
    }

    FlyingResourcesManager& Manager() {
        if (!_bound) Bind();
        return ui.world.ProjectContainer().Resolve<FlyingResourcesManager>();
    }

    // Every item the manager made, waiting or flying.
    std::vector<engine::Object*> Items() {
        std::vector<engine::Object*> items;
        engine::Object& root = Manager().Owner();
        for (size_t i = 0; i < root.ChildCount(); ++i)
            items.push_back(&root.Child(i));
        return items;
    }
    static glm::vec2 ScreenOf(engine::Object& item) {
        return item.GetComponent<engine::ui::RectTransform>()->ScreenPosition();
    }

    // Runs frames until nothing flies (or maxFrames), noting for each item that flew the game time
    // since now at which it first sat on the target and at which it went back into the pool.
    struct Flight {
        double landed = -1;
        double released = -1;
    };
    std::map<engine::Object*, Flight> FlyAll(glm::vec2 target, int maxFrames = 600) {
        std::map<engine::Object*, Flight> flights;
        for (engine::Object* item : Items())
            if (item->ActiveSelf()) flights[item];
        const double start = ui.world.GetTime().TimeSinceStart();
        for (int frame = 0; frame < maxFrames; ++frame) {
            ui.world.RunFrames(1);
            const double now = ui.world.GetTime().TimeSinceStart() - start;
            bool flying = false;
            for (auto& [item, f] : flights) {
                if (item->ActiveSelf()) {
                    flying = true;
                    if (f.landed < 0 && glm::distance(ScreenOf(*item), target) < 0.05f) f.landed = now;
                } else if (f.released < 0) {
                    f.released = now;
                }
            }
            if (!flying) break;
        }
        return flights;
    }

private:
    void Bind() {
        engine::Object& coin = templates->CreateObject("FlyingCoin");
        coin.AddComponent<engine::ui::RectTransform>().sizeDelta = {96, 96};
        coin.AddComponent<engine::ui::Image>();
        coin.AddComponent<FlyingResourceView>();

        game::WalletService::ResourceData row;
        row.Type = game::WalletService::ResourceType::Coin;
        row.FlyingResourceView =
            engine::TemplateRef<FlyingResourceView>(engine::TemplateSource::FromObject(coin));
        auto config = std::make_shared<game::WalletService::ResourcesConfig>(
            std::vector<game::WalletService::ResourceData>{row});

        engine::Object& root = templates->CreateObject("FlyingResources");
        root.AddComponent<engine::ui::Canvas>().sortingOrder = 100;
        auto& manager = root.AddComponent<FlyingResourcesManager>();
        testing_support::SetField(
            manager, "_resourcesConfig",
            engine::AssetRef<game::WalletService::ResourcesConfig>("config/coins", config));
        engine::BindFromTemplate<FlyingResourcesManager>(
            ui.world.ProjectContainer(), ui.world,
            engine::TemplateRef<FlyingResourcesManager>(engine::TemplateSource::FromObject(root)));
        _bound = true;
    }

    bool _bound = false;
};

}  // namespace wallet_test
