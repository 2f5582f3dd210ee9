/*
 * Checks the date text form in both directions: moments and local midnights are written with seven
 * fraction digits and a zone, then such text is parsed back. Parsing yields both the UTC moment
 * and the calendar date as written, which can differ by a day. Text of another form gives an empty
 * result.
 */
#include "engine/device/DateText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DateText, WritesUtcMomentsAndLocalMidnightsInTheRoundTripForm) {
    // A tick is 100 ns, so 1234567 ticks are the fraction .1234567.
    const engine::UtcTime moment = engine::MakeUtc(2024, 5, 2, 9, 15, 30) + engine::Ticks(1234567);
    EXPECT_EQ(engine::RoundTripText(moment), "2024-05-02T09:15:30.1234567Z");
    // 22:30 UTC is already the next day at +03:00, still the same day at -05:30.
    const engine::UtcTime late = engine::MakeUtc(2024, 4, 30, 22, 30);
    EXPECT_EQ(engine::LocalMidnightText({late, minutes(180)}), "2024-05-01T00:00:00.0000000+03:00");
    EXPECT_EQ(engine::LocalMidnightText({late, minutes(-330)}), "2024-04-30T00:00:00.0000000-05:30");
    EXPECT_EQ(engine::LocalMidnightText({late, minutes(0)}), "2024-04-30T00:00:00.0000000+00:00");
}

TEST(DateText, ReadsBackTheMomentAdjustedToUtcAndTheDateAsWritten) {
    const engine::UtcTime moment = engine::MakeUtc(2024, 5, 2, 9, 15, 30) + engine::Ticks(1234567);
    auto utc = engine::ParseDateText(engine::RoundTripText(moment));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->utc, moment);
    auto local = engine::ParseDateText("2024-05-01T00:00:00.0000000+03:00");
    ASSERT_TRUE(local);
    // Midnight at +03:00 is 21:00 UTC on the day before, while the date stays 1 May.
    EXPECT_EQ(local->utc, engine::MakeUtc(2024, 4, 30, 21));
    EXPECT_EQ(local->date, year(2024) / May / day(1));
    auto plain = engine::ParseDateText("2024-05-01T10:00:00");
    ASSERT_TRUE(plain) << "no zone reads as UTC";
    EXPECT_EQ(plain->utc, engine::MakeUtc(2024, 5, 1, 10));
}

TEST(DateText, RefusesTextOfAnotherForm) {
    // Includes impossible dates, hour 24, a point without digits and a one-digit zone hour.
    for (const char* text : {"", "yesterday", "2024-05-01", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z",
                             "2024-05-01T24:00:00Z", "2024-05-01T00:00:00.Z", "2024-05-01T00:00:00+3:00",
                             "2024-05-01T00:00:00Zulu", "2024-05-01 00:00:00Z"})
        EXPECT_FALSE(engine::ParseDateText(text)) << text;
}

}  // namespace
