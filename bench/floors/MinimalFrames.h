#pragma once
// The frames of the minimal SDL2 program, shared by the standalone floor (minimal-sdl-program) and
// the one run inside the benchmarks binary: clear and present, with one small picture drawn each
// frame when asked. A software OpenGL renderer builds its textured drawing code on the first such
// draw, which a cleared window never needs.
#include <SDL.h>

#include <vector>

namespace floors {

inline void ShowMinimalFrames(SDL_Renderer* renderer, int frames, bool withPicture) {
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
    if (picture) SDL_DestroyTexture(picture);
}

}  // namespace floors
