#pragma once
// How the desktop ad stand-in puts its ads on screen. The renderer provides the drawn version (a
// full-screen overlay with a countdown, a bar at the bottom of the window); NullAdPresenter draws
// nothing and only keeps the time.
#include <functional>

#include "engine/sdk/SdkScheduler.h"

namespace engine::sdk {

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // Covers the screen for `seconds` of unscaled time, counting down, then calls onDone once.
    virtual void ShowRewardedOverlay(float seconds, std::function<void()> onDone) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

class NullAdPresenter : public IAdPresenter {
public:
    explicit NullAdPresenter(World& world) : _scheduler(world) {}

    void ShowRewardedOverlay(float seconds, std::function<void()> onDone) override {
        _overlayShown = true;
        _scheduler.After(seconds, [this, onDone = std::move(onDone)] {
            _overlayShown = false;
            onDone();
        });
    }
    void ShowBanner() override { _bannerShown = true; }
    void HideBanner() override { _bannerShown = false; }

    bool IsOverlayShown() const { return _overlayShown; }
    bool IsBannerShown() const { return _bannerShown; }

private:
    SdkScheduler _scheduler;
    bool _overlayShown = false;
    bool _bannerShown = false;
};

}  // namespace engine::sdk
