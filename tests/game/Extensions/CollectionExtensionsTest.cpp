/*
 * Checks the helpers for picking from, shuffling and filling containers. The random ones draw from
 * the one global generator, so those tests seed it first to make their counts repeatable. Uneven
 * or incomplete draws are caught by counting many results, and failures by the type of the
 * exception and, for a duplicate key, its text.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "game/Extensions/ArrayExtensions.h"
#include "game/Extensions/DictionaryExtensions.h"
#include "game/Extensions/ListExtensions.h"

namespace {

using game::Extensions::ArrayExtensions;
using game::Extensions::DictionaryExtensions;
using game::Extensions::ListExtensions;

TEST(ArrayExtensions, GetRandomOfOneElementIsThatElement) {
    engine::Random::Global().Seed(1);
    const std::vector<std::string> one{"only"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ArrayExtensions::GetRandom(one), "only");
        EXPECT_EQ(ListExtensions::Random(one), "only");
    }
}

TEST(ArrayExtensions, GetRandomDrawsEveryIndexAndNoOther) {
    engine::Random::Global().Seed(2);
    const std::vector<int> list{10, 20, 30, 40};
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i)
        counts[ArrayExtensions::GetRandom(list)]++;
    ASSERT_EQ(counts.size(), 4u) << "the last element is drawn too, nothing past it";
    // 4000 draws over four values give about 1000 each. The spread of such a count is about 27, so
    // 150 leaves ample room for chance while a clearly uneven draw still fails.
    for (auto [value, count] : counts)
        EXPECT_NEAR(count, 1000, 150) << value;
}

TEST(ArrayExtensions, AnySequenceIsCopiedAndPickedFrom) {
    engine::Random::Global().Seed(3);
    // Neither a list nor a set can be indexed, so picking from them takes another path than
    // picking from a vector.
    const std::list<int> sequence{7, 8, 9};
    const std::set<std::string> names{"a", "b"};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i)
        seen.insert(ArrayExtensions::GetRandom(sequence));
    EXPECT_EQ(seen, (std::set<int>{7, 8, 9}));
    EXPECT_TRUE(names.count(ArrayExtensions::GetRandom(names)));
}

TEST(ArrayExtensions, AnEmptyListRaisesIndexOutOfRange) {
    const std::vector<int> empty;
    EXPECT_THROW(ArrayExtensions::GetRandom(empty), engine::IndexOutOfRangeException);
    EXPECT_THROW(ListExtensions::Random(empty), engine::IndexOutOfRangeException);
    // The copying path must raise the same exception for an empty sequence as the indexed one.
    EXPECT_THROW(ArrayExtensions::GetRandom(std::list<int>{}), engine::IndexOutOfRangeException);
}

TEST(ListExtensions, AddIfNotContains) {
    std::vector<std::string> list{"egg"};
    EXPECT_FALSE(ListExtensions::AddIfNotContains(list, std::string("egg")));
    EXPECT_TRUE(ListExtensions::AddIfNotContains(list, std::string("milk")));
    EXPECT_EQ(list, (std::vector<std::string>{"egg", "milk"}));
}

TEST(ListExtensions, ShuffleMovesEveryElementAndReachesEveryFullCycle) {
    engine::Random::Global().Seed(4);
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        std::vector<int> list{0, 1, 2, 3};
        ListExtensions::Shuffle(list);
        // Each value equals its starting index, so finding a value at its own index means it was
        // not moved.
        for (int place = 0; place < 4; ++place)
            ASSERT_NE(list[static_cast<size_t>(place)], place) << "an element kept its place";
        orders[list]++;
    }
    // Four elements in one cycle through all of them: (4 - 1)! = 6 orders, each about as likely.
    ASSERT_EQ(orders.size(), 6u);
    // Being moved is not enough: nine orders of four elements leave none in place, but three of
    // them are two separate swaps, such as 1 0 3 2. Just six orders appear because the shuffle
    // makes one cycle through all the elements. An ordinary uniform shuffle would give 24 and fail
    // here.
    for (const auto& [order, count] : orders)
        EXPECT_NEAR(count, 1000, 150);

    for (int i = 0; i < 20; ++i) {
        std::vector<int> two{1, 2};
        ListExtensions::Shuffle(two);
        // Two elements have a single full cycle, the swap, so the result does not depend on the
        // draw.
        EXPECT_EQ(two, (std::vector<int>{2, 1})) << "two elements always trade places";
    }
}

TEST(ListExtensions, ShuffleKeepsTheElements) {
    engine::Random::Global().Seed(5);
    std::vector<int> list{5, 1, 4, 1, 3};
    ListExtensions::Shuffle(list);
    // A multiset ignores the order but keeps count, so losing one of the two 1s would be noticed;
    // a set would hide it.
    std::multiset<int> after(list.begin(), list.end());
    EXPECT_EQ(after, (std::multiset<int>{1, 1, 3, 4, 5}));
    std::vector<int> none, one{9};
    // With no element or one there is nothing to trade places with, and the call must simply leave
    // the list as it is.
    ListExtensions::Shuffle(none);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(DictionaryExtensions, AddCopiesInOrderAndStopsAtADuplicateKeepingWhatWasAdded) {
    std::map<int, std::string> target{{2, "two"}};
    // A map is walked in key order: 1 is added, 2 clashes and throws, and 3 is not reached. There
    // is no rollback, so 1 stays, and the old "two" is not replaced by "deux".
    const std::map<int, std::string> from{{1, "one"}, {2, "deux"}, {3, "three"}};
    try {
        DictionaryExtensions::Add(target, from);
        FAIL() << "expected ArgumentException";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: 2");
    }
    EXPECT_EQ(target, (std::map<int, std::string>{{1, "one"}, {2, "two"}}));

    std::unordered_map<std::string, int> counts;
    // Source and target may be different kinds of map, as long as keys and values fit.
    DictionaryExtensions::Add(counts, std::map<std::string, int>{{"a", 1}, {"b", 2}});
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_THROW(DictionaryExtensions::Add(counts, std::map<std::string, int>{{"a", 5}}),
                 engine::ArgumentException);
}

TEST(DictionaryExtensions, GetOrAddCallsTheFactoryOnlyForAMissingKey) {
    std::map<std::string, int> map{{"kept", 1}};
    int calls = 0;
    auto factory = [&] {
        ++calls;
        return 42;
    };
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, "kept", factory), 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, "new", factory), 42);
    // The second request finds the 42 stored by the first, so the factory has run once in all.
    EXPECT_EQ(DictionaryExtensions::GetOrAdd(map, "new", factory), 42);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(map.at("new"), 42);
}

}  // namespace
