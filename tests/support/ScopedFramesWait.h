#pragma once
// Chooses for one test whether a frame that asks for another thread's work (a file read, a save, a
// scene's pictures) waits for it, as in a headless run, or runs on, as in a window; and puts back the
// choice it found. The choice belongs to the process: an app started by an earlier test of the same
// process leaves it set, so a test that depends on it says which one it needs.
#include "engine/tasks/BackgroundWork.h"

namespace testsupport {

class ScopedFramesWait {
public:
    explicit ScopedFramesWait(bool wait) : _before(engine::FramesWaitForBackgroundWork()) {
        engine::SetFramesWaitForBackgroundWork(wait);
    }
    ~ScopedFramesWait() { engine::SetFramesWaitForBackgroundWork(_before); }
    ScopedFramesWait(const ScopedFramesWait&) = delete;
    ScopedFramesWait& operator=(const ScopedFramesWait&) = delete;

private:
    bool _before;
};

}  // namespace testsupport
