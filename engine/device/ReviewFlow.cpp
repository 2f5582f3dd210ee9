/*
 * Runs the two review steps, request and launch, each handing back an operation to poll. The
 * desktop completes its operations before returning them, so the first poll already finds them
 * done. The fake keeps each operation it hands out, and the caller waits until a test completes
 * it.
 */
#include "engine/device/ReviewFlow.h"

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"

namespace engine {

DesktopReviewFlow::DesktopReviewFlow(std::shared_ptr<IUrlOpener> urls, std::string storeUrl)
    : _urls(std::move(urls)), _storeUrl(std::move(storeUrl)) {}

std::shared_ptr<ReviewOperation> DesktopReviewFlow::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    op->Complete(ReviewError::None, {"desktop"});
    return op;
}

// The review information is ignored, as a store link is all the desktop can use. With no link or
// no opener the launch still counts as a success; a link that does not open gives StoreNotFound.
std::shared_ptr<ReviewOperation> DesktopReviewFlow::LaunchReviewFlow(const ReviewInfo&) {
    auto op = std::make_shared<ReviewOperation>();
    if (_storeUrl.empty() || !_urls) {
        Log::Info("Device", "the store's review would show here (no store link configured)");
        op->Complete(ReviewError::None);
    } else {
        op->Complete(_urls->OpenUrl(_storeUrl) ? ReviewError::None : ReviewError::StoreNotFound);
    }
    return op;
}

std::shared_ptr<ReviewOperation> FakeReviewFlow::RequestReviewFlow() {
    requests.push_back(std::make_shared<ReviewOperation>());
    return requests.back();
}

std::shared_ptr<ReviewOperation> FakeReviewFlow::LaunchReviewFlow(const ReviewInfo& info) {
    launchedWith.push_back(info);
    // Kept in step with launchedWith: the same index in both lists belongs to the same launch.
    launches.push_back(std::make_shared<ReviewOperation>());
    return launches.back();
}

}  // namespace engine
