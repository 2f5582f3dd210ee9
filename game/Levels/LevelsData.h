#pragma once
// The level catalogue: the scene names of the levels in play order; position i is level index i.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"

namespace game::Levels {

class LevelsData {
public:
    std::vector<std::string> _levelsInOrder;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_levelsInOrder", &LevelsData::_levelsInOrder)};
    }

    int TotalLevels() const { return static_cast<int>(_levelsInOrder.size()); }
    // Throws IndexOutOfRangeException outside the list.
    const std::string& GetLevelName(int levelIndex) const;
    // previous + 1 when that is a level, else 0: after the last level the order starts again.
    int GetNextLevelIndex(int previousLevelIndex) const;
    // First position of the name (exact match); throws InvalidOperationException when absent.
    int GetLevelIndex(const std::string& sceneName) const;
    void ReplaceLevels(std::vector<std::string> levelsInOrder) { _levelsInOrder = std::move(levelsInOrder); }
    // An authoring aid of the level editor; the running game has no list to give.
    std::vector<std::string> PopulateScenesNames() const { return {}; }
};

}  // namespace game::Levels
