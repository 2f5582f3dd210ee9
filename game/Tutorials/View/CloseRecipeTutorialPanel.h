#pragma once
// What the close-recipe tutorial shows over the open recipe page: first nothing but the block, then a
// pointing hand at the page's close button.
#include <tuple>

#include "engine/core/Fields.h"
#include "game/UI/BlockingPanel.h"

namespace game::Tutorials::View {

class CloseRecipeTutorialPanel : public UI::BlockingPanel {
public:
    engine::Handle<engine::Object> _hand;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_hand", &CloseRecipeTutorialPanel::_hand).Required()};
    }

    void ShowHand();
    bool HandShown() const;

protected:
    void OnHide() override;
};

}  // namespace game::Tutorials::View
