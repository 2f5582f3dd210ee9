#pragma once
// A button: click listeners run in the order they were added when the pointer is pressed and released
// over the button, or when code calls Click(); both take the same path and need the button to be
// active, enabled and interactable. A listener can be removed by its id at any time, also while a click
// runs: from then on it does not run, not even later in that same click; a listener added during a
// click first runs on the next one. A listener that throws is logged and the others still run.
// While pressed the button shows its pressed look on the Image of its object: a colour tint, or the
// pressed sprite in place of the image's own.
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/render/Sprite.h"
#include "engine/scene/AssetRef.h"

namespace engine::ui {

enum class ButtonTransition { None, ColorTint, SpriteSwap };

class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    AssetRef<Sprite> pressedSprite;

    static constexpr auto Fields() {
        return std::tuple{
            Field("interactable", &Button::interactable),   Field("transition", &Button::transition),
            Field("normalColor", &Button::normalColor),     Field("pressedColor", &Button::pressedColor),
            Field("disabledColor", &Button::disabledColor), Field("pressedSprite", &Button::pressedSprite)};
    }

    SubscriptionId AddClickListener(std::function<void()> listener);
    void RemoveClickListener(SubscriptionId id);
    void RemoveAllClickListeners();
    size_t ClickListenerCount() const { return _listeners.size(); }

    void Click();

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    bool IsPointerInteractable() const override { return interactable; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listener {
        uint64_t id = 0;
        std::function<void()> run;
        bool removed = false;
    };
    void RefreshLook();

    std::vector<std::shared_ptr<Listener>> _listeners;
    uint64_t _nextId = 0;
    bool _pressed = false;
};

}  // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::ButtonTransition, None, ColorTint, SpriteSwap)
