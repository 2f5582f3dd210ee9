/*
 * Fetches the version from the application info in Construct, then writes it to the label in
 * OnCreate.
 */
#include "game/Settings/VersionText.h"

#include "engine/device/ApplicationInfo.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"

namespace game::Settings {

void VersionText::Construct(engine::Container& container) {
    _version = container.Resolve<engine::IApplicationInfo>().Version();
}

void VersionText::OnCreate() {
    // Version "1.4.0" becomes "v.1.4.0"; without a label nothing happens.
    if (auto* label = _text.Get()) label->SetText("v." + _version);
}

}  // namespace game::Settings

ENGINE_REGISTER_COMPONENT(game::Settings::VersionText, "VersionText")
