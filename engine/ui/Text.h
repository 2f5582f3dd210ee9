#pragma once
// A text label: its text in DejaVu Sans at fontSize canvas units, tinted by its colour and placed in its
// rectangle by the alignment. Lines break at '\n' and, with wrap on, at the rectangle's width; text
// taller than the rectangle runs over it. Labels do not catch the pointer unless raycastTarget is set.
// SetText with arguments formats first (see TextFormat.h): SetText("{0:00}:{1:00}", minutes, seconds).
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/ui/FontRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFormat.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool wrap = true;

    static constexpr auto Fields() {
        return std::tuple_cat(Graphic::Fields(),
                              std::tuple{Field("text", &Text::text), Field("fontSize", &Text::fontSize),
                                         Field("alignment", &Text::alignment), Field("wrap", &Text::wrap)});
    }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    template <class... Args>
    requires(sizeof...(Args) > 0) void SetText(std::string_view format, Args&&... args) {
        text = FormatText(format, {FormatArg(std::forward<Args>(args))...});
    }

    // The texture the label draws now (rendered when the text, size, wrap width or screen scale changed);
    // null when there is nothing to draw.
    const std::shared_ptr<Texture>& RenderedTexture() const;

    void Submit(DrawList& list, const RenderContext& ctx) const override;

private:
    struct Rendered {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        LineAlign align = LineAlign::Left;
        std::shared_ptr<Texture> texture;
    };
    mutable Rendered _cache;
};

}  // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
                  MiddleRight, LowerLeft, LowerCenter, LowerRight)
