#pragma once
// Opens the invite-friends popup by itself on the listed level indices, once the screen has stayed
// untouched for the configured seconds of game time (a finger on the screen starts the count again;
// while game input is blocked it stands still). At most once per level index in a row. It arms on the
// level index of the scene's start, records that index when the popup opens, and disarms when the level
// ends, so the next level's index (stored at the level's end) is never the one recorded.
#include <string>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "game/Community/InviteFriends/InviteFriendsConfig.h"

namespace engine {
class Pointer;
}
namespace game::NewScripts {
class CookingGameController;
}
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::UI {
class GameUi;
}

namespace game::Community::InviteFriends {

class InviteFriendsPopup;

class InviteFriendsManager : public engine::Component {
public:
    engine::AssetRef<InviteFriendsConfig> _config;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_config", &InviteFriendsManager::_config).Required()};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool IsArmed() const { return _enabled; }
    float TimePassed() const { return _timePassed; }

private:
    void ShowPanel();

    engine::Handle<UI::GameUi> _gameUi;
    engine::Handle<InviteFriendsPopup> _inviteFriendsPopup;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    engine::Pointer* _pointer = nullptr;
    engine::Handle<NewScripts::CookingGameController> _controller;
    std::string _url;
    bool _enabled = false;
    int _armedLevel = -1;
    float _timePassed = 0;
};

}  // namespace game::Community::InviteFriends
