/*
 * Checks how record types become storage keys and how time stamps are taken. The provider looks a
 * type up in a fixed table and throws for a type outside it; the prefix decorator wraps another
 * provider and puts its text before each key, letting the inner failure through. These keys become
 * the save file names, so a changed key would leave an existing file unread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "SampleRecords.h"
#include "engine/core/Errors.h"
#include "game/SaveLoad/Decoration/KeysProviderPrefixDecorator.h"
#include "game/SaveLoad/SaveDataKeysProvider.h"
#include "game/SaveLoad/TimeStampProvider.h"

namespace {

using namespace saveload_test;
using game::SaveLoad::SaveDataKeysProvider;
using game::SaveLoad::Decoration::KeysProviderPrefixDecorator;

struct NotARecord {};

// ProvideAll must return the keys in exactly this order, and the decorator test compares index by
// index against the same list.
const std::vector<std::string> kTableOrder = {"ProgressData", "TutorialData",  "ReviewData",
                                              "SettingsData", "CommunityData", "ResourcesData"};

TEST(SaveDataKeysProvider, EachRecordIsKeyedByItsClassName) {
    SaveDataKeysProvider keys;
    EXPECT_EQ(keys.Provide<ProgressData>(), "ProgressData");
    EXPECT_EQ(keys.Provide<TutorialData>(), "TutorialData");
    EXPECT_EQ(keys.Provide<ReviewData>(), "ReviewData");
    EXPECT_EQ(keys.Provide<SettingsData>(), "SettingsData");
    EXPECT_EQ(keys.Provide<CommunityData>(), "CommunityData");
    EXPECT_EQ(keys.Provide<ResourcesData>(), "ResourcesData");
    EXPECT_EQ(keys.ProvideAll(), kTableOrder);
}

TEST(SaveDataKeysProvider, ATypeOutsideTheTableHasNoKey) {
    SaveDataKeysProvider keys;
    EXPECT_THROW(keys.Provide<NotARecord>(), engine::KeyNotFoundException);
    // A transaction is stored inside ResourcesData but is not a record of its own, so it has no
    // key.
    EXPECT_THROW(keys.Provide<game::WalletService::ResourceTransaction>(), engine::KeyNotFoundException);
}

TEST(KeysProviderPrefixDecorator, PutsThePrefixBeforeEveryKey) {
    KeysProviderPrefixDecorator keys("slot1_", std::make_shared<SaveDataKeysProvider>());
    EXPECT_EQ(keys.Provide<SettingsData>(), "slot1_SettingsData");
    std::vector<std::string> all = keys.ProvideAll();
    ASSERT_EQ(all.size(), kTableOrder.size());
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], "slot1_" + kTableOrder[i]);
    EXPECT_THROW(keys.Provide<NotARecord>(), engine::KeyNotFoundException);
}

// Both arguments are missing in the first case, so the name in the exception shows which is
// checked first. In the second a prefix is given, and the complaint moves on to the base provider.
TEST(KeysProviderPrefixDecorator, NeedsAPrefixFirstAndThenABaseProvider) {
    try {
        KeysProviderPrefixDecorator(std::nullopt, nullptr);
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.Parameter(), "prefix");
    }
    try {
        KeysProviderPrefixDecorator("", nullptr);
        FAIL();
    } catch (const engine::ArgumentNullException& e) {
        EXPECT_EQ(e.Parameter(), "baseProvider");
    }
}

TEST(TimeStampProvider, GivesTheCurrentUnixTimeInSeconds) {
    using namespace std::chrono;
    // The stamp is bracketed by two readings cut to whole seconds in the same way, so all three
    // may be equal; hence the inclusive comparisons.
    auto before = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    auto stamp = game::SaveLoad::TimeStampProvider().Provide();
    auto after = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    EXPECT_GT(stamp, 1700000000);  // seconds, not milliseconds: after 2023 and ...
    EXPECT_LT(stamp, 5000000000);  // ... long before the year 2128
}

}  // namespace
