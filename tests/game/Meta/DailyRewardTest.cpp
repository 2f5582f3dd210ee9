/*
 * Checks the daily reward calendar at two levels: the plain calculation of an offer from the
 * number of claims, and the whole flow in a level with a panel, wallet and saves. The level tests
 * set the saved progress first and then call Start(), which decides whether the panel opens.
 * Clicking the claim button pays the wallet, saves the progress and closes the panel some frames
 * later. A SwitchedOnDailyRewards object has to exist before Start() for the calendar to be
 * offered at all.
 */
#include <gtest/gtest.h>

#include "MetaFixture.h"
#include "engine/device/Clock.h"
#include "game/DailyRewards/DailyReward.h"
#include "game/DailyRewards/DailyRewardPanel.h"
#include "support/SwitchedOnDailyRewards.h"

namespace metatest {
namespace {

using game::DailyRewards::DailyReward;
using game::DailyRewards::DailyRewardCell;
using game::DailyRewards::DailyRewardPanel;
using game::WalletService::ResourceType;

// A number of claims already made and the offer expected next. The multiplier grows by one per
// full week and the index is the zero-based day in the week: 29 claims give 29 / 7 + 1 = 5 and 29
// % 7 = 1.
struct OfferCase {
    int taken;
    int multiplier;
    int index;
    float fill;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter when a
// case fails.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.taken << " days taken";
}

class CalendarOffer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(CalendarOffer, WeekDayAndFillFollowTheClaimsSoFar) {
    const OfferCase& c = GetParam();
    const DailyReward::Offer offer = DailyReward::OfferAfter(c.taken);
    EXPECT_EQ(offer.rewardsMultiplier, c.multiplier);
    EXPECT_EQ(offer.rewardIndex, c.index);
    EXPECT_FLOAT_EQ(offer.fillAmount, c.fill);
}

// The cases sit at the edges: no claims, the first claim, a new week (7 / 28 = 0.25), a full bar
// at 28, and the bar empty again at 29 while the multiplier stays at 5.
INSTANTIATE_TEST_SUITE_P(Claims, CalendarOffer,
                         ::testing::Values(OfferCase{0, 1, 0, 0.0f}, OfferCase{1, 1, 1, 1.0f / 28},
                                           OfferCase{7, 2, 0, 0.25f}, OfferCase{28, 5, 0, 1.0f},
                                           OfferCase{29, 5, 1, 0.0f}),
                         [](const auto& info) { return "Taken" + std::to_string(info.param.taken); });

// The calendar in a level: its panel (in the menu's registry) with seven cells, each paying coins (and
// the fourth day also a hint), a fill bar and the claim button. The local clock is at +03:00.
struct CalendarLevel : MetaLevel {
    // These members are initialised in the order they are declared, and the later ones use the
    // earlier: the panel object must come before its components, and the content before the bar
    // and button built under it.
    engine::Object& panelObject = root->CreateChild("DailyRewards");
    DailyRewardPanel& panel = panelObject.AddComponent<DailyRewardPanel>();
    engine::Object& content = panelObject.CreateChild("Root");
    engine::ui::Image& bar = content.CreateChild("Fill").AddComponent<engine::ui::Image>();
    engine::ui::Button& claim = Button(content, "Claim");
    std::vector<DailyRewardCell*> cells;
    std::vector<engine::ui::Text*> amounts;
    DailyReward& calendar = panelObject.AddComponent<DailyReward>();

