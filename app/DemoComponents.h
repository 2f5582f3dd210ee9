#pragma once
// The few behaviours of the demo kitchen (content/scenes/Demo.scene.json): things that bob, a salad that
// is revealed over and over, a sprite the pointer can drag, and a button that counts its clicks.
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace demo {

// Moves its object up and down around where it started.
class Bob : public engine::Component {
public:
    float amplitude = 0.25f;  // world units
    float period = 1.0f;      // seconds

    static constexpr auto Fields() {
        return std::tuple{engine::Field("amplitude", &Bob::amplitude), engine::Field("period", &Bob::period)};
    }

    void OnCreate() override;
    void OnUpdate() override;

private:
    glm::vec3 _base{0.0f};
};

// Runs the reveal of its renderer's material from nothing to all and back, over and over.
class RevealLoop : public engine::Component {
public:
    float period = 4.0f;

    static constexpr auto Fields() { return std::tuple{engine::Field("period", &RevealLoop::period)}; }

    void OnUpdate() override;
};

// Follows the pointer while it holds the object's collider, keeping where it was grabbed.
class Draggable : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerDrag(const engine::PointerEventData& data) override;

private:
    glm::vec3 _grab{0.0f};
};

// Counts the clicks of a button on a label.
class ClickCounter : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> label;
    std::string format = "Clicks: {0}";

    static constexpr auto Fields() {
        return std::tuple{engine::Field("button", &ClickCounter::button),
                          engine::Field("label", &ClickCounter::label),
                          engine::Field("format", &ClickCounter::format)};
    }

    int Clicks() const { return _clicks; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    int _clicks = 0;
    engine::SubscriptionId _listener{};
};

}  // namespace demo
