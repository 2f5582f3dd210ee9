#pragma once
// A scripted social SDK for tests: initialisation ends, and the SDK covers or uncovers the game, when
// the test says so.
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SocialSdk.h"

namespace engine::sdk {

class FakeSocialSdk : public ISocialSdk {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        EventParameters parameters;
        friend bool operator==(const AppEvent&, const AppEvent&) = default;
    };

    bool initialized = false;
    int initCalls = 0;
    int activations = 0;
    std::vector<AppEvent> appEvents;

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override {
        ++initCalls;
        _onInitComplete = std::move(onInitComplete);
        _onHideGame = std::move(onHideGame);
    }
    void ActivateApp() override { ++activations; }
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const EventParameters& parameters) override {
        appEvents.push_back({std::string(name), valueToSum, parameters});
    }

    void CompleteInit(bool success) {
        initialized = success;
        if (_onInitComplete) _onInitComplete();
    }
    // false: the SDK covers the game; true: the game is shown again.
    void SetGameShown(bool shown) {
        if (_onHideGame) _onHideGame(shown);
    }

private:
    std::function<void()> _onInitComplete;
    std::function<void(bool)> _onHideGame;
};

}  // namespace engine::sdk
