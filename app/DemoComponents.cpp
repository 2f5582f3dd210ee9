/*
 * Bobbing and revealing are computed afresh each update from the time since start, so no error
 * accumulates. Dragging and click counting instead keep state between callbacks: a grab offset and
 * a listener id.
 */
#include "app/DemoComponents.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace demo {

void Bob::OnCreate() {
    _base = Owner().LocalPosition();
}

void Bob::OnUpdate() {
    // Written as a negation so that a NaN period is rejected along with zero and negatives.
    if (!(period > 0.0f)) return;
    const float phase = static_cast<float>(GetTime().TimeSinceStart() / period) * 6.2831853f;
    // Starts from the position stored in OnCreate, so local moves made elsewhere are overwritten.
    Owner().SetLocalPosition(_base + glm::vec3(0.0f, std::sin(phase) * amplitude, 0.0f));
}

void RevealLoop::OnUpdate() {
    auto* renderer = Owner().GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->GetMaterial() || !(period > 0.0f)) return;
    // Triangle wave: with period 4, second 1 gives t = 0.25 and second 3 gives 0.75, both half
    // revealed.
    const double t = std::fmod(GetTime().TimeSinceStart() / period, 1.0);
    renderer->GetMaterial()->SetFloat(engine::Shaders::RevealAmount,
                                      static_cast<float>(t < 0.5 ? 2 * t : 2 - 2 * t));
}

void Draggable::OnPointerDown(const engine::PointerEventData& data) {
    _grab = Owner().Position() - data.worldPosition;
}

void Draggable::OnPointerDrag(const engine::PointerEventData& data) {
    const glm::vec3 to = data.worldPosition + _grab;
    // Keeps the object's own z, so dragging never changes its depth.
    Owner().SetPosition({to.x, to.y, Owner().Position().z});
}

void ClickCounter::OnEnable() {
    Show();
    if (auto* b = button.Get())
        _listener = b->AddClickListener([this] {
            ++_clicks;
            Show();
        });
}

void ClickCounter::OnDisable() {
    // Without this, enabling again would add a second listener and count each click twice.
    if (auto* b = button.Get()) b->RemoveClickListener(_listener);
}

void ClickCounter::Show() {
    if (auto* text = label.Get()) text->SetText(format, _clicks);
}

}  // namespace demo

ENGINE_REGISTER_COMPONENT(demo::Bob, "DemoBob")
ENGINE_REGISTER_COMPONENT(demo::RevealLoop, "DemoRevealLoop")
ENGINE_REGISTER_COMPONENT(demo::Draggable, "DemoDraggable")
ENGINE_REGISTER_COMPONENT(demo::ClickCounter, "DemoClickCounter")
