#pragma once
// Everything game code needs for tweens. See docs/tasks-and-tweens.md.
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/tweens/TweenRunner.h"
#include "engine/tweens/ValueTweens.h"
