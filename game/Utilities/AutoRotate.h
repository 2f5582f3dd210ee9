#pragma once
// Turns its object at a steady rate, in degrees per second about x, y and z, counted in game time (so it
// stands still while the level is paused). With _rotateWhenEnabled, enabling and disabling the component
// starts and stops it; Enable and Disable do it by hand.
#include <glm/vec3.hpp>
#include <tuple>

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"

namespace game::Utilities {

enum class Space { World, Self };

class AutoRotate : public engine::Component {
public:
    glm::vec3 _rotationSpeed{0.0f};
    Space _space = Space::Self;
    bool _rotateWhenEnabled = true;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_rotationSpeed", &AutoRotate::_rotationSpeed),
                          engine::Field("_space", &AutoRotate::_space),
                          engine::Field("_rotateWhenEnabled", &AutoRotate::_rotateWhenEnabled)};
    }

    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }
    bool IsTurning() const { return _enabled; }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    bool _enabled = false;
};

}  // namespace game::Utilities

ENGINE_ENUM_NAMES(game::Utilities::Space, World, Self)
