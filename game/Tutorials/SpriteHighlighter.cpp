#include "game/Tutorials/SpriteHighlighter.h"

namespace game::Tutorials {

namespace {

// A renderer gone with its object (a finished stage) has nothing left to lift.
void SetLayer(engine::SpriteRenderer* renderer, engine::SortingLayer layer) {
    if (renderer) renderer->SetSortingLayer(layer);
}

}  // namespace

void SpriteHighlighter::Enable(engine::SpriteRenderer* renderer) {
    SetLayer(renderer, engine::SortingLayer::Highlight);
}

void SpriteHighlighter::Enable(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers)
        Enable(renderer.Get());
}

void SpriteHighlighter::Disable(engine::SpriteRenderer* renderer) {
    SetLayer(renderer, engine::SortingLayer::Default);
}

void SpriteHighlighter::Disable(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers) {
    for (const auto& renderer : renderers)
        Disable(renderer.Get());
}

}  // namespace game::Tutorials
