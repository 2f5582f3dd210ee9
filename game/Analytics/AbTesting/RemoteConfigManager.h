#pragma once
// The A/B-test values, read once at start-up from the game-analytics service's remote configuration.
// Until Initialize has read them they keep their defaults (LevelStart, None, and no rate-us values),
// and so they do when the configuration is unusable.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/di/Container.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/tasks/Task.h"
#include "game/Analytics/AbTesting/RemoteTypes.h"

namespace game::Analytics::AbTesting {

class RemoteConfigManager {
public:
    explicit RemoteConfigManager(engine::Container& container);
    explicit RemoteConfigManager(std::shared_ptr<engine::sdk::IGameAnalytics> gameAnalytics);

    // The service's flag that its configuration has arrived.
    bool IsRemoteConfigsReady() const;
    // Reads the configuration now; the task is complete on return. A configuration that cannot be read
    // is logged and changes nothing: outside input must not stop the start-up.
    engine::Task<> Initialize();

    AbTesting::InterstitialType InterstitialType() const { return _interstitialType; }
    AbTesting::ProgressBarType ProgressBarType() const { return _progressBarType; }
    std::optional<int32_t> FirstRateUsShowLevelIndex() const { return _firstRateUsShowLevelIndex; }
    std::optional<int32_t> RateUsShowFrequency() const { return _rateUsShowFrequency; }

private:
    void Read();

    std::shared_ptr<engine::sdk::IGameAnalytics> _gameAnalytics;
    AbTesting::InterstitialType _interstitialType = AbTesting::InterstitialType::LevelStart;
    AbTesting::ProgressBarType _progressBarType = AbTesting::ProgressBarType::None;
    std::optional<int32_t> _firstRateUsShowLevelIndex;
    std::optional<int32_t> _rateUsShowFrequency;
};

// A decimal 32-bit integer, optionally signed, surrounding white space allowed; anything else is empty.
std::optional<int32_t> ParseInt(std::string_view value);

}  // namespace game::Analytics::AbTesting
