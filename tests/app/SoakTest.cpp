// The levels played in a loop by their solution scripts, as a player who never stops would: after a
// thousand level loads the process holds no more memory, objects, components, waiting tasks or
// running tweens than after the first round (resident memory: than halfway, see the allowances). The test
// command runs the full thousand in the optimised build (COOKING_SOAK_LOADS=1000); an ordinary run plays
// three rounds so that ctest, the sanitizer build included, still checks the loop itself.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tweens/TweenRunner.h"
#include "support/GameRun.h"

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct Snapshot {
    long loads = 0;
    size_t residentKb = 0;  // the process's resident memory
    size_t heapBytes = 0;   // bytes handed out by the allocator and not freed
    size_t objects = 0, components = 0, tasks = 0, tweens = 0;
};

size_t ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    // Small blocks in use and the large ones the allocator maps by themselves (pictures).
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

Snapshot Take(engine::World& world, long loads) {
    return {loads,
            ResidentKb(),
            HeapBytes(),
            engine::Object::LiveCount(),
            engine::Component::LiveCount(),
            engine::TaskScheduler::Of(world).SuspendedCount(),
            engine::TweenRunner::Of(world).ActiveCount()};
}

std::string Describe(const char* when, const Snapshot& s) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "soak %s: %ld level loads, resident %zu kB, heap %zu kB, %zu objects, %zu components, "
                  "%zu waiting tasks, %zu tweens",
                  when, s.loads, s.residentKb, s.heapBytes / 1024, s.objects, s.components, s.tasks,
                  s.tweens);
    return line;
}

long LoadsWanted() {
    const char* wanted = std::getenv("COOKING_SOAK_LOADS");
    return wanted ? std::atol(wanted) : 0;
}

// Allowances for memory. The heap in use (what the allocator handed out, small and large blocks) must
// stay flat: a leak of a kilobyte a level load shows over a thousand of them. The resident memory also
// holds the allocator's own free pages, which grow for a while and then level off (about 16 MB over
// the first few hundred loads): so it is compared between the middle of the run and its end, where a
// leak would still be climbing.
constexpr size_t kHeapAllowanceBytes = 1u << 20;
constexpr size_t kResidentAllowanceKb = 4u << 10;

TEST(Soak, AThousandLevelLoadsLeaveNothingBehind) {
    testsupport::TempFolder data;
    engine::Log::SetConsoleEnabled(false);
    const char* logTo = std::getenv("COOKING_SOAK_LOG");
    std::vector<std::string> arguments{"--seed", "1"};
    if (logTo) arguments.insert(arguments.end(), {"--log-file", logTo});
    testsupport::GameRun game(data.Path(), arguments);
    const std::vector<std::string> levels = game.Catalogue();
    ASSERT_FALSE(levels.empty());
    ASSERT_TRUE(game.WaitForLevel(levels[0]));
    const long rounds = std::max(
        3L, (LoadsWanted() + static_cast<long>(levels.size()) - 1) / static_cast<long>(levels.size()));

    long loads = 1;
    Snapshot start, middle, end;
    for (long round = 0; round < rounds; ++round) {
        for (const std::string& level : levels) {
            ASSERT_EQ(game.Scene(), level) << "round " << round;
            ASSERT_TRUE(game.Play()) << level << " never ended in round " << round;
            ++loads;
        }
        // Measured at the same moment of every round: the first level has just loaded. The first round
        // fills what is kept for the whole run (sounds, the level order, the persistent services).
        if (round == 0) start = Take(game.World(), loads);
        if (round == rounds / 2) middle = Take(game.World(), loads);
        if (std::getenv("COOKING_SOAK_TRACE"))
            std::printf("%s\n", Describe("round", Take(game.World(), loads)).c_str());
    }
    end = Take(game.World(), loads);
    engine::Log::SetConsoleEnabled(true);
    std::printf("%s\n%s\n%s\n", Describe("start", start).c_str(), Describe("middle", middle).c_str(),
                Describe("end", end).c_str());
    RecordProperty("start", Describe("start", start));
    RecordProperty("end", Describe("end", end));

    EXPECT_LE(end.objects, start.objects);
    EXPECT_LE(end.components, start.components);
    EXPECT_LE(end.tasks, start.tasks);
    EXPECT_LE(end.tweens, start.tweens);
    EXPECT_LE(end.heapBytes, start.heapBytes + kHeapAllowanceBytes);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory in quarantine for a while: its resident size says
    // nothing of leaks, the heap it counts does.
    EXPECT_LE(end.residentKb, middle.residentKb + kResidentAllowanceKb);
#endif
}

}  // namespace
