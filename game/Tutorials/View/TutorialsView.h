#pragma once
// The tutorials' panel holder in a level: a registry of its panels by exact type, with blocked and
// paused queries like the menu's.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/UI/PanelRegistry.h"

namespace game::Tutorials::View {

class TutorialsView : public engine::Component {
public:
    std::vector<engine::Handle<UI::UiPanel>> _panels;

    static constexpr auto Fields() { return std::tuple{engine::Field("_panels", &TutorialsView::_panels)}; }

    using engine::Component::Construct;
    void Construct() { _registry.Build(_panels); }
    template <class T>
    T& GetPanel() {
        Construct();
        return _registry.Get<T>();
    }
    bool IsGameInputBlocked() const { return UI::PanelRegistry::AnyBlocksInput(_panels); }
    bool IsGamePaused() const { return UI::PanelRegistry::AnyPauses(_panels); }

private:
    UI::PanelRegistry _registry;
};

}  // namespace game::Tutorials::View
