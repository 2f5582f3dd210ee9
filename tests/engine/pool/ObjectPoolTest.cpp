// Object pools: reuse order, limits, double release, scene items.
#include <gtest/gtest.h>

#include "engine/objects/World.h"
#include "engine/pool/ObjectPool.h"

namespace {

using namespace engine;

// Hands out ints numbered from 1 and counts what the pool does with them. The callbacks capture
// this, so a Counted must outlive its pool: each test declares it first, because the pool still
// calls onDestroy from its destructor.
struct Counted {
    int made = 0, got = 0, released = 0, destroyed = 0;
    PoolCallbacks<int> Callbacks(size_t maxSize = 10000) {
        return {.create = [this] { return ++made; },
                .onGet = [this](int&) { ++got; },
                .onRelease = [this](int&) { ++released; },
                .onDestroy = [this](int&) { ++destroyed; },
                .maxSize = maxSize};
    }
};

TEST(ObjectPool, ReusesReleasedItemsLastInFirstOut) {
    Counted c;
    ObjectPool<int> pool(c.Callbacks());
    // The declarators run left to right, so a is 1, b is 2 and d is 3. Releasing them as a, d, b
    // below makes the expected order differ from both the order of making and its reverse.
    int a = pool.Get(), b = pool.Get(), d = pool.Get();
    EXPECT_EQ(c.made, 3);
    pool.Release(a);
    pool.Release(d);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), d);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(c.made, 3);
    EXPECT_EQ(pool.Get(), 4);  // empty: a new one
    // Each Get counts, reused or new: 3 at first, 3 from the waiting items and 1 newly made.
    EXPECT_EQ(c.got, 7);
    EXPECT_EQ(c.released, 3);
    EXPECT_EQ(pool.CountAll(), 4u);
    EXPECT_EQ(pool.CountActive(), 4u);
}

TEST(ObjectPool, ReleasingTwiceIsAnError) {
    Counted c;
    ObjectPool<int> pool(c.Callbacks());
    int a = pool.Get();
    pool.Release(a);
    // Callbacks() leaves collectionCheck alone, so this also pins the check as being on by
    // default.
    EXPECT_THROW(pool.Release(a), InvalidOperationException);
    EXPECT_EQ(c.released, 1);  // the refused release ran no callback
    EXPECT_EQ(pool.CountInactive(), 1u);
}

TEST(ObjectPool, DoubleReleaseCheckCanBeTurnedOff) {
    Counted c;
    auto callbacks = c.Callbacks();
    callbacks.collectionCheck = false;
    ObjectPool<int> pool(callbacks);
    int a = pool.Get();
    pool.Release(a);
    EXPECT_NO_THROW(pool.Release(a));
}

TEST(ObjectPool, BeyondTheMaximumReleasedItemsAreDestroyed) {
    Counted c;
    ObjectPool<int> pool(c.Callbacks(2));
    int a = pool.Get(), b = pool.Get(), d = pool.Get();
    pool.Release(a);
    pool.Release(b);
    pool.Release(d);
    // The limit covers waiting items, not items in use: all three could be out at once. a and b
    // fill the two places, then d finds none and is destroyed, leaving 3 - 1 = 2 in CountAll.
    EXPECT_EQ(pool.CountInactive(), 2u);
    EXPECT_EQ(c.destroyed, 1);
    EXPECT_EQ(c.released, 3);  // released first, then dropped
    EXPECT_EQ(pool.CountAll(), 2u);
}

TEST(ObjectPool, ClearDestroysTheWaitingItems) {
    // Declared outside the inner block so the counts can still be read after the pool is gone.
    Counted c;
    {
        ObjectPool<int> pool(c.Callbacks());
        int a = pool.Get();
        pool.Get();
        pool.Release(a);
        pool.Clear();
        EXPECT_EQ(c.destroyed, 1);
        EXPECT_EQ(pool.CountInactive(), 0u);
        // Leaves one new item waiting for the destructor to destroy. The item taken earlier and
        // never given back is not the pool's to destroy, so the total ends at 2, not 3.
        pool.Release(pool.Get());
    }
    EXPECT_EQ(c.destroyed, 2);  // the pool clears itself when it goes away
}

TEST(ObjectPool, PrewarmedItemsAreHandedOutBeforeNewOnes) {
    // 30 made at start-up, then a burst of 60: 30 taken, 30 more made; afterwards 60 wait.
    Counted c;
    ObjectPool<int> pool(c.Callbacks());
    pool.Prewarm(30);
    EXPECT_EQ(c.made, 30);
    // Prewarmed items pass through onRelease, so they wait in the same state as returned ones.
    EXPECT_EQ(c.released, 30);
    std::vector<int> burst;
    for (int i = 0; i < 60; ++i)
        burst.push_back(pool.Get());
    EXPECT_EQ(c.made, 60);
    for (int item : burst)
        pool.Release(item);
    EXPECT_EQ(pool.CountInactive(), 60u);
    EXPECT_EQ(pool.CountAll(), 60u);
}

TEST(ObjectPool, NeedsACreateFunctionAndAPositiveMaximum) {
    EXPECT_THROW(ObjectPool<int>(PoolCallbacks<int>{}), ArgumentNullException);
    // A create function is given here, so the zero maximum is the only thing left to refuse.
    EXPECT_THROW(ObjectPool<int>(PoolCallbacks<int>{.create = [] { return 0; }, .maxSize = 0}),
                 ArgumentOutOfRangeException);
}

struct Coin : Component {};

TEST(ObjectPool, PooledSceneItemsAreActivatedAndDeactivatedAndDeadOnesSkipped) {
    World world;
    Object& manager = world.ActiveScene().CreateObject("Manager");
    int made = 0;
    ObjectPool<Handle<Coin>> pool({
        .create =
            [&] {
                Object& o = manager.CreateChild("Coin" + std::to_string(++made));
                return HandleOf(o.AddComponent<Coin>());
            },
        .onGet = [](Handle<Coin>& coin) { coin->Owner().SetActive(true); },
        .onRelease = [](Handle<Coin>& coin) { coin->Owner().SetActive(false); },
    });
    pool.Prewarm(2);
    EXPECT_FALSE(manager.Child(0).ActiveSelf());
    EXPECT_FALSE(manager.Child(1).ActiveSelf());

    manager.Child(1).Destroy();  // destroyed while it waits
    world.RunFrames(1);
    Handle<Coin> coin = pool.Get();
    EXPECT_EQ(coin->Owner().Name(), "Coin1");  // the dead one was skipped
    EXPECT_TRUE(coin->Owner().ActiveSelf());
    EXPECT_EQ(pool.CountInactive(), 0u);
    // The destroyed coin has left the total as well as the waiting items: 2 made, 1 counted.
    EXPECT_EQ(pool.CountAll(), 1u);
    pool.Release(coin);
    EXPECT_FALSE(coin->Owner().ActiveSelf());
}

}  // namespace
