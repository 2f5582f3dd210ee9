#pragma once
// The remote configuration as delivered: every member is text.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Fields.h"

namespace game::Analytics::AbTesting {

struct RemoteConfigDto {
    std::string LevelsOrderJson;
    std::string FirstRateUsLevel;
    std::string RateUsFrequency;
    std::string InterstitialType;
    std::string ProgressBarType;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("LevelsOrderJson", &RemoteConfigDto::LevelsOrderJson),
                          engine::Field("FirstRateUsLevel", &RemoteConfigDto::FirstRateUsLevel),
                          engine::Field("RateUsFrequency", &RemoteConfigDto::RateUsFrequency),
                          engine::Field("InterstitialType", &RemoteConfigDto::InterstitialType),
                          engine::Field("ProgressBarType", &RemoteConfigDto::ProgressBarType)};
    }
};

// Reads the configuration text as one JSON object: each member is taken by name as text (a number or
// another value as its JSON text, null as missing); a missing member stays empty and unknown members
// are ignored. Text that is not a JSON object is logged as an error and gives nothing.
std::optional<RemoteConfigDto> ReadRemoteConfigDto(std::string_view json);

}  // namespace game::Analytics::AbTesting
