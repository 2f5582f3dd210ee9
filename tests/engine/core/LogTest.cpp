// The log: levels, tags, and capturing lines in a test.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureReadsBackLevelTagAndText) {
    // Must exist before the lines are logged, since it holds only what is written during its
    // lifetime.
    LogCapture log;
    engine::Log::Info("plain line");
    engine::Log::Warning("SaveLoadService", "Saving data of type \"ProgressData\"");
    engine::Log::Error("went wrong");
    // Stops the test here if the count is wrong, because the checks below index into the lines.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].Full(), "plain line");
    EXPECT_EQ(log.Lines()[1].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[1].tag, "SaveLoadService");
    EXPECT_EQ(log.Lines()[1].text, "Saving data of type \"ProgressData\"");
    // The full form puts the tag and a colon before the text; the first line has no tag and so no
    // prefix.
    EXPECT_EQ(log.Lines()[1].Full(), "SaveLoadService: Saving data of type \"ProgressData\"");
    EXPECT_TRUE(log.Contains("SaveLoadService: Saving"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "went wrong"));
    // Level and text must match on the same line: the words were logged, but as an error.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "went wrong"));
    // Counts lines, not occurrences. "plain line" holds "in" twice and counts once, "Saving" gives
    // the second, and "went wrong" has none.
    EXPECT_EQ(log.Count("in"), 2u);
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Log, CapturesNestAndStopWhenTheyEnd) {
    LogCapture outer;
    {
        // While both captures live, a line reaches each of them; the inner one does not take it
        // away from the outer, which therefore ends with two lines.
        LogCapture inner;
        engine::Log::Info("both");
        EXPECT_TRUE(inner.Contains("both"));
    }
    engine::Log::Info("outer only");
    EXPECT_EQ(outer.Lines().size(), 2u);
}

// The texts that error types carry are part of what callers and logs rely on.
TEST(Errors, CarryTheirFixedTexts) {
    // Holds copies because what() points into a temporary exception that is gone once the array
    // has been initialised.
    struct Case {
        std::string actual, expected;
    };
    const Case cases[] = {
        {engine::ArgumentNullException("amount").what(), "Value cannot be null. (Parameter 'amount')"},
        {engine::ArgumentOutOfRangeException("index").what(),
         "Specified argument was out of the range of valid values. (Parameter 'index')"},
        {engine::ArgumentOutOfRangeException("amount", "Amount must be a positive number.").what(),
         "Amount must be a positive number. (Parameter 'amount')"},
        {engine::IndexOutOfRangeException().what(), "Index was outside the bounds of the array."},
        {engine::InvalidOperationException("Insufficient resources.").what(), "Insufficient resources."},
        {engine::DeadHandleError("game::Jug").what(),
         "The object of type 'game::Jug' has been destroyed but you are still trying to access it."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // The parameter name is also kept apart from the message, without the surrounding text.
    EXPECT_EQ(engine::ArgumentNullException("amount").Parameter(), "amount");
}

TEST(TypeName, ShortNamesDropNamespacesButKeepTemplateArguments) {
    struct Case {
        const char* full;
        const char* shortName;
    };
    // The cut is made at the last "::" outside the angle brackets. For the Box case, cutting at
    // the very last one would leave only "less<int> >".
    const Case cases[] = {
        {"game::Levels::ProgressData", "ProgressData"},
        {"ProgressData", "ProgressData"},
        {"(anonymous namespace)::Recorder", "Recorder"},
        {"game::Box<game::Coin, std::less<int> >", "Box<game::Coin, std::less<int> >"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::ShortTypeName(c.full), c.shortName) << c.full;
    // TypeName itself keeps the namespace; only ShortTypeName drops it.
    EXPECT_EQ(engine::TypeName<engine::LogCapture>(), "engine::LogCapture");
}

}  // namespace
