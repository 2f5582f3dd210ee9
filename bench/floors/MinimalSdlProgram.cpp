// The floor of the start-up and memory benchmarks: what any program pays to start SDL2, open a
// window with a renderer and show a few frames, in a process of its own, so nothing of the game or of
// the benchmarks binary is in its figures. It links SDL2 alone.
//   minimal-sdl-program [--frames N] [--picture] [--report-peak]
// --picture also draws one small texture each frame, as every frame of the game does: a software
// OpenGL renderer builds its textured drawing code on the first such draw, which a cleared window
// never needs. --report-peak prints "peak_kib N", its resident high-water mark, at the end. Exits 0 when
// every frame was shown, 1 when there is no window to be had.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    SDL_Texture* picture = nullptr;
    if (withPicture) {
        constexpr int kSide = 64;
        const std::vector<Uint32> pixels(kSide * kSide, 0x80c08040u);
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        if (picture) {
            SDL_UpdateTexture(picture, nullptr, pixels.data(), kSide * 4);
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        }
    }
    for (int frame = 0; frame < frames; ++frame) {
        SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
        SDL_RenderClear(renderer);
        if (picture) {
            const SDL_Color white{255, 255, 255, 255};
            const SDL_Vertex corners[3] = {
                {{10, 10}, white, {0, 0}}, {{600, 10}, white, {1, 0}}, {{10, 600}, white, {0, 1}}};
            SDL_RenderGeometry(renderer, picture, corners, 3, nullptr, 0);
        }
        SDL_RenderPresent(renderer);
    }
    if (reportPeak) {
        char line[256];
        FILE* status = std::fopen("/proc/self/status", "r");
        while (status && std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("peak_kib %ld\n", std::atol(line + 6));
        if (status) std::fclose(status);
    }
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
