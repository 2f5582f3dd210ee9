/*
 * Each helper uses EXPECT checks, which do not stop the test, so one run reports every differing
 * member.
 */
#pragma once
// Field-by-field comparisons of records read back.
#include <gtest/gtest.h>

#include "SampleRecords.h"

namespace saveload_test {

inline void ExpectSameProgress(const ProgressData& a, const ProgressData& b) {
    EXPECT_EQ(a.IsFirstLaunch, b.IsFirstLaunch);
    EXPECT_EQ(a.Level, b.Level);
    EXPECT_EQ(a.DailyRewardsTaken, b.DailyRewardsTaken);
    EXPECT_EQ(a.LastDailyRewardDay, b.LastDailyRewardDay);
    EXPECT_EQ(a.HintUsed, b.HintUsed);
}

inline void ExpectSameResources(const ResourcesData& a, const ResourcesData& b) {
    EXPECT_EQ(a.Resources, b.Resources);
    EXPECT_EQ(a.PendingTransactions, b.PendingTransactions);
    EXPECT_EQ(a.NextFreeClaimDateTime, b.NextFreeClaimDateTime);
    // Compares the wrapped flag through Value(), as the member is an object and not a plain bool.
    EXPECT_EQ(a.IsHintActive.Value(), b.IsHintActive.Value());
}

}  // namespace saveload_test
