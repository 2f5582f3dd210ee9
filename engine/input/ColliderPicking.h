#pragma once
// Which collider a world point lands on. Of every enabled collider on an active object that contains
// the point, the topmost wins: the highest sorting layer, then the highest sorting order of the object's
// renderer (its own Drawable, else the nearest one up its parents; none counts as Default, 0), then the
// nearest z (smaller z is nearer the camera), then the latest in hierarchy order (active scene first,
// then the persistent scene).
#include <glm/vec2.hpp>

namespace engine {

class World;
class Collider2D;

Collider2D* PickCollider(const World& world, glm::vec2 worldPoint);

}  // namespace engine
