#pragma once
// Every event the game sends, by its exact name, with the fields the senders attach. Features send
// them through AnalyticsManager: DesignEvent for the design events, LogLevelStart / LogLevelEnd for
// levels, LogSoundOff / LogMusicOff / LogLvlReset for the app-only events.
#include <string>
#include <string_view>

#include "engine/sdk/EventData.h"

namespace game::Analytics {

using EventFields = engine::sdk::EventFields;

namespace Events {
// Design events (game analytics, and app analytics on a device).
inline constexpr std::string_view FirstLaunch = "First_launch";
inline constexpr std::string_view RateUsShow = "RateUS_Show";
inline constexpr std::string_view RateUs4To5Stars = "RateUS_4_5_Stars";
inline constexpr std::string_view RateUs1To3Stars = "RateUS_1_3_Stars";
inline constexpr std::string_view RateUsClose = "RateUS_Close";
inline constexpr std::string_view DiscordHud = "DiscordHUD";
inline constexpr std::string_view DiscordMenu = "DiscordMenu";
inline constexpr std::string_view ShareHud = "ShareHUD";
inline constexpr std::string_view InviteFriendButton = "invite_friend_button";
inline constexpr std::string_view InviteFriendPopUpShow = "invite_friend_pop_up_show";
inline constexpr std::string_view InviteFriendPopUp = "invite_friend_pop_up";
inline constexpr std::string_view InviteFriendPopUpClose = "invite_friend_pop_up_close";

// Design events with fields (both back ends, in the editor too).
inline constexpr std::string_view TimeTracked = "TimeTracked";
inline constexpr std::string_view ShareResult = "ShareResult";

// App-analytics events (device only).
inline constexpr std::string_view RestartLvl = "RestartLvl";
inline constexpr std::string_view SoundOff = "SoundOff";
inline constexpr std::string_view MusicOff = "MusicOff";

// The social SDK's revenue event of an ad impression, and its parameter.
inline constexpr std::string_view AdImpression = "AdImpression";
inline constexpr std::string_view AdTypeParameter = "AdType";

// The progression path of a level is "Level", then the level's analytics name.
inline constexpr std::string_view LevelProgression = "Level";
std::string LevelStarted(std::string_view levelName);  // "Level_<name>_Start"
std::string LevelEnded(std::string_view levelName);    // "Level_<name>_End"
}  // namespace Events

// "level": the level's analytics name; "time": the seconds played, written the same on every machine.
EventFields TimeTrackedFields(std::string_view levelName, float secondsPlayed);
// "result": Unknown, Shared or NotShared; "target": the app chosen in the share sheet.
EventFields ShareResultFields(std::string_view result, std::string_view target);

// General number format with at most 7 significant digits and a point as the decimal separator,
// whatever the machine's locale ("12.5", "3", "83.41235").
std::string FormatInvariant(float value);

}  // namespace game::Analytics
