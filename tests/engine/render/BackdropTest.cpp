// The backdrop goes on past the picture: where the screen is taller or wider than the picture, what lies
// around it shows the backdrop as it lies beyond the picture's edge, then copies of its edge bands out to
// the screen's edge. Inside the picture nothing changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Backdrop.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Rgba8;
using rendertest::RenderWorld;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kGrey{128, 128, 128, 255};
constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};  // the two rows along one edge
constexpr Rgba8 kCyan{0, 255, 255, 255}, kYellow{255, 255, 0, 255}, kBlue{0, 0, 255, 255};  // the other

// A 40x48 picture, grey but for its first two lines (red, then green) and its last three (cyan, yellow,
// blue), counted from the top edge, or from the left edge when `across`.
std::shared_ptr<engine::Sprite> BandedSprite(bool across) {
    const int w = across ? 48 : 40, h = across ? 40 : 48;
    auto texture = std::make_shared<engine::Texture>(w, h, "banded");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int line = across ? x : h - 1 - y;  // 0 at the top (rows count from the bottom)
            const Rgba8 colours[] = {kRed, kGreen};
            const Rgba8 last[] = {kCyan, kYellow, kBlue};
            Rgba8 c = kGrey;
            if (line < 2) c = colours[line];
            if (line >= 45) c = last[line - 45];
            texture->SetPixel(x, y, c);
        }
    texture->Apply();
    // One pixel a world unit.
    return std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, w, h}, glm::vec2{0.5f, 0.5f},
                                            1.0f);
}

// A screen three times the picture's height (or width), the 40x40 picture in its middle, one world
// unit a pixel; the backdrop centred, 4 pixels longer than the picture at each end.
struct Stage {
    bool across;
    RenderWorld w;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Backdrop* backdrop = nullptr;

    explicit Stage(bool acrossTheScreen)
        : across(acrossTheScreen), w(acrossTheScreen ? glm::ivec2{120, 40} : glm::ivec2{40, 120}) {
        w.backend->SetPictureRect(across ? engine::ScreenRect{40, 0, 80, 40}
                                         : engine::ScreenRect{0, 40, 40, 80});
        w.camera->SetScreenSize({40, 40});
        w.camera->SetOrthographicSize(20.0f);
        w.backend->Renderer().SetFilter(engine::TextureFilter::Nearest);
        sprite = &w.AddSprite("Backdrop", BandedSprite(across));
        backdrop = &sprite->Owner().AddComponent<engine::Backdrop>();
    }

    // The pixels along the screen's long side, through its middle.
    std::vector<Rgba8> Line() {
        const engine::Image frame = w.Frame();
        std::vector<Rgba8> line;
        for (int i = 0; i < 120; ++i)
            line.push_back(across ? frame.At(i, 20) : frame.At(20, i));
        return line;
    }
};

