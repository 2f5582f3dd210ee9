/*
 * Checks the component that starts push messaging once app analytics is up. It waits for the
 * dependency check, then asks for permission, subscribes to tokens and messages, and logs what
 * arrives. Destroying it at either stage must leave no handler behind. The tests drive it by
 * completing the check by hand, running frames so that the waiting flow resumes, and raising
 * events on the fake.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/sdk/fakes/FakePushMessaging.h"
#include "engine/tasks/Tasks.h"
#include "game/Analytics/AnalyticsFixture.h"
#include "game/Notifications/PushNotifications.h"

namespace {

using engine::LogCapture;
using engine::sdk::DependencyStatus;
using engine::sdk::FakePushMessaging;
using engine::sdk::PushMessage;
using engine::sdk::PushNotification;
using game::Notifications::PushNotifications;

struct PushTest : ::testing::Test {
    analyticstest::AnalyticsWorld w;
    std::shared_ptr<FakePushMessaging> push = std::make_shared<FakePushMessaging>();
    game::Analytics::AnalyticsManager* manager = nullptr;
    LogCapture log;

    // The fake is bound before a component is created, so the component under test and the test
    // share one object.
    void SetUp() override {
        w.world.ProjectContainer().BindInstance<engine::sdk::IPushMessaging>(push);
        manager = &w.AddManager();
    }
    // The object stays inactive while the manager's handle is set, because activation starts the
    // flow and the flow needs the manager. Passing false leaves the handle unset.
    PushNotifications& AddPush(bool withManager = true) {
        auto& object = w.world.ActiveScene().CreateObject("Push");
        object.SetActive(false);
        auto& component = object.AddComponent<PushNotifications>();
        if (withManager) component._analyticsManager = engine::HandleOf(*manager);
        object.SetActive(true);
        return component;
    }
    // True if either handler is attached, so a false result proves that both are gone, while a
    // true one does not prove both present.
    bool Subscribed() const { return push->TokenReceived.Count() > 0 || push->MessageReceived.Count() > 0; }
    size_t MessagingLines() const { return log.Count("[Messaging] "); }
};

TEST_F(PushTest, WaitsForAppAnalyticsThenAsksPermissionAndListens) {
    auto& component = AddPush();
    // The dependency check is still open: however many frames pass, the player must not be asked
    // for permission yet.
    w.world.RunFrames(5);
    EXPECT_FALSE(component.IsListening());
    EXPECT_EQ(push->permissionRequests, 0);
    EXPECT_FALSE(Subscribed());
    EXPECT_EQ(MessagingLines(), 0u);

    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    w.world.RunFrames(1);
    EXPECT_TRUE(component.IsListening());
    EXPECT_EQ(push->permissionRequests, 1);
    EXPECT_EQ(push->TokenReceived.Count(), 1u);
    EXPECT_EQ(push->MessageReceived.Count(), 1u);
    EXPECT_EQ(MessagingLines(), 1u);
}

TEST_F(PushTest, NeverStartsWhenAppAnalyticsFails) {
    auto& component = AddPush();
    // A failed check also ends the wait, so the component has to look at the outcome and not just
    // at the check being finished.
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::UnavailableOther);
    w.world.RunFrames(30);
    EXPECT_FALSE(component.IsListening());
    EXPECT_EQ(push->permissionRequests, 0);
    EXPECT_FALSE(Subscribed());
    EXPECT_EQ(MessagingLines(), 0u);
}

TEST_F(PushTest, DestroyedBeforeAppAnalyticsIsUpLeavesNothingSubscribed) {
    auto& component = AddPush();
    w.world.RunFrames(2);
    component.Owner().Destroy();
    // Lets the destruction take effect before the check completes, so the flow would have to
    // resume on a component that is already gone.
    w.world.RunFrames(1);
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    w.world.RunFrames(5);
    EXPECT_EQ(push->permissionRequests, 0);
    EXPECT_FALSE(Subscribed());
    EXPECT_EQ(MessagingLines(), 0u);
}

TEST_F(PushTest, DestroyedWhileListeningUnsubscribesBothHandlers) {
    auto& component = AddPush();
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    w.world.RunFrames(1);
    ASSERT_TRUE(Subscribed());
    component.Owner().Destroy();
    w.world.RunFrames(1);
    EXPECT_FALSE(Subscribed());
    push->RaiseToken("after");
    EXPECT_EQ(log.Count("Received Registration Token"), 0u);
}

// The unset handle makes the flow fail. The failure must reach the log as an error naming the
// component, and no handler may be attached.
TEST_F(PushTest, WithoutAManagerTheFlowFailsAndIsLogged) {
    AddPush(false);
    w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
    w.world.RunFrames(2);
    EXPECT_FALSE(Subscribed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PushNotifications"));
}

// Starts from a component that is already listening. The log is cleared last, so the tests can
// expect exactly one line for one raised event.
struct Listening : PushTest {
    void SetUp() override {
        PushTest::SetUp();
        AddPush();
        w.appAnalytics->CompleteDependencyCheck(DependencyStatus::Available);
        w.world.RunFrames(1);
        log.Clear();
    }
};

TEST_F(Listening, MessageLogsSenderTitleAndBodyWithALineBreakBetweenTitleAndBody) {
    push->RaiseMessage(PushMessage{"S", PushNotification{"T", "B"}, {}});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].Full(), "[Messaging] Received a new message from: S. Message: T\nB");
}

TEST_F(Listening, MessageWithoutATitleOrBodyIsLoggedWithoutThem) {
    // The key and value travel as data beside the missing notification. The exact comparison below
    // also shows that they are not logged.
    push->RaiseMessage(PushMessage{"S", std::nullopt, {{"key", "value"}}});
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Full(), "[Messaging] Received a new message from: S without a title or body");
}

TEST_F(Listening, TokenLogsItsFixedLineAndTheTokenNowhere) {
    const std::string token = "f00dcafe-1234-secret-token";
    push->RaiseToken(token);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].Full().starts_with("[Messaging] Received Registration Token"));
    // starts_with leaves the rest of the line open, so a piece of the token is searched for in the
    // full text.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.Full().find("secret"), std::string::npos);
}

}  // namespace
