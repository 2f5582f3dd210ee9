#pragma once
// Shaking a sieve over a bowl: the sieve follows the finger anywhere, but only movement that ends inside
// the box over the bowl counts towards the required distance. It never goes back home.
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/LevelActions/ToolProgressStep.h"

namespace game::LevelActions::ActionTypes::Sift {

class Sieve : public ToolProgressStep {
public:
    // Editor fields.
    engine::Handle<engine::BoxCollider2D> _boundsCollider;
    float _requiredDistance = 30;

    static constexpr auto Fields() {
        return std::tuple_cat(ToolProgressStep::Fields(),
                              std::tuple{engine::Field("_boundsCollider", &Sieve::_boundsCollider),
                                         engine::Field("_requiredDistance", &Sieve::_requiredDistance)});
    }

    bool IsInsideBounds(glm::vec3 position) const;
    float CalculateProgress() const { return _distanceMoved / _requiredDistance; }
    float DistanceMoved() const { return _distanceMoved; }

protected:
    float AdvanceProgress() override;

private:
    float _distanceMoved = 0;
};

}  // namespace game::LevelActions::ActionTypes::Sift
