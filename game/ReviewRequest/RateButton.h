#pragma once
// One star of the rate-us popup. An unfilled star is authored faint; filling it makes it opaque.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::ReviewRequest {

class RateButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Image> _image;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_button", &RateButton::_button).Required(),
                          engine::Field("_image", &RateButton::_image).Required()};
    }

    engine::Event<> Clicked;

    // Alpha 1, the colour kept.
    void Fill();
    void Disable();

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId _click{};
};

}  // namespace game::ReviewRequest
