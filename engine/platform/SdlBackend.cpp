#include "engine/platform/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/render/Occlusion.h"

namespace engine {

namespace {

// The GPU side of a Texture, kept in its backendData slot.
struct GpuTexture {
    SDL_Texture* texture = nullptr;
    std::weak_ptr<int> renderer;  // expired once the renderer (which frees its textures) is gone
    uint64_t version = 0;
    PixelRect opaque;  // fully opaque texels, as last uploaded (rows from the bottom)
    ~GpuTexture() {
        if (!renderer.expired()) SDL_DestroyTexture(texture);
    }
};

SDL_Color ToSdl(Color c) {
    Rgba8 b = ToRgba8(c);
    return {b.r, b.g, b.b, b.a};
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The item's whole triangles as SDL draws them. Texture rows are stored bottom-up, so v (0 at the top of
// the picture) is flipped here.
void AppendTriangles(std::vector<SDL_Vertex>& batch, const DrawItem& item) {
    const size_t count = item.vertices.size() - item.vertices.size() % 3;
    for (size_t i = 0; i < count; ++i) {
        const Vertex& v = item.vertices[i];
        batch.push_back(SDL_Vertex{{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    }
}

// An SDL texture keeps the Texture's rows as they are (row 0 at the bottom), so an upload is a plain
// copy of the pixel array; the flip happens in the texture coordinates instead.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

}  // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw BackendError(std::string("Cannot start video: ") + SDL_GetError());
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.windowSize.x, options.windowSize.y,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw BackendError("Cannot open a window: " + error);
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    _renderer = SDL_CreateRenderer(_window, -1, flags);
    if (!_renderer) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (!_renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw BackendError("Cannot create a renderer: " + error);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _alive = std::make_shared<int>(0);
    WarmUp(options.firstColor);
    Log::Info("SdlBackend",
              "video driver " + std::string(SDL_GetCurrentVideoDriver()) + ", renderer " + RendererName());
}

void SdlBackend::WarmUp(Color firstColor) {
    // A software OpenGL renderer makes its drawing code on first use, which made the first frame
    // that showed pictures 30-50 ms longer. The kinds of drawing every frame does (a replacing fill, a
    // blended textured and untextured triangle) are drawn once here, read back so they really run,
    // and the window shows its first colour until the first frame.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC, 2, 2);
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const Rgba8 half[4] = {
            {255, 255, 255, 128}, {255, 255, 255, 128}, {255, 255, 255, 128}, {255, 255, 255, 128}};
        SDL_UpdateTexture(texture, nullptr, half, 2 * static_cast<int>(sizeof(Rgba8)));
    }
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    const SDL_Rect square{0, 0, 64, 64};
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(_renderer, &square);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex triangle[3] = {
        {{0, 0}, white, {0, 0}}, {{64, 0}, white, {1, 0}}, {{0, 64}, white, {0, 1}}};
    if (texture) SDL_RenderGeometry(_renderer, texture, triangle, 3, nullptr, 0);
    SDL_RenderGeometry(_renderer, nullptr, triangle, 3, nullptr, 0);
    Rgba8 pixel;
    const SDL_Rect one{0, 0, 1, 1};
    (void)SDL_RenderReadPixels(_renderer, &one, kPixelFormat, &pixel, static_cast<int>(sizeof(Rgba8)));
    if (texture) SDL_DestroyTexture(texture);
    _keepsShownFrame = FindWhetherShownFrameIsKept();
    const SDL_Color first = ToSdl(firstColor);
    SDL_SetRenderDrawColor(_renderer, first.r, first.g, first.b, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

bool SdlBackend::FindWhetherShownFrameIsKept() {
    // Two frames of two colours, each read back after it was shown: a renderer that draws on the
    // picture it showed gives the colour of the frame just shown both times; one that swaps between
    // pictures gives the colour before, and one that starts afresh gives whatever it starts with.
    const Rgba8 colours[2] = {{40, 90, 140, 255}, {140, 40, 90, 255}};
    const glm::ivec2 size = ScreenSize();
    if (size.x <= 0 || size.y <= 0) return false;
    const SDL_Rect corners[2] = {{0, 0, 1, 1}, {size.x - 1, size.y - 1, 1, 1}};
    for (const Rgba8& colour : colours) {
        SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
        for (const SDL_Rect& corner : corners) {
            Rgba8 read;
            if (SDL_RenderReadPixels(_renderer, &corner, kPixelFormat, &read,
                                     static_cast<int>(sizeof(Rgba8))) != 0 ||
                !(read == colour))
                return false;
        }
    }
    return true;
}

ScreenRect SdlBackend::ChangedArea(const DrawList& list, Color clearColor, const ScreenRect& picture,
                                   glm::ivec2 screen) const {
    const ScreenRect whole{0, 0, screen.x, screen.y};
    const auto items = list.Items(), shown = _shown.Items();
    // What lies around the picture is drawn only with a whole frame.
    if (!_keepsShownFrame || !_shownValid || !(picture == _shownPicture) || !(clearColor == _shownClear) ||
        items.size() != shown.size() || !Surround().SameAs(_shownSurround))
        return whole;
    ScreenRect changed;
    for (size_t i = 0; i < items.size(); ++i)
        if (!DrawList::SameItem(items[i], shown[i]))
            changed = Union(changed,
                            Union(ItemTouchedPixels(items[i], screen), ItemTouchedPixels(shown[i], screen)));
    // The same list asked to be drawn again (a screenshot's frame): all of it.
    return changed.Empty() ? whole : Intersection(changed, whole);
}

SdlBackend::~SdlBackend() {
    _alive.reset();  // textures still held elsewhere must not touch the renderer from now on
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 ? info.name : "unknown";
}

glm::ivec2 SdlBackend::ScreenSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0) SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

glm::vec2 SdlBackend::WindowToPixels(float x, float y) const {
    // Window coordinates differ from drawable pixels on high-density screens.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(_window, &ww, &wh);
    glm::ivec2 px = ScreenSize();
    float sx = ww > 0 ? static_cast<float>(px.x) / ww : 1.0f,
          sy = wh > 0 ? static_cast<float>(px.y) / wh : 1.0f;
    return ScreenToPicture({x * sx, y * sy});
}

glm::vec2 SdlBackend::ScreenToPicture(glm::vec2 screen) const {
    const ScreenRect picture = PictureRect();
    return {screen.x - static_cast<float>(picture.x0), screen.y - static_cast<float>(picture.y0)};
}

void SdlBackend::PollEvents(Pointer& pointer, const PlatformCallbacks& callbacks) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, pointer, callbacks);
}

void SdlBackend::HandleEvent(const SDL_Event& event, Pointer& pointer, const PlatformCallbacks& callbacks) {
    switch (event.type) {
        case SDL_QUIT:
            if (callbacks.quit) callbacks.quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && callbacks.focus) callbacks.focus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && callbacks.focus) callbacks.focus(false);
            // The shown picture was lost or no longer fits: the next frame is drawn whatever it holds.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _redraw = true;
                _shownValid = false;
            }
            break;
        // Touches also arrive as synthetic mouse events; those are skipped, the finger events count.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer.MoveTo(
                    WindowToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                pointer.MoveTo(
                    WindowToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                pointer.SetButton(event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.type == SDL_FINGERDOWN && !_finger) _finger = event.tfinger.fingerId;
            if (!_finger || *_finger != event.tfinger.fingerId) break;  // only the first touch
            glm::ivec2 size = ScreenSize();
            pointer.MoveTo(ScreenToPicture({event.tfinger.x * size.x, event.tfinger.y * size.y}));
            if (event.type == SDL_FINGERDOWN) pointer.SetButton(true);
            if (event.type == SDL_FINGERUP) {
                pointer.SetButton(false);
                _finger.reset();
            }
            break;
        }
        default:
            break;
    }
}

