#include "engine/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::ui {

namespace {

void Quad(std::vector<glm::vec2>& out, glm::vec2 min, glm::vec2 max) {
    out.insert(out.end(), {{min.x, max.y}, max, {max.x, min.y}, {min.x, max.y}, {max.x, min.y}, min});
}

// Where the ray from the centre at this angle (degrees, 0 = right, counter-clockwise) leaves the square.
glm::vec2 EdgePoint(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    glm::vec2 d{std::cos(r), std::sin(r)};
    float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

float Wrap360(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    return w < 0 ? w + 360.0f : w;
}

void Radial(std::vector<glm::vec2>& out, int origin, bool clockwise, float amount) {
    static const float originAngles[4] = {270.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
    static const float cornerAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};
    float start = originAngles[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f;
    float dir = clockwise ? -1.0f : 1.0f;

    // The outline from the start point to the end point, through every corner the sweep passes.
    float along[6];  // angle swept so far at each outline point: the start, up to four corners, the end
    size_t count = 0;
    along[count++] = 0.0f;
    for (float corner : cornerAngles) {
        float swept = Wrap360((corner - start) * dir);
        if (!(swept > 0.0f && swept < sweep)) continue;
        size_t at = count++;  // kept in order as they come (at most four)
        for (; at > 1 && along[at - 1] > swept; --at)
            along[at] = along[at - 1];
        along[at] = swept;
    }
    along[count++] = sweep;

    const glm::vec2 centre(0.5f);
    for (size_t i = 0; i + 1 < count; ++i) {
        glm::vec2 a = EdgePoint(start + dir * along[i]);
        glm::vec2 b = EdgePoint(start + dir * along[i + 1]);
        out.insert(out.end(), {centre, a, b});
    }
}

}  // namespace

std::vector<glm::vec2> FillTriangles(FillMethod method, int origin, bool clockwise, float amount) {
    std::vector<glm::vec2> out;
    FillTriangles(out, method, origin, clockwise, amount);
    return out;
}

void FillTriangles(std::vector<glm::vec2>& out, FillMethod method, int origin, bool clockwise, float amount) {
    out.clear();
    if (!(amount > 0.0f)) return;
    if (amount >= 1.0f) {
        Quad(out, {0, 0}, {1, 1});
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1)
                Quad(out, {1.0f - amount, 0.0f}, {1.0f, 1.0f});
            else
                Quad(out, {0.0f, 0.0f}, {amount, 1.0f});
            break;
        case FillMethod::Vertical:
            if (origin == 1)
                Quad(out, {0.0f, 1.0f - amount}, {1.0f, 1.0f});
            else
                Quad(out, {0.0f, 0.0f}, {1.0f, amount});
            break;
        case FillMethod::Radial360:
            Radial(out, origin, clockwise, amount);
            break;
    }
}

}  // namespace engine::ui
