// The level's interface on the screens players hold: the pieces a player tells apart (each part of the
// heads-up display, the progress bar, the tutorial hands, and what a level shows on canvases of its own)
// never lie over one another while they are up together, except where the list below says it is meant.
//
// The panels that open over the level (settings, reward, recipe pages, the popups) are no such piece:
// they cover the rest on purpose while they are up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelSceneFixture.h"
#include "engine/core/Enum.h"
#include "engine/objects/Scene.h"
#include "engine/platform/PictureFit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ScreenAspect.h"
#include "support/LevelCatalogue.h"

namespace leveltest {
namespace {

struct Screen {
    const char* name;
    glm::ivec2 size;
};

// A tablet window (and the band an upright phone is fitted to), the desktop window and a wide phone.
constexpr Screen kTablet{"Tablet4by3", {1024, 768}};
constexpr Screen kDesktop{"Desktop16by9", {1280, 720}};
constexpr Screen kWidePhone{"WidePhone21by9", {2520, 1080}};
// Shown as a 4:3 picture with the rest around it; its pieces lie as on the tablet, at another size.
constexpr Screen kUprightPhone{"UprightPhone", {1080, 2340}};

// Pieces that are meant to lie over one another: a tutorial's hand taps the button it teaches.
const std::pair<std::string, std::string> kMeantOverlaps[] = {
    {"UI/Tutorials/OpenRecipe/Hand", "UI/Hud/BookButton"},
};

bool MeantToOverlap(const std::string& a, const std::string& b) {
    for (const auto& [first, second] : kMeantOverlaps)
        if ((a == first && b == second) || (a == second && b == first)) return true;
    return false;
}

// A picture or text a piece shows, where it shows on screen.
struct Drawn {
    std::string path;
    engine::Bounds2D screen;  // pixels, around what it shows
    const engine::ui::RectTransform* rect = nullptr;
    std::shared_ptr<engine::Sprite> picture;  // none: the whole rectangle shows (a text, a plain colour)

    // Whether it shows at this screen point: inside its rectangle, where its picture is not clear.
    bool ShowsAt(glm::vec2 point) const {
        const engine::Bounds2D local = rect->LocalRect();
        const glm::vec2 unit = (rect->ScreenToLocal(point) - local.min) / local.Size();
        if (unit.x < 0.0f || unit.y < 0.0f || unit.x >= 1.0f || unit.y >= 1.0f) return false;
        if (!picture) return true;
        const engine::PixelRect r = picture->Rect();
        const auto& texture = picture->GetTexture();
        if (!texture || !texture->HasPixels()) return true;
        return texture
                   ->GetPixel(r.x + static_cast<int>(unit.x * r.width),
                              r.y + static_cast<int>(unit.y * r.height))
                   .a > kFaint;
    }

    static constexpr uint8_t kFaint = 24;  // anti-aliased edges fainter than this do not count
};

struct Piece {
    std::string path;
    std::vector<Drawn> drawn;  // its shown pictures and texts
};

// What of an image's rectangle its picture covers, in the unit square of the rectangle (its clear margins
// cut off). Pictures are shared, so each is looked at once.
class PictureCoverage {
public:
    engine::Bounds2D Of(const std::shared_ptr<engine::Sprite>& sprite) {
        auto found = _known.find(sprite);
        if (found != _known.end()) return found->second;
        return _known[sprite] = Measure(*sprite);
    }

private:
    static engine::Bounds2D Measure(const engine::Sprite& sprite) {
        const engine::Bounds2D whole{{0.0f, 0.0f}, {1.0f, 1.0f}};
        const auto& texture = sprite.GetTexture();
        const engine::PixelRect r = sprite.Rect();
        if (!texture || !texture->HasPixels() || r.Empty()) return whole;
        int x0 = r.width, y0 = r.height, x1 = -1, y1 = -1;
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (texture->GetPixel(r.x + x, r.y + y).a > Drawn::kFaint) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};  // nothing shows
        const glm::vec2 size(r.width, r.height);
        return {glm::vec2(x0, y0) / size, glm::vec2(x1 + 1, y1 + 1) / size};
    }

