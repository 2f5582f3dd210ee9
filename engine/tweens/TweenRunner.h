#pragma once
// Moves every running tween on, once per frame in the frame loop's tween phase, in creation order.
// One per world, created on first use and bound in the project container. A tween first moves in the
// frame after the one it was created in (like a wait), by that frame's scaled delta, or its unscaled
// delta when asked. A tween whose target is gone is killed before it would touch it; one that throws
// is logged with its target and killed, and the others go on.
#include <memory>
#include <vector>

#include "engine/tweens/TweenCore.h"

namespace engine {

class World;

class TweenRunner {
public:
    static TweenRunner& Of(World& world);

    explicit TweenRunner(World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills (where they stand) the tweens and sequences working on this target. Returns how many.
    size_t KillTweensOf(const void* targetKey);
    size_t ActiveCount() const;

private:
    void RunPhase();
    void AdvanceGuarded(detail::TweenCore& tween, double dt);

    World* _world;
    uint64_t _hook = 0;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
};

}  // namespace engine
