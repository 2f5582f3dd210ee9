/*
 * Checks a small text language for pointer input, first its parser and then its runner. Parsing
 * turns the text into a flat list of commands, in which a drag or a click becomes several simple
 * ones that keep the line they came from. InputScriptRunner then carries out the list as the world
 * runs its frames, moving the world's pointer just as a test would by hand. The running tests
 * watch the effects: journals, click counts, whether the pointer is held, and the log. A script
 * can finish one frame before the world sees its last release, so some tests run one frame more.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/InputScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiWorld.h"

namespace {

using engine::InputCommand;
using engine::InputScript;
using engine::InputScriptError;
using Kind = engine::InputCommand::Kind;

TEST(InputScriptParsing, ReadsEveryCommandAndExpandsTheShorthands) {
    auto script = InputScript::Parse(R"(# make the batter
wait 0.5
press "Table/Egg Shell"      # a name with a space
move Table/Bowl 0.25
release
drag 100 200 "Table/Bowl" 1.5
hold 2
click Canvas/Menu/Play
press
release
wait-active "Canvas/Done"
wait-active Canvas/Done 3
move 640 360
click-if-active "Canvas/Rate Us/Close"
)");
    const auto& c = script.Commands();
    std::vector<Kind> kinds;
    for (const auto& cmd : c)
        kinds.push_back(cmd.kind);
    // The 13 command lines give 16 commands: the drag becomes press, move and release, the click
    // becomes press and release, and the other eleven stay single.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Wait, Kind::Press, Kind::Move, Kind::Release, Kind::Press,
                                        Kind::Move, Kind::Release, Kind::Hold, Kind::Press, Kind::Release,
                                        Kind::Press, Kind::Release, Kind::WaitActive, Kind::WaitActive,
                                        Kind::Move, Kind::ClickIfActive}));
    EXPECT_EQ(c[0].seconds, 0.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].target.path, "Table/Egg Shell");
    EXPECT_EQ(c[2].target.path, "Table/Bowl");
    EXPECT_EQ(c[2].seconds, 0.25f);
    // Two numbers make a screen point instead of a path; a target holds one or the other, or
    // neither for a bare press.
    EXPECT_EQ(*c[4].target.point, glm::vec2(100, 200));
    EXPECT_EQ(c[5].target.path, "Table/Bowl");
    EXPECT_EQ(c[5].seconds, 1.5f);
    // The release made from the drag keeps the drag's line, so an error in any of its parts points
    // at the text as written.
    EXPECT_EQ(c[6].line, 6);
    EXPECT_EQ(c[8].target.path, "Canvas/Menu/Play");
    EXPECT_TRUE(c[10].target.path.empty() && !c[10].target.point);  // press where the pointer is
    // Without a number a wait-active gets the default timeout, where a move without one takes no
    // time.
    EXPECT_EQ(c[12].seconds, InputScript::DefaultWaitActiveTimeout);
    EXPECT_EQ(c[13].seconds, 3.0f);
    EXPECT_EQ(c[14].seconds, 0.0f);  // no time: jump
    EXPECT_EQ(c[15].target.path, "Canvas/Rate Us/Close");
    EXPECT_EQ(c[15].line, 14);
}

TEST(InputScriptParsing, ErrorsNameTheLine) {
    // A script that must be refused and a piece of the message it must give.
    struct Bad {
        const char* text;
        const char* fragment;
    };
    for (Bad bad :
         {Bad{"wait", "line 1: expected a time"}, Bad{"\n\nwiat 1", "line 3: unknown command \"wiat\""},
          Bad{"wait -1", "cannot be negative"}, Bad{"wait soon", "got \"soon\""},
          Bad{"press \"Table/Egg", "no closing quote"}, Bad{"drag Egg", "where the drag ends"},
          Bad{"release now", "unexpected \"now\""}, Bad{"wait-active 10 20", "needs an object path"},
          Bad{"click", "what to click"}, Bad{"click-if-active 10 20", "needs an object path"},
          Bad{"click-if-active", "what to click"}}) {
        try {
            InputScript::Parse(bad.text, "level.input");
            // Reached only if the parser accepted the text. It records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << bad.text;
        } catch (const InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(bad.fragment), std::string::npos) << e.what();
            // A match at position 0 means that the message starts with the script's name and a
            // line number.
            EXPECT_EQ(std::string(e.what()).rfind("level.input, line ", 0), 0u) << e.what();
        }
    }
    // A file that cannot be read raises the same exception type as a bad line.
    EXPECT_THROW(InputScript::LoadFile("/no/such/file.input"), InputScriptError);
}

using testing_support::PointerRecorder;

TEST(InputScriptRunning, AScriptedDragReachesTheCollider) {
    testing_support::UiWorld w;
    std::vector<std::string> journal;
    auto& table = w.Create("Table");
    auto& egg = w.Create("Egg", &table);
    egg.SetLocalPosition({-3, 1, 0});
    egg.AddComponent<engine::CircleCollider2D>();
    auto& recorder = egg.AddComponent<PointerRecorder>(&journal, "egg");
    auto& bowl = w.Create("Bowl", &table);
    bowl.SetLocalPosition({2, -1, 0});
    // The bowl stands at x = 2, so the collider's centre is at 2.5; the recorded end of the drag
    // shows that the script went there and not to the object's origin.
    bowl.AddComponent<engine::BoxCollider2D>().offset = {0.5f, 0.0f};  // aimed at the collider's centre
    bowl.AddComponent<PointerRecorder>(&journal, "bowl");

    auto runner =
        engine::InputScriptRunner::Start(w.world, InputScript::Parse("drag Table/Egg Table/Bowl 0.25"));
    bool ok = false;
    // Starting the runner does not play the script, so a handler added now is in time for the end.
    runner->Finished.Add([&](bool success) { ok = success; });
    // The limit of 100 frames keeps a script that never finishes from hanging the test.
    ASSERT_TRUE(w.world.RunUntil([&] { return runner->IsFinished(); }, 100));
    w.Frame();  // the release is seen by the frame after the script's last step
    EXPECT_TRUE(ok);
    // The checks below read the front, the back and the last entry but one, so too short a journal
    // has to end the test here.
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "egg.down");
    EXPECT_EQ(journal.back(), "egg.up!over");  // the egg itself stayed where it was
    // Everything between the first and last entry is a drag; with 18 entries these are indexes 1
    // to 16. Writing i + 1 < size avoids a subtraction that would wrap around on an empty journal.
    for (size_t i = 1; i + 1 < journal.size(); ++i)
        EXPECT_EQ(journal[i], "egg.drag");
    // 0.25 s of moving at 60 frames a second: 15 steps after the press frame, then a last drag there.
    EXPECT_EQ(journal.size(), 18u);
    EXPECT_NEAR(recorder.worldPositions.front().x, -3.0f, 1e-3f);
    EXPECT_NEAR(recorder.worldPositions.back().x, 2.5f, 1e-3f);
    EXPECT_NEAR(recorder.worldPositions.back().y, -1.0f, 1e-3f);
    // The bowl wrote nothing, so journal and recorder have the same length and this index is the
    // last drag. The egg is dragged to the target before it is released there.
    EXPECT_NEAR(recorder.worldPositions[journal.size() - 2].x, 2.5f, 1e-3f);  // a drag at the target first
}

TEST(InputScriptRunning, ClicksAButtonOnceItIsShown) {
    testing_support::UiWorld w;
    auto& rect = w.Element("Play", {300, -200}, {200, 80});
    rect.Owner().AddComponent<engine::ui::Image>();
    auto& button = rect.Owner().AddComponent<engine::ui::Button>();
    int clicks = 0;
    button.AddClickListener([&] { ++clicks; });
    // Hidden before the script starts, so the first command really has to wait.
    rect.Owner().SetActive(false);

    auto runner = engine::InputScriptRunner::Start(
        w.world, InputScript::Parse("wait-active Canvas/Play 2\nclick Canvas/Play"));
    // Half a second at 60 frames a second, well inside the two seconds the script allows.
    w.world.RunFrames(30);
    EXPECT_FALSE(runner->IsFinished());
    rect.Owner().SetActive(true);
    // Three frames are enough to notice the button, press and release it, and deliver the click.
    w.world.RunFrames(3);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_EQ(clicks, 1);
}

// A popup that may or may not have opened by itself: the script taps its close button when it shows
// and goes straight on when it does not, in the same frame, so the commands after it keep their timing.
struct MaybeShown {
    // Also used as the name of the test instance, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    bool exists;
    // Has no effect when exists is false, since there is no element to show or hide.
    bool shown;
    int clicks;
    int framesToFinish;  // the click's press and release take a frame each
};

std::ostream& operator<<(std::ostream& os, const MaybeShown& c) {
    return os << c.name;
}

class ClickIfActive : public ::testing::TestWithParam<MaybeShown> {};

TEST_P(ClickIfActive, TapsTheElementOnlyWhenItShows) {
    const MaybeShown& c = GetParam();
    testing_support::UiWorld w;
    int clicks = 0;
    // Without the element the path leads nowhere. For this command that counts as not shown, while
    // a move to an unknown path stops the script.
    if (c.exists) {
        auto& rect = w.Element("Close", {300, -200}, {120, 120});
        rect.Owner().AddComponent<engine::ui::Image>();
        rect.Owner().AddComponent<engine::ui::Button>().AddClickListener([&] { ++clicks; });
        rect.Owner().SetActive(c.shown);
    }
    engine::LogCapture log;
    auto runner = engine::InputScriptRunner::Start(
        w.world, InputScript::Parse("click-if-active Canvas/Close\nclick-if-active Canvas/Close"));
    int frames = 0;
    // At most 10 frames, twice what the slowest case needs, so a stuck script fails the checks
    // instead of looping forever.
    while (!runner->IsFinished() && frames < 10) {
        w.Frame();
        ++frames;
    }
    w.Frame();  // the last release is seen by the frame after the script's last step
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->Failed()) << runner->ErrorText();
    EXPECT_FALSE(w.pointer->Held());
    // Two commands: a shown button is clicked twice, one that is not there is passed twice.
    EXPECT_EQ(clicks, 2 * c.clicks);
    EXPECT_EQ(frames, c.framesToFinish);
    // Passing over the element is not worth a log line. The message after the check is built only
    // when it fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().Full();
}

// Two clicks of two frames each take four frames, and the script is finished in the fifth. With
// nothing to click, both commands pass in the first frame.
INSTANTIATE_TEST_SUITE_P(Popups, ClickIfActive,
                         ::testing::Values(MaybeShown{"Shown", true, true, 1, 5},
                                           MaybeShown{"Hidden", true, false, 0, 1},
                                           MaybeShown{"NotInTheScene", false, false, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InputScriptRunning, ClickIfActiveStillRefusesWhatIsOffTheScreen) {
    testing_support::UiWorld w;
    // The element is active but lies far outside the screen. The condition is only about being
    // active, so this is an error that names the line, not a reason to go on.
    auto& rect = w.Element("Close", {5000, 0}, {120, 120});
    rect.Owner().AddComponent<engine::ui::Image>();
    engine::LogCapture log;
    auto runner = engine::InputScriptRunner::Start(
        w.world, InputScript::Parse("click-if-active Canvas/Close", "popup.input"));
    w.world.RunFrames(3);
    EXPECT_TRUE(runner->Failed());
    EXPECT_FALSE(w.pointer->Held());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "popup.input, line 1: 'Canvas/Close' is off the screen"));
}

TEST(InputScriptRunning, WaitAndHoldCountRealTime) {
    testing_support::PointerWorld w;
    w.world.GetTime().SetTimeScale(0);  // a paused game does not stop the script
    auto runner =
        engine::InputScriptRunner::Start(w.world, InputScript::Parse("wait 0.5\nhold 0.25\nrelease"));
    // 30 frames are the 0.5 s of the wait; the hold presses in the one after.
    w.world.RunFrames(30);
    EXPECT_FALSE(w.pointer->Held());
    w.world.RunFrames(1);  // 0.5 s after the start: the hold presses
    EXPECT_TRUE(w.pointer->Held());
    // The 0.25 s of the hold are 15 frames, so 14 frames after the press the pointer is still
    // down, and two more are enough for the release.
    w.world.RunFrames(14);
    EXPECT_TRUE(w.pointer->Held());
    w.world.RunFrames(2);
    EXPECT_FALSE(w.pointer->Held());
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_FALSE(runner->Failed());
}

TEST(InputScriptRunning, AMissingObjectStopsTheScriptAndLetsGo) {
    testing_support::PointerWorld w;
    engine::LogCapture log;
    auto runner = engine::InputScriptRunner::Start(
        w.world, InputScript::Parse("press 10 10\nmove Nowhere 0.5\nrelease", "broken.input"));
    // Starts as true, so only the Finished event can turn it to false.
    bool result = true;
    runner->Finished.Add([&](bool success) { result = success; });
    w.world.RunFrames(5);
    EXPECT_TRUE(runner->IsFinished());
    EXPECT_TRUE(runner->Failed());
    EXPECT_FALSE(result);
    EXPECT_FALSE(w.pointer->Held());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken.input, line 2: no object 'Nowhere'"));

    // For wait-active a missing object is no immediate error, as it may still appear; the command
    // fails when its time is up. 0.5 s are 30 frames, and the 40 run here go past that.
    auto timeout = engine::InputScriptRunner::Start(w.world, InputScript::Parse("wait-active Later 0.5"));
    w.world.RunFrames(40);
    EXPECT_TRUE(timeout->Failed());
    EXPECT_TRUE(log.Contains("did not become active"));
}

}  // namespace
