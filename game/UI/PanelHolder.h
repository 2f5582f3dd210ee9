#pragma once
// A component that holds a level's panels (the in-level menu, the tutorials view): the panels listed in
// the scene, found by exact type, and whether any of them blocks input or pauses the game.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/UI/PanelRegistry.h"

namespace game::UI {

class PanelHolder : public engine::Component {
public:
    std::vector<engine::Handle<UiPanel>> _panels;

    static constexpr auto Fields() { return std::tuple{engine::Field("_panels", &PanelHolder::_panels)}; }

    // Builds the registry; the interface root calls it from its own injection. Runs once.
    using engine::Component::Construct;
    void Construct() { _registry.Build(_panels); }

    // The panel whose exact type is T. Throws KeyNotFoundException when the scene lists none.
    template <class T>
    T& GetPanel() {
        Construct();
        return _registry.Get<T>();
    }

    bool IsGameInputBlocked() const { return PanelRegistry::AnyBlocksInput(_panels); }
    bool IsGamePaused() const { return PanelRegistry::AnyPauses(_panels); }

private:
    PanelRegistry _registry;
};

}  // namespace game::UI
