#pragma once
// One full-screen recipe page; a tap anywhere on it asks to close it.
#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::Recipes {

class RecipePage : public engine::Component {
public:
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Image> _openedPage;
    engine::Handle<engine::ui::RectTransform> _cross;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_button", &RecipePage::_button),
                          engine::Field("_openedPage", &RecipePage::_openedPage),
                          engine::Field("_cross", &RecipePage::_cross)};
    }

    engine::Event<> Clicked;

    // Shows the picture; the close cross goes to the corner that suits a landscape or a portrait page.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::SubscriptionId _click{};
};

}  // namespace game::Recipes
