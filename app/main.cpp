// cooking-game: the desktop executable. The platform backends and the game's start-up plug in here.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/objects/World.h"

int main(int, char**) {
    engine::World world;
    world.RunFrames(1);
    engine::Log::Info("cooking-game " COOKING_VERSION);
    return 0;
}
