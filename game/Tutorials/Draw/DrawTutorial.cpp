/*
 * Finishes on the first PainterSelected from any listed item; empty handles are skipped, and the
 * base class holds the returned subscriptions until the tutorial ends.
 */
#include "game/Tutorials/Draw/DrawTutorial.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::Tutorials {

DrawTutorial::Watches DrawTutorial::WatchFinish(const std::function<void()>& finish) {
    Watches watches;
    for (const auto& step : _possibleSteps)
        if (auto* item = step.Get()) watches.emplace_back(item->PainterSelected, [finish] { finish(); });
    return watches;
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::DrawTutorial, "DrawTutorial")
