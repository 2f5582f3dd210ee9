#pragma once
// The ad stand-in as the player sees it: a rewarded ad is a full-screen dark overlay with a 3-2-1
// countdown and a "Reward!" line; the banner is a bar along the bottom of the window reading
// "Your ad here". Both are persistent interface objects ("Ad Overlay", "Ad Banner") on canvases in the
// Highlight layer at the highest order, so they draw above every sprite and interface element and
// survive scene loads. While the overlay shows it catches every press, so nothing of the game below
// hears the pointer; the banner only draws. The app binds one as sdk::IAdPresenter on every backend
// (headless runs draw it offscreen), and BindDesktopSdks hands it to the desktop ads.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/sdk/AdPresenter.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::sdk {

class DrawnAdPresenter : public IAdPresenter {
public:
    static constexpr int SortingOrder = 30000;
    static constexpr const char* RewardText = "Reward!";
    static constexpr const char* BannerText = "Your ad here";

    explicit DrawnAdPresenter(World& world);
    ~DrawnAdPresenter() override;
    DrawnAdPresenter(const DrawnAdPresenter&) = delete;
    DrawnAdPresenter& operator=(const DrawnAdPresenter&) = delete;

    // Counts down whole seconds of unscaled time from the next frame on; one overlay at a time (a
    // second one while the first shows throws InvalidOperationException).
    void ShowRewardedOverlay(float seconds, std::function<void()> onDone) override;
    void ShowBanner() override;
    void HideBanner() override;

    bool IsOverlayShown() const;
    bool IsBannerShown() const;
    // The objects once first shown (null before); tests look at their labels.
    Object* Overlay() const { return _overlay.Get(); }
    Object* Banner() const { return _banner.Get(); }

private:
    Object& EnsureOverlay();
    Object& EnsureBanner();

    World& _world;
    Handle<Object> _overlay;
    Handle<Object> _banner;
};

}  // namespace engine::sdk
