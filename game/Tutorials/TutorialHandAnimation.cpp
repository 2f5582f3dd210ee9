/*
 * Steps through the frames in a task started on enable, showing one at a time; disabling clears
 * _playing, and the loop ends at its next check.
 */
#include "game/Tutorials/TutorialHandAnimation.h"

#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"

namespace game::Tutorials {

void TutorialHandAnimation::OnEnable() {
    _playing = true;
    ++_run;
    // Without frames, both the division below and the modulo in Loop would be by zero.
    if (_frames.empty()) return;
    // Four frames over 1.0 s give 0.25 s each.
    _timeForFrame = _duration / static_cast<float>(_frames.size());
    engine::StartTask(*this, Loop(_run), "TutorialHand");
}

void TutorialHandAnimation::OnDisable() {
    _playing = false;
}

engine::Task<> TutorialHandAnimation::Loop(int run) {
    while (_playing && run == _run) {
        ShowFrame(_frameIndex);
        // Kept between runs, so a re-enabled hand resumes at the next frame instead of the first.
        _frameIndex = (_frameIndex + 1) % static_cast<int>(_frames.size());
        co_await engine::DelayUnscaled(_timeForFrame);
    }
}

void TutorialHandAnimation::ShowFrame(int index) {
    for (int i = 0; i < static_cast<int>(_frames.size()); ++i)
        if (auto* frame = _frames[i].Get()) frame->SetActive(i == index);
}

}  // namespace game::Tutorials

ENGINE_REGISTER_COMPONENT(game::Tutorials::TutorialHandAnimation, "TutorialHandAnimation")
