/*
 * Checks text formatting first on its own and then through a label component. The table of cases
 * feeds one parameterised test that passes a single argument to FormatText, while separate tests
 * cover several arguments and formats that must throw. The label tests build a fresh world, set
 * text or layout, and then ask for the rendered texture or submit to a draw list, so a change of
 * text, screen size, width or wrapping shows in the next call.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/ui/Text.h"
#include "support/UiWorld.h"

namespace {

using engine::ui::FormatText;

struct FormatCase {
    const char* format;
    // Relies on implicit conversion, which lets the table mix int, float, double and string
    // literals.
    engine::ui::FormatArg arg;
    const char* expected;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FormatCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.format << " of " << c.arg.Format("") << " -> " << c.expected;
}

class TextFormatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatting, WritesTheArgument) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatText(c.format, {c.arg}), c.expected) << c.format;
}

// The zeros give a minimum digit count and the sign is extra, so -3 becomes "-03" and 123 keeps
// its three digits. In "{{{0}}}" the outer pairs are escapes: "{{" gives "{", {0} gives 7 and "}}"
// gives "}".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatting,
    ::testing::Values(FormatCase{"{0}", 5, "5"}, FormatCase{"{0:00}", 5, "05"},
                      FormatCase{"{0:00}", 12, "12"}, FormatCase{"{0:00}", 123, "123"},
                      FormatCase{"{0:00}", -3, "-03"}, FormatCase{"{0}", -3, "-3"},
                      FormatCase{"{0:000}", 7, "007"}, FormatCase{"{0:00}", 0, "00"},
                      FormatCase{"x{0}", 60, "x60"},
                      // Real numbers under a zero format round half away from zero first.
                      FormatCase{"{0:00}", 5.5, "06"}, FormatCase{"{0:00}", 2.0916f, "02"},
                      FormatCase{"{0:00}", -2.5, "-03"}, FormatCase{"{0}", 0.5f, "0.5"},
                      FormatCase{"{0}", 2.0, "2"}, FormatCase{"{0}", "text", "text"},
                      FormatCase{"{{{0}}}", 7, "{7}"}, FormatCase{"no placeholders", 1, "no placeholders"}));

TEST(TextFormattingSeveral, ArgumentsByIndexInAnyOrder) {
    EXPECT_EQ(FormatText("{0:00}:{1:00}:{2:00}", {1, 2, 5}), "01:02:05");
    EXPECT_EQ(FormatText("{1} {0} {1}", {"a", "b"}), "b a b");
    EXPECT_EQ(FormatText("{0:00}:{1:00}", {100, 0}), "100:00");
}

TEST(TextFormattingErrors, MalformedFormatsThrow) {
    // One argument is passed, so index 0 is the sole valid one and "{1}" fails on its range, not
    // on its syntax.
    for (const char* bad : {"{1}", "{0", "}", "{0:F2}", "{a}", "{}", "{0:}", "{-1}"})
        EXPECT_THROW(FormatText(bad, {3}), engine::FormatException) << bad;
}

struct LabelWorld : testing_support::UiWorld {
    // The base is built before this initialiser runs, so Element can be used here.
    engine::ui::Text& label = Element("Label", {0, 0}, {600, 100}).Owner().AddComponent<engine::ui::Text>();
};

TEST(TextLabel, SetTextWithArgumentsFormats) {
    LabelWorld w;
    w.label.SetText("{0:00}:{1:00}", 2, 6);
    EXPECT_EQ(w.label.GetText(), "02:06");
    w.label.SetText("{0}");  // without arguments the text is taken as it is
    EXPECT_EQ(w.label.GetText(), "{0}");
}

TEST(TextLabel, RendersHeadlessAtTheScreenScale) {
    LabelWorld w;
    EXPECT_EQ(w.label.RenderedTexture(), nullptr);  // empty text: nothing to draw
    w.label.SetText("12");
    auto two = w.label.RenderedTexture();
    ASSERT_NE(two, nullptr);
    w.label.SetText("12345");
    auto five = w.label.RenderedTexture();
    ASSERT_NE(five, nullptr);
    // Five digits against two is about 2.5 times the width, which leaves a margin above the factor
    // of 2. The first texture is read after the text has changed, so it has to outlive the
    // re-render.
    EXPECT_GT(five->Width(), two->Width() * 2);
    // 36 units at 2/3 px a unit: a line a bit taller than 24 px.
    EXPECT_GE(five->Height(), 24);
    EXPECT_LT(five->Height(), 40);
    bool inked = false;
    // One pixel that is more than half opaque with full red is enough; glyph shapes are not
    // compared.
    for (const auto& p : five->GetPixels())
        inked = inked || (p.a > 128 && p.r == 255);
    EXPECT_TRUE(inked);

    w.camera->SetScreenSize({1920, 1080});  // bigger screen: re-rendered at 36 px
    EXPECT_GE(w.label.RenderedTexture()->Height(), 36);
}

TEST(TextLabel, WrapsAtTheRectangleWidth) {
    LabelWorld w;
    w.label.SetText("pancakes with honey");
    int oneLine = w.label.RenderedTexture()->Height();
    w.label.Rect()->SetSizeDelta({150, w.label.Rect()->SizeDelta().y});
    // More than twice the height of one line means that the text broke into at least three.
    EXPECT_GT(w.label.RenderedTexture()->Height(), oneLine * 2);
    EXPECT_LE(w.label.RenderedTexture()->Width(), 100);  // 150 units = 100 px
    w.label.wrap = false;
    EXPECT_EQ(w.label.RenderedTexture()->Height(), oneLine);
}

TEST(TextLabel, DrawsAlignedAndTinted) {
    LabelWorld w;
    w.label.SetText("Level 3");
    w.label.color = {0, 0, 1, 1};
    w.label.alignment = engine::ui::TextAlignment::UpperLeft;
    engine::DrawList list;
    w.label.Submit(list, {});
    ASSERT_EQ(list.Items().size(), 1u);
    // Starts far beyond the screen so that the first vertex replaces it.
    glm::vec2 pMin(1e9f);
    for (const auto& v : list.Items()[0].vertices) {
        pMin = glm::min(pMin, v.position);
        EXPECT_EQ(v.color, (engine::Color{0, 0, 1, 1}));
    }
    // The rectangle's top-left: 600x100 units centred -> (440, 326.67) px.
    EXPECT_NEAR(pMin.x, 440.0f, 1e-3f);
    EXPECT_NEAR(pMin.y, 360.0f - 100.0f / 3.0f, 1e-3f);
}

}  // namespace
