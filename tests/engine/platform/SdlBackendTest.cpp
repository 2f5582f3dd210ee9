#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/ParamNames.h"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::DrawList;
using engine::Rgba8;
using engine::SdlBackend;

// Runs without a display: SDL's dummy video driver (ctest sets it too).
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
    static engine::SdlBackendOptions Small() { return {"test", {320, 180}, false}; }
};

// Top half of the texture red, bottom half blue (row 0 at the bottom), fully opaque.
std::shared_ptr<engine::Texture> TopRedBottomBlue(int size) {
    auto tex = std::make_shared<engine::Texture>(size, size, "halves");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            tex->SetPixel(x, y, y >= size / 2 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 255, 255});
    tex->Apply();
    return tex;
}

TEST_F(SdlBackendTest, DrawsTheSamePictureAsTheSoftwareRenderer) {
    SdlBackend backend(Small());
    ASSERT_EQ(backend.ScreenSize(), glm::ivec2(320, 180));
    DrawList list;
    auto halves = TopRedBottomBlue(64);
    halves->SetKeepsPixels(true);  // the software renderer below reads it after its upload
    list.Add(rendertest::ScreenQuad({20, 20}, {180, 160}, Color::White(), halves));
    list.Add(rendertest::ScreenQuad({100, 40}, {300, 120}, {0, 1, 0, 0.5f}));
    DrawItem clipped = rendertest::ScreenQuad({0, 150}, {320, 180}, {1, 1, 0, 1});
    clipped.clipMin = {50, 150};
    clipped.clipMax = {100, 180};
    list.Add(clipped);
    const Color clear = Color::FromBytes(30, 30, 30);
    backend.Draw(list, clear);
    engine::Image sdl = backend.ReadFrame();
    backend.Present();

    engine::SoftwareRenderer soft(320, 180);
    soft.Clear(clear);
    soft.Draw(list);
    // Edges may round differently; the picture must be the same.
    EXPECT_LT(engine::DifferingPixelShare(sdl, soft.Target(), 8), 0.02);
    EXPECT_EQ(sdl.At(60, 40), (Rgba8{255, 0, 0, 255}));  // the texture's top row at the top
    EXPECT_EQ(sdl.At(60, 140), (Rgba8{0, 0, 255, 255}));
    EXPECT_NEAR(sdl.At(250, 80).g, 128 + 15, 3);            // half green over the clear colour
    EXPECT_EQ(sdl.At(75, 170), (Rgba8{255, 255, 0, 255}));  // inside the clip
    EXPECT_EQ(sdl.At(150, 170), (Rgba8{30, 30, 30, 255}));  // outside it
}

// A window shows its first colour from the moment it opens, not black, until the game draws a frame.
TEST_F(SdlBackendTest, AWindowShowsItsFirstColourUntilTheFirstFrame) {
    engine::SdlBackendOptions options = Small();
    options.firstColor = Color::FromBytes(255, 217, 166);
    SdlBackend backend(options);
    const engine::Image opened = backend.ReadFrame();
    EXPECT_EQ(opened.At(0, 0), (Rgba8{255, 217, 166, 255}));
    EXPECT_EQ(opened.At(319, 179), (Rgba8{255, 217, 166, 255}));
}

