/*
 * Runs the whole app without a window, or on SDL's dummy driver, and checks what comes out: exit
 * codes, log lines, screenshots and the frames a backend drew. Tests set options, hand them to an
 * App, put their hooks in place and only then call Run, or Start followed by Frame when something
 * must happen between two frames. Hooks build small scenes whose components write into locals of
 * the test, so those locals must outlive the app. A backend made by the test is shared with the
 * app, which lets the test queue events and resizes and read the results. The command line tests
 * check the step before that, from arguments to options.
 */
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/App.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderFixture.h"
#include "support/ParamNames.h"

namespace {

using engine::App;
using engine::AppOptions;
using engine::HeadlessBackend;

// The small 16:9 screen keeps drawing cheap and puts the centre pixel at (80, 45). Zero frames
// means no limit, for tests that step the app themselves or end it with a quit.
AppOptions Headless(int frames) {
    AppOptions o;
    o.headless = true;
    o.frames = frames;
    o.windowSize = {160, 90};
    return o;
}

// The process id keeps test processes that run side by side from sharing a file, and the name does
// the same for tests within one process. Nothing is created here; the caller removes what the run
// wrote.
std::string TempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("cooking-app-" + std::to_string(getpid()) + "-" + name + ".png"))
        .string();
}

// Writes what the pointer and the focus looked like in each frame.
struct Probe : engine::Component {
    // Not owned: the vector belongs to the test and must be declared before the app, so that it is
    // destroyed after it.
    std::vector<std::string>* journal;
    engine::Pointer* pointer = nullptr;
    explicit Probe(std::vector<std::string>* j) : journal(j) {}
    void Construct(engine::Container& c) override { pointer = &c.Resolve<engine::Pointer>(); }
    void OnUpdate() override {
        // The frame number is part of the entry, so a press that is noticed a frame late gives
        // different text and fails the comparison.
        if (pointer->DownThisFrame()) journal->push_back("down@" + std::to_string(GetTime().FrameCount()));
    }
    void OnFocus(bool hasFocus) override { journal->push_back(hasFocus ? "focus" : "blur"); }
};

TEST(AppTest, RunsTheFramesAndWritesTheScreenshotOfTheLastOne) {
    AppOptions o = Headless(4);
    o.screenshot = TempPng("last");
    // A picture left by an earlier run would let the test pass without a new one being written.
    std::filesystem::remove(o.screenshot);
    App app(o);
    std::vector<std::string> order;
    app.GetHooks().installGame = [&](App& a) {
        order.push_back("install");
        // Everything a service may need is bound by now.
        auto& c = a.GetWorld().ProjectContainer();
        // The checks sit inside the hook because they are about the moment of installing. The
        // `order` list proves that the hook ran, and that it ran before the start scene was shown.
        EXPECT_NE(c.TryResolve<engine::Camera>(), nullptr);
        EXPECT_NE(c.TryResolve<engine::Pointer>(), nullptr);
        EXPECT_NE(c.TryResolve<engine::Backend>(), nullptr);
        EXPECT_NE(c.TryResolve<engine::RenderSystem>(), nullptr);
        EXPECT_EQ(c.Resolve<AppOptions>().frames, 4);
    };
    app.GetHooks().showStartScene = [&](App& a) {
        order.push_back("start");
        auto scene = a.GetWorld().NewScene("Start");
        scene->CreateObject("green").AddComponent<engine::SpriteRenderer>(
            rendertest::SolidSprite(100, 100, {0, 255, 0, 255}));
        a.GetWorld().ReplaceScene(std::move(scene));
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"install", "start"}));
    EXPECT_EQ(app.FramesRun(), 4);
    EXPECT_EQ(app.GetWorld().GetTime().FrameCount(), 4);
    // Headless frames advance the clock by a fixed sixtieth of a second, so four of them give 4/60
    // however fast the machine is.
    EXPECT_NEAR(app.GetWorld().GetTime().TimeSinceStart(), 4.0 / 60, 1e-6);
    engine::Image shot = engine::LoadImageFile(o.screenshot);
    ASSERT_EQ(shot.width, 160);
    ASSERT_EQ(shot.height, 90);
    // The sprite stands in the middle of the view and does not fill it: the centre pixel is green,
    // while (5, 5) near the corner shows the black behind it.
    EXPECT_EQ(shot.At(80, 45), (engine::Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(shot.At(5, 5), (engine::Rgba8{0, 0, 0, 255}));
    std::filesystem::remove(o.screenshot);
}

TEST(AppTest, ScreenshotOfAChosenFrameAndOnlyThatOne) {
    AppOptions o = Headless(6);
    o.screenshot = TempPng("chosen");
    o.screenshotFrame = 2;
    App app(o);
    engine::LogCapture log;
    EXPECT_EQ(app.Run(), 0);
    // The two counts work together: the first finds the line for frame 2, and the second, with the
    // shorter text, shows that no other frame was written.
    EXPECT_EQ(log.Count("screenshot of frame 2 written"), 1u);
    EXPECT_EQ(log.Count("screenshot of frame"), 1u);
    EXPECT_TRUE(std::filesystem::exists(o.screenshot));
    std::filesystem::remove(o.screenshot);
}

// The folder does not exist, so the file cannot be opened. The frames themselves run well, and the
// exit code must still report the lost picture.
TEST(AppTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    AppOptions o = Headless(2);
    o.screenshot = "/nonexistent-folder/shot.png";
    App app(o);
    engine::LogCapture log;
    EXPECT_EQ(app.Run(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "shot.png"));
}

TEST(AppTest, QuittingBeforeTheScreenshotFrameFailsTheRun) {
    AppOptions o = Headless(10);
    o.screenshot = TempPng("never");
    o.screenshotFrame = 5;
    std::filesystem::remove(o.screenshot);
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{160, 90});
    // Queued before the run, the quit is read in the first frame. That frame still counts, so
    // FramesRun is 1, and frame 5 is never reached.
    backend->QueueQuit();
    App app(o, backend);
    engine::LogCapture log;
    EXPECT_EQ(app.Run(), 1);
    EXPECT_EQ(app.FramesRun(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "before the screenshot frame 5"));
    EXPECT_FALSE(std::filesystem::exists(o.screenshot));
}

