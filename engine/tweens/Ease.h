#pragma once
// Easing curves: how a tween's fraction of time maps to its fraction of the way. The curves come from
// tweeny's easing set. The default, for every tween that does not set one, is OutQuad (quadratic
// ease-out: quick start, gentle stop).
#include "engine/core/Enum.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t in [0, 1] (clamped); 0 maps to 0 and 1 to 1 exactly. Back and elastic curves overshoot in between.
float ApplyEase(Ease ease, float t);

// How a tween with several loops repeats: each loop from the start again, or back and forth (every
// other loop plays backwards, so a loop is one leg).
enum class LoopType { Restart, Yoyo };

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
                  OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo,
                  OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic,
                  OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce)
ENGINE_ENUM_NAMES(engine::LoopType, Restart, Yoyo)
