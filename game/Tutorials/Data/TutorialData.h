#pragma once
// Which tutorials the player has finished: each kind runs once per player.
#include <map>
#include <tuple>

#include "engine/core/Fields.h"
#include "game/SaveLoad/Contracts/ISaveData.h"
#include "game/Tutorials/Data/TutorialType.h"

namespace game::Tutorials {

class TutorialData : public SaveLoad::Contracts::ISaveData {
public:
    // A kind is completed when it maps to true; an absent kind is not completed.
    std::map<TutorialType, bool> TutorialsCompleted;

    int Version() const override { return 1; }

    static constexpr auto Fields() {
        return std::tuple{engine::Field("TutorialsCompleted", &TutorialData::TutorialsCompleted)};
    }
};

}  // namespace game::Tutorials
