#pragma once
// What the open-recipe tutorial shows over the level: its own marks and the dark overlay under them.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/UI/BlockingPanel.h"
#include "game/UI/DarkOverlayPanel.h"

namespace game::Tutorials::View {

class OpenRecipeTutorialPanel : public UI::BlockingPanel {
public:
    engine::Handle<UI::DarkOverlayPanel> _darkOverlay;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_darkOverlay", &OpenRecipeTutorialPanel::_darkOverlay).Required()};
    }

protected:
    void OnShow() override { _darkOverlay->Show(); }
    void OnHide() override {
        if (auto* overlay = _darkOverlay.Get()) overlay->Hide();
    }
};

}  // namespace game::Tutorials::View