// The feeder sets the button in its second call. Because the pointer is latched after that, the
// component sees the press in the same frame, "down@2"; latching first would give "down@3".
TEST(AppTest, InputFeederRunsBeforeThePointerIsLatched) {
    AppOptions o = Headless(3);
    // The file need not exist: the hook below takes the place of the loader and only notes the
    // path it is given.
    o.inputScript = "press.txt";
    std::vector<std::string> journal;
    App app(o);
    std::string scriptSeen;
    app.GetHooks().loadInputScript = [&](App&, const std::string& path) -> App::InputFeeder {
        scriptSeen = path;
        // The feeder is called long after this hook has returned, so the counter lives on the
        // heap. Copies of the feeder share it too, which a counter captured by value would not
        // allow.
        auto frame = std::make_shared<int>(0);
        return [frame](engine::Pointer& p) {
            ++*frame;
            p.MoveTo({10, 20});
            // Held in frame 2 alone and released in frame 3, so there is exactly one press to
            // record.
            p.SetButton(*frame == 2);
        };
    };
    app.GetHooks().showStartScene = [&](App& a) {
        a.GetWorld().ActiveScene().CreateObject("probe").AddComponent<Probe>(&journal);
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(scriptSeen, "press.txt");
    EXPECT_EQ(journal, (std::vector<std::string>{"down@2"}));
    EXPECT_EQ(app.GetPointer().Position(), glm::vec2(10, 20));
}

TEST(AppTest, QuitAndFocusFromThePlatformReachTheLoopAndTheComponents) {
    std::vector<std::string> journal;  // outlives the app, whose components write into it
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{160, 90});
    App app(Headless(0), backend);  // no frame limit: only the quit ends it
    app.GetHooks().showStartScene = [&](App& a) {
        a.GetWorld().ActiveScene().CreateObject("probe").AddComponent<Probe>(&journal);
    };
    ASSERT_FALSE(app.Start().has_value());
    EXPECT_TRUE(app.Frame());
    // Both changes wait for the next frame, which must deliver the two in order and not just the
    // last state.
    backend->QueueFocus(false);
    backend->QueueFocus(true);
    EXPECT_TRUE(app.Frame());
    backend->QueueQuit();
    EXPECT_FALSE(app.Frame());
    // The quit sticks: this call returns false without running a frame. The frame that read the
    // quit was the third, hence the count of 3 after four calls.
    EXPECT_FALSE(app.Frame());
    EXPECT_EQ(app.FramesRun(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"blur", "focus"}));
}

