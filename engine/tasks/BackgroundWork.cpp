/*
 * Holds one process-wide flag, atomic so that threads may set and read it concurrently.
 */
#include "engine/tasks/BackgroundWork.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> framesWait{false};
}

void SetFramesWaitForBackgroundWork(bool wait) {
    framesWait = wait;
}
bool FramesWaitForBackgroundWork() {
    return framesWait;
}

}  // namespace engine
