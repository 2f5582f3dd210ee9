// Every sound the game ships, each a function returning finished samples.
#pragma once

#include "dsp.hpp"

namespace soundgen {

Buffer Pop();
Buffer Thud();
Buffer Chime();
Buffer Claps();
Buffer Coins();
Buffer Whoosh();
Buffer Spread();
Buffer Stars();
Buffer BookOpen();
Buffer BookClose();
Buffer Click();
Buffer MusicLoop();
Buffer BlenderLoop();
Buffer Ding();
Buffer Pour();
Buffer Swish();
Buffer Sift();
Buffer Roll();
Buffer Brush();
Buffer OvenTick();
Buffer SimmerLoop();
Buffer Steam();
Buffer Splash();

// A bell-like tone: inharmonic partials, higher ones dying sooner.
Buffer Bell(double hz, double seconds, double decay);

}  // namespace soundgen
