#pragma once
// Everything game code needs for frame-loop tasks. See docs/tasks-and-tweens.md.
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Combinators.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskOwner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/Waits.h"
