// The drawn ad stand-in inside a running app: the rewarded overlay counts down over everything and
// keeps the pointer from the game while it shows; the banner is a bar along the bottom.
#include <gtest/gtest.h>

#include "engine/objects/Object.h"
#include "engine/platform/App.h"
#include "engine/platform/DrawnAdPresenter.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/RenderFixture.h"
#include "engine/sdk/desktop/DesktopSdks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/PointerWorld.h"
#include "support/TempFolder.h"

namespace {

using engine::sdk::DrawnAdPresenter;

// Runs a real app over the headless backend, with one small scene to press on. Time moves only
// when a test calls Frames, so the tests choose how long an ad has been showing before they look
// at the text, the pixels or the recorded presses.
struct AdApp : testing::Test {
    testsupport::TempFolder data;
    std::shared_ptr<engine::HeadlessBackend> backend = std::make_shared<engine::HeadlessBackend>();
    std::unique_ptr<engine::App> app;
    std::vector<std::string> journal;
    // Borrowed from the scene that Build fills: null before that, and not to be used once that
    // scene has been replaced.
    engine::ui::Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        engine::AppOptions o;
        o.headless = true;
        o.dataDir = data.Path().string();
        app = std::make_unique<engine::App>(o, backend);
        // Set before Start, so the hook is in place when the app wants its first scene.
        app->GetHooks().showStartScene = [this](engine::App& a) { Build(a.GetWorld().ActiveScene()); };
        // A fatal failure here makes the test body be skipped, so no test runs on an app that did
        // not start.
        ASSERT_FALSE(app->Start().has_value());
    }
    // The scene's objects hold pointers to journal and to this fixture, and members declared after
    // app are destroyed before it. Ending the app here lets it go while all of them still exist.
    void TearDown() override { app.reset(); }

    // An egg to press in the middle under a highlighted white square, and a button at the top left.
    void Build(engine::Scene& scene) {
        engine::Object& egg = scene.CreateObject("Egg");
        egg.AddComponent<engine::BoxCollider2D>();
        egg.AddComponent<testing_support::PointerRecorder>(&journal, "Egg");
        // The square has no collider, so it covers the egg on screen while a tap in the middle
        // still reaches the egg.
        auto& glow = scene.CreateObject("Glow").AddComponent<engine::SpriteRenderer>(
            rendertest::SolidSprite(200, 200, {255, 255, 255, 255}));
        glow.SetSortingLayer(engine::SortingLayer::Highlight);
        glow.SetSortingOrder(100);
        engine::Object& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        engine::Object& play = scene.CreateObject("Play", &canvas);
        auto& rect = play.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchoredPosition({-700, 350});
        rect.SetSizeDelta({200, 100});
        play.AddComponent<engine::ui::Image>();
        button = &play.AddComponent<engine::ui::Button>();
        button->AddClickListener([this] { ++clicks; });
    }

    // The cast is to a reference, so a different presenter in the container throws std::bad_cast
    // instead of giving null.
    DrawnAdPresenter& Presenter() {
        return dynamic_cast<DrawnAdPresenter&>(
            app->GetWorld().ProjectContainer().Resolve<engine::sdk::IAdPresenter>());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app->Frame();
    }
    // Press and release each get their own frame, so both are seen as separate changes. A tap
    // therefore also moves a running countdown on by two frames.
    void Tap(glm::vec2 screen) {
        app->GetPointer().MoveTo(screen);
        app->GetPointer().SetButton(true);
        Frames(1);
        app->GetPointer().SetButton(false);
        Frames(1);
    }
    glm::vec2 PlayButtonCentre() {
        return button->Owner().GetComponent<engine::ui::RectTransform>()->ScreenCenter();
    }
    // Call it only after an overlay has been shown, since the lookups are not checked for null.
    std::string Countdown() {
        return Presenter().Overlay()->Find("Shade/Countdown")->GetComponent<engine::ui::Text>()->GetText();
    }
};

