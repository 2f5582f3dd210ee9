/*
 * Completes a step when one press moves far enough, fast enough and in the right direction.
 * MouseDown records where and when the press began, and MouseDrag tests the whole offset from
 * there, so the swipe succeeds during the drag without waiting for the release. MouseUp clears the
 * direction record for the next press.
 */
#include "game/LevelActions/ActionTypes/SwipeToDirection.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes {

void SwipeToDirection::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tween.Start(*tip, StartScale);
}

void SwipeToDirection::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void SwipeToDirection::SimulateCompletion() {
    StepItem::SimulateCompletion();
    OnSwipe();
}

glm::vec2 SwipeToDirection::PointerUp() const {
    return {_lastPointerScreen.x, -_lastPointerScreen.y};
}

void SwipeToDirection::MouseDown() {
    _startPosition = PointerUp();
    _startSwipeTime = static_cast<float>(GetTime().TimeSinceStart());
    InvokeDragStarted();
}

void SwipeToDirection::MouseDrag() {
    if (IsCompleted()) return;
    glm::vec2 delta = PointerUp() - _startPosition;
    // An offset of one unit or less gives no reliable direction, and a bad cosine would stick for
    // the rest of the press.
    if (glm::dot(delta, delta) <= 1.0f) return;
    float cosine = glm::dot(NormalizedOrZero(delta), NormalizedOrZero(_swipeDirection));
    // Keeps the worst cosine of the press, so straying once spoils it until the release. With a
    // deviation of 0.3 the limit is 0.7: cosines of 0.9, 0.6 and 0.95 leave 0.6 and fail.
    _swipeMinimalDot = std::min(_swipeMinimalDot, cosine);
    if (SwipedDurationIsNotTooLong() && SwipedDirectionIsRight() && SwipedDistanceIsEnough()) {
        MouseUp();
        OnSwipe();
    }
}

void SwipeToDirection::MouseUp() {
    InvokeDragEnded();
    // The largest float lets the first cosine of the next press replace it.
    _swipeMinimalDot = std::numeric_limits<float>::max();
}

bool SwipeToDirection::SwipedDurationIsNotTooLong() const {
    return static_cast<float>(GetTime().TimeSinceStart()) - _startSwipeTime <= _maxSwipeTime;
}

bool SwipeToDirection::SwipedDirectionIsRight() const {
    return _swipeMinimalDot > 1.0f - _maxPossibleDeviation;
}

bool SwipeToDirection::SwipedDistanceIsEnough() const {
    glm::vec2 delta = PointerUp() - _startPosition;
    // Compares squares to spare the root: an offset of (60, 80) gives 10000, just enough for a
    // minimum of 100.
    return glm::dot(delta, delta) >= _minSwipeDistance * _minSwipeDistance;
}

void SwipeToDirection::OnSwipe() {
    PlayClip(AudioService.Get(), _swipeSound);
    CompleteStep(*this, Controller(), Advance::Always);
}

}  // namespace game::LevelActions::ActionTypes

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::SwipeToDirection, "SwipeToDirection")
