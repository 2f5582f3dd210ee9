/*
 * Turns pointer presses and releases into clicks and keeps the Image's look in step with the
 * button's state. A press only sets a flag; the release decides whether Click runs the listeners.
 * State changes made through the methods end in RefreshLook, which works the look out afresh.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace engine::ui {

SubscriptionId Button::AddClickListener(std::function<void()> listener) {
    auto slot = std::make_shared<Listener>();
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    slot->id = ++_nextId;
    slot->run = std::move(listener);
    _listeners.push_back(std::move(slot));
    return SubscriptionId{_nextId};
}

// The flag is set before erasing because a running Click may still hold the listener in its
// snapshot. An unknown id does nothing.
void Button::RemoveClickListener(SubscriptionId id) {
    auto it = std::find_if(_listeners.begin(), _listeners.end(), [&](auto& l) { return l->id == id.value; });
    if (it == _listeners.end()) return;
    (*it)->removed = true;
    _listeners.erase(it);
}

void Button::RemoveAllClickListeners() {
    for (auto& l : _listeners)
        l->removed = true;
    _listeners.clear();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !interactable) return;
    // Copying the shared pointers lets listeners add or remove entries without upsetting this
    // loop.
    auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (listener->removed) continue;
        try {
            listener->run();
        } catch (const std::exception& e) {
            Log::Error("Exception in a click listener of '" + Owner().Path() + "': " + e.what());
        }
    }
}

void Button::SetInteractable(bool value) {
    interactable = value;
    RefreshLook();
}

void Button::OnPointerDown(const PointerEventData&) {
    _pressed = true;
    RefreshLook();
}

void Button::OnPointerUp(const PointerEventData& data) {
    // Read before the reset: a release with no press before it must not click.
    bool wasPressed = _pressed;
    _pressed = false;
    RefreshLook();
    if (wasPressed && data.overTarget && !data.cancelled) Click();
}

void Button::OnEnable() {
    RefreshLook();
}

void Button::OnDisable() {
    // Forgetting the press keeps a later release from clicking.
    _pressed = false;
    RefreshLook();
}

void Button::RefreshLook() {
    Image* image = Owner().GetComponent<Image>();
    if (!image) return;
    bool pressedLook = _pressed && interactable;
    switch (transition) {
        case ButtonTransition::None:
            break;
        case ButtonTransition::ColorTint:
            // Disabled wins over pressed.
            image->SetTint(!interactable ? disabledColor : pressedLook ? pressedColor : normalColor);
            break;
        case ButtonTransition::SpriteSwap:
            // Null takes the override away again.
            image->SetOverrideSprite(pressedLook ? pressedSprite.Shared() : nullptr);
            break;
    }
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::Button, "Button")
