#pragma once
// A pointing hand drawn frame by frame, in real time so that it moves while a panel pauses the game.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game::Tutorials {

class TutorialHandAnimation : public engine::Component {
public:
    float _duration = 1.0f;  // one cycle of all frames, in seconds
    std::vector<engine::Handle<engine::Object>> _frames;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_duration", &TutorialHandAnimation::_duration),
                          engine::Field("_frames", &TutorialHandAnimation::_frames)};
    }

    void OnEnable() override;
    void OnDisable() override;

    void SetActiveState(bool active) { _playing = active; }
    bool Playing() const { return _playing; }
    int FrameIndex() const { return _frameIndex; }

private:
    engine::Task<> Loop(int run);
    void ShowFrame(int index);

    bool _playing = false;
    int _frameIndex = 0;
    float _timeForFrame = 0.0f;
    // Each enable starts a new run; a loop of an older run ends at its next wake-up, so a quick
    // disable and enable never leaves two loops stepping the frames.
    int _run = 0;
};

}  // namespace game::Tutorials
