// Rasterises one image with SDL_image and writes it as PNG, so an SVG can be
// checked with exactly the renderer the game uses (SDL_image's nanosvg).
//
// Build: g++ -std=c++20 -O2 -Wall -Wextra -o svgcheck svgcheck.cpp $(pkg-config --cflags --libs sdl2
// SDL2_image) Use:   svgcheck in.svg out.png    (prints the size; exit code 1 on failure)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s in.svg out.png\n", argv[0]);
        return 2;
    }
    if (IMG_Init(IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* surface = IMG_Load(argv[1]);
    if (surface == nullptr) {
        std::fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError());
        IMG_Quit();
        return 1;
    }
    const int saved = IMG_SavePNG(surface, argv[2]);
    std::printf("%s %dx%d\n", argv[1], surface->w, surface->h);
    SDL_FreeSurface(surface);
    IMG_Quit();
    if (saved != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