// Reads the render system while the app is torn down.
struct ReadsRenderOnDestroy : engine::Component {
    // Points to a local of the test that outlives the app, since it is written during the app's
    // destruction.
    size_t* seen;
    explicit ReadsRenderOnDestroy(size_t* s) : seen(s) {}
    // The 1 added to the item count tells "never called", which leaves 0, from "called with
    // nothing in the last frame", which gives 1.
    void OnDestroy() override {
        *seen = GetWorld().ProjectContainer().Resolve<engine::RenderSystem>().LastFrame().Items().size() + 1;
    }
};

TEST(AppTest, ServicesStayResolvableWhileTheScenesAreTornDown) {
    size_t seen = 0;
    {
        // The inner scope destroys the app, and with it the scene, before `seen` is read.
        // Resolving the render system in OnDestroy works only if the services go after the scenes.
        App app(Headless(1));
        app.GetHooks().showStartScene = [&](App& a) {
            auto& o = a.GetWorld().ActiveScene().CreateObject("s");
            o.AddComponent<engine::SpriteRenderer>(rendertest::SolidSprite(4, 4, {255, 0, 0, 255}));
            o.AddComponent<ReadsRenderOnDestroy>(&seen);
        };
        EXPECT_EQ(app.Run(), 0);
    }
    EXPECT_EQ(seen, 2u);  // the last frame's one item, read during teardown
}

TEST(AppTest, CameraFollowsTheScreenSize) {
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{160, 90});
    App app(Headless(0), backend);
    ASSERT_FALSE(app.Start().has_value());
    EXPECT_EQ(app.GetCamera().ScreenSize(), glm::vec2(160, 90));  // before the first scene is shown
    backend->SetScreenSize({300, 400});
    app.Frame();
    EXPECT_EQ(app.GetCamera().ScreenSize(), glm::vec2(300, 400));
    // The height of the view stays as it was although the screen went from wide to upright; only
    // the screen size changes.
    EXPECT_EQ(app.GetCamera().OrthographicSize(), 5.4f);
}

