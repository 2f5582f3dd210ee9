#pragma once
// The scene asked for on the command line (--scene). The game still starts through its start screen,
// so the save records are loaded and the sound service and the wallet are ready, and then opens this
// scene instead of the saved level.
#include <string>

namespace game::StartScreen {

struct FirstScene {
    std::string sceneName;
};

}  // namespace game::StartScreen
