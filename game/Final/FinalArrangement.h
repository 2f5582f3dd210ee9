#pragma once
// One placement of the finished dish: an object switched on and moved under a new parent at a given
// local pose, while the smoke hides the table.
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"

namespace engine {
class Object;
}

namespace game::Final {

class FinalArrangement {
public:
    engine::Handle<engine::Object> _target;
    engine::Handle<engine::Object> _newParent;
    glm::vec3 _localPosition{0.0f};
    glm::vec3 _localRotation{0.0f};  // Euler degrees
    glm::vec3 _localScale{1.0f};

    static constexpr auto Fields() {
        using A = FinalArrangement;
        return std::tuple{engine::Field("_target", &A::_target), engine::Field("_newParent", &A::_newParent),
                          engine::Field("_localPosition", &A::_localPosition),
                          engine::Field("_localRotation", &A::_localRotation),
                          engine::Field("_localScale", &A::_localScale)};
    }

    // An entry without a target places nothing.
    void Execute() const;
};

}  // namespace game::Final
