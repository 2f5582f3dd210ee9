// Multicast events: subscription order, snapshot raises, delegate-style removal.
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Event;
using engine::ScopedSubscription;
using engine::SubscriptionId;

using Calls = std::vector<std::string>;

// Both methods write to the same journal, and OnOther adds a word so that its entries can be told
// apart: for a listener named "a", OnValue(1) gives "a:1" and OnOther(1) gives "a other:1". The
// journal is not owned and has to outlive the listener.
struct Listener {
    std::string name;
    Calls* calls;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void OnOther(int v) { calls->push_back(name + " other:" + std::to_string(v)); }
};

TEST(Event, RunsHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> e;
    Calls calls;
    e.Add([&](int v, const std::string& s) { calls.push_back("1:" + s + std::to_string(v)); });
    e.Add([&](int v, const std::string& s) { calls.push_back("2:" + s + std::to_string(v)); });
    e.Invoke(7, "x");
    // The call operator raises just as Invoke does. The literal becomes a temporary string that
    // lives until the raise returns, so the handlers can take it by reference.
    e(8, "y");
    EXPECT_EQ(calls, (Calls{"1:x7", "2:x7", "1:y8", "2:y8"}));
    EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, AHandlerRemovedDuringARaiseStillRunsInThatRaise) {
    Event<> e;
    Calls calls;
    // Declared ahead of the first handler, which captures it by reference; the id is filled in
    // below, before the first raise reads it.
    SubscriptionId second;
    e.Add([&] {
        calls.push_back("first");
        // The second raise runs this again with an id that is already gone, which must have no
        // effect.
        e.Remove(second);
    });
    second = e.Add([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first"}));
}

TEST(Event, AHandlerAddedDuringARaiseWaitsForTheNextRaise) {
    Event<> e;
    Calls calls;
    bool added = false;
    e.Add([&] {
        calls.push_back("first");
        // The flag keeps the number of late handlers at one, however many raises follow.
        if (!added) e.Add([&] { calls.push_back("late"); });
        added = true;
    });
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first"}));
    e.Invoke();
    EXPECT_EQ(calls, (Calls{"first", "first", "late"}));
}

TEST(Event, RemovingAnObjectAndMethodTakesTheMostRecentEqualSubscription) {
    Event<int> e;
    Calls calls;
    Listener a{"a", &calls}, b{"b", &calls};
    e.Add(&a, &Listener::OnValue);
    e.Add(&b, &Listener::OnValue);
    e.Add(&a, &Listener::OnValue);
    e.Add(&a, &Listener::OnOther);
    // The expected order shows which of the two equal subscriptions went: had the first been
    // taken, b:1 would come before a:1.
    e.Remove(&a, &Listener::OnValue);
    e.Invoke(1);
    // The later a:OnValue went; the earlier one keeps its place before b, and a different method of the
    // same object is a different subscription.
    EXPECT_EQ(calls, (Calls{"a:1", "b:1", "a other:1"}));
}

TEST(Event, RemovingWhatIsNotSubscribedDoesNothing) {
    Event<int> e;
    Calls calls;
    Listener a{"a", &calls}, stranger{"s", &calls};
    e.Add(&a, &Listener::OnValue);
    SubscriptionId id = e.Add([&](int) { calls.push_back("lambda"); });
    e.Remove(&stranger, &Listener::OnValue);
    e.Remove(&a, &Listener::OnOther);
    // An id this event has not handed out, followed by a default one that belongs to no
    // subscription.
    e.Remove(SubscriptionId{id.value + 100});
    e.Remove(SubscriptionId{});
    e.Invoke(2);
    EXPECT_EQ(calls, (Calls{"a:2", "lambda"}));
    e.Remove(id);
    // The id is used up by the first removal. The one handler still counted is a's, so the repeat
    // took nothing else with it.
    e.Remove(id);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ARaiseInsideARaiseRunsEveryHandler) {
    Event<int> e;
    Calls calls;
    e.Add([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        // Only depth 0 raises again, so the nesting ends at depth 1. The nested raise runs both
        // handlers to the end before the outer one goes on to its second handler, hence inner1
        // before inner0.
        if (depth == 0) e.Invoke(1);
    });
    e.Add([&](int depth) { calls.push_back("inner" + std::to_string(depth)); });
    e.Invoke(0);
    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "inner1", "inner0"}));
}