    std::map<std::shared_ptr<engine::Sprite>, engine::Bounds2D> _known;
};

// The screen rectangle around a part (unit square) of an element's rectangle.
engine::Bounds2D OnScreen(const engine::ui::RectTransform& rect, const engine::Bounds2D& part) {
    const engine::Bounds2D local = rect.LocalRect();
    engine::Bounds2D screen{glm::vec2(std::numeric_limits<float>::max()),
                            glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner :
         {part.min, part.max, glm::vec2(part.min.x, part.max.y), glm::vec2(part.max.x, part.min.y)}) {
        const glm::vec2 p = rect.LocalToScreen(local.min + corner * local.Size());
        screen.min = glm::min(screen.min, p);
        screen.max = glm::max(screen.max, p);
    }
    return screen;
}

// What the piece's pictures and texts show now.
std::vector<Drawn> DrawnParts(const engine::Object& piece, PictureCoverage& coverage) {
    std::vector<Drawn> drawn;
    for (auto* graphic : piece.GetComponentsInChildren<engine::ui::Graphic>()) {
        if (!graphic->Enabled() || graphic->DrawColor().a <= 0.0f) continue;
        engine::Bounds2D part{{0.0f, 0.0f}, {1.0f, 1.0f}};
        std::shared_ptr<engine::Sprite> picture;
        if (const auto* text = dynamic_cast<const engine::ui::Text*>(graphic)) {
            if (text->GetText().empty()) continue;
        } else if (const auto* image = dynamic_cast<const engine::ui::Image*>(graphic)) {
            if (image->VisibleTriangles().empty()) continue;  // filled to nothing
            picture = image->ShownSprite();
            if (picture) part = coverage.Of(picture);
            if (part.Size().x <= 0.0f || part.Size().y <= 0.0f) continue;
        }
        drawn.push_back(
            {graphic->Owner().Path(), OnScreen(*graphic->Rect(), part), graphic->Rect(), picture});
    }
    return drawn;
}

bool InLevelInterface(const engine::Object& object) {
    for (const engine::Object* o = &object; o; o = o->Parent())
        if (!o->Parent() && o->Name() == "UI") return true;
    return false;
}

// The pieces up now.
std::vector<Piece> ShownPieces(const engine::Scene& scene, PictureCoverage& coverage) {
    std::vector<const engine::Object*> candidates;
    auto childrenOf = [&](const engine::Object* parent) {
        if (!parent) return;
        for (size_t i = 0; i < parent->ChildCount(); ++i)
            candidates.push_back(&parent->Child(i));
    };
    childrenOf(scene.Find("UI/Hud"));
    childrenOf(scene.Find("UI/Progress"));  // one bar per kind and length; the one in use is active
    if (const engine::Object* tutorials = scene.Find("UI/Tutorials"))
        for (size_t i = 0; i < tutorials->ChildCount(); ++i)
            if (const engine::Object* hand = tutorials->Child(i).Find("Hand")) candidates.push_back(hand);
    for (auto* canvas : scene.FindAll<engine::ui::Canvas>(true))
        if (!InLevelInterface(canvas->Owner())) childrenOf(&canvas->Owner());

    std::vector<Piece> shown;
    for (const engine::Object* candidate : candidates) {
        if (!candidate->ActiveInHierarchy()) continue;
        std::vector<Drawn> drawn = DrawnParts(*candidate, coverage);
        if (!drawn.empty()) shown.push_back({candidate->Path(), std::move(drawn)});
    }
    return shown;
}

// A screen pixel both show; none when they only touch.
std::optional<glm::vec2> SharedPixel(const Drawn& a, const Drawn& b) {
    const glm::vec2 min = glm::max(a.screen.min, b.screen.min), max = glm::min(a.screen.max, b.screen.max);
    for (float y = std::floor(min.y) + 0.5f; y < max.y; y += 1.0f)
        for (float x = std::floor(min.x) + 0.5f; x < max.x; x += 1.0f)
            if (x > min.x && y > min.y && a.ShowsAt({x, y}) && b.ShowsAt({x, y})) return glm::vec2(x, y);
    return std::nullopt;
}

std::string Describe(const Drawn& d) {
    std::ostringstream out;
    out << d.path << " [" << d.screen.min.x << ", " << d.screen.min.y << " .. " << d.screen.max.x << ", "
        << d.screen.max.y << "]";
    return out.str();
}

// Where the pieces first show at one pixel: the parts and the pixel.
struct Overlap {
    const Drawn* a;
    const Drawn* b;
    glm::vec2 pixel;
};

std::optional<Overlap> FirstOverlap(const Piece& a, const Piece& b) {
    for (const Drawn& x : a.drawn)
        for (const Drawn& y : b.drawn)
            if (auto pixel = SharedPixel(x, y)) return Overlap{&x, &y, *pixel};
    return std::nullopt;
}

// Each pair of pieces that lie over one another (and are not meant to), said once.
class OverlapLog {
public:
    void Check(const std::vector<Piece>& pieces, const std::string& when) {
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece &a = pieces[i], &b = pieces[j];
                if (MeantToOverlap(a.path, b.path)) continue;
                const auto overlap = FirstOverlap(a, b);
                if (!overlap) continue;
                const auto key = std::make_pair(a.path, b.path);
                if (_said.count(key)) continue;
                _said[key] = true;
                ADD_FAILURE() << Describe(*overlap->a) << " lies over " << Describe(*overlap->b)
                              << " at pixel (" << overlap->pixel.x << ", " << overlap->pixel.y << ") "
                              << when;
            }
    }

private:
    std::map<std::pair<std::string, std::string>, bool> _said;
};