TEST_F(SdlBackendTest, UploadsATextureOnceAndThenOnlyTheChangedRectangle) {
    SdlBackend backend(Small());
    auto tex = TopRedBottomBlue(64);
    tex->SetKeepsPixels(true);  // painted after its upload
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {128, 128}, Color::White(), tex));  // 2 screen pixels per texel
    backend.Draw(list, Color::Black());
    EXPECT_EQ(backend.UploadCount(), 1u);
    EXPECT_EQ(backend.LastUploadRect(), (engine::PixelRect{0, 0, 64, 64}));
    EXPECT_TRUE(tex->DirtyRect().Empty());

    backend.Draw(list, Color::Black());
    EXPECT_EQ(backend.UploadCount(), 1u);  // nothing changed

    // Texels 8..11 x 4..7 from the bottom: screen x 16..24, y (64 - 8) * 2 = 112..120.
    for (int y = 4; y < 8; ++y)
        for (int x = 8; x < 12; ++x)
            tex->SetPixel(x, y, {0, 255, 0, 255});
    tex->Apply({8, 4, 4, 4});
    backend.Draw(list, Color::Black());
    EXPECT_EQ(backend.UploadCount(), 2u);
    EXPECT_EQ(backend.LastUploadRect(), (engine::PixelRect{8, 4, 4, 4}));
    engine::Image frame = backend.ReadFrame();
    EXPECT_EQ(frame.At(19, 115), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(30, 115), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SdlBackendTest, ATextureUploadedAheadIsNotUploadedAgainWhenDrawn) {
    SdlBackend backend(Small());
    auto tex = TopRedBottomBlue(16);
    backend.Upload(*tex);
    EXPECT_EQ(backend.UploadCount(), 1u);
    EXPECT_FALSE(tex->HasPixels()) << "the card holds it";
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {160, 160}, Color::White(), tex));
    backend.Draw(list, Color::Black());
    EXPECT_EQ(backend.UploadCount(), 1u);
    EXPECT_EQ(backend.ReadFrame().At(80, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(backend.ReadFrame().At(80, 140), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SdlBackendTest, ATextureLetsItsPixelsGoOnceUploadedUnlessItKeepsThem) {
    SdlBackend backend(Small());
    auto drawn = TopRedBottomBlue(16);
    auto painted = TopRedBottomBlue(16);
    painted->SetKeepsPixels(true);
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {160, 160}, Color::White(), drawn));
    list.Add(rendertest::ScreenQuad({160, 0}, {320, 160}, Color::White(), painted));
    backend.Draw(list, Color::Black());

    EXPECT_FALSE(drawn->HasPixels());
    EXPECT_TRUE(drawn->GetPixels().empty());
    EXPECT_EQ(painted->GetPixels().size(), 16u * 16u);
    backend.Draw(list, Color::Black());  // drawn again from the card
    EXPECT_EQ(backend.UploadCount(), 2u);
    EXPECT_EQ(backend.ReadFrame().At(80, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(backend.ReadFrame().At(240, 140), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SdlBackendTest, ATextureOutlivesItsBackendAndWorksWithTheNextOne) {
    auto tex = TopRedBottomBlue(16);
    // The first backend lets the pixels go; the next reads them back from where they came from.
    tex->SetPixelSource([pixels = tex->GetPixels()] { return pixels; });
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {160, 160}, Color::White(), tex));
    {
        SdlBackend first(Small());
        first.Draw(list, Color::Black());
        EXPECT_EQ(first.UploadCount(), 1u);
    }
    SdlBackend second(Small());
    second.Draw(list, Color::Black());
    EXPECT_EQ(second.UploadCount(), 1u);  // made again for the new renderer, all of it
    EXPECT_EQ(second.LastUploadRect(), (engine::PixelRect{0, 0, 16, 16}));
    EXPECT_EQ(second.ReadFrame().At(80, 20), (Rgba8{255, 0, 0, 255}));
}

// A picture shown on demand reaches the backend without its pixels; its first draw reads them from
// its source, and a source that fails is logged while the rest of the frame is drawn.
TEST_F(SdlBackendTest, ATextureWithoutItsPixelsYetIsReadFromItsSourceAtItsFirstDraw) {
    struct Case {
        const char* name;
        bool sourceFails;
    };
    for (const Case c : {Case{"read back", false}, Case{"source fails", true}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        SdlBackend backend(Small());
        const auto halves = TopRedBottomBlue(16)->GetPixels();
        int reads = 0;
        auto page = engine::Texture::Deferred(
            16, 16,
            [&, fails = c.sourceFails] {
                ++reads;
                if (fails) throw std::runtime_error("the picture is gone");
                return halves;
            },
            "page");
        auto shown = TopRedBottomBlue(16);
        DrawList list;
        list.Add(rendertest::ScreenQuad({0, 0}, {160, 160}, Color::White(), page));
        list.Add(rendertest::ScreenQuad({160, 0}, {320, 160}, Color::White(), shown));
        EXPECT_EQ(reads, 0) << "nothing read before it is drawn";
        backend.Draw(list, Color::Black());
        EXPECT_EQ(reads, 1);
        EXPECT_FALSE(page->HasPixels()) << "let go again once on the card";
        EXPECT_EQ(backend.ReadFrame().At(240, 20), (Rgba8{255, 0, 0, 255})) << "the frame goes on";
        const Rgba8 expected = c.sourceFails ? Rgba8{0, 0, 0, 255} : Rgba8{255, 0, 0, 255};
        EXPECT_EQ(backend.ReadFrame().At(80, 20), expected);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "cannot read texture 'page' back"), c.sourceFails);
    }
}

