/*
 * Turns a pull along the line from start point to target point into a progress from 0 to 1 and
 * shows the matching stage object. A press measures the line, a drag updates the progress, and a
 * release either completes the step or resets it to the first stage. A full pull calls MouseUp
 * from within the drag, so the drag-ended event comes before completion.
 */
#include "game/LevelActions/ActionTypes/Stretch/StretchItem.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "game/NewScripts/CookingGameController.h"

namespace game::LevelActions::ActionTypes::Stretch {

namespace {
glm::vec2 XY(const engine::Handle<engine::Object>& point) {
    glm::vec3 p = point->Position();
    return {p.x, p.y};
}
}  // namespace

void StretchItem::Init() {
    StepItem::Init();
    _targetPosition = XY(_targetPoint);
    _startPosition = XY(_startPoint);
    // HandleProgressObjects relies on ascending order. Being stable, the sort keeps equal
    // thresholds in list order, and the later one is shown.
    std::stable_sort(
        _objectsWithProgress.begin(), _objectsWithProgress.end(),
        [](const ObjectWithProgress& a, const ObjectWithProgress& b) { return a.Progress < b.Progress; });
}

void StretchItem::StartTip() {
    StepItem::StartTip();
    if (auto* tip = TipTarget.Get()) _tween.Start(*tip, StartScale);
}

void StretchItem::RemoveTip() {
    StepItem::RemoveTip();
    _tween.Stop(TipTarget.Get(), StartScale);
}

void StretchItem::SimulateCompletion() {
    StepItem::SimulateCompletion();
    Complete();
}

bool StretchItem::TakesPart() const {
    return !IsCompleted() && Controller().CurrentStepIndex == stepId;
}

void StretchItem::MouseDown() {
    if (!TakesPart()) return;
    _maxDistance = glm::length(_targetPosition - _startPosition);
    InvokeDragStarted();
}

void StretchItem::MouseDrag() {
    if (!TakesPart()) return;
    glm::vec2 along = NormalizedOrZero(_targetPosition - _startPosition);
    glm::vec3 pointer = PointerPoint();
    // Only the part of the pull along the line counts: from (0, 0) to (10, 0), a pointer at (4, 3)
    // reaches 4, a progress of 0.4. Pulling backwards gives 0, pulling past the target gives 1.
    float reached =
        std::clamp(glm::dot(along, glm::vec2(pointer.x, pointer.y) - _startPosition), 0.0f, _maxDistance);
    // Two points in the same place leave nothing to pull: the first stage stays, instead of 0 / 0.
    _progress = _maxDistance > 0.00001f ? reached / _maxDistance : 0.0f;
    HandleProgressObjects(_progress);
    if (_progress >= 1.0f) MouseUp();
}

void StretchItem::MouseUp() {
    if (!TakesPart()) return;
    InvokeDragEnded();
    if (_progress >= 1.0f) {
        Complete();
    } else {
        _progress = 0;
        HandleProgressObjects(0);
    }
}

void StretchItem::HandleProgressObjects(float progress) {
    bool shown = false;
    // Walks from the highest threshold down and shows the first one reached. With stages at 0, 0.5
    // and 1, a progress of 0.6 shows the 0.5 stage and hides the other two.
    for (auto it = _objectsWithProgress.rbegin(); it != _objectsWithProgress.rend(); ++it) {
        bool show = !shown && it->Progress <= progress;
        shown = shown || show;
        if (auto* stage = it->Object.Get()) stage->SetActive(show);
    }
}

void StretchItem::Complete() {
    // SimulateCompletion skips the drag, so the final progress and stage are set here.
    _progress = 1;
    HandleProgressObjects(1);
    PlayClip(AudioService.Get(), _completeSound);
    CompleteStep(*this, Controller());
}

}  // namespace game::LevelActions::ActionTypes::Stretch

ENGINE_REGISTER_COMPONENT(game::LevelActions::ActionTypes::Stretch::StretchItem, "StretchItem")
