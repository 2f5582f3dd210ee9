/*
 * Translates between level indices and scene names by position in one ordered list; the two
 * lookups undo each other only while no name repeats.
 */
#include "game/Levels/LevelsData.h"

#include "engine/core/Errors.h"
#include "engine/scene/ConfigAsset.h"

namespace game::Levels {

// The reference points into the list, so it dangles once ReplaceLevels swaps the contents.
const std::string& LevelsData::GetLevelName(int levelIndex) const {
    if (levelIndex < 0 || levelIndex >= TotalLevels()) throw engine::IndexOutOfRangeException();
    return _levelsInOrder[static_cast<size_t>(levelIndex)];
}

// Compared before adding, so that no index, however large, overflows.
int LevelsData::GetNextLevelIndex(int previousLevelIndex) const {
    // With three levels, 1 gives 2 and 2 gives 0; an empty list also gives 0, which GetLevelName
    // rejects.
    return previousLevelIndex < TotalLevels() - 1 ? previousLevelIndex + 1 : 0;
}

int LevelsData::GetLevelIndex(const std::string& sceneName) const {
    for (size_t i = 0; i < _levelsInOrder.size(); ++i)
        if (_levelsInOrder[i] == sceneName) return static_cast<int>(i);
    throw engine::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace game::Levels

ENGINE_REGISTER_CONFIG_ASSET(game::Levels::LevelsData, "LevelsData")