TEST(AppTest, OutsideTheAspectRangeThePictureKeepsTheNearestShapeWithBars) {
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{90, 160});  // an upright phone
    AppOptions o = Headless(0);
    App app(o, backend);
    app.SetAspectRange({4.0f / 3.0f, 7.0f / 3.0f});
    int resizes = 0;
    engine::ScopedSubscription counting(app.GetCamera().ScreenResized, [&] { ++resizes; });
    app.GetHooks().showStartScene = [](App& a) {
        auto scene = a.GetWorld().NewScene("Start");
        auto& green = scene->CreateObject("green");
        green.AddComponent<engine::SpriteRenderer>(rendertest::SolidSprite(100, 100, {0, 255, 0, 255}));
        green.SetLocalScale({40, 40, 1});  // far beyond the view: the whole picture is green
        a.GetWorld().ReplaceScene(std::move(scene));
    };
    ASSERT_FALSE(app.Start().has_value());
    // 90 wide at 4:3 (in single precision) is 67 rows, centred: 46 rows of bar above, 47 below.
    EXPECT_EQ(app.GetCamera().ScreenSize(), glm::vec2(90, 67));
    // The rows left over are 160 - 67 = 93, and half of that, rounded down, is 46. The picture
    // covers rows 46 to 112, and 113 is the first row of the lower bar, which the pixel checks
    // below test on both sides of each edge.
    EXPECT_EQ(backend->PictureRect().y0, 46);
    app.Frame();
    // The frame that is read back covers the whole screen with its bars, not just the picture.
    engine::Image frame = backend->ReadFrame();
    ASSERT_EQ(frame.width, 90);
    ASSERT_EQ(frame.height, 160);
    EXPECT_EQ(frame.At(45, 20), (engine::Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(45, 46), (engine::Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(45, 112), (engine::Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(45, 113), (engine::Rgba8{0, 0, 0, 255}));

    backend->SetScreenSize({160, 90});  // turned: inside the range, no bars
    app.Frame();
    EXPECT_EQ(app.GetCamera().ScreenSize(), glm::vec2(160, 90));
    // A second frame at an unchanged size must not announce a resize again; this is what the count
    // of 1 is for.
    app.Frame();
    EXPECT_EQ(resizes, 1) << "once for the turn, not every frame";
}

// x1 and y1 lie one past the picture, so width and height are plain differences: 1575 - 765 = 810.
struct FitCase {
    glm::ivec2 screen;
    engine::ScreenRect picture;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.screen.x << "x" << c.screen.y;
}

class PictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFit, FillsTheScreenInsideTheRangeAndCentresTheNearestShapeOutside) {
    const FitCase& c = GetParam();
    engine::ScreenRect r = engine::FitPicture(c.screen, {4.0f / 3.0f, 7.0f / 3.0f});
    EXPECT_EQ(r.x0, c.picture.x0);
    EXPECT_EQ(r.y0, c.picture.y0);
    EXPECT_EQ(r.x1, c.picture.x1);
    EXPECT_EQ(r.y1, c.picture.y1);
}

// An upright 1080 x 2340 is narrower than 4:3, so the width is kept and the height becomes 1080 *
// 3 / 4 = 810, with (2340 - 810) / 2 = 765 above it. At 3840 x 1080 the height is kept and the
// width becomes 1080 * 7 / 3 = 2520, with 660 on each side. The 0 x 0 screen must give an empty
// picture, though it has no ratio to work with.
INSTANTIATE_TEST_SUITE_P(Screens, PictureFit,
                         ::testing::Values(FitCase{{1920, 1080}, {0, 0, 1920, 1080}},
                                           FitCase{{2520, 1080}, {0, 0, 2520, 1080}},  // exactly 21:9
                                           FitCase{{1440, 1080}, {0, 0, 1440, 1080}},  // exactly 4:3
                                           FitCase{{1080, 2340}, {0, 765, 1080, 1575}},
                                           FitCase{{800, 1280}, {0, 340, 800, 940}},
                                           FitCase{{3840, 1080}, {660, 0, 3180, 1080}},
                                           FitCase{{0, 0}, {0, 0, 0, 0}}),
                         testsupport::PrintedName());

// The exit codes differ by cause: 2 when an option needs a hook that is not there, 1 when the hook
// is there and reports failure. One log serves the four blocks, which works because each looks for
// a message of its own.
TEST(AppTest, MissingHooksAndFailingHooksStopWithAnError) {
    engine::LogCapture log;
    {
        AppOptions o = Headless(1);
        o.scene = "Level1";
        App app(o);
        // The app comes with a hook of its own for this, so the missing case has to be made by
        // clearing it.
        app.GetHooks().loadScene = nullptr;
        EXPECT_EQ(app.Run(), 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--scene is not available"));
        EXPECT_EQ(app.FramesRun(), 0);
    }
    {
        AppOptions o = Headless(1);
        o.scene = "Level1";
        App app(o);
        app.GetHooks().loadScene = [](App&, const std::string&) { return false; };
        EXPECT_EQ(app.Run(), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot load scene 'Level1'"));
    }
    {
        AppOptions o = Headless(1);
        o.inputScript = "x.txt";
        App app(o);
        app.GetHooks().loadInputScript = nullptr;
        EXPECT_EQ(app.Run(), 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--input-script is not available"));
    }
    {
        AppOptions o = Headless(1);
        o.validate = true;
        App app(o);
        app.GetHooks().validate = nullptr;
        EXPECT_EQ(app.Run(), 2);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "--validate is not available"));
    }
}

TEST(AppTest, SceneByNameAndValidationGoThroughTheirHooks) {
    {
        AppOptions o = Headless(2);
        o.scene = "Level7";
        App app(o);
        std::string loaded;
        bool startShown = false;
        // The comma stores the name and then returns true, which tells the app that the scene was
        // loaded.
        app.GetHooks().loadScene = [&](App&, const std::string& name) { return loaded = name, true; };
        app.GetHooks().showStartScene = [&](App&) { startShown = true; };
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(loaded, "Level7");
        // A scene asked for by name takes the place of the start scene, so the start hook must not
        // run as well.
        EXPECT_FALSE(startShown);
        EXPECT_EQ(app.FramesRun(), 2);
    }
    {
        AppOptions o;
        o.validate = true;  // no window even without --headless
        App app(o);
        // The hook's result becomes the exit code. It returns 3 for a headless backend and 4 for a
        // window, so the expected 3 checks the code's way out and the backend chosen at once.
        app.GetHooks().validate = [](App& a) { return a.GetBackend().IsHeadless() ? 3 : 4; };
        EXPECT_EQ(app.Run(), 3);
        EXPECT_EQ(app.FramesRun(), 0);
    }
}

TEST(AppTest, SeedMakesTheGlobalRandomSourceRepeatable) {
    AppOptions o = Headless(1);
    o.seed = 42;
    App app(o);
    ASSERT_FALSE(app.Start().has_value());
    // A second source with the same seed gives the expected draws. The comparison also fails if
    // anything draws from the global source during Start, as the two would then be out of step.
    engine::Random expected(42);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(engine::Random::Global().Range(0, 1000000), expected.Range(0, 1000000));
}

TEST(AppTest, WithoutHeadlessTheSdlBackendRuns) {
    // The dummy driver lets SDL run on a machine without a display. The last argument, 0, leaves a
    // driver already chosen in the environment in place.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    AppOptions o;
    o.frames = 3;
    o.windowSize = {200, 100};
    o.vsync = false;
    o.screenshot = TempPng("sdl");
    App app(o);
    app.GetHooks().showStartScene = [&](App& a) {
        a.GetWorld().ActiveScene().CreateObject("s").AddComponent<engine::SpriteRenderer>(
            rendertest::SolidSprite(100, 100, {255, 0, 0, 255}));
    };
    EXPECT_EQ(app.Run(), 0);
    // Shows that the run really used the SDL backend; a fall back to the headless one could draw
    // the same picture.
    EXPECT_FALSE(app.GetBackend().IsHeadless());
    engine::Image shot = engine::LoadImageFile(o.screenshot);
    ASSERT_EQ(shot.width, 200);
    EXPECT_EQ(shot.At(100, 50), (engine::Rgba8{255, 0, 0, 255}));
    std::filesystem::remove(o.screenshot);
}

struct ArgsCase {
    std::vector<const char*> args;
    // Runs leaves the exit code empty, Help sets it to zero, and UsageError sets it to something
    // else.
    enum Outcome { Runs, Help, UsageError } outcome;
};

// The arguments are joined by spaces to tell the cases apart; the empty list needs words of its
// own, or it would print nothing.
void PrintTo(const ArgsCase& c, std::ostream* os) {
    if (c.args.empty()) *os << "no arguments";
    for (size_t i = 0; i < c.args.size(); ++i)
        *os << (i ? " " : "") << c.args[i];
}

class CommandLine : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(CommandLine, ParsesOrStops) {
    // The first entry stands for the program's name, as in main, so the case's own arguments begin
    // at index 1.
    std::vector<const char*> argv{"cooking-game"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    // Help and usage errors print text, which is caught and dropped to keep it out of the test's
    // output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    switch (GetParam().outcome) {
        case ArgsCase::Runs:
            // An empty exit code means "go on and run", which is not the same as the 0 that help
            // stops with.
            EXPECT_FALSE(parsed.exitCode);
            break;
        case ArgsCase::Help:
            EXPECT_EQ(parsed.exitCode, 0);
            break;
        case ArgsCase::UsageError:
            // The value is read in the next line, so the test must stop here if there is none.
            ASSERT_TRUE(parsed.exitCode);
            EXPECT_NE(*parsed.exitCode, 0);
            break;
    }
}

// The pairs mark the edges: with 5 frames a screenshot of frame 5 is accepted and one of frame 6
// refused. A screen size must be two positive numbers with nothing after them, so "1280x720x"
// fails although it begins well. An input script that does not exist is refused here, before any
// app is made.
INSTANTIATE_TEST_SUITE_P(
    Args, CommandLine,
    ::testing::Values(
        ArgsCase{{}, ArgsCase::Runs}, ArgsCase{{"--help"}, ArgsCase::Help},
        ArgsCase{{"--frames", "0"}, ArgsCase::UsageError},
        ArgsCase{{"--frames", "ten"}, ArgsCase::UsageError},
        ArgsCase{{"--screenshot-frame", "3"}, ArgsCase::UsageError},  // needs --screenshot
        ArgsCase{{"--frames", "5", "--screenshot", "a.png", "--screenshot-frame", "6"}, ArgsCase::UsageError},
        ArgsCase{{"--frames", "5", "--screenshot", "a.png", "--screenshot-frame", "5"}, ArgsCase::Runs},
        ArgsCase{{"--input-script", "/no/such/file"}, ArgsCase::UsageError},
        ArgsCase{{"--screen-size", "1080x2340"}, ArgsCase::Runs},
        ArgsCase{{"--screen-size", "1080"}, ArgsCase::UsageError},
        ArgsCase{{"--screen-size", "0x720"}, ArgsCase::UsageError},
        ArgsCase{{"--screen-size", "1280x720x"}, ArgsCase::UsageError},
        ArgsCase{{"--screen-size", "-5x720"}, ArgsCase::UsageError},
        ArgsCase{{"--unknown"}, ArgsCase::UsageError}),
    testsupport::PrintedName());

// The values differ from one another, so one that lands in the wrong field is noticed. Parsing
// does not open the folders, so "/c" and "/d" need not exist.
TEST(CommandLineOptions, EveryOptionLandsInItsField) {
    const char* argv[] = {"cooking-game",       "--headless", "--frames",   "120",          "--scene",
                          "Pancakes",           "--content",  "/c",         "--data-dir",   "/d",
                          "--editor",           "--seed",     "7",          "--screenshot", "s.png",
                          "--screenshot-frame", "60",         "--log-file", "l.txt",        "--validate",
                          "--screen-size",      "1080x2340"};
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(static_cast<int>(std::size(argv)), argv);
    ASSERT_FALSE(parsed.exitCode);
    const AppOptions& o = parsed.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scene, "Pancakes");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_EQ(o.ScreenshotFrame(), 60);
    EXPECT_EQ(o.logFile, "l.txt");
    EXPECT_TRUE(o.validate);
    EXPECT_EQ(o.windowSize, glm::ivec2(1080, 2340));

    const char* plain[] = {"cooking-game"};
    AppOptions defaults = engine::ParseCommandLine(1, plain).options;
    EXPECT_FALSE(defaults.headless);
    EXPECT_FALSE(defaults.seed);
    EXPECT_EQ(defaults.contentDir, COOKING_DEFAULT_CONTENT_DIR);
    // ScreenshotFrame is worked out from three fields. Without a screenshot it is 0; with one but
    // no frame limit it is 1; with a limit of 30 it is the last frame, 30. A frame given on the
    // command line wins, as the 60 of 120 above shows.
    EXPECT_EQ(defaults.ScreenshotFrame(), 0);
    EXPECT_EQ(defaults.windowSize, glm::ivec2(1280, 720));
    defaults.screenshot = "x.png";
    EXPECT_EQ(defaults.ScreenshotFrame(), 1);
    defaults.frames = 30;
    EXPECT_EQ(defaults.ScreenshotFrame(), 30);
}

// Moves its object once, at a given frame.
struct MoveAt : engine::Component {
    int frame;
    explicit MoveAt(int f) : frame(f) {}
    void OnUpdate() override {
        // Testing for equality moves the object in that one frame only; moving it again later
        // would change nothing on the screen but would blur what the test is about.
        if (GetTime().FrameCount() == frame) Owner().SetLocalPosition({0.5f, 0, 0});
    }
};

TEST(AppTest, AnIdleScreenIsPresentedOnceAndAMovedSpriteOnceMore) {
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{160, 90});
    App app(Headless(30), backend);
    app.GetHooks().showStartScene = [](App& a) {
        engine::Object& o = a.GetWorld().ActiveScene().CreateObject("s");
        o.AddComponent<engine::SpriteRenderer>(rendertest::SolidSprite(4, 4, {255, 0, 0, 255}));
        o.AddComponent<MoveAt>(10);
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.FramesRun(), 30);
    // Of the 30 frames only the first and the one in which the sprite moves have anything new to
    // show. The other 28 still run and count in FramesRun, but are neither drawn nor presented.
    EXPECT_EQ(backend->FramesPresented(), 2);
    EXPECT_EQ(backend->FramesDrawn(), 2);
}