    CalendarLevel() {
        // 09:00 UTC with 180 minutes added is noon local time, so both clocks agree that the date
        // is 1 May.
        clock->Set(engine::MakeUtc(2024, 5, 1, 9));
        clock->SetOffset(std::chrono::minutes(180));
        // Hidden to begin with, so finding it active after Start() means the calendar opened it.
        content.SetActive(false);
        panel._root = engine::HandleOf(&content);
        panel._fillBar = engine::HandleOf(bar);
        panel._claimButton = engine::HandleOf(claim);
        for (int day = 0; day < 7; ++day) {
            auto& cellObject = content.CreateChild("Day" + std::to_string(day + 1));
            auto& cell = cellObject.AddComponent<DailyRewardCell>();
            cell._activeColor = engine::Color{1, 0.8f, 0, 1};
            cell._takenColor = engine::Color{0, 1, 0, 1};
            cell._highlightImage =
                engine::HandleOf(cellObject.CreateChild("Highlight").AddComponent<engine::ui::Image>());
            auto& text = cellObject.CreateChild("Amount").AddComponent<engine::ui::Text>();
            game::DailyRewards::DailyRewardDisplay coins;
            // Base amounts run from 10 on the first day to 70 on the seventh, so each day's text
            // and payment can be told apart.
            coins.Resource = {ResourceType::Coin, 10 * (day + 1)};
            coins.UseXMarkBeforeAmount = true;
            coins.AmountText = engine::HandleOf(text);
            cell._displays.push_back(coins);
            // Index 3 is the fourth day. This second reward has no amount text, so its handle
            // stays empty.
            if (day == 3) cell._displays.push_back({{ResourceType::HintConsumable, 1}, false, {}});
            cells.push_back(&cell);
            amounts.push_back(&text);
            panel._cells.push_back(engine::HandleOf(cell));
        }
        menu->_panels.push_back(engine::HandleOf<game::UI::UiPanel>(&panel));
    }
    game::Levels::ProgressData& Progress() { return *holder->ProgressData; }
    // Takes a zero-based day, unlike the object names, which count from Day1.
    engine::Object& Highlight(int day) { return cells[static_cast<size_t>(day)]->_highlightImage->Owner(); }
};

TEST(DailyReward, WithTheBuildsSwitchOffNothingShowsAndNothingIsSaved) {
    CalendarLevel f;
    f.Start();
    f.world.RunFrames(2);
    EXPECT_FALSE(f.content.ActiveSelf());
    EXPECT_EQ(f.Progress().DailyRewardsTaken, 0);
    EXPECT_FALSE(f.Progress().LastDailyRewardDay.has_value());
    EXPECT_EQ(f.saves->Count("ProgressData"), 0u);
}

TEST(DailyReward, TheSecondWeeksFirstDayPaysDoubleSavesTheDayAndCloses) {
    // Declared before the level, so it is also destroyed after it and the switch stays on for the
    // level's whole life.
    game::Global::SwitchedOnDailyRewards on;
    CalendarLevel f;
    f.Progress().DailyRewardsTaken = 7;
    f.Start();
    ASSERT_TRUE(f.content.ActiveSelf());
    EXPECT_FALSE(f.gameUi->IsGameInputBlocked()) << "the level stays playable";
    // Seven claims mean the second week, multiplier 2: the first day shows 10 * 2 and the seventh
    // 70 * 2.
    EXPECT_EQ(f.amounts[0]->GetText(), "x20");
    EXPECT_EQ(f.amounts[6]->GetText(), "x140");
    EXPECT_FLOAT_EQ(f.bar.FillAmount(), 0.25f);
    EXPECT_TRUE(f.Highlight(0).ActiveSelf()) << "the day to claim";
    EXPECT_FALSE(f.Highlight(1).ActiveSelf()) << "days ahead have no highlight";
    f.claim.Click();
    // The button goes dead at once, while the panel is still on its way to closing.
    EXPECT_FALSE(f.claim.IsInteractable());
    EXPECT_EQ(f.Progress().DailyRewardsTaken, 8);
    // The saved day is local midnight with its offset, not the noon at which the claim was made.
    EXPECT_EQ(f.Progress().LastDailyRewardDay, "2024-05-01T00:00:00.0000000+03:00");
    EXPECT_EQ(f.saves->Last("ProgressData")["DailyRewardsTaken"], 8);
    EXPECT_EQ(f.wallet->Get(ResourceType::Coin), 20);
    EXPECT_EQ(f.saves->Last("ResourcesData")["Resources"]["Coin"], 20) << "one save for all rewards";
    // Closing takes time, so the test allows up to 90 frames. By then the bar has moved on from
    // 7/28 to 8/28.
    EXPECT_TRUE(f.world.RunUntil([&] { return !f.content.ActiveSelf(); }, 90));
    EXPECT_FLOAT_EQ(f.bar.FillAmount(), 8.0f / 28);
}

TEST(DailyReward, CellsBeforeTheDayShowTakenAndARefusedRewardDoesNotStopTheOthers) {
    game::Global::SwitchedOnDailyRewards on;
    CalendarLevel f;
    f.cells[3]->_displays[0].Resource.Amount = 0;  // a content mistake: the wallet refuses it
    f.Progress().DailyRewardsTaken = 3;
    f.Start();
    // With three claims made, indexes 0 to 2 wear the taken colour and index 3, the one on offer,
    // the active colour.
    for (int day = 0; day < 3; ++day)
        EXPECT_EQ(f.cells[static_cast<size_t>(day)]->_highlightImage->GetColor(),
                  (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(f.cells[3]->_highlightImage->GetColor(), (engine::Color{1, 0.8f, 0, 1}));
    // Capturing starts after the level is up, so the error found below comes from the claim
    // itself.
    engine::LogCapture log;
    f.claim.Click();
    // The refused coins come first in the cell's list, so the hint is paid only if the payout
    // carries on past a failure.
    EXPECT_EQ(f.wallet->Get(ResourceType::HintConsumable), 1) << "the valid reward is paid";
    EXPECT_EQ(f.saves->Last("ResourcesData")["Resources"]["HintConsumable"], 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Amount must be a positive number."));
    EXPECT_TRUE(f.world.RunUntil([&] { return !f.content.ActiveSelf(); }, 90))
        << "and the panel still closes";
    // The day counts as claimed even though one of its rewards was refused.
    EXPECT_EQ(f.Progress().DailyRewardsTaken, 4);
}

// A stored last claim day, as text in the save's format, and whether the calendar should open on
// the fixture's date.
struct DayCase {
    const char* name;
    const char* lastDay;
    bool offered;
};

void PrintTo(const DayCase& c, std::ostream* os) {
    *os << c.name;
}

class CalendarDay : public ::testing::TestWithParam<DayCase> {};

// Today is 2024-05-01 at +03:00.
TEST_P(CalendarDay, IsOfferedOncePerCalendarDateWhateverTheZone) {
    const DayCase& c = GetParam();
    game::Global::SwitchedOnDailyRewards on;
    CalendarLevel f;
    // Set before Start(), because the stored day is what decides whether the panel opens.
    f.Progress().LastDailyRewardDay = c.lastDay;
    f.Progress().DailyRewardsTaken = 1;
    f.Start();
    EXPECT_EQ(f.content.ActiveSelf(), c.offered);
}

// The offer is held back when the stored date is today's, even if written with another offset. A
// later date, left by a clock that was set back, does not lock the player out, and text that
// cannot be parsed as a date counts as no claim today.
INSTANTIATE_TEST_SUITE_P(Days, CalendarDay,
                         ::testing::Values(DayCase{"SameDay", "2024-05-01T00:00:00.0000000+03:00", false},
                                           DayCase{"SameDateOtherZone", "2024-05-01T00:00:00.0000000-05:00",
                                                   false},
                                           DayCase{"DayBefore", "2024-04-30T00:00:00.0000000+03:00", true},
                                           DayCase{"ClockSetBack", "2024-05-02T00:00:00.0000000+03:00", true},
                                           DayCase{"Unreadable", "yesterday", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace metatest
