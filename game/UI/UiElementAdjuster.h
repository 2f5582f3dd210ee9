#pragma once
// Gives one interface rectangle another anchored position, size and scale on screens more than 0.01
// below 16:9, where the wide layout would crowd the narrower canvas. It adjusts when it is created and
// again after each change of the screen's size; back on a wide screen the rectangle gets its authored
// values again.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/ScreenAspect.h"

namespace engine {
class Camera;
}

namespace game::UI {

class UiElementAdjuster : public engine::Component {
public:
    static constexpr float TargetAspectRatio = game::TargetAspectRatio;

    engine::Handle<engine::ui::RectTransform> _rectTransform;
    glm::vec2 _smallRatioAnchoredPosition{0.0f};
    glm::vec2 _smallRatioSizeDelta{0.0f};
    glm::vec3 _smallRatioSizeScale{1.0f};

    static constexpr auto Fields() {
        using U = UiElementAdjuster;
        return std::tuple{engine::Field("_rectTransform", &U::_rectTransform),
                          engine::Field("_smallRatioAnchoredPosition", &U::_smallRatioAnchoredPosition),
                          engine::Field("_smallRatioSizeDelta", &U::_smallRatioSizeDelta),
                          engine::Field("_smallRatioSizeScale", &U::_smallRatioSizeScale)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

    // Adjusts to the screen as the main camera sees it; may be called again.
    void Execute();
    void AdjustPosition(float width, float height);

private:
    struct Layout {
        glm::vec2 anchoredPosition;
        glm::vec2 sizeDelta;
        glm::vec3 scale;
    };
    static void Apply(engine::ui::RectTransform& rect, const Layout& layout);

    std::shared_ptr<engine::Camera> _camera;
    std::optional<Layout> _authored;  // kept at the first adjustment
    engine::ScopedSubscription _resized;
};

}  // namespace game::UI
