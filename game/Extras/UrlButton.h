#pragma once
// A button that opens a link: its own `_url`, or the one of a link configuration when `_link` names one.
// Only a web link (http or https) opens; Clicked is raised only when the link really opened, so whoever
// follows it (a community button that hides after its first use) never acts on a link that went nowhere.
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Button.h"
#include "game/Extras/LinkConfig.h"

namespace engine {
class IUrlOpener;
}

namespace game::Extras {

class UrlButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;
    std::string _url;
    engine::AssetRef<LinkConfig> _link;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_button", &UrlButton::_button).Required(),
                          engine::Field("_url", &UrlButton::_url), engine::Field("_link", &UrlButton::_link)};
    }

    engine::Event<> Clicked;

    const std::string& Url() const { return _link ? _link->Url : _url; }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OpenUrl();

    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    engine::SubscriptionId _click{};
};

}  // namespace game::Extras
