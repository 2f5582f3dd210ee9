/*
 * Drives the rating popup from its decision to open, through the tapped stars, to the store
 * review, using a hand-built level and, in one test, the game's own scenes. The popup decides
 * during Start from the level index and the saved review data, so both are set before it. The fake
 * review service leaves its requests open until a test completes them, which lets the tests look
 * at the state between preparation, launch and result. Frames run at 60 a second and carry the
 * closing delay as well as the steps after a store answer.
 */
#include <gtest/gtest.h>

#include "../Levels/LevelSceneFixture.h"
#include "MetaFixture.h"
#include "game/ReviewRequest/RateUsPopup.h"
#include "game/UI/GameUi.h"

namespace metatest {
namespace {

using game::ReviewRequest::RateButton;
using game::ReviewRequest::RateUsPopup;

// The popup on the level indices 1 and 3, with its hidden content, a close button and five stars authored
// faint (alpha 0.4).
struct RateUsLevel : MetaLevel {
    // The members below build on one another: the popup and its content on popupObject, the close
    // button on content. They are initialised in the order of declaration, so that order has to
    // stay.
    std::shared_ptr<game::ReviewRequest::RateUsPopupConfig> rateUs =
        std::make_shared<game::ReviewRequest::RateUsPopupConfig>();
    engine::Object& popupObject = root->CreateChild("RateUs");
    RateUsPopup& popup = popupObject.AddComponent<RateUsPopup>();
    engine::Object& content = popupObject.CreateChild("Root");
    engine::ui::Button& close = Button(content, "Close");
    std::vector<RateButton*> stars;

    RateUsLevel() {
        rateUs->_levelsToShowPanel = {1, 3};
        // Just the content is hidden. The popup's own object stays active, so its component still
        // runs and can open the content.
        content.SetActive(false);
        popup._config = Config(rateUs);
        popup._root = engine::HandleOf(&content);
        popup._closeButton = engine::HandleOf(close);
        for (int i = 0; i < 5; ++i) {
            engine::ui::Button& button = Button(content, "Star" + std::to_string(i + 1));
            auto* image = button.Owner().GetComponent<engine::ui::Image>();
            image->SetColor({1, 0.8f, 0.2f, 0.4f});
            auto& star = button.Owner().AddComponent<RateButton>();
            star._button = engine::HandleOf(button);
            star._image = engine::HandleOf(image);
            stars.push_back(&star);
            popup._rateButtons.push_back(engine::HandleOf(star));
        }
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&popup));
    }
    // The level index has to be in place before Start, because the popup opens or stays closed
    // during it.
    void StartOn(int level) {
        holder->ProgressData->Level = level;
        Start();
    }
    // Takes a rating from 1 to 5. There is no check: 0 would wrap around to a huge index once cast
    // to size_t.
    void Tap(int rating) { stars[static_cast<size_t>(rating - 1)]->_button->Click(); }
    // Counts stars from 0, unlike Tap, so the star tapped for rating 3 is Alpha(2).
    float Alpha(int star) { return stars[static_cast<size_t>(star)]->_image->GetColor().a; }
    game::ReviewRequest::ReviewData& Review() { return *holder->ReviewData; }
};

// A start in which the popup must stay closed; lastShown -1 matches no level index.
struct ClosedCase {
    const char* name;
    int level;
    int lastShown;
    bool neverAgain;
};

// GoogleTest finds this through the namespace of the type, so it has to stay beside ClosedCase;
// failures then show the name instead of raw bytes.
void PrintTo(const ClosedCase& c, std::ostream* os) {
    *os << c.name;
}

class RateUsStaysClosed : public ::testing::TestWithParam<ClosedCase> {};

TEST_P(RateUsStaysClosed, NothingIsSavedSentOrBlocked) {
    const ClosedCase& c = GetParam();
    RateUsLevel f;
    f.Review().PopupLastShownLevel = c.lastShown;
    f.Review().NeverShowRateUs = c.neverAgain;
    f.StartOn(c.level);
    f.world.RunFrames(2);
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
    EXPECT_EQ(f.saves->Count("ReviewData"), 0u);
    EXPECT_EQ(f.Designs("RateUS_Show"), 0u);
    EXPECT_TRUE(f.review->requests.empty()) << "no review is prepared";
    // A popup that did not open must not mark the level as shown, or a later listed level could be
    // judged against a wrong value.
    EXPECT_EQ(f.Review().PopupLastShownLevel, c.lastShown);
}

