#pragma once
// The review requester over the device's review flow. A step that fails answers false and logs why:
// "Cancellation requested" when its token was cancelled before the store answered (the popup is gone),
// else the name of the store's error.
#include <memory>
#include <optional>

#include "engine/device/ReviewFlow.h"
#include "game/ReviewRequest/IReviewRequest.h"

namespace game::ReviewRequest {

class AndroidReviewRequest : public IReviewRequest {
public:
    explicit AndroidReviewRequest(std::shared_ptr<engine::IReviewFlow> reviewFlow);

    engine::Task<bool> Prepare(engine::CancellationToken token) override;
    engine::Task<bool> TryExecute(engine::CancellationToken token) override;

private:
    // Waits for the store's answer (or the cancellation) and tells whether it is a success.
    static engine::Task<bool> Await(std::shared_ptr<engine::ReviewOperation> operation,
                                    engine::CancellationToken token);

    std::shared_ptr<engine::IReviewFlow> _reviewManager;
    std::optional<engine::ReviewInfo> _playReviewInfo;
};

}  // namespace game::ReviewRequest
