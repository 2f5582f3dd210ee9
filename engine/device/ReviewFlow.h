#pragma once
// The store's in-app review: first request a review flow, which completes later with an error code
// (None when it worked) and the information needed to launch it; then launch it with that information,
// which completes later with an error code. Callers poll IsDone once a frame.
// The desktop has no store: a request completes at once; a launch opens the store page when a link is
// configured, else it logs that the review would show, and completes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace engine {

class IUrlOpener;

enum class ReviewError { None, StoreNotFound, InvalidRequest, Internal };

struct ReviewInfo {
    std::string token;  // whatever the store needs to launch what it prepared
};

class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    ReviewError Error() const { return _error; }
    const ReviewInfo& Info() const { return _info; }
    void Complete(ReviewError error, ReviewInfo info = {}) {
        _done = true;
        _error = error;
        _info = std::move(info);
    }

private:
    bool _done = false;
    ReviewError _error = ReviewError::None;
    ReviewInfo _info;
};

class IReviewFlow {
public:
    virtual ~IReviewFlow() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class DesktopReviewFlow : public IReviewFlow {
public:
    DesktopReviewFlow(std::shared_ptr<IUrlOpener> urls, std::string storeUrl);
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    std::shared_ptr<IUrlOpener> _urls;
    std::string _storeUrl;
};

// A test double: operations wait until the test completes them.
class FakeReviewFlow : public IReviewFlow {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;
    std::vector<std::shared_ptr<ReviewOperation>> requests;
    std::vector<std::shared_ptr<ReviewOperation>> launches;
    std::vector<ReviewInfo> launchedWith;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ReviewError, None, StoreNotFound, InvalidRequest, Internal)