// One reason to stay closed per case: 2 is not in {1, 3}; level 1 was the last one shown; level 3
// is listed and new, so the flag alone holds it back.
INSTANTIATE_TEST_SUITE_P(Cases, RateUsStaysClosed,
                         ::testing::Values(ClosedCase{"UnlistedLevel", 2, -1, false},
                                           ClosedCase{"SameLevelAgain", 1, 1, false},
                                           ClosedCase{"NeverAgain", 3, 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RateUsPopup, AListedLevelOpensItOnceSavesTheLevelAndPreparesTheReview) {
    RateUsLevel f;
    f.Review().PopupLastShownLevel = 1;  // shown before, on another listed level
    f.StartOn(3);
    EXPECT_TRUE(f.content.ActiveSelf());
    EXPECT_TRUE(f.gameUi->IsGameInputBlocked());
    // Input is blocked while the game itself runs on, which the closing delay counted in frames
    // goes along with.
    EXPECT_FALSE(f.popup.IsGamePaused());
    EXPECT_EQ(f.Review().PopupLastShownLevel, 3);
    ASSERT_EQ(f.saves->Count("ReviewData"), 1u);
    // Read from the save service and not from memory, so a level that was set but not written
    // would be noticed.
    EXPECT_EQ(f.saves->Last("ReviewData")["PopupLastShownLevel"], 3);
    EXPECT_EQ(f.Designs("RateUS_Show"), 1u);
    EXPECT_EQ(f.review->requests.size(), 1u) << "prepared while the player looks at the stars";
}

// A low rating sets the never-again flag with the tap. A high one leaves it to the store's answer,
// hence the separate expectation.
struct RatingCase {
    int rating;
    const char* event;
    bool neverAgainAtOnce;
};

void PrintTo(const RatingCase& c, std::ostream* os) {
    *os << c.rating << " stars";
}

class RateUsRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(RateUsRating, FillsTheStarsUpToTheRatingDisablesAllAndClosesASecondLater) {
    const RatingCase& c = GetParam();
    RateUsLevel f;
    f.StartOn(1);
    f.Tap(c.rating);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(f.stars[static_cast<size_t>(i)]->_button->IsInteractable());
        // With a rating of 3, stars 0, 1 and 2 go to full alpha while 3 and 4 keep the authored
        // 0.4.
        EXPECT_FLOAT_EQ(f.Alpha(i), i < c.rating ? 1.0f : 0.4f) << "star " << i + 1;
    }
    EXPECT_EQ(f.Designs(c.event), 1u);
    // The review request is left open in this test, so a high rating must still read false here.
    EXPECT_EQ(f.Review().NeverShowRateUs, c.neverAgainAtOnce);
    f.Tap(5);  // disabled: one rating per opening
    // The sum of both events is compared because the second tap is a 5: after a low rating it
    // would raise the other counter.
    EXPECT_EQ(f.Designs("RateUS_4_5_Stars") + f.Designs("RateUS_1_3_Stars"), 1u);

    f.world.RunFrames(54);  // 0.9 s
    EXPECT_TRUE(f.content.ActiveSelf());
    // 66 frames make 1.1 s, so the two checks hold the one second between 0.9 and 1.1.
    f.world.RunFrames(12);
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked());
}

// 3 and 4 lie on the two sides of the border between low and high; 1 and 5 are the ends of the
// range.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsRating,
                         ::testing::Values(RatingCase{1, "RateUS_1_3_Stars", true},
                                           RatingCase{3, "RateUS_1_3_Stars", true},
                                           RatingCase{4, "RateUS_4_5_Stars", false},
                                           RatingCase{5, "RateUS_4_5_Stars", false}),
                         [](const auto& info) { return "Star" + std::to_string(info.param.rating); });

