#pragma once
// Game time. Read once per frame: every component and task of a frame sees the same values.
#include <algorithm>

namespace engine {

class Time {
public:
    float DeltaTime() const { return _delta; }  // scaled
    float UnscaledDeltaTime() const { return _unscaledDelta; }
    float TimeScale() const { return _scale; }
    void SetTimeScale(float scale) { _scale = std::max(0.0f, scale); }
    double TimeSinceStart() const { return _time; }  // scaled
    double UnscaledTimeSinceStart() const { return _unscaledTime; }
    long FrameCount() const { return _frame; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Called by the frame loop at the start of each frame.
    void BeginFrame(float unscaledDelta) {
        _unscaledDelta = std::max(0.0f, unscaledDelta);
        _delta = _unscaledDelta * _scale;
        _time += _delta;
        _unscaledTime += _unscaledDelta;
        ++_frame;
    }

private:
    float _delta = 0, _unscaledDelta = 0, _scale = 1;
    double _time = 0, _unscaledTime = 0;
    long _frame = 0;
    int _targetFrameRate = 60;
};

}  // namespace engine
