#pragma once
// A button that opens the device's share sheet with a link its owner gives (SetUrl). Clicked follows the
// opening of the sheet, before the player chose anything; how it went arrives later, as the log line
// and the "ShareResult" event. A link that is not a web link (http or https) is not shared at all.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"

namespace engine {
class IShareSheet;
}

namespace game::Community {

class ShareButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_button", &ShareButton::_button).Required()};
    }

    engine::Event<> Clicked;

    void SetUrl(std::string url) { _url = std::move(url); }
    const std::string& Url() const { return _url; }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Share();

    std::shared_ptr<engine::IShareSheet> _shareSheet;
    std::string _url;
    engine::SubscriptionId _click{};
};

}  // namespace game::Community