// A 40x30 card of one colour, opaque but for a border that fades in over two texels, so its edges
// blend with what lies under them. `middle` is the alpha of the texel in its middle.
constexpr Rgba8 kCard{240, 230, 200, 255};
std::shared_ptr<engine::Texture> Card(uint8_t middle) {
    auto tex = std::make_shared<engine::Texture>(40, 30, "card");
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const int edge = std::min({x, y, 39 - x, 29 - y});
            tex->SetPixel(x, y,
                          {kCard.r, kCard.g, kCard.b,
                           static_cast<uint8_t>(edge == 0   ? 0
                                                : edge == 1 ? 120
                                                            : 255)});
        }
    tex->SetPixel(20, 15, {kCard.r, kCard.g, kCard.b, middle});
    tex->Apply();
    return tex;
}

// What an opaque picture hides is not drawn, and the frame is the same to the last bit as one that
// draws everything: compared with the same list over a card whose middle texel lets a trace through
// (then nothing counts as hidden), everywhere but around that texel.
TEST_F(SdlBackendTest, WhatAnOpaquePictureHidesIsLeftOutOfAnUnchangedFrame) {
    struct Case {
        const char* what;
        engine::ScreenRect picture;
    };
    for (const Case c : {Case{"whole window", {}}, Case{"with bars", {20, 0, 300, 180}}}) {
        SCOPED_TRACE(c.what);
        SdlBackend backend(Small());
        backend.SetPictureRect(c.picture);
        auto frame = [&](uint8_t middle) {
            DrawList list;
            list.Add(rendertest::ScreenQuad({0, 0}, {280, 180}, Color::White(), TopRedBottomBlue(64)));
            list.Add(rendertest::ScreenQuad({60, 30}, {260, 150}, {0, 1, 0, 0.5f}));  // a veil
            list.Add(rendertest::ScreenQuad({120, 70}, {200, 110}, Color::White(), TopRedBottomBlue(8)));
            // Three screen pixels a texel, off the pixel grid: its faded edges fall between pixels.
            list.Add(
                rendertest::ScreenQuad({100.25f, 50.5f}, {220.25f, 140.5f}, Color::White(), Card(middle)));
            backend.Draw(list, Color::FromBytes(30, 30, 30));
            return backend.ReadFrame();
        };
        const engine::Image culled = frame(255);
        EXPECT_EQ(backend.HiddenItemCount(), 1u) << "the picture under the card";
        const engine::Image whole = frame(254);
        EXPECT_EQ(backend.HiddenItemCount(), 0u);
        ASSERT_EQ(culled.pixels.size(), whole.pixels.size());
        // The middle texel (20, 15 from the bottom) lands about 162, 94 in the picture.
        const int middleX = 162 + c.picture.x0, middleY = 94;
        int differing = 0;
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                if (std::abs(x - middleX) > 6 || std::abs(y - middleY) > 6)
                    differing += !(culled.At(x, y) == whole.At(x, y));
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(culled.At(c.picture.x0 + 130, 60), kCard);
        EXPECT_EQ(culled.At(c.picture.x0 + 10, 10), (Rgba8{255, 0, 0, 255}));  // the background
    }
}

