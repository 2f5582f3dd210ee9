/*
 * Turns a button click into a request to the device's share sheet. Share checks the link, hands it
 * to the sheet with a callback and then raises Clicked for the owner's listeners; the callback
 * separately logs and reports the result. The owner must call SetUrl before the click, as an
 * unusable link ends in a warning only.
 */
#include "game/Community/ShareButton.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/UrlOpener.h"
#include "engine/di/Container.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsManager.h"

namespace game::Community {
namespace {

constexpr const char* kTag = "Share";

// The sheet may answer after the button is gone: the answer uses only what it is given.
void ShareCallback(const std::string& url, engine::ShareResult result, const std::string& shareTarget) {
    const std::string resultName = engine::EnumToString(result);
    engine::Log::Info(kTag, "[Share] Share " + engine::UrlForLog(url) + " result: " + resultName +
                                ", selected app: " + shareTarget);
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->DesignEvent(Analytics::Events::ShareResult,
                               Analytics::ShareResultFields(resultName, shareTarget));
}

}  // namespace

void ShareButton::Construct(engine::Container& container) {
    _shareSheet = container.ResolveShared<engine::IShareSheet>();
}

void ShareButton::OnCreate() {
    if (auto* button = _button.Get()) _click = button->AddClickListener([this] { Share(); });
}

void ShareButton::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveClickListener(_click);
}

void ShareButton::Share() {
    // Returning here also skips Clicked, so a heads-up invite button is not hidden for good by a
    // share that never opened.
    if (!engine::IsOpenableUrl(_url)) {
        engine::Log::Warning(kTag, "not shared, not a web link: '" + engine::UrlForLog(_url) + "'");
        return;
    }
    // The link is copied into the callback rather than read through this, because SetUrl may
    // change _url or the button may be destroyed before the answer comes.
    _shareSheet->Share(_url, [url = _url](engine::ShareResult result, const std::string& target) {
        ShareCallback(url, result, target);
    });
    // Kept as the last step: a listener may destroy its object in response, so no member should be
    // used after it.
    Clicked.Invoke();
}

}  // namespace game::Community
