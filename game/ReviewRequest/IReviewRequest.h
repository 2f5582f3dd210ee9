#pragma once
// The store's in-app review, in two steps: prepare a review flow, then launch what was prepared.
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game::ReviewRequest {

class IReviewRequest {
public:
    virtual ~IReviewRequest() = default;
    // True when a review flow is ready to launch.
    virtual engine::Task<bool> Prepare(engine::CancellationToken token) = 0;
    // True when the prepared flow was launched without error; runs only after a successful Prepare.
    virtual engine::Task<bool> TryExecute(engine::CancellationToken token) = 0;
};

}  // namespace game::ReviewRequest