// What lies under a card shows wherever the card does not paint it over: outside the card's clip
// (a scroll view's), and through a hole painted into the card after its first upload.
TEST_F(SdlBackendTest, AnOpaquePictureHidesOnlyWhereItPaints) {
    struct Case {
        const char* what;
        bool clipped;  // the card is clipped to its left half
        bool holed;    // a see-through hole is painted in its middle after the first frame
        glm::ivec2 shows;
    };
    for (const Case c :
         {Case{"clipped", true, false, {200, 90}}, Case{"repainted", false, true, {163, 88}}}) {
        SCOPED_TRACE(c.what);
        SdlBackend backend(Small());
        auto card = Card(255);
        card->SetKeepsPixels(true);  // painted after its upload
        DrawList list;
        list.Add(rendertest::ScreenQuad({100, 60}, {220, 120}, {1, 0, 0, 1}));
        DrawItem top =
            rendertest::ScreenQuad({40, 30}, {280, 150}, Color::White(), card);  // 6 pixels a texel
        if (c.clipped) {
            top.clipMin = {40, 30};
            top.clipMax = {160, 150};
        }
        list.Add(top);
        backend.Draw(list, Color::Black());
        if (c.holed) {
            EXPECT_EQ(backend.HiddenItemCount(), 1u);
            EXPECT_EQ(backend.ReadFrame().At(c.shows.x, c.shows.y), kCard);
            for (int y = 13; y < 18; ++y)
                for (int x = 18; x < 23; ++x)
                    card->SetPixel(x, y, {0, 0, 0, 0});
            card->Apply({18, 13, 5, 5});
            backend.Draw(list, Color::Black());
        }
        EXPECT_EQ(backend.HiddenItemCount(), 0u);
        EXPECT_EQ(backend.ReadFrame().At(c.shows.x, c.shows.y), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(backend.ReadFrame().At(100, 90), kCard);
    }
}

void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(SdlBackendTest, MouseAndTheFirstTouchDriveThePointer) {
    SdlBackend backend(Small());
    engine::Pointer pointer;
    engine::PlatformCallbacks none;
    backend.PollEvents(pointer, none);  // whatever the window sent on opening

    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 40, 50));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.DownThisFrame());
    EXPECT_EQ(pointer.Position(), glm::vec2(40, 50));

    // A touch also arrives as a mouse event from the touch device: only the finger counts.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 40, 50));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));  // a second finger: ignored
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.DownThisFrame());
    EXPECT_EQ(pointer.Position(), glm::vec2(160, 90));

    Push(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.Held());
    EXPECT_EQ(pointer.Position(), glm::vec2(80, 90));

    Push(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.UpThisFrame());
    EXPECT_FALSE(pointer.Held());
}