float SdlBackend::WaitForNextFrame(int targetFrameRate) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
    uint64_t now = SDL_GetPerformanceCounter();
    if (_lastFrameCounter == 0) {
        _lastFrameCounter = now;
        return static_cast<float>(target > 0 ? target : 1.0 / 60.0);
    }
    double elapsed = static_cast<double>(now - _lastFrameCounter) / frequency;
    // Vsync already paces most screens; this holds the rate on fast ones and without vsync.
    if (elapsed < target) {
        SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
        now = SDL_GetPerformanceCounter();
        elapsed = static_cast<double>(now - _lastFrameCounter) / frequency;
    }
    _lastFrameCounter = now;
    // A stall (a dragged window, a breakpoint) must not turn into one huge game step.
    return static_cast<float>(std::min(elapsed, 0.25));
}

SDL_Texture* SdlBackend::UploadTexture(Texture& texture) {
    auto gpu = std::static_pointer_cast<GpuTexture>(texture.backendData);
    const bool fresh = !gpu || gpu->renderer.lock() != _alive;
    if (fresh) {
        SDL_Texture* made = SDL_CreateTexture(_renderer, kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                              texture.Width(), texture.Height());
        if (!made) {
            Log::Error("SdlBackend", "cannot create texture '" + texture.Name() + "': " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        gpu = std::make_shared<GpuTexture>();
        gpu->texture = made;
        gpu->renderer = _alive;
        texture.backendData = gpu;
    }
    if (fresh || gpu->version != texture.Version()) {
        // Pixels let go after an earlier upload (to a renderer that is gone), or a picture shown on
        // demand that waited in the picture cache, come back from their source.
        bool restored = false;
        try {
            restored = texture.RestorePixels();
        } catch (const std::exception& e) {
            Log::Error("SdlBackend", "cannot read texture '" + texture.Name() + "' back: " + e.what());
        }
        if (!restored) {
            Log::Error("SdlBackend", "texture '" + texture.Name() + "' has no pixels left to upload");
            if (!fresh) return gpu->texture;  // the card keeps what it had
            texture.backendData.reset();
            return nullptr;
        }
        PixelRect rect = fresh || texture.DirtyRect().Empty()
                             ? PixelRect{0, 0, texture.Width(), texture.Height()}
                             : texture.DirtyRect();
        const Rgba8* first =
            texture.GetPixels().data() + static_cast<size_t>(rect.y) * texture.Width() + rect.x;
        SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
        const std::span<const Rgba8> pixels = texture.GetPixels();
        if (SDL_UpdateTexture(gpu->texture, &area, first,
                              texture.Width() * static_cast<int>(sizeof(Rgba8))) != 0) {
            Log::Error("SdlBackend", "cannot upload texture '" + texture.Name() + "': " + SDL_GetError());
            gpu->opaque = {};  // what the card shows now is not known
        } else if (rect == PixelRect{0, 0, texture.Width(), texture.Height()}) {
            gpu->opaque = OpaqueCore(pixels, texture.Width(), texture.Height());
        } else if (const PixelRect changed = Overlap(rect, gpu->opaque);
                   !changed.Empty() && !AllOpaque(pixels, texture.Width(), changed)) {
            gpu->opaque = {};  // painted through: it no longer hides what lies under it
        }
        _lastUpload = rect;
        ++_uploads;
        gpu->version = texture.Version();
        texture.ClearDirty();
        // The card holds the picture now; the CPU copy goes unless something reads or writes it later.
        texture.ReleasePixels();
    }
    return gpu->texture;
}

void SdlBackend::Flush(SDL_Texture* texture, const ScreenRect& clip) {
    if (_batch.empty()) return;
    SDL_Rect rect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(_renderer, &rect);
    if (SDL_RenderGeometry(_renderer, texture, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0) !=
        0)
        Log::Error("SdlBackend", std::string("drawing failed: ") + SDL_GetError());
    _batch.clear();
}

void SdlBackend::DrawSurround(const ScreenLayout& layout) {
    const auto items = Surround().Items();
    if (items.empty()) return;
    for (const ScreenRect& part : layout.Surround()) {
        for (const DrawItem& item : items) {
            SDL_Texture* texture = item.texture ? UploadTexture(*item.texture) : nullptr;
            if (item.texture && !texture) continue;
            AppendTriangles(_batch, item);
            Flush(texture, part);
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlBackend::PrepareItems(const DrawList& list, glm::ivec2 screen) {
    _itemTextures.clear();
    _itemCovers.clear();
    for (const DrawItem& item : list.Items()) {
        SDL_Texture* texture = nullptr;
        VisibleParts::Item cover;  // empty bounds: not drawn
        const bool drawable = item.vertices.size() >= 3 &&
                              (!item.texture || (item.texture->Width() > 0 && item.texture->Height() > 0 &&
                                                 (texture = UploadTexture(*item.texture)) != nullptr));
        if (drawable) {
            cover.bounds = ItemTouchedPixels(item, screen);
            PixelRect opaqueTexels;
            glm::ivec2 textureSize{0, 0};
            if (item.texture) {
                opaqueTexels = std::static_pointer_cast<GpuTexture>(item.texture->backendData)->opaque;
                textureSize = {item.texture->Width(), item.texture->Height()};
            }
            cover.opaque = Intersection(OpaquePixels(item, textureSize, opaqueTexels), cover.bounds);
        }
        _itemTextures.push_back(texture);
        _itemCovers.push_back(cover);
    }
    // What an opaque item hides is not drawn: a software renderer spends its time on pixels.
    _visible.Compute(_itemCovers);
}

void SdlBackend::Draw(const DrawList& list, Color clearColor) {
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_RenderSetClipRect(_renderer, nullptr);
    const ScreenRect picture = PictureRect();
    const glm::ivec2 screen = PictureSize();
    const glm::ivec2 output = ScreenSize();
    const ScreenRect area = ChangedArea(list, clearColor, picture, screen);
    const bool inPart = !(area == ScreenRect{0, 0, screen.x, screen.y});
    PrepareItems(list, screen);
    SDL_Color clear = ToSdl(clearColor);
    SDL_Rect viewport{picture.x0, picture.y0, screen.x, screen.y};
    if (inPart) {
        // Over the picture shown last: only where this list differs, its clear colour where no
        // opaque item covers it, then every item that reaches there, clipped to it.
        SDL_RenderSetViewport(_renderer, &viewport);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        for (const ScreenRect& r : _visible.Uncovered(area)) {
            const SDL_Rect fill{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            SDL_RenderFillRect(_renderer, &fill);
        }
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    } else if (picture == ScreenRect{0, 0, output.x, output.y}) {
        // No bars: the clear colour is the window's.
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(_renderer);
        SDL_RenderSetViewport(_renderer, &viewport);
    } else {
        // The whole window in the bars' black first, then the picture's own clear colour in its
        // viewport where no opaque item covers it; the list's coordinates and clip rectangles are
        // relative to that viewport.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        DrawSurround(Layout());
        SDL_RenderSetViewport(_renderer, &viewport);
        SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);  // replaces, as a clear does
        for (const ScreenRect& r : _visible.Uncovered({0, 0, screen.x, screen.y})) {
            const SDL_Rect fill{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
            SDL_RenderFillRect(_renderer, &fill);
        }
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }

    SDL_Texture* batchTexture = nullptr;
    ScreenRect batchClip;
    _batch.clear();
    const auto items = list.Items();
    for (size_t n = 0; n < items.size(); ++n) {
        const DrawItem& item = items[n];
        SDL_Texture* texture = _itemTextures[n];
        // Each piece of the item that can show is drawn with that piece as its clip: the clip only
        // decides which pixels are written, so the ones it lets through come out as they would whole.
        // An item nothing covers keeps its own clip, so neighbours that share a texture draw at once.
        const std::span<const ScreenRect> parts = _visible.Parts(n);
        const ScreenRect own = ItemPixelBounds(item, screen);
        const bool whole = parts.size() == 1 && parts[0] == _itemCovers[n].bounds;
        for (const ScreenRect& part : parts) {
            const ScreenRect clip = Intersection(whole ? own : part, area);
            if (clip.Empty()) continue;
            if (texture != batchTexture || clip != batchClip) {
                Flush(batchTexture, batchClip);
                batchTexture = texture;
                batchClip = clip;
            }
            AppendTriangles(_batch, item);
        }
    }
    Flush(batchTexture, batchClip);
    _hidden = 0;
    for (size_t n = 0; n < items.size(); ++n)
        _hidden += !_itemCovers[n].bounds.Empty() && _visible.Parts(n).empty();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderSetViewport(_renderer, nullptr);
    _shown = list;
    _shownSurround = Surround();
    _shownClear = clearColor;
    _shownPicture = picture;
    _shownValid = true;
    _lastDrawnArea = area;
}

Image SdlBackend::ReadFrame() {
    glm::ivec2 size = ScreenSize();
    Image image(size.x, size.y);
    if (SDL_RenderReadPixels(_renderer, nullptr, kPixelFormat, image.pixels.data(), size.x * 4) != 0)
        throw BackendError(std::string("Cannot read the frame: ") + SDL_GetError());
    return image;
}

void SdlBackend::Present() {
    SDL_RenderPresent(_renderer);
}

bool SdlBackend::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning("SdlBackend", std::string("clipboard: ") + SDL_GetError());
    return false;
}

std::string SdlBackend::GetClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool SdlBackend::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("SdlBackend", "cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
