#pragma once
// Which tutorials the player has finished: each kind runs once per player.
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"
#include "game/Tutorials/Data/TutorialType.h"

namespace game::Tutorials {

class TutorialData : public SaveLoad::Contracts::ISaveData {
public:
    // A kind is completed when it maps to true; an absent kind is not completed. A saved record may
    // hold no map at all (null); the start-up gives such a record an empty one.
    std::optional<std::map<TutorialType, bool>> TutorialsCompleted = std::map<TutorialType, bool>{};

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("TutorialsCompleted", &TutorialData::TutorialsCompleted)};
    }
};

}  // namespace game::Tutorials
