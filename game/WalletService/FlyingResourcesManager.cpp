/*
 * Flies pooled copies of a resource's item from one object to another. OnCreate finds the template
 * for the resource type and builds a prewarmed pool; Play turns both objects into 2D points and
 * starts one task per item. Each task moves its item to a random point near the start, pauses,
 * follows a blend of two curves to the target and releases the item. Play needs that setup to have
 * succeeded and reports the stored reason if it did not.
 */
#include "game/WalletService/FlyingResourcesManager.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game::WalletService {
namespace {

// Where an item is in flight space: an interface element by its screen position, anything else by
// its world x and y.
glm::vec2 PositionOf(const FlyingResourceView& item) {
    if (auto* rect = item.Owner().GetComponent<engine::ui::RectTransform>()) return rect->ScreenPosition();
    glm::vec3 p = item.Owner().Position();
    return {p.x, p.y};
}

// Makes the same choice as PositionOf, so a tween reads and writes in one space. An object without
// a RectTransform keeps its z.
void Place(FlyingResourceView& item, glm::vec2 point) {
    if (auto* rect = item.Owner().GetComponent<engine::ui::RectTransform>()) {
        rect->SetScreenPosition(point);
        return;
    }
    engine::Object& object = item.Owner();
    object.SetPosition({point.x, point.y, object.Position().z});
}

}  // namespace

void FlyingResourcesManager::Construct(engine::Container& container) {
    // The camera is optional at this point; FlightPoint throws only when a world position really
    // has to be projected.
    if (container.HasBinding<engine::Camera>()) _camera = container.ResolveShared<engine::Camera>();
}

void FlyingResourcesManager::OnCreate() {
    try {
        SetUp();
    } catch (const std::exception& e) {
        // Kept so that a later Play can name the cause, while the exception itself still goes on
        // to the caller.
        _setUpProblem = e.what();
        throw;
    }
}

void FlyingResourcesManager::SetUp() {
    _minMaxCurve = engine::MinMaxCurve(1.0f, _firstCurve, _secondCurve);
    const ResourceData* row = _resourcesConfig->Get(_resourceType);
    if (!row)
        throw engine::InvalidOperationException("No flying resource is configured for '" +
                                                engine::EnumToString(_resourceType) + "'.");
    _template = row->FlyingResourceView;
    // Items are created under this manager's object and afterwards only switched on and off, so a
    // released item is reused by a later flight.
    auto pool = std::make_unique<ItemPool>(engine::PoolCallbacks<engine::Handle<FlyingResourceView>>{
        .create = [this] { return engine::HandleOf(_template.Instantiate(Owner())); },
        .onGet = [](engine::Handle<FlyingResourceView>& item) { item->Owner().SetActive(true); },
        .onRelease = [](engine::Handle<FlyingResourceView>& item) { item->Owner().SetActive(false); },
        .collectionCheck = true,
        .defaultCapacity = 10,
        .maxSize = 10000,
    });
    // A negative amount counts as 0; cast directly to size_t, -1 would become an enormous count.
    pool->Prewarm(static_cast<size_t>(std::max(0, _poolWarmupAmount)));
    // Only a pool that could make its items is kept: Play refuses to fly without one.
    _pool = std::move(pool);
}

// An interface element gives its screen position whatever the flag says. Anything else gives its
// plain x and y, or with the flag set its projection through the camera.
glm::vec2 FlyingResourcesManager::FlightPoint(const engine::Object& object, bool isWorldTransform) const {
    if (auto* rect = object.GetComponent<engine::ui::RectTransform>()) return rect->ScreenPosition();
    const glm::vec3 p = object.Position();
    if (!isWorldTransform) return {p.x, p.y};
    if (!_camera)
        throw engine::InvalidOperationException("No camera to bring world positions to the screen.");
    return _camera->WorldToScreen(p);
}

void FlyingResourcesManager::Play(const engine::Object& from, const engine::Object& to, int amount,
                                  float duration, bool isWorldTransforms) {
    if (!_pool)
        throw engine::InvalidOperationException(
            "Cannot fly '" + engine::EnumToString(_resourceType) + "': the flying resources were not set up" +
            (_setUpProblem.empty() ? std::string(" (the manager was never created)") : ": " + _setUpProblem));
    // Both ends are read once, so items in flight do not follow objects that move later. An amount
    // of 0 or less starts no flight.
    const glm::vec2 start = FlightPoint(from, isWorldTransforms);
    const glm::vec2 target = FlightPoint(to, isWorldTransforms);
    for (int i = 0; i < amount; ++i)
        engine::StartTask(*this, Fly(_pool->Get(), start, target, duration), "Flying resource");
}

// Splits the randomly varied duration d into 0.1 for the burst, 0.1 for the pause and 0.8 for the
// approach: with d = 2 that is 0.2, 0.2 and 1.6.
engine::Task<> FlyingResourcesManager::Fly(engine::Handle<FlyingResourceView> item, glm::vec2 from,
                                           glm::vec2 to, float duration) {
    engine::Random& random = engine::Random::Global();
    FlyingResourceView& view = *item;
    Place(view, from);
    const glm::vec2 burst = from + random.InsideUnitCircle() * BurstRadius;
    // Never below 0: a flight shorter than the spread still lands instead of running backwards.
    const float d = std::max(0.0f, duration + random.Range(-DurationSpread, DurationSpread));

    // The item tilts to a random angle during the burst and is turned upright again over the
    // approach.
    engine::RotateLocalTo(view.Owner(), {0, 0, random.Range(-MaxSpinDegrees, MaxSpinDegrees)}, 0.1f * d);
    engine::TweenHandle toBurst = engine::TweenValue<glm::vec2>(
                                      view, [&view] { return PositionOf(view); },
                                      [&view](glm::vec2 p) { Place(view, p); }, burst, 0.1f * d)
                                      .SetEase(engine::Ease::OutQuad);
    co_await toBurst.AwaitEnd();
    co_await engine::DelayScaled(0.1f * d);
    // The item can be destroyed during a wait, and view is a plain reference, so the handle is
    // tested before view is used again.
    if (!item) co_return;
    engine::RotateLocalTo(view.Owner(), {0, 0, 0}, 0.8f * d);

    // Separate blends let x and y advance at different rates, so items launched together can take
    // different paths to the same target.
    const float blendX = random.Value();
    const float blendY = random.Value();
    const float approach = 0.8f * d;
    for (float t = 0; t < 1;) {
        if (!item) co_return;
        // Adds this frame's share of the approach: 0.016 out of 1.6 moves t by 0.01. With no
        // approach time t jumps to 1, which avoids dividing by zero and ends the loop after one
        // placement.
        t = approach > 0 ? t + GetTime().DeltaTime() / approach : 1.0f;
        // The clamp keeps the item between burst point and target even where a curve leaves 0..1
        // or t passes 1 on the last step.
        const float fx = std::clamp(_minMaxCurve.Evaluate(t, blendX), 0.0f, 1.0f);
        const float fy = std::clamp(_minMaxCurve.Evaluate(t, blendY), 0.0f, 1.0f);
        Place(view, {burst.x + (to.x - burst.x) * fx, burst.y + (to.y - burst.y) * fy});
        co_await engine::NextFrame();
    }
    // One more frame has passed since the last placement, so the handle is tested again before the
    // item goes back to the pool.
    if (item) view.Release(*_pool);
}

}  // namespace game::WalletService

ENGINE_REGISTER_COMPONENT(game::WalletService::FlyingResourcesManager, "FlyingResourcesManager")
