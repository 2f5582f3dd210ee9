#pragma once
// An owner able to run routines: sequences of steps the frame loop resumes (frame-loop tasks) until
// they end, and to stop one before its end.
#include <cstdint>

#include "engine/tasks/Task.h"

namespace game::Utilities::Routines {

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual RoutineHandle StartRoutine(engine::Task<> routine) = 0;
    virtual void StopRoutine(RoutineHandle handle) = 0;
};

}  // namespace game::Utilities::Routines
