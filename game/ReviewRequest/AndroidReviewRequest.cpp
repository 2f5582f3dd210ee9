/*
 * Wraps the store's callback-style review operations as awaitable yes/no tasks. Prepare asks for a
 * review flow and keeps the info it returns; TryExecute launches with that info, so it has to come
 * second. Both go through Await, which turns an answer, an error or a cancellation into a bool.
 */
#include "game/ReviewRequest/AndroidReviewRequest.h"

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace game::ReviewRequest {
namespace {
constexpr const char* kTag = "ReviewRequest";
}

AndroidReviewRequest::AndroidReviewRequest(std::shared_ptr<engine::IReviewFlow> reviewFlow)
    : _reviewManager(std::move(reviewFlow)) {}

engine::Task<bool> AndroidReviewRequest::Await(std::shared_ptr<engine::ReviewOperation> operation,
                                               engine::CancellationToken token) {
    // The lambda holds its own copies of the operation and the token, because it is polled across
    // suspensions.
    auto isAnswered = [operation, token] { return operation->IsDone() || token.IsCancellationRequested(); };
    auto answered = engine::WaitUntil(isAnswered);
    co_await answered;
    // Checked before the error: an operation that is both done and cancelled counts as cancelled.
    if (token.IsCancellationRequested()) {
        engine::Log::Error(kTag, "Cancellation requested");
        co_return false;
    }
    if (operation->Error() != engine::ReviewError::None) {
        engine::Log::Error(kTag, engine::EnumToString(operation->Error()));
        co_return false;
    }
    co_return true;
}

engine::Task<bool> AndroidReviewRequest::Prepare(engine::CancellationToken token) {
    auto operation = _reviewManager->RequestReviewFlow();
    auto answer = Await(operation, token);
    const bool ready = co_await answer;
    // The info is kept only on success; without it TryExecute throws.
    if (ready) _playReviewInfo = operation->Info();
    co_return ready;
}

engine::Task<bool> AndroidReviewRequest::TryExecute(engine::CancellationToken token) {
    if (!_playReviewInfo) throw engine::InvalidOperationException("The review flow was not prepared");
    auto answer = Await(_reviewManager->LaunchReviewFlow(*_playReviewInfo), token);
    co_return co_await answer;
}

}  // namespace game::ReviewRequest