TEST(AppTest, TheScreenshotFrameIsDrawnEvenWhenNothingChanged) {
    AppOptions o = Headless(6);
    o.screenshot = TempPng("idle");
    // Frame 5 looks the same as the one before and would be skipped, but the screenshot needs its
    // pixels, so it is drawn all the same.
    o.screenshotFrame = 5;
    auto backend = std::make_shared<HeadlessBackend>(glm::ivec2{160, 90});
    App app(o, backend);
    app.GetHooks().showStartScene = [](App& a) {
        a.GetWorld().ActiveScene().CreateObject("s").AddComponent<engine::SpriteRenderer>(
            rendertest::SolidSprite(400, 400, {255, 0, 0, 255}));
    };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(backend->FramesDrawn(), 2) << "the first frame and the screenshot's";
    EXPECT_EQ(engine::LoadImageFile(o.screenshot).At(80, 45), (engine::Rgba8{255, 0, 0, 255}));
}

TEST(CommandLineOptions, TheExecutableNamesTheGameTheEngineDoesNot) {
    const engine::AppIdentity kitchen{.name = "kitchen",
                                      .summary = "two burners and a sink",
                                      .windowTitle = "Kitchen",
                                      .dataFolder = "kitchen-data"};
    const char* help[] = {"kitchen", "--help"};
    testing::internal::CaptureStdout();
    // The identity is passed in by the caller, and the help text is built from its name and
    // summary.
    engine::ParsedCommandLine parsed = engine::ParseCommandLine(2, help, kitchen);
    std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_NE(shown.find("kitchen: two burners and a sink"), std::string::npos) << shown;

    const char* plain[] = {"kitchen", "--headless", "--frames", "1"};
    AppOptions o = engine::ParseCommandLine(4, plain, kitchen).options;
    // The identity travels on inside the options, which is how the app gets it without another
    // argument.
    EXPECT_EQ(o.identity.dataFolder, "kitchen-data");
    EXPECT_EQ(o.identity.windowTitle, "Kitchen");
    // The capture starts before the app is made, so that the first line it holds is the first one
    // the app logs.
    engine::LogCapture log;
    App app(o);
    app.Run();
    ASSERT_FALSE(log.Lines().empty());
    // The two literals are joined at compile time, so COOKING_VERSION has to be a string literal.
    EXPECT_EQ(log.Lines().front().Full(), "App: kitchen " COOKING_VERSION);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A picture-sized block freed after the game started goes back to the system: the next one of that
// size is mapped anew instead of coming from a heap that keeps the pages of every level's peak.
TEST(AppTest, APictureSizedBlockIsMappedOnItsOwnAfterTheStart) {
    App app(Headless(1));
    ASSERT_EQ(app.Run(), 0);
    // Four bytes for each pixel of a 1920 x 1080 picture, 8,294,400 bytes in all.
    constexpr size_t kPicture = 1920u * 1080u * 4u;
    static void* volatile held = nullptr;  // volatile: the allocations must really happen
    held = std::malloc(kPicture);
    ASSERT_NE(held, nullptr);
    std::memset(held, 1, kPicture);
    std::free(held);  // without a fixed threshold, this raises it above the picture's size
    // hblkhd is the number of bytes in blocks that malloc has mapped on their own. It is read
    // while nothing is held, so the growth seen next belongs to the second block.
    const size_t mappedBefore = mallinfo2().hblkhd;
    held = std::malloc(kPicture);
    ASSERT_NE(held, nullptr);
    const size_t mappedWhileHeld = mallinfo2().hblkhd;
    std::free(held);
    // At least, not exactly: a mapped block also holds malloc's header and is rounded up to whole
    // pages.
    EXPECT_GE(mappedWhileHeld, mappedBefore + kPicture);
}
#endif

}  // namespace
