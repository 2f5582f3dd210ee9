/*
 * Fills the type-to-panel map once and answers the flag queries, which read the holder's list
 * directly and so work before Build.
 */
#include "game/UI/PanelRegistry.h"

namespace game::UI {

void PanelRegistry::Build(const std::vector<engine::Handle<UiPanel>>& panels) {
    if (_built) return;
    _built = true;
    for (const auto& panel : panels) {
        // Empty or dead handles in the list are passed over.
        if (!panel) continue;
        const UiPanel& found = *panel.Get();
        // typeid on a reference to a polymorphic object gives its run-time type, so a
        // DarkOverlayPanel is keyed as itself and not as UiPanel.
        std::type_index key = typeid(found);
        if (_panels.count(key))
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            engine::Demangle(key.name()));
        _panels.emplace(key, panel);
    }
}

bool PanelRegistry::AnyBlocksInput(const std::vector<engine::Handle<UiPanel>>& panels) {
    for (const auto& panel : panels)
        if (panel && panel->IsGameInputBlocked()) return true;
    return false;
}

bool PanelRegistry::AnyPauses(const std::vector<engine::Handle<UiPanel>>& panels) {
    for (const auto& panel : panels)
        if (panel && panel->IsGamePaused()) return true;
    return false;
}

}  // namespace game::UI
