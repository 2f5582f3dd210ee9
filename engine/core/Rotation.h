#pragma once
// Euler angles in degrees, applied z first, then x, then y: a 2D turn is about z, and x and y tilt or
// flip a sprite in 3D. Every rotation in the engine and the game goes through these two.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

glm::quat RotationFromEuler(glm::vec3 degrees);
// The angles RotationFromEuler turns back into the same rotation: x in [-90, 90], y and z in (-180, 180].
glm::vec3 EulerFromRotation(glm::quat rotation);

}  // namespace engine