// The two answers the fake store gives. The launched answer is not used when launches is false,
// since a failed preparation ends the flow before it.
struct StoreCase {
    const char* name;
    engine::ReviewError prepared;
    engine::ReviewError launched;
    bool launches;
    bool neverAgain;
    const char* logged;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

class RateUsStore : public ::testing::TestWithParam<StoreCase> {};

// A high rating sets never-again only once the store's review was prepared and launched without error.
TEST_P(RateUsStore, AHighRatingIsTakenOnlyWhenTheReviewLaunched) {
    const StoreCase& c = GetParam();
    RateUsLevel f;
    engine::LogCapture log;
    f.StartOn(1);
    f.Tap(5);
    // The rating is in but the preparation is still open, so these frames must not bring a launch.
    f.world.RunFrames(2);
    EXPECT_TRUE(f.review->launches.empty()) << "waits for the preparation";
    // The token given here has to come out again at the launch, which shows that the prepared
    // review is the one launched.
    f.review->requests.at(0)->Complete(c.prepared, {"ticket"});
    f.world.RunFrames(2);
    ASSERT_EQ(f.review->launches.size(), c.launches ? 1u : 0u);
    if (c.launches) {
        EXPECT_EQ(f.review->launchedWith.at(0).token, "ticket");
        // Starting the launch is not enough: the flag waits until the launch has been answered.
        EXPECT_FALSE(f.Review().NeverShowRateUs);
        f.review->launches.at(0)->Complete(c.launched);
        f.world.RunFrames(2);
    }
    EXPECT_EQ(f.Review().NeverShowRateUs, c.neverAgain);
    // Opening the popup has already saved the review data once, so the failing cases have a save
    // to read too.
    EXPECT_EQ(f.saves->Last("ReviewData")["NeverShowRateUs"], c.neverAgain);
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RateUsStore,
                         ::testing::Values(StoreCase{"Launched", engine::ReviewError::None,
                                                     engine::ReviewError::None, true, true, ""},
                                           StoreCase{"NotPrepared", engine::ReviewError::StoreNotFound,
                                                     engine::ReviewError::None, false, false,
                                                     "StoreNotFound"},
                                           StoreCase{"LaunchFailed", engine::ReviewError::None,
                                                     engine::ReviewError::Internal, true, false, "Internal"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the game's levels (the popup asks on level indices 3 and 5): closed, it goes at once; a restart of
// the same level does not ask again, an unlisted level does not ask, and the next listed level asks anew.
TEST(RateUsPopup, TheCloseButtonClosesAtOnceAndAsksAgainOnTheNextListedLevel) {
    leveltest::LevelSceneFixture f;
    engine::Log::SetConsoleEnabled(false);
    // Looks the object up anew at each call, because Load replaces the scene and a kept pointer
    // would dangle. A missing object counts as not asking, just like a hidden one.
    auto asking = [&f] {
        const engine::Object* root = f.world.ActiveScene().Find("UI/RateUs/Root");
        return root && root->ActiveSelf();
    };
    auto inputBlocked = [&f] {
        return f.world.ActiveScene().FindAll<game::UI::GameUi>(true).at(0)->IsGameInputBlocked();
    };
    // Scene names count from 1 and level indices from 0, so Level4 is the listed index 3.
    f.Load("Level4");
    ASSERT_EQ(f.world.ActiveScene().Name(), "Level4");
    ASSERT_TRUE(asking());
    EXPECT_TRUE(inputBlocked());
    f.world.ActiveScene().Find("UI/RateUs/Root/Window/Close")->GetComponent<engine::ui::Button>()->Click();
    // Checked without running a frame: the second of delay after a rating does not apply to the
    // close button.
    EXPECT_FALSE(asking());
    EXPECT_FALSE(inputBlocked());
    const auto events = f.DesignEventNames();
    EXPECT_EQ(std::count(events.begin(), events.end(), "RateUS_Close"), 1);
    // Closing is not a refusal, otherwise Level6 below would not ask.
    EXPECT_FALSE(f.holder->ReviewData->NeverShowRateUs);

    struct Next {
        const char* scene;
        bool asks;
    };
    // The order matters, as the last shown level carries over between loads. Index 3 was just
    // shown, index 4 is not listed, and index 5 is listed and differs from 3.
    for (const Next& next : {Next{"Level4", false}, Next{"Level5", false}, Next{"Level6", true}}) {
        SCOPED_TRACE(next.scene);
        f.Load(next.scene);
        ASSERT_EQ(f.world.ActiveScene().Name(), next.scene);
        EXPECT_EQ(asking(), next.asks);
    }
}

// The popup may go (the level is left) during the second before it closes, or before the store answered.
TEST(RateUsPopup, APopupDestroyedAfterATapIsLeftAloneAndTheReviewStopsThere) {
    RateUsLevel f;
    engine::LogCapture log;
    f.StartOn(1);
    // A rating of 4 starts two waits at once, the closing delay and the store's preparation, and
    // the destruction has to end both.
    f.Tap(4);
    // A tenth of a second, well inside the closing delay.
    f.world.RunFrames(6);
    f.popupObject.Destroy();
    // One and a half seconds, past the moment at which the popup would have closed itself;
    // touching the destroyed content then would log an exception.
    f.world.RunFrames(90);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.Full().find("Exception"), std::string::npos) << line.Full();
    // The ended wait does leave a line in the log, but without the word Exception that the loop
    // above looks for.
    EXPECT_TRUE(log.Contains("Cancellation requested"));
    // The store answers after the popup is gone. The answer must neither launch a review nor set
    // the flag.
    f.review->requests.at(0)->Complete(engine::ReviewError::None, {"late"});
    f.world.RunFrames(3);
    EXPECT_TRUE(f.review->launches.empty()) << "nothing is launched for a popup that is gone";
    EXPECT_FALSE(f.Review().NeverShowRateUs);
}

}  // namespace
}  // namespace metatest
