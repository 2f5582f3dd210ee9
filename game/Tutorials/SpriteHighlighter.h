#pragma once
// Lifts sprites above the dark overlay (the "Highlight" layer) and puts them back on "Default".
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game::Tutorials {

class SpriteHighlighter {
public:
    static void Enable(engine::SpriteRenderer* renderer);
    static void Enable(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers);
    static void Disable(engine::SpriteRenderer* renderer);
    static void Disable(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers);
};

}  // namespace game::Tutorials