std::string Describe(Rgba8 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

void ExpectLine(const std::vector<Rgba8>& line, const std::vector<Rgba8>& expected) {
    ASSERT_EQ(line.size(), expected.size());
    for (size_t i = 0; i < line.size(); ++i)
        EXPECT_EQ(Describe(line[i]), Describe(expected[i])) << "at pixel " << i;
}

Rgba8 Halved(Rgba8 c) {
    auto half = [](uint8_t v) { return static_cast<uint8_t>((v + 1) / 2); };  // rounded, as drawn
    return {half(c.r), half(c.g), half(c.b), 255};
}

// Pixels 0-39 are the surround before the picture, 40-79 the picture, 80-119 the surround after it. The
// backdrop's ends lie at 36 and 84: its first lines (red, green) at 36 and 37, its last (cyan, yellow,
// blue) at 81 to 83.
std::vector<Rgba8> Expected(bool repeatFirst, bool repeatLast, bool tinted) {
    std::vector<Rgba8> line(120, kBlack);
    auto shade = [&](Rgba8 c) { return tinted ? Halved(c) : c; };
    for (int i = 36; i < 84; ++i)
        line[i] = shade(kGrey);
    line[36] = shade(kRed);
    line[37] = shade(kGreen);
    line[81] = shade(kCyan);
    line[82] = shade(kYellow);
    line[83] = shade(kBlue);
    if (repeatFirst)
        for (int i = 35, k = 0; i >= 0; --i, ++k)
            line[i] = shade(k % 2 == 0 ? kGreen : kRed);  // going outwards: green, red, green...
    if (repeatLast)
        for (int i = 84, k = 0; i < 120; ++i, ++k)
            line[i] = shade(k % 3 == 0 ? kCyan : k % 3 == 1 ? kYellow : kBlue);
    for (int i = 40; i < 80; ++i)
        line[i] = kGrey;  // the picture is drawn as ever, untinted
    return line;
}

struct EdgeCase {
    const char* name;
    bool across;       // the screen is wider than the picture, not taller
    bool repeatFirst;  // the top (or left) band repeats
    bool repeatLast;   // the bottom (or right) band repeats
    bool tinted;       // the surround is drawn at half brightness
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& c) {
    return os << c.name;
}

class BackdropSurround : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(BackdropSurround, ShowsTheBackdropBeyondThePictureAndRepeatsItsBandsToTheEdge) {
    const EdgeCase& c = GetParam();
    Stage s(c.across);
    float& first = c.across ? s.backdrop->repeatLeft : s.backdrop->repeatTop;
    float& last = c.across ? s.backdrop->repeatRight : s.backdrop->repeatBottom;
    if (c.repeatFirst) first = 2;
    if (c.repeatLast) last = 3;
    if (c.tinted) s.backdrop->tint = {0.5f, 0.5f, 0.5f, 1.0f};
    ExpectLine(s.Line(), Expected(c.repeatFirst, c.repeatLast, c.tinted));
}

INSTANTIATE_TEST_SUITE_P(Edges, BackdropSurround,
                         ::testing::Values(EdgeCase{"AboveAndBelow", false, true, true, false},
                                           EdgeCase{"OnlyAbove", false, true, false, false},
                                           EdgeCase{"NoRepeats", false, false, false, false},
                                           EdgeCase{"Tinted", false, true, true, true},
                                           EdgeCase{"BesideThePicture", true, true, true, false},
                                           EdgeCase{"OnlyRight", true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The bands are art pixels: a picture drawn at a smaller scale repeats the same part of itself.
TEST(BackdropSurround, ABandCountsArtPixelsWhateverScaleThePictureWasDrawnAt) {
    Stage s(false);
    s.backdrop->repeatTop = 4;
    s.backdrop->repeatBottom = 6;
    s.sprite->GetSprite()->GetTexture()->SetArtScale(0.5f);  // 40x48 texels drawn from 80x96 art pixels
    ExpectLine(s.Line(), Expected(true, true, false));
}

TEST(BackdropSurround, ATinyBandStopsAfterItsMostCopies) {
    Stage s(false);
    s.backdrop->repeatTop = 0.25f;  // a quarter of a pixel: 144 copies to reach the top
    s.w.world.RunFrames(1);
    const auto items = s.w.render->LastSurround().Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].vertices.size(), 6u * (1 + engine::Backdrop::MaxRepeats));
}

TEST(BackdropSurround, NothingIsAddedWhileThePictureFillsTheScreenOrTheBackdropCannotShow) {
    Stage s(false);
    s.backdrop->repeatTop = 2;
    s.w.world.RunFrames(1);
    ASSERT_EQ(s.w.render->LastSurround().Items().size(), 1u);

    s.w.backend->SetPictureRect({0, 0, 40, 120});  // the whole screen
    s.w.world.RunFrames(1);
    EXPECT_TRUE(s.w.render->LastSurround().Items().empty()) << "a screen without surround";

    s.w.backend->SetPictureRect({0, 40, 40, 80});
    s.sprite->SetEnabled(false);
    s.w.world.RunFrames(1);
    EXPECT_TRUE(s.w.render->LastSurround().Items().empty()) << "its renderer is off";
    s.sprite->SetEnabled(true);
    s.backdrop->SetEnabled(false);
    s.w.world.RunFrames(1);
    EXPECT_TRUE(s.w.render->LastSurround().Items().empty()) << "the backdrop is off";
}

// A change that shows only in the surround is drawn too: an idle picture does not keep a stale surround.
TEST(BackdropSurround, AChangeSeenOnlyAroundThePictureIsDrawn) {
    Stage s(false);
    s.backdrop->repeatTop = 2;
    s.w.world.RunFrames(2);
    const int drawn = s.w.backend->FramesDrawn();
    s.backdrop->tint = {0.5f, 0.5f, 0.5f, 1.0f};
    s.w.world.RunFrames(1);
    EXPECT_EQ(s.w.backend->FramesDrawn(), drawn + 1);
    EXPECT_EQ(Describe(s.w.backend->ReadFrame().At(20, 11)), Describe(Halved(kGreen)));
}

}  // namespace
