#pragma once
// The part of an image that a fill amount shows, as triangles in the unit square (0,0 bottom-left,
// 1,1 top-right). The image maps them onto its rectangle and its sprite's texture.
//   Horizontal: origin 0 fills from the left, 1 from the right.
//   Vertical:   origin 0 fills from the bottom, 1 from the top.
//   Radial360:  a sweep around the centre starting at the bottom (0), right (1), top (2) or left (3)
//               edge's midpoint, clockwise by default.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Enum.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Three points per triangle. An amount of 0 or less gives none; 1 or more the whole square.
std::vector<glm::vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount);
// The same into `out` (cleared first), keeping its storage: what an image drawing each frame uses.
void FillTriangles(std::vector<glm::vec2>& out, FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine::ui

ENGINE_ENUM_NAMES(engine::ui::FillMethod, Horizontal, Vertical, Radial360)