TEST_F(SdlBackendTest, AStormOfFingersInOnePollIsTheFirstFingerAlone) {
    SdlBackend backend(Small());
    engine::Pointer pointer;
    engine::PlatformCallbacks none;
    backend.PollEvents(pointer, none);

    // Thousands of lifts and moves of fingers that never touched the screen: nothing happens.
    for (int i = 0; i < 1000; ++i) {
        Push(Finger(SDL_FINGERUP, 100 + i % 10, 0.3f, 0.3f));
        Push(Finger(SDL_FINGERMOTION, 100 + i % 10, 0.6f, 0.6f));
    }
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_FALSE(pointer.DownThisFrame());
    EXPECT_FALSE(pointer.Held());
    EXPECT_FALSE(pointer.UpThisFrame());

    // Ten fingers land at once and the other nine wander: the first drives the pointer.
    for (int f = 0; f < 10; ++f)
        Push(Finger(SDL_FINGERDOWN, f, 0.05f + 0.1f * static_cast<float>(f), 0.5f));
    for (int i = 0; i < 2000; ++i)
        Push(Finger(SDL_FINGERMOTION, 1 + i % 9, 0.9f, 0.9f));
    Push(Finger(SDL_FINGERMOTION, 0, 0.25f, 0.5f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.DownThisFrame());
    EXPECT_TRUE(pointer.Held());
    EXPECT_EQ(pointer.Position(), glm::vec2(80, 90));

    // The nine lift: the first still holds. Then it lifts, and no finger still down takes over.
    for (int f = 1; f < 10; ++f)
        Push(Finger(SDL_FINGERUP, f, 0.9f, 0.9f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.Held());
    EXPECT_FALSE(pointer.UpThisFrame());
    Push(Finger(SDL_FINGERDOWN, 20, 0.7f, 0.7f));
    Push(Finger(SDL_FINGERUP, 0, 0.25f, 0.5f));
    Push(Finger(SDL_FINGERMOTION, 20, 0.75f, 0.75f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.UpThisFrame());
    EXPECT_FALSE(pointer.Held());
    EXPECT_EQ(pointer.Position(), glm::vec2(80, 90));
}

// A 320x180 window showing a 4:3 picture: 240 wide, 40 columns of bar on each side.
TEST_F(SdlBackendTest, APictureWithBarsDrawsInItsPlaceAndThePointerCountsFromItsCorner) {
    SdlBackend backend(Small());
    backend.SetPictureRect({40, 0, 280, 180});
    EXPECT_EQ(backend.PictureSize(), glm::ivec2(240, 180));
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {20, 180}, {1, 0, 0, 1}));
    DrawItem clipped = rendertest::ScreenQuad({0, 0}, {240, 180}, {0, 0, 1, 1});
    clipped.clipMin = {200, 0};  // clip rectangles are picture pixels too
    clipped.clipMax = {240, 20};
    list.Add(clipped);
    backend.Draw(list, Color::FromBytes(30, 30, 30));
    engine::Image frame = backend.ReadFrame();
    backend.Present();
    EXPECT_EQ(frame.At(20, 90), (Rgba8{0, 0, 0, 255}));      // the left bar
    EXPECT_EQ(frame.At(50, 90), (Rgba8{255, 0, 0, 255}));    // the picture's first columns
    EXPECT_EQ(frame.At(150, 90), (Rgba8{30, 30, 30, 255}));  // its clear colour
    EXPECT_EQ(frame.At(260, 10), (Rgba8{0, 0, 255, 255}));   // inside the clip
    EXPECT_EQ(frame.At(300, 10), (Rgba8{0, 0, 0, 255}));     // the right bar

    engine::Pointer pointer;
    engine::PlatformCallbacks none;
    backend.PollEvents(pointer, none);
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 60));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_EQ(pointer.Position(), glm::vec2(10, 60));
    Push(MouseButton(SDL_MOUSEBUTTONUP, 50, 60));
    Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    backend.PollEvents(pointer, none);
    pointer.BeginFrame();
    EXPECT_EQ(pointer.Position(), glm::vec2(120, 90));
}

// The bars show the surround list (window pixels), and only the bars: the picture is drawn as without it.
TEST_F(SdlBackendTest, TheSurroundShowsInTheBarsAndNowhereElse) {
    SdlBackend backend(Small());
    backend.SetPictureRect({40, 0, 280, 180});
    DrawList surround;
    surround.Add(rendertest::ScreenQuad({0, 0}, {320, 180}, Color::White(), TopRedBottomBlue(8)));
    backend.SetSurround(surround);
    DrawList picture;
    picture.Add(rendertest::ScreenQuad({0, 0}, {20, 180}, {0, 1, 0, 1}));
    backend.Draw(picture, Color::FromBytes(30, 30, 30));
    const engine::Image frame = backend.ReadFrame();
    backend.Present();
    EXPECT_EQ(frame.At(20, 40), (Rgba8{255, 0, 0, 255}));    // the left bar, upper half
    EXPECT_EQ(frame.At(300, 140), (Rgba8{0, 0, 255, 255}));  // the right bar, lower half
    EXPECT_EQ(frame.At(50, 90), (Rgba8{0, 255, 0, 255}));    // the picture's own first columns
    EXPECT_EQ(frame.At(150, 40), (Rgba8{30, 30, 30, 255}));  // and its clear colour, not the surround

    backend.SetSurround(DrawList{});
    backend.Draw(picture, Color::FromBytes(30, 30, 30));
    EXPECT_EQ(backend.ReadFrame().At(20, 40), (Rgba8{0, 0, 0, 255})) << "no surround: black bars";
    backend.Present();
}

