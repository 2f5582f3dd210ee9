#include "game/Extras/UrlButton.h"

#include "engine/device/UrlOpener.h"
#include "engine/di/Container.h"
#include "engine/scene/ConfigAsset.h"

namespace game::Extras {

void UrlButton::Construct(engine::Container& container) {
    _urlOpener = container.ResolveShared<engine::IUrlOpener>();
}

void UrlButton::OnCreate() {
    if (auto* button = _button.Get()) _click = button->AddClickListener([this] { OpenUrl(); });
}

void UrlButton::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveClickListener(_click);
}

// The opener refuses (and logs) anything that is not a web link.
void UrlButton::OpenUrl() {
    if (_urlOpener->OpenUrl(Url())) Clicked.Invoke();
}

}  // namespace game::Extras
