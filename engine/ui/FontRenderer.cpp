#include "engine/ui/FontRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {

struct FontLibrary {
    std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    bool ready = false;
    bool warned = false;
    std::map<int, TTF_Font*> fonts;

    ~FontLibrary() {
        CloseAll();
        if (ready) TTF_Quit();
    }
    void CloseAll() {
        for (auto& [size, font] : fonts)
            if (font) TTF_CloseFont(font);
        fonts.clear();
    }
    void WarnOnce(const std::string& text) {
        if (warned) return;
        warned = true;
        Log::Warning("Text", text);
    }
    TTF_Font* Get(int pixelSize) {
        if (!ready) {
            if (TTF_Init() != 0) {
                WarnOnce(std::string("cannot start the font renderer: ") + TTF_GetError());
                return nullptr;
            }
            ready = true;
        }
        auto it = fonts.find(pixelSize);
        if (it != fonts.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) WarnOnce("cannot open the font '" + path + "': " + TTF_GetError());
        fonts[pixelSize] = font;  // a failure is remembered too, so it is not retried every frame
        return font;
    }
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

}  // namespace

void SetFontPath(std::string path) {
    FontLibrary& lib = Library();
    lib.CloseAll();
    lib.path = std::move(path);
    lib.warned = false;
}

const std::string& FontPath() {
    return Library().path;
}

std::shared_ptr<Texture> RenderText(std::string_view text, int pixelSize, int wrapWidth, LineAlign align) {
    if (text.empty()) return nullptr;
    TTF_Font* font = Library().Get(std::clamp(pixelSize, 1, 512));
    if (!font) return nullptr;
    TTF_SetFontWrappedAlign(font, align == LineAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == LineAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                               : TTF_WRAPPED_ALIGN_RIGHT);
    std::string owned(text);
    const SDL_Color white{255, 255, 255, 255};
    // Lines broken only at '\n' first: the texture is then as wide as the widest line. Only text that is
    // too wide is wrapped, which makes the texture as wide as the wrap width.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, 0);
    if (rendered && wrapWidth > 0 && rendered->w > wrapWidth) {
        SDL_FreeSurface(rendered);
        rendered = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, wrapWidth);
    }
    if (!rendered) return nullptr;  // only whitespace, or nothing the font can draw
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;

    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, "text");
    auto& pixels = texture->MutablePixels();
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Surfaces start at the top row, textures at the bottom row.
        const unsigned char* row = bytes + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<size_t>(rgba->h - 1 - y) * rgba->w], row,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

}  // namespace engine::ui
