/*
 * Pins down how an observable value behaves: setting it compares the new value with the held one,
 * stores it if it differs, and then calls the subscribers in the order they were added.
 * Compile-time checks come first and settle what the read-only view and copying must not allow.
 * The tests then count calls or write names into a journal, so that both the number and the order
 * of notifications can be compared. The later ones cover subscribers that change the list, set the
 * value again or throw while a notification is running, and the JSON form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace {

using game::Utilities::Reactives::IReadOnlyReactiveProperty;
using game::Utilities::Reactives::ReactiveProperty;

// True when the call compiles for an lvalue of P. Nothing is run, so this can ask about calls that
// are meant not to exist.
template <class P>
concept CanSet = requires(P& p) {
    p.SetValue(1.0f);
};
template <class P>
concept CanRaise = requires(P& p) {
    p.ValueChangedEvent().Invoke();
};

// The positive check guards the negative one below it: it proves that the expression can compile,
// so the view fails it for lack of the setter.
static_assert(CanSet<ReactiveProperty<float>>);
static_assert(!CanSet<IReadOnlyReactiveProperty<float>>, "the read-only view cannot set the value");
static_assert(!CanRaise<IReadOnlyReactiveProperty<float>>, "nor raise the notification");
static_assert(!std::is_copy_constructible_v<ReactiveProperty<bool>>, "subscribers hold on to the property");

TEST(ReactiveProperty, ConstructorsStoreTheirValueAndNotifyNobody) {
    ReactiveProperty<bool> defaulted;
    ReactiveProperty<bool> on(true);
    ReactiveProperty<float> zero;
    EXPECT_FALSE(defaulted.Value());
    EXPECT_TRUE(on.Value());
    EXPECT_EQ(zero.Value(), 0.0f);

    int calls = 0;
    on.AddValueChanged([&] { ++calls; });
    on.SetValue(true);
    EXPECT_EQ(calls, 0) << "setting the held value is no change";
}

TEST(ReactiveProperty, NotifiesOncePerRealChangeAfterStoringTheValue) {
    ReactiveProperty<int> property(1);
    std::vector<int> seen;
    // The subscriber reads the property instead of being handed a value. If the call came before
    // the store, the list would be 1 and 2, not 2 and 3.
    property.AddValueChanged([&] { seen.push_back(property.Value()); });

    property.SetValue(1);
    property.SetValue(2);
    property.SetValue(2);
    property.SetValue(3);

    EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(ReactiveProperty, FloatsCompareByDefaultEquality) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float initial, next;
        bool notifies;
    };
    // The two zeros are equal although their signs differ. NaN counts as equal to NaN here, unlike
    // with the == operator, so setting NaN again stays silent, while going to or from NaN
    // notifies.
    for (Case c : {Case{0.0f, -0.0f, false}, Case{-0.0f, 0.0f, false}, Case{nan, nan, false},
                   Case{nan, 1.0f, true}, Case{1.0f, nan, true}, Case{0.5f, 0.25f, true}}) {
        ReactiveProperty<float> property(c.initial);
        int calls = 0;
        property.AddValueChanged([&] { ++calls; });
        property.SetValue(c.next);
        EXPECT_EQ(calls, c.notifies ? 1 : 0) << c.initial << " -> " << c.next;
    }
}

TEST(ReactiveProperty, ClassTypesUseTheirOwnEqualityAndTwoNullsAreEqual) {
    ReactiveProperty<std::string> text("a");
    int textCalls = 0;
    text.AddValueChanged([&] { ++textCalls; });
    text.SetValue(std::string("a"));
    text.SetValue("b");
    EXPECT_EQ(textCalls, 1);

    // Shared pointers are compared by address, not by what they point to. Null to null is silent,
    // and then each of the two new objects is a change even though both hold 1.
    ReactiveProperty<std::shared_ptr<int>> pointer;
    int pointerCalls = 0;
    pointer.AddValueChanged([&] { ++pointerCalls; });
    pointer.SetValue(nullptr);
    EXPECT_EQ(pointerCalls, 0);
    pointer.SetValue(std::make_shared<int>(1));
    pointer.SetValue(std::make_shared<int>(1));  // another object: a change
    EXPECT_EQ(pointerCalls, 2);
}

// Subscribed as an object and a member function, a pair that can be matched again when
// unsubscribing. The journal is borrowed and must outlive the listener.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void OnChanged() { journal->push_back(name); }
};

TEST(ReactiveProperty, SubscribersRunInOrderAndUnsubscribeTakesTheLatestEqualOne) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    ReactiveProperty<int> property;
    property.AddValueChanged(&a, &Listener::OnChanged);
    property.AddValueChanged(&b, &Listener::OnChanged);
    property.AddValueChanged(&a, &Listener::OnChanged);  // twice: called twice

    property.SetValue(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "a"}));

    journal.clear();
    property.RemoveValueChanged(&a, &Listener::OnChanged);  // the second "a" goes
    Listener stranger{&journal, "x"};
    property.RemoveValueChanged(&stranger, &Listener::OnChanged);  // not subscribed: nothing happens
    property.SetValue(2);
    // The order shows which entry went: taking out the first "a" would have left "b", "a".
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST(ReactiveProperty, ChangesToTheListDuringANotificationApplyFromTheNextOne) {
    ReactiveProperty<int> property;
    std::vector<std::string> journal;
    // Captured by reference, because the id is assigned only after the first subscriber has been
    // added.
    engine::SubscriptionId removed;
    bool subscribedLate = false;
    property.AddValueChanged([&] {
        journal.push_back("first");
        // The second round asks to remove the same id again, which must do nothing.
        property.RemoveValueChanged(removed);
        if (!subscribedLate) {
            subscribedLate = true;
            property.AddValueChanged([&] { journal.push_back("late"); });
        }
    });
    removed = property.AddValueChanged([&] { journal.push_back("removed"); });

    property.SetValue(1);
    // A round works on the list as it stood at its start. The removed subscriber is therefore
    // still called this once, and the late one has to wait for the next change.
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "removed"}));

    journal.clear();
    property.SetValue(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "late"}));
}

TEST(ReactiveProperty, ASetInsideASubscriberCompletesBeforeTheOthersRun) {
    ReactiveProperty<int> property;
    std::vector<std::string> journal;
    property.AddValueChanged([&] {
        journal.push_back("clamp sees " + std::to_string(property.Value()));
        // The nested set starts a full round of its own. It ends there, because 10 is no longer
        // above the limit.
        if (property.Value() > 10) property.SetValue(10);
    });
    property.AddValueChanged([&] { journal.push_back("view sees " + std::to_string(property.Value())); });

    property.SetValue(15);

    // The first two entries are the clamp seeing 15 and then, in the nested round, 10. The view is
    // called by the nested round and again when the outer one resumes, and both times it reads 10,
    // so it never sees 15.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"clamp sees 15", "clamp sees 10", "view sees 10", "view sees 10"}));
    EXPECT_EQ(property.Value(), 10);
}

TEST(ReactiveProperty, AThrowingSubscriberStopsTheRoundButTheValueStays) {
    ReactiveProperty<int> property;
    std::vector<std::string> journal;
    property.AddValueChanged([&] { journal.push_back("before"); });
    property.AddValueChanged([&] { throw std::runtime_error("listener failed"); });
    property.AddValueChanged([&] { journal.push_back("after"); });

    EXPECT_THROW(property.SetValue(4), std::runtime_error);

    // The value is stored before anyone is called, so the exception does not undo it. Subscribers
    // after the one that threw are not told of this change.
    EXPECT_EQ(property.Value(), 4);
    EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
}

TEST(ReactiveProperty, TheReadOnlyViewFollowsTheValue) {
    ReactiveProperty<float> timeLeft(30.0f);
    // A reference to the same property, not a copy, so subscribing through the view hears what is
    // set through the owner.
    IReadOnlyReactiveProperty<float>& view = timeLeft;
    float seen = 0;
    view.AddValueChanged([&] { seen = view.Value(); });
    timeLeft.SetValue(29.0f);
    EXPECT_EQ(seen, 29.0f);
    EXPECT_EQ(view.Value(), 29.0f);
}

TEST(ReactiveProperty, AScopedSubscriptionEndsWithItsScope) {
    ReactiveProperty<int> property;
    int calls = 0;
    {
        // The returned object holds the subscription, so it has to be kept in a variable. Leaving
        // the block ends it, and the second set goes unheard.
        auto subscription = property.ScopedValueChanged([&] { ++calls; });
        property.SetValue(1);
    }
    property.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST(ReactiveProperty, IsSavedAsItsValueAloneAndReadBackWithoutNotifying) {
    ReactiveProperty<bool> property(true);
    int calls = 0;
    property.AddValueChanged([&] { ++calls; });

    // The JSON is the bare value with no object around it, so a saved field looks the same as a
    // plain bool.
    EXPECT_EQ(engine::ToJson(property), engine::Json(true));

    // Reads into the existing property, whose subscriber stays silent although the value goes from
    // true to false.
    engine::FromJson(engine::Json(false), property);
    EXPECT_FALSE(property.Value());
    EXPECT_EQ(calls, 0);

    // A string is not converted to a bool: a value of the wrong type is reported as a field error.
    EXPECT_THROW(engine::FromJson(engine::Json("yes"), property), engine::FieldError);
}

}  // namespace
