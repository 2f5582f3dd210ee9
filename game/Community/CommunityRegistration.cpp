// Scene-file names of the community buttons' and the invitations' types.
#include "engine/scene/ConfigAsset.h"
#include "game/Community/InviteFriends/InviteFriendsConfig.h"

ENGINE_REGISTER_CONFIG_ASSET(game::Community::InviteFriends::InviteFriendsConfig, "InviteFriendsConfig")
