#pragma once
// Binds the device services in the project container: IApplicationInfo, IUrlOpener, IShareSheet,
// IReviewFlow, IClock and IHaptics. The desktop set talks to SDL and the system; the test set binds the
// doubles and hands them back so a test can script them.
#include <memory>
#include <string>

#include "engine/device/ApplicationInfo.h"
#include "engine/device/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/device/ReviewFlow.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"

namespace engine {

class World;

struct DesktopDeviceOptions {
    DesktopAppOptions app;  // --data-dir, --editor
    std::string storeUrl;   // where the review flow sends the player; empty: it only logs
    // How links open and text reaches the clipboard (the app passes its backend's); SDL's own calls when
    // not given.
    DesktopUrlOpener::Launcher openUrl;
    DesktopShareSheet::Copier copyText;
};

// Also delivers the share sheet's answers once a frame (PlatformEvents phase).
void InstallDesktopDevice(World& world, DesktopDeviceOptions options = {});

struct TestDevice {
    std::shared_ptr<FakeApplicationInfo> app = std::make_shared<FakeApplicationInfo>();
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeShareSheet> share = std::make_shared<FakeShareSheet>();
    std::shared_ptr<FakeReviewFlow> review = std::make_shared<FakeReviewFlow>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
};

TestDevice InstallTestDevice(World& world);

}  // namespace engine
