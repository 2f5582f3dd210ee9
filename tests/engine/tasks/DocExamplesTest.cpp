// The code examples of docs/tasks-and-tweens.md, built and run so that they stay true. The document
// quotes the functions below; change both together.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tweens/Tweens.h"
#include "tests/engine/tasks/TaskFixture.h"

namespace tasktest {
namespace {

using namespace engine;

// --- Waiting ---

Task<int> CountCoins(std::vector<std::string>& journal) {
    co_await NextFrame();
    journal.push_back("counted");
    co_return 3;
}

Task<> FlyCoins(std::vector<std::string>& journal) {
    co_await DelayScaled(0.1f);
    journal.push_back("coins landed");
}

Task<> PlayClaps(std::vector<std::string>& journal) {
    co_await DelayUnscaled(0.05f);
    journal.push_back("claps played");
}

Task<> ServeDish(Handle<Object> plate, std::vector<std::string>& journal) {
    co_await DelayScaled(1.0f);     // game time: stands still while the time scale is 0
    co_await DelayUnscaled(0.25f);  // real time: runs while the game is paused
    co_await NextFrame();
    auto served = [plate] { return !plate || !plate->ActiveSelf(); };  // owns a handle: named first
    co_await WaitUntil(served);                                        // polled each frame, first next frame
    int coins = co_await CountCoins(journal);                 // another task: synchronous if it needs no wait
    co_await WhenAll(FlyCoins(journal), PlayClaps(journal));  // fails if one failed
    std::vector<Task<>> either;
    either.push_back(FlyCoins(journal));
    either.push_back(PlayClaps(journal));
    size_t first = co_await WhenAny(std::move(either));
    journal.push_back("served for " + std::to_string(coins) + ", first " + std::to_string(first));
}

TEST_F(TaskFixture, TheWaitingExampleRunsToItsEnd) {
    Object& plate = world.ActiveScene().CreateObject("Plate");
    auto serving = StartTask(worker, ServeDish(HandleOf(&plate), journal), "ServeDish");
    Frames(90);  // a second and a quarter at the fixed step, and more
    EXPECT_TRUE(journal.empty());
    plate.SetActive(false);
    Frames(20);
    EXPECT_TRUE(serving.IsSucceeded());
    // The slower task of WhenAny goes on after it: the coins land once more at the end.
    EXPECT_EQ(journal, (std::vector<std::string>{"counted", "claps played", "coins landed", "claps played",
                                                 "served for 3, first 1", "coins landed"}));
}

// --- The co_await rule ---

// A condition that owns what it captures.
struct OwningCondition {
    std::shared_ptr<bool> done = std::make_shared<bool>(false);
    bool operator()() const { return *done; }
};

template <class F>
concept WaitableCondition = requires(F&& condition) {
    WaitUntil(std::forward<F>(condition));
};

// Such a condition cannot be written as a temporary into a wait (it could be one inside a co_await);
// named, it can. One that owns nothing may stand in place.
static_assert(!WaitableCondition<OwningCondition>);
static_assert(WaitableCondition<OwningCondition&>);
static_assert(WaitableCondition<const OwningCondition&>);
static_assert(WaitableCondition<bool (*)()>);

TEST_F(TaskFixture, ANamedOwningConditionIsPolledUntilItHolds) {
    OwningCondition finished;
    auto waiter = [this, finished]() -> Task<> {
        co_await WaitUntil(finished);
        journal.push_back("done");
    };
    StartTask(worker, waiter);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    *finished.done = true;
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

// --- Tweens ---

TweenHandle FadeTo(SpriteRenderer& sprite, float alpha, float duration) {
    return TweenValue<float>(
        sprite, [&sprite] { return sprite.GetColor().a; },
        [&sprite](float a) {
            Color c = sprite.GetColor();
            c.a = a;
            sprite.SetColor(c);
        },
        alpha, duration);
}

TEST_F(TaskFixture, TheFadeExampleEndsOnItsAlphaAndDiesWithItsSprite) {
    auto& sprite = object.AddComponent<SpriteRenderer>();
    FadeTo(sprite, 0.25f, 0.1f);
    Frames(10);
    EXPECT_EQ(sprite.GetColor().a, 0.25f);

    auto fading = FadeTo(sprite, 1.0f, 1.0f);
    Frames(2);
    sprite.Destroy();
    Frames(2);
    EXPECT_FALSE(fading.IsActive());
}

}  // namespace
}  // namespace tasktest
