#pragma once
// Panels of one holder (the in-level menu, the tutorials view) keyed by their exact type, and whether
// any of them blocks input or pauses the game.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "game/UI/UiPanel.h"

namespace game::UI {

class PanelRegistry {
public:
    // Builds the map once; two panels of one exact type are an authoring error.
    void Build(const std::vector<engine::Handle<UiPanel>>& panels);
    bool IsBuilt() const { return _built; }

    // The panel whose exact type is T (a derived panel is found only under its own type).
    template <class T>
    T& Get() const {
        auto it = _panels.find(typeid(T));
        if (it == _panels.end() || !it->second)
            throw engine::KeyNotFoundException("The given key '" + engine::TypeName<T>() +
                                               "' was not present in the dictionary.");
        return static_cast<T&>(*it->second);
    }

    static bool AnyBlocksInput(const std::vector<engine::Handle<UiPanel>>& panels);
    static bool AnyPauses(const std::vector<engine::Handle<UiPanel>>& panels);

private:
    bool _built = false;
    std::unordered_map<std::type_index, engine::Handle<UiPanel>> _panels;
};

}  // namespace game::UI
