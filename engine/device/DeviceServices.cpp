/*
 * Fills the project container with one object per device service, either the desktop's or the test
 * doubles. The desktop's link opener is shared with the review flow, so store pages open through
 * the same checks as other links. Its share sheet also needs a frame hook, since answers wait in a
 * queue until something delivers them.
 */
#include "engine/device/DeviceServices.h"

#include "engine/objects/World.h"

namespace engine {

void InstallDesktopDevice(World& world, DesktopDeviceOptions options) {
    Container& c = world.ProjectContainer();
    auto urls = std::make_shared<DesktopUrlOpener>(std::move(options.openUrl));
    auto share = std::make_shared<DesktopShareSheet>(std::move(options.copyText));
    c.BindInstance<IApplicationInfo>(std::make_shared<DesktopApplicationInfo>(options.app));
    c.BindInstance<IUrlOpener>(urls);
    c.BindInstance<IShareSheet>(share);
    c.BindInstance<IReviewFlow>(std::make_shared<DesktopReviewFlow>(urls, options.storeUrl));
    c.BindInstance<IClock>(std::make_shared<SystemClock>());
    c.BindInstance<IHaptics>(std::make_shared<SdlHaptics>());
    // The hook holds the sheet weakly, so it does not keep it alive and does nothing once the
    // sheet is gone.
    std::weak_ptr<DesktopShareSheet> weak = share;
    world.AddHook(FramePhase::PlatformEvents, [weak] {
        if (auto s = weak.lock()) s->DeliverAnswers();
    });
}

TestDevice InstallTestDevice(World& world) {
    TestDevice d;
    Container& c = world.ProjectContainer();
    c.BindInstance<IApplicationInfo>(d.app);
    c.BindInstance<IUrlOpener>(d.urls);
    c.BindInstance<IShareSheet>(d.share);
    c.BindInstance<IReviewFlow>(d.review);
    c.BindInstance<IClock>(d.clock);
    c.BindInstance<IHaptics>(d.haptics);
    // The copy returned shares its objects with the container, so what a test sets here is what
    // the game sees.
    return d;
}

}  // namespace engine
