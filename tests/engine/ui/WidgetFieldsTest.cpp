/*
 * Parses small JSON snippets, written as a level file would hold them, into freshly made
 * components and compares the resulting values. One read context with strict set serves all the
 * reads, and no world is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/JsonCodec.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Json;

// What a level file writes for these components reads into their declared fields, strictly.
TEST(WidgetFields, LevelFileNamesReadIntoTheComponents) {
    engine::JsonReadContext strict;
    strict.strict = true;

    engine::ui::RectTransform rect;
    engine::FromJson(Json::parse(R"({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "anchoredPosition": [0, -20], "sizeDelta": [-40, 120]})"),
                     rect, strict);
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(-40, 120));

    engine::ui::Text label;
    engine::FromJson(Json::parse(R"({"text": "{0:00}:{1:00}", "fontSize": 48, "color": "#ff8000",
                                     "alignment": "UpperRight", "wrap": false, "raycastTarget": true})"),
                     label, strict);
    EXPECT_EQ(label.alignment, engine::ui::TextAlignment::UpperRight);
    EXPECT_EQ(label.fontSize, 48);
    EXPECT_TRUE(label.raycastTarget);
    // The alignment is written back as its name and not as a number, so a saved value can be read
    // in again.
    EXPECT_EQ(engine::ToJson(label)["alignment"], "UpperRight");

    // Points are nested arrays of two numbers, and three of them must arrive as three vertices.
    engine::PolygonCollider2D poly;
    engine::FromJson(Json::parse(R"({"offset": [0, 0.5], "points": [[0, 0], [1, 0], [0, 1]]})"), poly,
                     strict);
    EXPECT_EQ(poly.points.size(), 3u);
    EXPECT_EQ(poly.offset, glm::vec2(0, 0.5f));

    // A name outside the enumeration must raise an error instead of leaving the old UpperRight in
    // place unnoticed.
    EXPECT_THROW(engine::FromJson(Json::parse(R"({"alignment": "Middle"})"), label, strict),
                 engine::FieldError);
}

}  // namespace
