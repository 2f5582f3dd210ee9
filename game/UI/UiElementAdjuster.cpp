/*
 * Swaps a rectangle between its authored layout and a narrow-screen one. OnCreate adjusts once and
 * then listens for resizes; both routes go through Execute, which reads the camera's screen size
 * and passes it to AdjustPosition.
 */
#include "game/UI/UiElementAdjuster.h"

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::UI {

void UiElementAdjuster::Construct(engine::Container& container) {
    // The camera is optional: without a binding _camera stays null, and neither adjusting nor
    // subscribing takes place.
    if (container.HasBinding<engine::Camera>()) _camera = container.ResolveShared<engine::Camera>();
}

void UiElementAdjuster::OnCreate() {
    Execute();
    if (!_camera) return;
    _resized = engine::ScopedSubscription(_camera->ScreenResized, [this] {
        GetWorld().SafeCall(*this, "ScreenResized", [this] { Execute(); });
    });
}

void UiElementAdjuster::OnDestroy() {
    // Ends the subscription here because its callback captures this component.
    _resized.Reset();
}

void UiElementAdjuster::Execute() {
    // Without a camera the screen is the default 16:9 one, which needs no adjusting.
    if (!_camera) return;
    const glm::vec2 screen = _camera->ScreenSize();
    AdjustPosition(screen.x, screen.y);
}

void UiElementAdjuster::AdjustPosition(float width, float height) {
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const bool small = IsSmallRatio(width, height);
    // The authored layout must be saved before the first Apply overwrites it. Starting at 1024x768
    // (ratio 1.33) saves it and goes on to apply the small layout; a later resize to 1920x1080
    // (1.78) finds it saved and puts it back.
    if (!_authored) {
        _authored = Layout{rect->AnchoredPosition(), rect->SizeDelta(), rect->Owner().LocalScale()};
        if (!small) return;  // the first run on a wide screen changes nothing
    }
    Apply(*rect, small ? Layout{_smallRatioAnchoredPosition, _smallRatioSizeDelta, _smallRatioSizeScale}
                       : *_authored);
}

// Scale belongs to the owning object, while position and size belong to the rectangle.
void UiElementAdjuster::Apply(engine::ui::RectTransform& rect, const Layout& layout) {
    rect.SetAnchoredPosition(layout.anchoredPosition);
    rect.SetSizeDelta(layout.sizeDelta);
    rect.Owner().SetLocalScale(layout.scale);
}

}  // namespace game::UI

ENGINE_REGISTER_COMPONENT(game::UI::UiElementAdjuster, "UiElementAdjuster")
