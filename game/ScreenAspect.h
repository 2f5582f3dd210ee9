#pragma once
// The screen shapes the levels are made for. Every level is drawn for 16:9; the camera and the
// adjusters compare the screen against it, always as the picture's pixel width over its pixel height
// in single precision, so a screen sits in the same band wherever it is measured.
#include <glm/vec2.hpp>

#include "engine/platform/PictureFit.h"

namespace game {

// 16/9 in single precision (1.7777778).
inline constexpr float TargetAspectRatio = 16.0f / 9.0f;
// Screens more than this below 16:9 get the narrow layouts.
inline constexpr float SmallRatioMargin = 0.01f;

inline float ScreenAspect(float width, float height) {
    return width / height;
}
// True when the narrow positions apply: strictly more than SmallRatioMargin below 16:9.
inline bool IsSmallRatio(float width, float height) {
    return TargetAspectRatio - ScreenAspect(width, height) > SmallRatioMargin;
}
inline bool IsSmallRatio(glm::vec2 screen) {
    return IsSmallRatio(screen.x, screen.y);
}

// From 4:3 (tablets) to 21:9 (the widest phones) the picture fills the screen; a screen outside
// shows the picture at the nearest of the two, with bars.
inline constexpr engine::AspectRange PlayableAspects{4.0f / 3.0f, 7.0f / 3.0f};

}  // namespace game
