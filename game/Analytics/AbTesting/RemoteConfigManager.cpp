/*
 * Turns the remote configuration text into typed A/B-test values. Initialize calls Read, which
 * fetches the text, has ReadRemoteConfigDto split it into text members, and converts those with
 * GetEnumValue and ParseInt. Unusable text leaves the four stored values untouched, while a usable
 * object replaces all four. GetLevelsOrder stands apart and stores nothing.
 */
#include "game/Analytics/AbTesting/RemoteConfigManager.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "game/Analytics/AbTesting/RemoteConfigDto.h"
#include "game/SaveLoad/Contracts/ISerializer.h"

namespace game::Analytics::AbTesting {
namespace {

// The result is a view into the caller's text, so it must not outlive it.
std::string_view Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative char values.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// A name of E in any case, or the number of one of its values; else the zero value, with a warning.
template <engine::NamedEnum E>
E GetEnumValue(std::string_view value) {
    std::string_view trimmed = Trim(value);
    if (auto named = engine::EnumFromString<E>(trimmed, true)) return *named;
    // Names are tried first, then numbers: for ProgressBarType "2" gives SingleStar, while "7"
    // matches no value and falls through to the warning.
    if (auto number = ParseInt(trimmed)) {
        for (E candidate : engine::EnumValues<E>())
            if (static_cast<int32_t>(candidate) == *number) return candidate;
    }
    engine::Log::Warning("Interstitials type '" + std::string(value) + "' is invalid. Using default...");
    return E{};
}

}  // namespace

std::optional<int32_t> ParseInt(std::string_view value) {
    std::string_view text = Trim(value);
    // std::from_chars does not accept a leading plus, so it is removed by hand; the check below
    // keeps "+-5" from passing as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must consume the whole text: "12abc" and "3.5" stop early and are refused, and
    // "2147483648" is refused as out of range.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

RemoteConfigManager::RemoteConfigManager(engine::Container& container)
    : RemoteConfigManager(container.ResolveShared<engine::sdk::IGameAnalytics>()) {}

RemoteConfigManager::RemoteConfigManager(std::shared_ptr<engine::sdk::IGameAnalytics> gameAnalytics)
    : _gameAnalytics(std::move(gameAnalytics)) {}

bool RemoteConfigManager::IsRemoteConfigsReady() const {
    return _gameAnalytics->IsRemoteConfigsReady();
}

engine::Task<> RemoteConfigManager::Initialize(SaveLoad::Contracts::ISerializer&) {
    Read();
    return engine::Task<>::Completed();
}

engine::Task<std::vector<std::string>> RemoteConfigManager::GetLevelsOrder(
    std::string_view json, SaveLoad::Contracts::ISerializer& serializer) {
    std::vector<std::string> order;
    try {
        const engine::Json value = serializer.DeserializeValue(json);
        engine::JsonReadContext plain;
        engine::FromJson(value, order, plain);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(LogPrefix) + "got error on parsing levels order json " +
                           std::string(json) + ": " + e.what());
        // A conversion that throws partway could leave some names behind; callers get the full
        // list or an empty one.
        order.clear();
    }
    return engine::Task<std::vector<std::string>>::FromResult(std::move(order));
}

void RemoteConfigManager::Read() {
    std::optional<RemoteConfigDto> dto;
    try {
        dto = ReadRemoteConfigDto(_gameAnalytics->GetRemoteConfigsContentAsString());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Could not get the remote configuration, keeping the defaults: ") +
                           e.what());
    }
    // Both an exception and text that is not a JSON object end here, before any value is assigned.
    if (!dto) return;
    _interstitialType = GetEnumValue<AbTesting::InterstitialType>(dto->InterstitialType);
    _progressBarType = GetEnumValue<AbTesting::ProgressBarType>(dto->ProgressBarType);
    // A missing or malformed number becomes an empty optional rather than zero.
    _firstRateUsShowLevelIndex = ParseInt(dto->FirstRateUsLevel);
    _rateUsShowFrequency = ParseInt(dto->RateUsFrequency);
}

}  // namespace game::Analytics::AbTesting
