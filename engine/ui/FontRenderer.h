#pragma once
// Text drawn into textures with SDL_ttf and the DejaVu Sans font (fonts-dejavu-core). Needs no window or
// video driver, so labels render the same in headless runs. Glyphs come out white on transparent; the
// label's colour tints them when drawn.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine::ui {

enum class LineAlign { Left, Center, Right };

// The font file every label uses (default: the system's DejaVuSans.ttf).
void SetFontPath(std::string path);
const std::string& FontPath();

// The text in a texture of exactly its pixel size; lines break at '\n' and, when wrapWidth > 0, where a
// line would grow wider than wrapWidth pixels. Null for an empty text or when the font cannot be
// opened (logged once).
std::shared_ptr<Texture> RenderText(std::string_view text, int pixelSize, int wrapWidth, LineAlign align);

}  // namespace engine::ui
