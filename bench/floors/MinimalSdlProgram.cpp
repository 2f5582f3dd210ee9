// The floor of the start-up and memory benchmarks: what any program pays to start SDL2, open a
// window with a renderer and show a few frames, in a process of its own, so nothing of the game or of
// the benchmarks binary is in its figures. It links SDL2 alone.
//   minimal-sdl-program [--frames N] [--picture] [--report-peak]
// --picture also draws one small texture each frame, as every frame of the game does: a software
// OpenGL renderer builds its textured drawing code on the first such draw, which a cleared window
// never needs. --report-peak prints "peak_kib N", its resident high-water mark, at the end. Exits 0 when
// every frame was shown, 1 when there is no window to be had.
#include <SDL.h>

#include "MinimalFrames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int frames = 1;
    bool withPicture = false, reportPeak = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--picture") == 0) withPicture = true;
        if (std::strcmp(argv[i], "--report-peak") == 0) reportPeak = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280,
                                          720, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    floors::ShowMinimalFrames(renderer, frames, withPicture);
    if (reportPeak) {
        char line[256];
        FILE* status = std::fopen("/proc/self/status", "r");
        while (status && std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("peak_kib %ld\n", std::atol(line + 6));
        if (status) std::fclose(status);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
