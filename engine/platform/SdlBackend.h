#pragma once
// The desktop backend: a resizable SDL window with an SDL_Renderer (vsync, linear filtering) that draws
// the list's triangles with SDL_RenderGeometry. Textures are uploaded on first use and afterwards
// only in the rectangle marked changed; an upload notes which texels are fully opaque, so what an
// opaque picture hides is not drawn (engine/render/Occlusion.h). Where the renderer keeps the last
// frame it showed to draw the next one over (a software renderer does), a frame draws only the part of
// the picture where its list differs from the last one drawn. The mouse and the first touch feed the
// pointer.
#include <SDL.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/render/Occlusion.h"

namespace engine {

struct SdlBackendOptions {
    std::string title;  // the window's, from the app's identity
    glm::ivec2 windowSize{1280, 720};
    bool vsync = true;
    Color firstColor = Color::Black();  // shown from the window's opening until the first frame
};

class SdlBackend : public Backend {
public:
    // Throws BackendError when there is no video device or no window can be opened.
    explicit SdlBackend(const SdlBackendOptions& options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsHeadless() const override { return false; }
    glm::ivec2 ScreenSize() const override;

    void PollEvents(Pointer& pointer, const PlatformCallbacks& callbacks) override;
    float WaitForNextFrame(int targetFrameRate) override;

    void Draw(const DrawList& list, Color clearColor) override;
    Image ReadFrame() override;
    void Present() override;
    bool TakeRedrawRequest() override { return std::exchange(_redraw, false); }
    void Upload(Texture& texture) override { UploadTexture(texture); }

    bool SetClipboardText(const std::string& text) override;
    std::string GetClipboardText() const override;
    bool OpenUrl(const std::string& url) override;

    // Brings the GPU copy of the texture up to date (Draw does it for every texture it meets).
    SDL_Texture* UploadTexture(Texture& texture);
    // Uploads so far and what the last one sent, in texture pixels (y from the bottom).
    uint64_t UploadCount() const { return _uploads; }
    PixelRect LastUploadRect() const { return _lastUpload; }
    // Items of the last drawn list left out whole, hidden under opaque ones drawn after them.
    size_t HiddenItemCount() const { return _hidden; }
    // Whether the renderer starts each frame on the picture it showed last, so a frame may draw in
    // part (found out when the window opens).
    bool KeepsShownFrame() const { return _keepsShownFrame; }
    // The part of the picture the last Draw painted, in picture pixels: all of it, or where its list
    // differed from the one drawn before.
    ScreenRect LastDrawnArea() const { return _lastDrawnArea; }

    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    std::string RendererName() const;

private:
    void WarmUp(Color firstColor);
    bool FindWhetherShownFrameIsKept();
    // Where the list differs from the last one drawn, or the whole picture when it must all be drawn.
    ScreenRect ChangedArea(const DrawList& list, Color clearColor, const ScreenRect& picture,
                           glm::ivec2 screen) const;
    void HandleEvent(const SDL_Event& event, Pointer& pointer, const PlatformCallbacks& callbacks);
    glm::vec2 WindowToPixels(float x, float y) const;
    glm::vec2 ScreenToPicture(glm::vec2 screen) const;
    void Flush(SDL_Texture* texture, const ScreenRect& clip);
    // The surround list into each part of the window outside the picture (whole-window coordinates).
    void DrawSurround(const ScreenLayout& layout);
    // Uploads the list's textures and works out which parts of each item can show.
    void PrepareItems(const DrawList& list, glm::ivec2 screen);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::shared_ptr<int> _alive;  // GPU textures check it before destroying themselves
    std::vector<SDL_Vertex> _batch;
    std::vector<SDL_Texture*> _itemTextures;  // per item of the list being drawn; null: untextured
    std::vector<VisibleParts::Item> _itemCovers;
    VisibleParts _visible;
    size_t _hidden = 0;
    std::optional<SDL_FingerID> _finger;  // the touch that drives the pointer
    uint64_t _lastFrameCounter = 0;
    PixelRect _lastUpload;
    uint64_t _uploads = 0;
    bool _redraw = true;  // the first frame always shows
    bool _keepsShownFrame = false;
    // The last list drawn, what it was drawn over and where; invalid: the picture shown is not its.
    DrawList _shown;
    DrawList _shownSurround;
    Color _shownClear;
    ScreenRect _shownPicture;
    bool _shownValid = false;
    ScreenRect _lastDrawnArea;
};

}  // namespace engine