TEST_F(SdlBackendTest, QuitAndFocusReachTheCallbacks) {
    SdlBackend backend(Small());
    engine::Pointer pointer;
    std::vector<std::string> seen;
    engine::PlatformCallbacks callbacks{[&] { seen.push_back("quit"); },
                                        [&](bool focus) { seen.push_back(focus ? "focus" : "blur"); }};
    backend.PollEvents(pointer, {});
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(backend.Window());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(e);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    backend.PollEvents(pointer, callbacks);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "focus", "quit"}));
}

TEST_F(SdlBackendTest, ResizedWindowChangesTheScreenSize) {
    SdlBackend backend(Small());
    SDL_SetWindowSize(backend.Window(), 640, 400);
    engine::Pointer pointer;
    // A window system takes a moment to carry out the resize; the frames go on meanwhile.
    for (int i = 0; i < 10; ++i) {
        backend.PollEvents(pointer, {});
        backend.Draw({}, Color::Black());
        backend.Present();
        SDL_Delay(10);
    }
    EXPECT_EQ(backend.ScreenSize(), glm::ivec2(640, 400));
    // The offscreen driver's GL surface keeps the size it was made with; real windows and the dummy
    // driver's framebuffer grow.
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") GTEST_SKIP() << "surface size is fixed";
    DrawList list;
    list.Add(rendertest::ScreenQuad({600, 380}, {640, 400}, {1, 0, 0, 1}));
    backend.Draw(list, Color::Black());
    engine::Image frame = backend.ReadFrame();
    ASSERT_EQ(frame.width, 640);
    EXPECT_EQ(frame.At(620, 390), (Rgba8{255, 0, 0, 255}));
}

TEST_F(SdlBackendTest, ClipboardRoundTrip) {
    SdlBackend backend(Small());
    backend.SetClipboardText("https://example.org/recipe");
    EXPECT_EQ(backend.GetClipboardText(), "https://example.org/recipe");
}

}  // namespace