TEST(Event, AHandlerMayDestroyTheEventItIsRaisedBy) {
    auto e = std::make_unique<Event<>>();
    Calls calls;
    e->Add([&] {
        calls.push_back("first");
        // This destroys the event, and its own list of handlers, while the raise is still running.
        // The second handler can only run if the raise keeps the handlers alive by itself and no
        // longer touches the event.
        e.reset();
    });
    e->Add([&] { calls.push_back("second"); });
    e->Invoke();
    EXPECT_EQ(calls, (Calls{"first", "second"}));
}

TEST(Event, AThrowingHandlerIsLoggedAndEveryOtherHandlerStillRuns) {
    Event<int> e;
    Calls calls;
    Listener member{"member", &calls};
    e.Add([&](int v) { calls.push_back("first:" + std::to_string(v)); });
    e.Add([](int) { throw std::runtime_error("first failure"); });
    e.Add(&member, &Listener::OnValue);
    e.Add([](int) { throw 42; });  // not a std::exception
    e.Add([&](int v) { calls.push_back("last:" + std::to_string(v)); });
    // Capturing starts after the subscriptions, so the two lines counted at the end are one for
    // each throwing handler.
    engine::LogCapture log;

    EXPECT_NO_THROW(e.Invoke(3));

    EXPECT_EQ(calls, (Calls{"first:3", "member:3", "last:3"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "first failure"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown exception in an event handler"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Event, InvokeStoppingAtErrorHandsTheFirstFailureToTheRaiser) {
    Event<> e;
    Calls calls;
    e.Add([&] { calls.push_back("before"); });
    e.Add([] { throw std::runtime_error("handler failed"); });
    e.Add([&] { calls.push_back("after"); });
    // The exception reaches the caller with its own type, and the handler after the throwing one
    // is skipped.
    EXPECT_THROW(e.InvokeStoppingAtError(), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"before"}));
}

TEST(Event, EmptyHandlersAreRefused) {
    Event<int> e;
    EXPECT_THROW(e.Add(Event<int>::Handler{}), engine::ArgumentNullException);
    // The cast gives the null pointer an object type, which a bare nullptr lacks, so the call can
    // match the object-and-method form of Add.
    EXPECT_THROW(e.Add(static_cast<Listener*>(nullptr), &Listener::OnValue), engine::ArgumentNullException);
    EXPECT_TRUE(e.Empty());
}

TEST(ScopedSubscription, UnsubscribesWhenItGoesOutOfScopeOrIsMoved) {
    Event<> e;
    int calls = 0;
    {
        ScopedSubscription sub(e, [&] { ++calls; });
        e.Invoke();
        // The move hands the subscription over instead of adding one, so the count stays 1. When
        // the block ends, both objects are destroyed but there is just one subscription to remove.
        ScopedSubscription moved = std::move(sub);
        e.Invoke();
        EXPECT_EQ(e.Count(), 1u);
    }
    e.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(e.Empty());

    ScopedSubscription reassigned(e, [&] { ++calls; });
    // Assigning over a subscription drops the one held until then.
    reassigned = ScopedSubscription();
    EXPECT_TRUE(e.Empty());
}

// The event goes first (its owner was destroyed) and another takes its place in memory, as a new
// scene's objects do: the old subscription, let go afterwards, must leave the newcomer's handlers alone
// (both are the first subscription of their event, with the same id).
TEST(ScopedSubscription, OutlivingItsEventIsHarmless) {
    // Raw storage lets the test build the second event at the very address of the first. Nothing
    // ends the lifetimes by itself here, so each event needs an explicit destructor call.
    alignas(Event<>) std::byte storage[sizeof(Event<>)];
    int oldCalls = 0, newCalls = 0;
    auto* event = new (storage) Event<>();
    ScopedSubscription old(*event, [&] { ++oldCalls; });
    event->~Event();
    event = new (storage) Event<>();
    ScopedSubscription newcomer(*event, [&] { ++newCalls; });
    // Address and id both match the newcomer's, so neither can tell the two events apart; the
    // subscription has to know that its own event has ended.
    old.Reset();
    EXPECT_EQ(event->Count(), 1u) << "the old subscription removed the newcomer's";
    event->Invoke();
    EXPECT_EQ(newCalls, 1);
    EXPECT_EQ(oldCalls, 0);
    // Let go while the event still exists, since the event is destroyed before this variable goes
    // out of scope.
    newcomer.Reset();
    EXPECT_TRUE(event->Empty());
    event->~Event();
}

}  // namespace
