/*
 * Connects a link button's Clicked event to the base's one-time hiding and to an analytics event.
 * Construct chooses which saved flag governs the hiding; the base's OnCreate and OnDestroy then
 * call the hooks that add and remove the two listeners.
 */
#include "game/Community/DiscordButton.h"

#include "engine/di/Container.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::Community {

void DiscordButton::Construct(engine::Container& container) {
    auto& holder = container.Resolve<SaveLoad::Data::SaveDataHolder>();
    // The base keeps the addresses of the data and of the flag inside it, so the holder's
    // CommunityData must outlive this button.
    BaseCommunityButton::Construct(container.Resolve<SaveLoad::Contracts::ISaveLoadService>(),
                                   *holder.CommunityData, holder.CommunityData->HideDiscordHudButton);
}

void DiscordButton::AfterAwake() {
    // With no link button there are no listeners, so a click neither hides nor reports anything.
    if (auto* url = _urlButton.Get()) {
        _hideOnClick = url->Clicked.Add([this] { HandleButtonClicked(); });
        _eventOnClick = url->Clicked.Add([this] { SendDiscordEvent(); });
    }
}

void DiscordButton::AfterDestroy() {
    if (auto* url = _urlButton.Get()) {
        url->Clicked.Remove(_hideOnClick);
        url->Clicked.Remove(_eventOnClick);
    }
}

void DiscordButton::SendDiscordEvent() {
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->DesignEvent(PartOfHud ? Analytics::Events::DiscordHud : Analytics::Events::DiscordMenu);
}

}  // namespace game::Community