TEST_F(AdApp, TheOverlayCountsDownAndKeepsThePointerFromTheGameUntilItEnds) {
    int done = 0;
    Presenter().ShowRewardedOverlay(3.0f, [&] { ++done; });
    EXPECT_TRUE(Presenter().IsOverlayShown());
    Frames(1);
    EXPECT_EQ(Countdown(), "3");
    EXPECT_EQ(Presenter().Overlay()->Find("Shade/Reward")->GetComponent<engine::ui::Text>()->GetText(),
              "Reward!");

    Tap({640, 360});
    Tap(PlayButtonCentre());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // journal.
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_EQ(clicks, 0);

    // The checks come after 65, 125 and 185 frames in all, counting the first frame and the four
    // spent on taps. The text shows the remaining seconds rounded up: with about 1.9 s left it
    // reads 2.
    Frames(60);  // 1.05 s shown
    EXPECT_EQ(Countdown(), "2");
    Frames(60);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_EQ(done, 0);
    Frames(60);  // past 3 s
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Presenter().IsOverlayShown());
    EXPECT_FALSE(Presenter().Overlay()->ActiveSelf());
    Frames(10);
    EXPECT_EQ(done, 1) << "the end is reported once";

    // The same two taps now get through, which shows that the overlay was what held them back.
    Tap({640, 360});
    Tap(PlayButtonCentre());
    EXPECT_EQ(journal, (std::vector<std::string>{"Egg.down", "Egg.up"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdApp, TheOverlayDrawsAboveHighlightedSpritesAndSurvivesASceneLoad) {
    Frames(1);
    EXPECT_EQ(backend->ReadFrame().At(640, 360), (engine::Rgba8{255, 255, 255, 255}));
    Presenter().ShowRewardedOverlay(3.0f, [] {});
    app->GetWorld().ReplaceScene(app->GetWorld().NewScene("Next"));
    Frames(1);
    engine::Rgba8 middle = backend->ReadFrame().At(640, 360);
    // White is 255, so a value under 60 leaves less than a quarter of it visible through the
    // shade.
    EXPECT_LT(middle.r, 60) << "the white highlight shows through";
    EXPECT_TRUE(Presenter().IsOverlayShown());
    EXPECT_NE(app->GetWorld().PersistentScene().Find("Ad Overlay"), nullptr);
    const auto& items = app->GetRenderSystem().LastFrame().Items();
    ASSERT_FALSE(items.empty());
    // The last item is drawn on top. It shares the highlight's layer, so its sorting order is what
    // has to beat the square's 100.
    EXPECT_EQ(items.back().key.layer, static_cast<int>(engine::SortingLayer::Highlight));
    EXPECT_EQ(items.back().key.order, DrawnAdPresenter::SortingOrder);
    // A second overlay is refused while the first is still running.
    EXPECT_THROW(Presenter().ShowRewardedOverlay(1.0f, [] {}), engine::InvalidOperationException);
}

TEST_F(AdApp, TheBannerIsABarAtTheBottomUntilHidden) {
    Frames(1);
    // Taken at x 640 but compared with pixels at x 10 below, which works because the bare
    // background has one colour in these places.
    const engine::Rgba8 before = backend->ReadFrame().At(640, 715);
    Presenter().ShowBanner();
    Frames(1);
    EXPECT_TRUE(Presenter().IsBannerShown());
    engine::Image shown = backend->ReadFrame();
    EXPECT_EQ(shown.At(10, 715), (engine::Rgba8{33, 33, 41, 255}));
    EXPECT_EQ(shown.At(10, 600), before) << "the bar is only along the bottom";
    EXPECT_EQ(Presenter().Banner()->Find("Bar/Label")->GetComponent<engine::ui::Text>()->GetText(),
              "Your ad here");
    Presenter().HideBanner();
    Frames(1);
    EXPECT_FALSE(Presenter().IsBannerShown());
    EXPECT_EQ(backend->ReadFrame().At(10, 715), before);
}

TEST_F(AdApp, TheDesktopAdsShowTheirRewardedAdThroughTheBoundPresenter) {
    engine::World& world = app->GetWorld();
    engine::sdk::BindDesktopSdks(world.ProjectContainer(), world, {data.Path(), data.Path(), {}, nullptr});
    auto& ads = world.ProjectContainer().Resolve<engine::sdk::IAdMediation>();
    ads.Initialize();
    // Initializing and loading take effect over later frames, so each gets some before the next
    // call depends on it.
    Frames(30);
    ads.LoadRewarded("unit");
    Frames(60);
    ASSERT_TRUE(ads.IsRewardedReady("unit"));
    ads.ShowRewarded("unit");
    EXPECT_TRUE(Presenter().IsOverlayShown());
}

}  // namespace
