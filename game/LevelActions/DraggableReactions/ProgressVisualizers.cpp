/*
 * Turns a step's progress into what the player sees. The shared creation code looks for a progress
 * provider on its own object, subscribes to its changes and draws the current value; each later
 * change reaches the derived class through its Render. The staged variants sort their entries
 * before that first draw, because the threshold lookup relies on ascending order.
 */
#include "game/LevelActions/DraggableReactions/ProgressVisualizers.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace game::LevelActions::DraggableReactions {

namespace {

// The highest entry whose threshold the progress has reached, for lists sorted by threshold.
template <class T>
const T* HighestReached(const std::vector<T>& sorted, float progress) {
    // Walks down from the highest threshold, so the first match is the answer: with thresholds 0,
    // 0.5 and 1, a progress of 0.7 fails at 1 and returns the 0.5 entry.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        if (progress >= it->Progress) return &*it;
    return nullptr;
}

template <class T>
void SortByProgress(std::vector<T>& data) {
    // Stable, so entries with equal thresholds keep their list order and the lookup, coming from
    // the end, picks the last of them.
    std::stable_sort(data.begin(), data.end(),
                     [](const T& a, const T& b) { return a.Progress < b.Progress; });
}

}  // namespace

void ProgressFollower::OnCreate() {
    for (const auto& component : Owner().Components()) {
        if (component->DestroyPending()) continue;
        _progressProvider = engine::HandleAs<NewScripts::IProgressProvider>(component.get());
        if (_progressProvider) break;
    }
    auto* provider = Provider();
    if (!provider) return;
    // The handler asks for the provider again at each change instead of holding on to the pointer
    // found at creation.
    Keep(provider->Progress().ScopedValueChanged([this] {
        if (auto* p = Provider()) Render(p->Progress().Value());
    }));
    Render(provider->Progress().Value());
}

void AlphaProgressVisualizer::Render(float progress) {
    for (const auto& target : _targets) {
        auto* renderer = target.Get();
        if (!renderer) continue;
        engine::Color color = renderer->GetColor();
        color.a = progress;
        renderer->SetColor(color);
    }
}

void ObjectProgressVisualizer::OnCreate() {
    // Must come before the base call, which already renders and so already searches the list.
    SortByProgress(_data);
    ProgressFollower::OnCreate();
}

void ObjectProgressVisualizer::Render(float progress) {
    const ObjectWithProgress* shown = HighestReached(_data, progress);
    for (const auto& entry : _data) {
        auto* object = entry.Object.Get();
        if (!object) continue;
        // Compared by address, so entries with equal thresholds stay distinct; when no threshold
        // is reached, shown is null and every object goes off.
        bool show = &entry == shown;
        if (object->ActiveSelf() != show) object->SetActive(show);
    }
}

void SpriteProgressVisualizer::OnCreate() {
    SortByProgress(_data);
    ProgressFollower::OnCreate();
}

void SpriteProgressVisualizer::Render(float progress) {
    const SpriteWithProgress* stage = HighestReached(_data, progress);
    auto* renderer = _renderer.Get();
    if (stage && renderer) renderer->SetSprite(stage->Sprite.Shared());
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::AlphaProgressVisualizer,
                          "AlphaProgressVisualizer")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::ObjectProgressVisualizer,
                          "ObjectProgressVisualizer")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::SpriteProgressVisualizer,
                          "SpriteProgressVisualizer")
