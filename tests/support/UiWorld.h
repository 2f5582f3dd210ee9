#pragma once
// A PointerWorld with a canvas at the root (1920x1080 reference on the 1280x720 screen: 2/3 px a unit)
// and helpers to make elements under it.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/PointerWorld.h"

namespace testing_support {

struct UiWorld : PointerWorld {
    engine::Object& canvasObject = Create("Canvas");
    engine::ui::Canvas& canvas = canvasObject.AddComponent<engine::ui::Canvas>();

    // A fixed-size element anchored at its parent's centre.
    engine::ui::RectTransform& Element(const std::string& name, glm::vec2 position, glm::vec2 size,
                                       engine::Object* parent = nullptr) {
        engine::Object& o = Create(name, parent ? parent : &canvasObject);
        auto& rect = o.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    // Screen pixels of a canvas point.
    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvas.CanvasToScreen(canvasPoint); }
};

}  // namespace testing_support
