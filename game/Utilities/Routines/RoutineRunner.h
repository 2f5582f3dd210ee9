#pragma once
// Runs routines for the objects of its scene: each routine belongs to a child object of the runner, so
// stopping it (or destroying the runner) ends it at its current wait. The child goes when its run ends,
// however it ends.
#include <cstdint>
#include <map>

#include "engine/objects/Component.h"
#include "game/Utilities/Routines/IRoutineRunner.h"

namespace game::Utilities::Routines {

class RoutineRunner : public engine::Component, public IRoutineRunner {
public:
    RoutineHandle StartRoutine(engine::Task<> routine) override;
    void StopRoutine(RoutineHandle handle) override;

private:
    static engine::Task<> RunThenLetGo(engine::Task<> routine, engine::Handle<RoutineRunner> runner,
                                       uint64_t id);
    void LetGo(uint64_t id);

    uint64_t _nextId = 1;
    std::map<uint64_t, engine::Handle<engine::Object>> _running;
};

}  // namespace game::Utilities::Routines