namespace {

// A small scene: a picture over the whole window, a veiled panel, a button.
struct SmallScene {
    float buttonX = 200;
    float veil = 0.5f;
    bool corner = false;  // one more item, in the top-left corner
};

std::shared_ptr<engine::Texture> Backdrop() {
    static const auto backdrop = [] {
        auto texture = TopRedBottomBlue(32);
        texture->SetKeepsPixels(true);  // repainted by a case below
        return texture;
    }();
    return backdrop;
}

DrawList ListOf(const SmallScene& scene) {
    DrawList list;
    list.Add(rendertest::ScreenQuad({0, 0}, {320, 180}, Color::White(), Backdrop()));
    list.Add(rendertest::ScreenQuad({40, 40}, {80, 80}, {0, 1, 0, scene.veil}));
    list.Add(rendertest::ScreenQuad({scene.buttonX, 100}, {scene.buttonX + 40, 140}, {1, 1, 0, 1}));
    if (scene.corner) list.Add(rendertest::ScreenQuad({0, 0}, {8, 8}, {0, 0, 1, 1}));
    return list;
}

std::string Text(const engine::ScreenRect& r) {
    return std::to_string(r.x0) + "," + std::to_string(r.y0) + " to " + std::to_string(r.x1) + "," +
           std::to_string(r.y1);
}

// What changes from the first frame (the default scene) to the second.
struct FrameChange {
    const char* what;
    std::function<SmallScene()> next;  // may repaint the backdrop too
    bool inPart;                       // the second frame draws only where it changed
    engine::ScreenRect expectedArea;   // where, when in part
};

void PrintTo(const FrameChange& change, std::ostream* out) {
    *out << change.what;
}

class SdlBackendFrameChange : public SdlBackendTest, public ::testing::WithParamInterface<FrameChange> {};

// A frame drawn in part over the last one is the same picture as the same list drawn whole, to the
// last bit, and it draws no more than where its list changed.
TEST_P(SdlBackendFrameChange, DrawsOnlyWhereTheListChangedAndShowsTheWholePicture) {
    const Color clear = Color::FromBytes(30, 30, 30);
    SdlBackend backend(Small());
    ASSERT_TRUE(backend.KeepsShownFrame()) << "the dummy driver's software renderer keeps its frame";
    backend.Draw(ListOf({}), clear);
    backend.Present();
    // A mark on the picture shown, where only a frame drawn whole paints again.
    const SDL_Rect mark{310, 5, 1, 1};
    SDL_SetRenderDrawColor(backend.Renderer(), 255, 0, 255, 255);
    SDL_RenderFillRect(backend.Renderer(), &mark);
    const DrawList next = ListOf(GetParam().next());
    backend.Draw(next, clear);
    const engine::Image drawn = backend.ReadFrame();
    backend.Present();
    const engine::ScreenRect whole{0, 0, 320, 180};
    const engine::ScreenRect area = GetParam().inPart ? GetParam().expectedArea : whole;
    EXPECT_EQ(Text(backend.LastDrawnArea()), Text(area));
    const bool markPainted = area.x1 > mark.x && area.y0 <= mark.y;
    EXPECT_EQ(drawn.At(mark.x, mark.y) == (Rgba8{255, 0, 0, 255}), markPainted)
        << "painted again only where the list changed";

    SdlBackend fresh(Small());
    fresh.Draw(next, clear);
    engine::Image expected = fresh.ReadFrame();
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    if (!markPainted) expected.At(mark.x, mark.y) = Rgba8{255, 0, 255, 255};
    EXPECT_TRUE(drawn.pixels == expected.pixels) << "differs from the list drawn whole";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SdlBackendFrameChange,
    ::testing::Values(
        FrameChange{
            "the button moved", [] { return SmallScene{.buttonX = 210}; }, true, {200, 100, 250, 140}},
        FrameChange{
            "the panel's veil lighter", [] { return SmallScene{.veil = 0.25f}; }, true, {40, 40, 80, 80}},
        FrameChange{"the backdrop repainted",
                    [] {
                        Backdrop()->SetPixel(0, 0, Rgba8{0, 255, 0, 255});
                        Backdrop()->Apply();
                        return SmallScene{};
                    },
                    true,
                    {0, 0, 320, 180}},
        FrameChange{"one more item", [] { return SmallScene{.corner = true}; }, false, {}},
        FrameChange{"nothing: drawn again as asked", [] { return SmallScene{}; }, false, {}}),
    testsupport::PrintedName());

// The bars are drawn with a whole frame only: a surround that changed with a picture changed in part
// brings the whole frame, so the bars never keep the surround of the frame before.
TEST_F(SdlBackendTest, ANewSurroundDrawsTheWholeFrame) {
    const Color clear = Color::FromBytes(30, 30, 30);
    SdlBackend backend(Small());
    ASSERT_TRUE(backend.KeepsShownFrame());
    backend.SetPictureRect({40, 0, 280, 180});
    DrawList red, blue;
    red.Add(rendertest::ScreenQuad({0, 0}, {320, 180}, {1, 0, 0, 1}));
    blue.Add(rendertest::ScreenQuad({0, 0}, {320, 180}, {0, 0, 1, 1}));
    backend.SetSurround(red);
    backend.Draw(ListOf({}), clear);
    backend.Present();
    backend.SetSurround(blue);
    backend.Draw(ListOf({.buttonX = 150}), clear);
    const engine::Image frame = backend.ReadFrame();
    backend.Present();
    EXPECT_EQ(Text(backend.LastDrawnArea()), Text({0, 0, 240, 180}));
    EXPECT_EQ(frame.At(20, 90), (Rgba8{0, 0, 255, 255})) << "the left bar";
    EXPECT_EQ(frame.At(300, 90), (Rgba8{0, 0, 255, 255})) << "the right bar";
}

TEST_F(SdlBackendTest, AFrameAfterTheWindowWasExposedIsDrawnWhole) {
    const Color clear = Color::FromBytes(30, 30, 30);
    SdlBackend backend(Small());
    backend.Draw(ListOf({}), clear);
    backend.Present();
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(backend.Window());
    SDL_PushEvent(&exposed);
    engine::Pointer pointer;
    backend.PollEvents(pointer, {});
    backend.Draw(ListOf({.veil = 0.25f}), clear);
    EXPECT_EQ(Text(backend.LastDrawnArea()), Text({0, 0, 320, 180})) << "the picture shown was lost";
}

}  // namespace
