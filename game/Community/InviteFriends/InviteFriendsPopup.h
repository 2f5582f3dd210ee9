#pragma once
// The invite-friends popup: offers to share the game's store link. Shown, it blocks game input without
// pausing the level; its share or close button hides it, which ends the task Show handed back.
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/Community/ShareButton.h"
#include "game/UI/UiPanel.h"

namespace game::Community::InviteFriends {

class InviteFriendsPopup : public UI::UiPanel {
public:
    engine::Handle<engine::Object> _root;
    engine::Handle<engine::ui::Button> _closeButton;
    engine::Handle<ShareButton> _shareButton;

    static constexpr auto Fields() {
        using P = InviteFriendsPopup;
        return std::tuple{engine::Field("_root", &P::_root).Required(),
                          engine::Field("_closeButton", &P::_closeButton).Required(),
                          engine::Field("_shareButton", &P::_shareButton).Required()};
    }

    engine::Task<> Show(std::string url);
    bool IsClosed() const;

    void OnDestroy() override { Unsubscribe(); }

private:
    void OnShareClicked();
    void OnCloseButtonClicked();
    void ClosePopup();
    void Unsubscribe();

    engine::SubscriptionId _closeListener{}, _shareListener{};
    bool _subscribed = false;
};

}  // namespace game::Community::InviteFriends
