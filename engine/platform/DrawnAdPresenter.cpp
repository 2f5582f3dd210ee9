/*
 * Shows a rewarded ad overlay and a banner built from ordinary interface objects in the world's
 * persistent scene. Each tree is built on first use, kept through a handle, and from then on shown
 * or hidden by switching its root active or inactive. Showing the overlay hands the caller's
 * callback to a countdown component on its root, which hides the overlay and runs the callback
 * when time is up. That stored callback is also what marks the overlay as busy.
 */
#include "engine/platform/DrawnAdPresenter.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/input/PointerHandler.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::sdk {

namespace {

using ui::Canvas;
using ui::RectTransform;
using ui::Text;

// Catches every press on the overlay so that the game below hears none.
class AdShade : public Component, public IPointerHandler {};

// Counts the overlay down in whole seconds of unscaled time, then hides it and reports.
class AdCountdown : public Component {
public:
    void Start(float seconds, std::function<void()> onDone, Text* label) {
        _remaining = seconds;
        _onDone = std::move(onDone);
        _label = HandleOf(label);
        // Remembers the current frame so that an update later in this same frame takes nothing
        // off: its delta time belongs to the time before the overlay appeared.
        _shownFrame = GetTime().FrameCount();
        Show();
    }
    bool Running() const { return static_cast<bool>(_onDone); }

    void OnUpdate() override {
        if (!_onDone || GetTime().FrameCount() == _shownFrame) return;
        _remaining -= GetTime().UnscaledDeltaTime();
        // The small tolerance ends the count when float subtraction leaves a sliver above zero,
        // instead of spending one more frame on it.
        if (_remaining > 1e-4f) {
            Show();
            return;
        }
        // The callback is moved out, the member cleared and the overlay hidden before the call, so
        // IsOverlayShown is already false inside it and the callback may start another ad. The
        // explicit null is needed because a moved-from std::function has no guaranteed state.
        auto done = std::move(_onDone);
        _onDone = nullptr;
        Owner().SetActive(false);
        done();
    }

private:
    void Show() {
        // Rounds up, so 4.2 seconds left reads "5" and the last second reads "1". Taking off the
        // tolerance first keeps 3.00005 at "3" rather than "4".
        if (Text* label = _label.Get())
            label->SetText(std::to_string(static_cast<int>(std::ceil(_remaining - 1e-4f))));
    }

    float _remaining = 0;
    std::function<void()> _onDone;
    Handle<Text> _label;
    long _shownFrame = -1;
};

// The root starts inactive, so building a tree does not show it; the Show methods switch it on.
Object& Root(World& world, const char* name, int order) {
    Object& root = world.PersistentScene().CreateObject(name);
    root.SetActive(false);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortingLayer = SortingLayer::Highlight;
    canvas.sortingOrder = order;
    return root;
}

RectTransform& Rect(Object& o, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position,
                    glm::vec2 size) {
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Text& Label(Object& parent, const char* name, std::string text, int fontSize, Color color, glm::vec2 position,
            glm::vec2 size) {
    Object& o = parent.GetScene().CreateObject(name, &parent);
    Rect(o, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto& label = o.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

}  // namespace

DrawnAdPresenter::DrawnAdPresenter(World& world) : _world(world) {}

// The objects live in the persistent scene rather than in the presenter, so they are destroyed
// here; a handle that no longer resolves is skipped.
DrawnAdPresenter::~DrawnAdPresenter() {
    if (Object* o = _overlay.Get()) o->Destroy();
    if (Object* o = _banner.Get()) o->Destroy();
}

// Returns the existing overlay, or builds a new one if there is none or the old one has been
// destroyed. The handle is set last, once the countdown has been added, so code that resolves it
// can count on that component.
Object& DrawnAdPresenter::EnsureOverlay() {
    if (Object* o = _overlay.Get()) return *o;
    World::Batch batch(_world);
    Object& root = Root(_world, "Ad Overlay", SortingOrder);
    Object& shade = _world.PersistentScene().CreateObject("Shade", &root);
    Rect(shade, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    shade.AddComponent<ui::Image>().color = Color{0.06f, 0.05f, 0.08f, 0.9f};
    shade.AddComponent<AdShade>();
    Label(shade, "Countdown", "", 260, Color::White(), {0, 60}, {600, 320});
    Label(shade, "Reward", RewardText, 84, Color{1.0f, 0.84f, 0.3f, 1.0f}, {0, -200}, {1200, 140});
    root.AddComponent<AdCountdown>();
    _overlay = HandleOf(&root);
    return root;
}

Object& DrawnAdPresenter::EnsureBanner() {
    if (Object* o = _banner.Get()) return *o;
    World::Batch batch(_world);
    // One below the overlay's order, so the two have a fixed order within the sorting layer they
    // share.
    Object& root = Root(_world, "Ad Banner", SortingOrder - 1);
    Object& bar = _world.PersistentScene().CreateObject("Bar", &root);
    Rect(bar, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 110});
    auto& image = bar.AddComponent<ui::Image>();
    image.color = Color{0.13f, 0.13f, 0.16f, 1.0f};
    // Unlike the overlay's shade, the bar's image is not a target for the pointer.
    image.raycastTarget = false;
    Label(bar, "Label", BannerText, 48, Color{0.92f, 0.92f, 0.92f, 1.0f}, {0, 0}, {1200, 110});
    _banner = HandleOf(&root);
    return root;
}

void DrawnAdPresenter::ShowRewardedOverlay(float seconds, std::function<void()> onDone) {
    // Checked before anything changes, because starting again would overwrite the running ad's
    // callback and it would never be called.
    if (IsOverlayShown()) throw InvalidOperationException("A rewarded ad is already showing");
    Object& root = EnsureOverlay();
    root.SetActive(true);
    // The path must match the object names given in EnsureOverlay; the result is used without a
    // null check, so rename both together.
    Text* countdown = root.Find("Shade/Countdown")->GetComponent<Text>();
    root.GetComponent<AdCountdown>()->Start(seconds, std::move(onDone), countdown);
}

void DrawnAdPresenter::ShowBanner() {
    EnsureBanner().SetActive(true);
}

void DrawnAdPresenter::HideBanner() {
    // Hiding a banner that was never shown does nothing, and builds nothing.
    if (Object* o = _banner.Get()) o->SetActive(false);
}

bool DrawnAdPresenter::IsOverlayShown() const {
    const Object* o = _overlay.Get();
    // Needs both an active root and a pending callback, so an overlay that was built but has
    // finished its countdown counts as not shown.
    return o && o->ActiveSelf() && o->GetComponent<AdCountdown>()->Running();
}

bool DrawnAdPresenter::IsBannerShown() const {
    const Object* o = _banner.Get();
    return o && o->ActiveSelf();
}

}  // namespace engine::sdk