// The picture the game shows on that screen (an upright phone gets the 4:3 band).
void ShowOn(LevelSceneFixture& f, glm::ivec2 screen) {
    const engine::ScreenRect picture = engine::FitPicture(screen, game::PlayableAspects);
    f.camera->SetScreenSize({picture.x1 - picture.x0, picture.y1 - picture.y0});
}

// The game's own remote configuration (which kind of progress bar it shows), as a ready back end gives it.
void UseShippedRemoteConfig(LevelSceneFixture& f) {
    std::ifstream file(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/config/remote-config.json");
    std::stringstream text;
    text << file.rdbuf();
    const auto type = nlohmann::json::parse(text.str()).at("ProgressBarType").get<std::string>();
    const auto kind = engine::EnumFromString<game::Analytics::AbTesting::ProgressBarType>(type);
    ASSERT_TRUE(kind.has_value()) << type;
    f.UseProgressBar(*kind);
}

std::ostream& operator<<(std::ostream& os, const Screen& s) {
    return os << s.name;
}

// Every progress bar the interface holds, each beside the heads-up display: the bar a level gets is the
// one of its number of stages, so a level with more stages than any today still finds one that fits. The
// bars are those the loaded interface holds, looked at one after another.
class ProgressBarsBesideTheHud : public ::testing::TestWithParam<Screen> {};

TEST_P(ProgressBarsBesideTheHud, LieOverNothing) {
    const Screen& screen = GetParam();
    LevelSceneFixture f;
    ShowOn(f, screen.size);
    f.Load("Level1");
    f.world.RunFrames(1);
    engine::Object* progress = f.world.ActiveScene().Find("UI/Progress");
    ASSERT_NE(progress, nullptr);
    progress->SetActive(true);
    ASSERT_GE(progress->ChildCount(), 9u) << "four bars of stars, four of marks and the single star";
    PictureCoverage coverage;
    OverlapLog log;
    for (size_t shown = 0; shown < progress->ChildCount(); ++shown) {
        const std::string bar = progress->Child(shown).Name();
        for (size_t i = 0; i < progress->ChildCount(); ++i)
            progress->Child(i).SetActive(i == shown);
        const std::vector<Piece> pieces = ShownPieces(f.world.ActiveScene(), coverage);
        bool barShown = false;
        for (const Piece& p : pieces)
            barShown = barShown || p.path == "UI/Progress/" + bar;
        EXPECT_TRUE(barShown) << bar << " drew nothing to check";
        log.Check(pieces, "with " + bar + " on the " + screen.name + " screen");
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ProgressBarsBesideTheHud,
                         ::testing::Values(kTablet, kDesktop, kWidePhone, kUprightPhone),
                         [](const auto& info) { return std::string(info.param.name); });

// Each level played to its end by its solution, with the progress bar the game ships with: at no frame
// do the pieces then up lie over one another.
struct PlayCase {
    std::string level;
    Screen screen;
};

std::ostream& operator<<(std::ostream& os, const PlayCase& c) {
    return os << c.level << " on " << c.screen.name;
}

class InterfaceWhilePlayed : public ::testing::TestWithParam<PlayCase> {};

TEST_P(InterfaceWhilePlayed, NoPieceLiesOverAnother) {
    const PlayCase& c = GetParam();
    LevelSceneFixture f;
    UseShippedRemoteConfig(f);
    ShowOn(f, c.screen.size);
    f.Load(c.level);
    auto runner = f.Play(std::string(COOKING_DEFAULT_CONTENT_DIR) + "/scenes/" + c.level + ".solution");
    OverlapLog log;
    PictureCoverage coverage;
    int frame = 0;
    size_t mostShown = 0;
    f.RunUntilEnd(*runner, 90, [&] {
        ++frame;
        const std::vector<Piece> pieces = ShownPieces(f.world.ActiveScene(), coverage);
        mostShown = std::max(mostShown, pieces.size());
        log.Check(pieces, "at frame " + std::to_string(frame) + " on the " + c.screen.name + " screen");
    });
    EXPECT_TRUE(runner->IsFinished()) << "the level was not played to its end";
    EXPECT_GE(mostShown, 8u) << "the heads-up display was not there to check";
}

std::vector<PlayCase> EveryLevelOnEveryScreen() {
    std::vector<PlayCase> cases;
    for (const std::string& level : testsupport::LevelsInOrder())
        for (const Screen& screen : {kTablet, kDesktop, kWidePhone})
            cases.push_back({level, screen});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Content, InterfaceWhilePlayed, ::testing::ValuesIn(EveryLevelOnEveryScreen()),
                         [](const auto& info) { return info.param.level + "_" + info.param.screen.name; });

}  // namespace
}  // namespace leveltest
