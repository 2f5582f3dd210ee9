// Scene-file names of the community buttons' and the invitations' types.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ConfigAsset.h"
#include "game/Community/DiscordButton.h"
#include "game/Community/InviteFriends/InviteFriendsButton.h"
#include "game/Community/InviteFriends/InviteFriendsConfig.h"
#include "game/Community/InviteFriends/InviteFriendsManager.h"
#include "game/Community/InviteFriends/InviteFriendsPopup.h"
#include "game/Community/ShareButton.h"

// Ties one config asset type and five component types to the string names that scene files use.
// Name and class are separate arguments, so a class can be renamed while its string stays;
// changing a string breaks the scenes that hold the old one. BaseCommunityButton has no entry, as
// its field reaches scenes through the derived buttons.
ENGINE_REGISTER_CONFIG_ASSET(game::Community::InviteFriends::InviteFriendsConfig, "InviteFriendsConfig")
ENGINE_REGISTER_COMPONENT(game::Community::DiscordButton, "DiscordButton")
ENGINE_REGISTER_COMPONENT(game::Community::ShareButton, "ShareButton")
ENGINE_REGISTER_COMPONENT(game::Community::InviteFriends::InviteFriendsButton, "InviteFriendsButton")
ENGINE_REGISTER_COMPONENT(game::Community::InviteFriends::InviteFriendsManager, "InviteFriendsManager")
ENGINE_REGISTER_COMPONENT(game::Community::InviteFriends::InviteFriendsPopup, "InviteFriendsPopup")
