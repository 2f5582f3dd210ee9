#pragma once
// Who the game is, as the engine shows it: the executable's name, its window's title and the folder of
// its saves in the user's data home.
#include "engine/platform/AppOptions.h"

namespace app {

inline engine::AppIdentity GameIdentity() {
    return {.name = "cooking-game",
            .summary = "a cooking game, one dish per level",
            .windowTitle = "Cooking",
            .dataFolder = "cooking-game",
            // The start screen's wall (content/sprites/ui/start_backdrop.svg).
            .windowColor = engine::Color::FromBytes(255, 217, 166)};
}

}  // namespace app
