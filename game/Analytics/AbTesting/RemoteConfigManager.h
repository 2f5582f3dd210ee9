#pragma once
// The A/B-test values, read once at start-up from the game-analytics service's remote configuration.
// Until Initialize has read them they keep their defaults (LevelStart, None, and no rate-us values),
// and so they do when the configuration is unusable.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/tasks/Task.h"
#include "game/Analytics/AbTesting/RemoteTypes.h"

namespace game::SaveLoad::Contracts {
class ISerializer;
}

namespace game::Analytics::AbTesting {

class RemoteConfigManager {
public:
    explicit RemoteConfigManager(engine::Container& container);
    explicit RemoteConfigManager(std::shared_ptr<engine::sdk::IGameAnalytics> gameAnalytics);

    // The service's flag that its configuration has arrived.
    bool IsRemoteConfigsReady() const;
    // Reads the configuration now; the task is complete on return. A configuration that cannot be read
    // is logged and changes nothing: outside input must not stop the start-up. The start-up hands in
    // the project's JSON serializer; the flat text values need none of it.
    engine::Task<> Initialize(SaveLoad::Contracts::ISerializer& serializer);

    // The order of level names the configuration's LevelsOrderJson would give: json read as a list of
    // texts. Anything else is logged as an error and gives an empty list. The levels keep their
    // catalogue order for now, so nothing asks for it yet.
    static engine::Task<std::vector<std::string>> GetLevelsOrder(
        std::string_view json, SaveLoad::Contracts::ISerializer& serializer);
    static constexpr const char* LogPrefix = "[ABTest] ";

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
