/*
 * Keeps the two switches as reactive properties, which SettingsPanel flips and then saves as one
 * record.
 */
#pragma once
// The audio settings; the sound service follows both values.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::Settings {

class SettingsData : public SaveLoad::Contracts::ISaveData {
public:
    // Both start on, and stay so at start-up when no saved record is found or its loading fails.
    Utilities::Reactives::ReactiveProperty<bool> Sound{true};
    Utilities::Reactives::ReactiveProperty<bool> Music{true};

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Sound", &SettingsData::Sound),
                          engine::Field("Music", &SettingsData::Music)};
    }
};

}  // namespace game::Settings
