#pragma once
// A one-step level whose end lays out a small dish: a mess on the table that goes, a dish that comes,
// and a garnish placed on the plate. Helpers watch the sequence frame by frame.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../Levels/LevelFixture.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/Log.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "game/WalletService/ResourcesData.h"

namespace final_test {

using game::WalletService::ResourceTransaction;
using game::WalletService::ResourceTransactionType;
using game::WalletService::ResourceType;

constexpr double Frame = 1.0 / 60.0;

struct FinalLevel : leveltest::LevelFixture {
    engine::Object& table = root->CreateChild("Table");
    engine::Object& mess = table.CreateChild("Mess");
    engine::Object& dish = table.CreateChild("Dish");
    engine::Object& plate = table.CreateChild("Plate");
    engine::Object& garnish = root->CreateChild("Garnish");
    leveltest::TestStep& last = AddStep(0);

    FinalLevel() {
        engine::Log::SetConsoleEnabled(false);
        dish.SetActive(false);
        garnish.SetActive(false);
        garnish.SetLocalPosition({5, 5, 0});
        plate.SetLocalPosition({1, -1, 0});
        final->enableAfterSmoke = {engine::HandleOf(&dish)};
        final->disableAfterSmoke = {engine::HandleOf(&mess)};
        game::Final::FinalArrangement onThePlate;
        onThePlate._target = engine::HandleOf(&garnish);
        onThePlate._newParent = engine::HandleOf(&plate);
        onThePlate._localPosition = {0.5f, 0.25f, 0};
        onThePlate._localRotation = {0, 0, 30};
        onThePlate._localScale = {0.8f, 0.8f, 1};
        final->finalArrangements = {onThePlate};
    }

    void EndTheLevel() {
        Start();
        last.Finish();
    }
    double Now() const { return world.GetTime().TimeSinceStart(); }
    int32_t Coins() const { return wallet->Get(ResourceType::Coin); }

    game::WalletService::FlyingResourcesManager& FlyingCoins() {
        return world.ProjectContainer().Resolve<game::WalletService::FlyingResourcesManager>();
    }
    // The coins in the air now.
    std::vector<engine::Object*> CoinsInFlight() {
        std::vector<engine::Object*> flying;
        engine::Object& pool = FlyingCoins().Owner();
        for (size_t i = 0; i < pool.ChildCount(); ++i)
            if (pool.Child(i).ActiveSelf()) flying.push_back(&pool.Child(i));
        return flying;
    }
    // What the last save of ResourcesData wrote, read back.
    std::unique_ptr<game::WalletService::ResourcesData> LastSavedResources() const {
        auto data = std::make_unique<game::WalletService::ResourcesData>();
        engine::FromJson(saves->Last("ResourcesData"), *data);
        return data;
    }
    // Runs frames until the reward has been booked (its coins are about to fly).
    bool RunUntilTheRewardIsBooked(int maxFrames = 600) {
        return world.RunUntil([&] { return !holder->ResourcesData->PendingTransactions.empty(); }, maxFrames);
    }
};

// The game time, counted from the call, at which each watched moment of the sequence first happened.
class Timeline {
public:
    explicit Timeline(FinalLevel& level) : _level(level), _start(level.Now()) {
        auto& f = level;
        _probes = {
            {"smoke", [&f] { return f.smoke->Owner().ActiveSelf(); }},
            {"table", [&f] { return f.dish.ActiveSelf() && !f.mess.ActiveSelf(); }},
            {"sounds stopped", [&f] { return f.audio->Count("StopAndClear") > 0; }},
            {"applause", [&f] { return f.audio->Count("Play:Claps") > 0; }},
            {"banner", [&f] { return f.adSdk->bannerShowCalls > 0; }},
            {"stars", [&f] { return f.audio->Count("Play:FinishStars") > 0; }},
            {"panel", [&f] { return f.congratulation->_root->ActiveSelf(); }},
        };
        Note();
    }

    // Frame by frame until the panel shows; `eachFrame` runs before each frame with the time so far.
    std::map<std::string, double> RunUntilThePanel(const std::function<void(double)>& eachFrame = {}) {
        for (int i = 0; i < 2000 && !_first.count("panel"); ++i) {
            if (eachFrame) eachFrame(_level.Now() - _start);
            _level.world.RunFrames(1);
            ++_frames;
            Note();
        }
        return _first;
    }
    int Frames() const { return _frames; }
    // Watches one more moment, from now on.
    void Watch(std::string name, std::function<bool()> probe) {
        _probes[std::move(name)] = std::move(probe);
        Note();
    }

private:
    void Note() {
        for (const auto& [name, probe] : _probes)
            if (!_first.count(name) && probe()) _first[name] = _level.Now() - _start;
    }

    FinalLevel& _level;
    double _start;
    int _frames = 0;
    std::map<std::string, std::function<bool()>> _probes;
    std::map<std::string, double> _first;
};

}  // namespace final_test
