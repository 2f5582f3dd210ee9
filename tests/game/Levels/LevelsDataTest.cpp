// The level catalogue: the order of the level scenes, what comes after the last one, and the errors of
// an index or a name it does not hold.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/Levels/LevelsData.h"

namespace {

using game::Levels::LevelsData;

// Fills the list through ReplaceLevels, so each test that starts from this helper also goes
// through the call the last test checks.
LevelsData Catalogue(std::vector<std::string> names) {
    LevelsData levels;
    levels.ReplaceLevels(std::move(names));
    return levels;
}

TEST(LevelsData, AfterTheLastLevelTheOrderStartsAgainAtTheFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> levels;
        int previous, next;
    };
    // The index 7 separates a restart from plain wrapping: (7 + 1) % 3 would give 2, while the
    // order must restart at 0. INT_MAX covers the index that has no successor, since adding one to
    // it overflows a signed int.
    const std::vector<Case> cases = {
        {"first of three", {"A", "B", "C"}, 0, 1}, {"middle of three", {"A", "B", "C"}, 1, 2},
        {"last of three", {"A", "B", "C"}, 2, 0},  {"past the end", {"A", "B", "C"}, 7, 0},
        {"the only level", {"A"}, 0, 0},           {"the largest index", {"A", "B", "C"}, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Catalogue(c.levels).GetNextLevelIndex(c.previous), c.next);
    }
}

TEST(LevelsData, ANameGivesItsFirstPositionAndOneNotListedIsAnError) {
    const LevelsData levels = Catalogue({"Level1", "Level2", "Level1", "Bonus"});
    EXPECT_EQ(levels.TotalLevels(), 4);
    EXPECT_EQ(levels.GetLevelIndex("Level1"), 0) << "listed twice: the first";
    EXPECT_EQ(levels.GetLevelIndex("Level2"), 1);
    EXPECT_EQ(levels.GetLevelIndex("Bonus"), 3);
    // The first two differ from a listed name only by letter case or a trailing space, so a
    // lenient comparison would find index 1 instead of throwing.
    for (const char* absent : {"level2", "Level2 ", "", "Level9"}) {
        // The quotes make a trailing space visible in the failure trace.
        SCOPED_TRACE(std::string("'") + absent + "'");
        EXPECT_THROW(levels.GetLevelIndex(absent), engine::InvalidOperationException) << "exact text only";
    }
}

TEST(LevelsData, AnIndexOutsideTheListIsAnErrorAndNotAnotherLevel) {
    const LevelsData levels = Catalogue({"Level1", "Level2", "Level3"});
    EXPECT_EQ(levels.GetLevelName(0), "Level1");
    EXPECT_EQ(levels.GetLevelName(2), "Level3");
    // With three levels, 3 is the first index past the end and -1 the last before the start; the
    // two extremes catch arithmetic that overflows.
    for (int index : {-1, 3, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(levels.GetLevelName(index), engine::IndexOutOfRangeException);
    }
    EXPECT_THROW(Catalogue({}).GetLevelName(0), engine::IndexOutOfRangeException) << "an empty catalogue";
}

TEST(LevelsData, ReplacingTheLevelsReplacesTheWholeOrder) {
    LevelsData levels = Catalogue({"Level1", "Level2", "Level3"});
    levels.ReplaceLevels({"Level3", "Level1"});
    EXPECT_EQ(levels.TotalLevels(), 2);
    EXPECT_EQ(levels.GetLevelName(0), "Level3");
    EXPECT_EQ(levels.GetLevelIndex("Level1"), 1);
    EXPECT_THROW(levels.GetLevelIndex("Level2"), engine::InvalidOperationException);
    // In the old order index 1 led to 2; now it is the last, so the next is 0.
    EXPECT_EQ(levels.GetNextLevelIndex(1), 0);
}

}  // namespace
