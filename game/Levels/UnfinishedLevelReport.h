#pragma once
// Why a level did not end: when a run stops (or a test gives up) while a level is still being played,
// this says which level and which tasks it was still waiting on, with their names and owners.
//
//   EXPECT_TRUE(controller->LevelEnded()) << UnfinishedLevelReport(world).value_or("");
#include <optional>
#include <string>

namespace engine {
class App;
class World;
}  // namespace engine

namespace game::Levels {

// "Level 'Level2' did not reach its end, at step 3 of 9, which Tier1/Whisk can take; 1 task is
// waiting: ..."; none when no level is being played or the running one has ended.
std::optional<std::string> UnfinishedLevelReport(engine::World& world);

// Counts the levels of this run that ended before their scene was replaced; InstallGame calls it.
void WatchLevelEnds(engine::World& world);

// The end of a headless run in which no level reached its end: logs the report, as a warning when an
// input script was meant to play the level through. A run that finished a level and stopped early in
// the next one reports nothing.
void ReportUnfinishedLevel(engine::App& app);

}  // namespace game::Levels
