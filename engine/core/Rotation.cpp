#include "engine/core/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {

glm::quat RotationFromEuler(glm::vec3 degrees) {
    // Most objects of a 2D scene turn about z only, or not at all: the same quaternion without the
    // products of identities (every frame asks it of each drawn object and its parents).
    if (degrees.x == 0.0f && degrees.y == 0.0f) {
        if (degrees.z == 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        return glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    }
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromRotation(glm::quat rotation) {
    glm::mat4 m = glm::toMat4(glm::normalize(rotation));
    float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y, z;
    if (std::abs(std::cos(x)) > 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

}  // namespace engine
