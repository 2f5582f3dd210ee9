#pragma once
// The root of a screen-space interface. Its elements are laid out in canvas units from a reference
// resolution (1920x1080) and scaled to the screen by matching the height: one canvas unit is
// screenHeight / 1080 pixels, and the canvas is as wide as the screen's aspect makes it (1920 at 16:9).
// Everything under it draws in its sorting layer, "UI" unless set: above Default sprites and below
// Highlight ones. A canvas in "Highlight" covers the highlighted sprites too (the ad overlay does).
// Between canvases the layer counts first, then sortingOrder, for drawing and for the pointer alike.
//
// Canvas space: origin at the screen centre, x right, y up. Screen space: pixels, origin top-left.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/render/DrawList.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas : public Component {
public:
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    SortingLayer sortingLayer = SortingLayer::UI;
    int sortingOrder = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("referenceResolution", &Canvas::referenceResolution),
                          Field("sortingLayer", &Canvas::sortingLayer),
                          Field("sortingOrder", &Canvas::sortingOrder)};
    }

    void Construct(Container& container) override;

    // The screen in pixels, from the main camera (1280x720 when none is bound).
    glm::vec2 ScreenSize() const;
    // Pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's own rectangle in canvas units (the whole screen).
    glm::vec2 Size() const;

    glm::mat3 CanvasToScreen() const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPoint) const;

private:
    // The scale and size worked out for a screen size and reference height: every element asks for
    // them several times a frame, and they change only with the screen or the reference.
    struct Scaling {
        glm::vec2 screen{-1.0f};
        float referenceHeight = -1.0f;
        float scale = 1.0f;
        glm::vec2 size{0.0f};
    };
    const Scaling& CurrentScaling() const;

    std::shared_ptr<Camera> _camera;
    mutable Scaling _scaling;
};

}  // namespace engine::ui
