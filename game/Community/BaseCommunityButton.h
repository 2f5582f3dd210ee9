#pragma once
// Base of the buttons that lead out of the game (the community link, the invitation). A copy on the
// heads-up display disappears for good after its first use: its flag in CommunityData is set and saved,
// and every such copy bound to that flag removes itself, now and in every later scene. A menu copy stays.
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/Utilities/Reactives/ReactiveProperty.h"

namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}

namespace game::Community {

class CommunityData;

class BaseCommunityButton : public engine::Component {
public:
    bool PartOfHud = false;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("PartOfHud", &BaseCommunityButton::PartOfHud)};
    }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void Construct(SaveLoad::Contracts::ISaveLoadService& saveLoadService, CommunityData& communityData,
                   Utilities::Reactives::ReactiveProperty<bool>& hideButtonProperty);
    using engine::Component::Construct;

    // Subclasses call it once their link really opened or their share sheet opened.
    void HandleButtonClicked();

    virtual void AfterAwake() {}
    virtual void AfterDestroy() {}

private:
    // True when this copy removes itself.
    bool TryDestroySelf();
    void OnHideButtonPropertyChanged() { TryDestroySelf(); }

    CommunityData* _communityData = nullptr;
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    Utilities::Reactives::ReactiveProperty<bool>* _hideButtonProperty = nullptr;
    engine::SubscriptionId _hideListener{};
    bool _listening = false;
};

}  // namespace game::Community
