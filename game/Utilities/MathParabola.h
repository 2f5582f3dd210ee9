#pragma once
// A point on an arc from start to end that rises `height` above the straight line at its middle: the
// horizontal part follows t clamped to 0..1, the arc term uses t as given.
#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game::Utilities {

class MathParabola {
public:
    MathParabola() = delete;

    static glm::vec3 Parabola(glm::vec3 start, glm::vec3 end, float height, float t) {
        const float c = std::clamp(t, 0.0f, 1.0f);
        glm::vec3 mid = start + (end - start) * c;
        return {mid.x, Func(t, height) + start.y + (end.y - start.y) * c, mid.z};
    }

    static glm::vec2 Parabola(glm::vec2 start, glm::vec2 end, float height, float t) {
        const float c = std::clamp(t, 0.0f, 1.0f);
        glm::vec2 mid = start + (end - start) * c;
        return {mid.x, Func(t, height) + start.y + (end.y - start.y) * c};
    }

private:
    // 0 at x = 0 and x = 1, height at x = 0.5.
    static float Func(float x, float height) { return height * 4 * x - height * 4 * x * x; }
};

}  // namespace game::Utilities
