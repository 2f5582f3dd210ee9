/*
 * Resolves anchors, pivot, size, rotation and scale into a rectangle and a matrix to canvas space,
 * and converts points between the element and the screen. Queries go through Placement, which
 * climbs the parent chain by way of ParentFrame and reuses the remembered result while its inputs
 * are equal. A new revision is taken when the result is worked out again, and this is how children
 * notice that their parent moved.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

glm::mat3 Translate(glm::vec2 t) {
    return glm::mat3(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(t, 1));
}

glm::mat3 RotateScale(float degrees, glm::vec2 scale) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    // Each vec3 is a column, so scale applies before the turn: with 90 degrees and scale (2, 1),
    // the point (1, 0) lands on (0, 2).
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(0, 0, 1));
}

glm::vec2 Apply(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

// Starts at 1, leaving 0 to mean "not worked out yet". All elements share the counter, so a switch
// to another parent also shows up as a different parentRevision.
uint64_t NextRevision() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Canvas* RectTransform::GetCanvas() const {
    return _canvas.Get([this] { return Owner().GetComponentInParent<Canvas>(true); });
}

const RectTransform::Parent& RectTransform::FindParent() const {
    const uint64_t now = HierarchyVersion();
    if (_parent.hierarchy == now) return _parent;
    _parent = {};
    _parent.hierarchy = now;
    for (const Object* o = Owner().Parent(); o; o = o->Parent()) {
        // The canvas is tested before the rectangle, so an object carrying both ends the search as
        // the canvas.
        if (Canvas* canvas = o->GetComponent<Canvas>()) {
            _parent.canvas = HandleOf(*canvas);
            break;
        }
        if (RectTransform* rect = o->GetComponent<RectTransform>()) {
            _parent.rect = HandleOf(*rect);
            break;
        }
    }
    return _parent;
}

RectTransform::Frame RectTransform::ParentFrame(uint64_t* revision, glm::vec2* canvasSize) const {
    const Parent& parent = FindParent();
    if (const RectTransform* rect = parent.rect.Get()) {
        // Placement must run before the next lines: it brings the parent's _revision and
        // _rootCanvas up to date.
        const Frame& frame = rect->Placement();
        if (revision) *revision = rect->_revision;
        SetRootCanvas(rect->_rootCanvas);
        return frame;
    }
    if (const Canvas* canvas = parent.canvas.Get()) {
        glm::vec2 size = canvas->Size();
        if (canvasSize) *canvasSize = size;
        SetRootCanvas(parent.canvas);
        // Canvas space has its origin in the middle: a size of 800x600 gives a rectangle from
        // (-400, -300) to (400, 300).
        return {glm::mat3(1.0f), {-size * 0.5f, size * 0.5f}};
    }
    SetRootCanvas({});
    return {};  // not under a canvas: an empty parent at the canvas origin
}

glm::vec2 RectTransform::CanvasSizeAtRoot() const {
    const Canvas* canvas = _rootCanvas.Get();
    return canvas ? canvas->Size() : glm::vec2(0.0f);
}

void RectTransform::SetRootCanvas(const Handle<Canvas>& root) const {
    if (_rootCanvas.Raw() != root.Raw() || _rootCanvas.LifeBlock() != root.LifeBlock()) _rootCanvas = root;
}

const RectTransform::Frame& RectTransform::Placement() const {
    const uint64_t now = LayoutVersion();
    // The canvas size is compared besides the layout version, so a resize is caught even if that
    // version stood still.
    if (_revision != 0 && _checkedAt == now && _checkedCanvasSize == CanvasSizeAtRoot()) return _placement;
    const glm::vec3 scale = Owner().LocalScale();
    Inputs in{_anchorMin,
              _anchorMax,
              _pivot,
              _anchoredPosition,
              _sizeDelta,
              glm::vec2(scale.x, scale.y),
              Owner().LocalEulerAngles().z};
    const Frame parent = ParentFrame(&in.parentRevision, &in.canvasSize);
    // With equal inputs the revision stays, so a layout change elsewhere doesn't force the
    // elements below to be worked out again.
    if (_revision == 0 || !(in == _inputs)) {
        glm::vec2 size = SizeIn(parent);
        glm::vec2 min = -_pivot * size;
        _placement.rect = {min, min + size};
        _placement.toCanvas =
            parent.toCanvas * Translate(PivotInParent(parent)) * RotateScale(in.rotation, in.scale);
        _inputs = in;
        _revision = NextRevision();
    }
    _checkedAt = now;
    // Read again after ParentFrame, which may have just set a different root canvas.
    _checkedCanvasSize = CanvasSizeAtRoot();
    return _placement;
}

// With anchors 0 and 1 in a parent 800 wide, a sizeDelta of -20 gives a width of 780.
glm::vec2 RectTransform::SizeIn(const Frame& parent) const {
    return (_anchorMax - _anchorMin) * parent.rect.Size() + _sizeDelta;
}

// The pivot is a fraction of the span between the anchors: in a parent from -400 to 400, anchors
// 0.25 and 0.75 span -200 to 200, so pivot 0 and anchoredPosition 30 give -170.
glm::vec2 RectTransform::PivotInParent(const Frame& parent) const {
    glm::vec2 size = parent.rect.Size();
    glm::vec2 lo = parent.rect.min + _anchorMin * size;
    glm::vec2 hi = parent.rect.min + _anchorMax * size;
    return lo + (hi - lo) * _pivot + _anchoredPosition;
}

glm::vec2 RectTransform::Size() const {
    return Placement().rect.Size();
}

void RectTransform::SetSize(glm::vec2 size) {
    // The stretched part stays as it is, so the difference goes into sizeDelta: from 780 with a
    // delta of -20, asking for 700 gives -100.
    SetSizeDelta(_sizeDelta + size - Size());
}

Bounds2D RectTransform::LocalRect() const {
    return Placement().rect;
}

glm::mat3 RectTransform::LocalToCanvas() const {
    return Placement().toCanvas;
}

glm::mat3 RectTransform::LocalToScreen() const {
    const Canvas* canvas = GetCanvas();
    glm::mat3 toScreen = canvas ? canvas->CanvasToScreen() : glm::mat3(1.0f);
    return toScreen * LocalToCanvas();
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    return Apply(LocalToScreen(), local);
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    glm::mat3 m = LocalToScreen();
    // A scale of zero flattens the element and its matrix has no inverse; NaN then stands for "no
    // such point".
    if (std::abs(glm::determinant(m)) < 1e-12f) return glm::vec2(NAN);
    return Apply(glm::inverse(m), screen);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    glm::mat3 m = LocalToScreen();
    Bounds2D r = LocalRect();
    return {Apply(m, {r.min.x, r.max.y}), Apply(m, r.max), Apply(m, {r.max.x, r.min.y}), Apply(m, r.min)};
}

// The upright box around the four corners, so for a rotated element it is larger than the element
// itself.
Bounds2D RectTransform::ScreenBounds() const {
    auto corners = ScreenCorners();
    Bounds2D b{corners[0], corners[0]};
    for (glm::vec2 c : corners) {
        b.min = glm::min(b.min, c);
        b.max = glm::max(b.max, c);
    }
    return b;
}

glm::vec2 RectTransform::ScreenCenter() const {
    return LocalToScreen(LocalRect().Center());
}

glm::vec2 RectTransform::ScreenPosition() const {
    return LocalToScreen(glm::vec2(0.0f));
}

void RectTransform::SetScreenPosition(glm::vec2 screen) {
    Frame parent = ParentFrame();
    const Canvas* canvas = GetCanvas();
    if (!canvas) return;
    glm::mat3 parentToScreen = canvas->CanvasToScreen() * parent.toCanvas;
    if (std::abs(glm::determinant(parentToScreen)) < 1e-12f) return;
    glm::vec2 target = Apply(glm::inverse(parentToScreen), screen);
    // Works in the parent's frame, where anchoredPosition shifts the pivot one to one, so the
    // distance from the present pivot to the target is simply added. Without a canvas or an
    // invertible parent matrix the element stays where it is.
    SetAnchoredPosition(_anchoredPosition + target - PivotInParent(parent));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 p = ScreenToLocal(screen);
    return LocalRect().Contains(p);  // NaN (a zero scale) compares false
}

}  // namespace engine::ui

ENGINE_REGISTER_COMPONENT(engine::ui::RectTransform, "RectTransform")
