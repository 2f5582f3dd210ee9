#pragma once
// The community link button: a link button whose opening hides the heads-up copy for good
// (HideDiscordHudButton) and is reported as "DiscordHUD" or, for a menu copy, "DiscordMenu".
#include <tuple>

#include "game/Community/BaseCommunityButton.h"
#include "game/Extras/UrlButton.h"

namespace game::Community {

class DiscordButton : public BaseCommunityButton {
public:
    engine::Handle<Extras::UrlButton> _urlButton;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseCommunityButton::Fields(),
                              std::tuple{engine::Field("_urlButton", &DiscordButton::_urlButton).Required()});
    }

    void Construct(engine::Container& container) override;

protected:
    void AfterAwake() override;
    void AfterDestroy() override;

private:
    void SendDiscordEvent();

    engine::SubscriptionId _hideOnClick{}, _eventOnClick{};
};

}  // namespace game::Community
