/*
 * Stands in for a real window by queueing platform events and storing frames instead of showing
 * them. PollEvents hands queued events to the callbacks, and Draw merely stores the list and clear
 * colour. ReadFrame does the deferred work: it restores missing pixels, rasterises the stored list
 * at picture size and, where the picture differs in size from the screen, pastes it over the
 * surround.
 */
#include "engine/platform/HeadlessBackend.h"

#include <algorithm>
#include <future>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize, float fixedStep)
    : _size(screenSize), _step(fixedStep), _renderer(screenSize.x, screenSize.y), _surroundRenderer(0, 0) {}

void HeadlessBackend::PollEvents(Pointer&, const PlatformCallbacks& callbacks) {
    // The queue is taken out before any callback runs, so an event queued from inside a callback
    // waits for the next poll instead of disturbing this loop. An event whose callback is unset is
    // dropped.
    auto queued = std::move(_queued);
    _queued.clear();
    for (const auto& event : queued) {
        if (!event) {
            if (callbacks.quit) callbacks.quit();
        } else if (callbacks.focus) {
            callbacks.focus(*event);
        }
    }
}

float HeadlessBackend::WaitForNextFrame(int) {
    return _step;
}

void HeadlessBackend::Draw(const DrawList& list, Color clearColor) {
    // Kept (textures are shared, not copied) until someone reads the frame.
    _lastList = list;
    // A later Draw replaces both values, so ReadFrame shows the newest list, and reading twice
    // rasterises the same one again.
    _lastClear = clearColor;
    ++_framesDrawn;
}

namespace {

// Pictures whose pixels waited in the picture cache are read back now that a frame shows them, a few
// at once on workers.
void RestorePixelsOf(const DrawList& list) {
    // Each texture is listed once however many items use it, so no two workers restore the same
    // one. The plain pointers stay valid because the list holds the textures until every future
    // below has been waited for.
    std::vector<Texture*> waiting;
    for (const DrawItem& item : list.Items())
        if (item.texture && !item.texture->HasPixels() &&
            std::find(waiting.begin(), waiting.end(), item.texture.get()) == waiting.end())
            waiting.push_back(item.texture.get());
    if (waiting.empty()) return;
    std::vector<std::future<void>> restored;
    {
        WorkerPool readers(std::min(waiting.size(), WorkerPool::BackgroundThreads()));
        for (Texture* texture : waiting)
            restored.push_back(readers.Post([texture] {
                if (!texture->RestorePixels())
                    Log::Error("HeadlessBackend", "texture '" + texture->Name() + "' has no pixels to draw");
            }));
        for (auto& done : restored) {
            try {
                // get() rethrows what a worker threw; catching it per future lets the other
                // pictures finish and still be drawn.
                done.get();
            } catch (const std::exception& e) {
                Log::Error("HeadlessBackend", std::string("cannot read a picture back: ") + e.what());
            }
        }
    }
}

}  // namespace

Image HeadlessBackend::ReadFrame() {
    RestorePixelsOf(_lastList);
    const ScreenRect picture = PictureRect();
    const glm::ivec2 size = PictureSize();
    if (_renderer.Size() != size) _renderer.Resize(size.x, size.y);
    _renderer.Clear(_lastClear);
    _renderer.Draw(_lastList);
    if (size == _size) return _renderer.Target();
    // The surround over black, then the picture at its place.
    if (_surroundRenderer.Size() != _size) _surroundRenderer.Resize(_size.x, _size.y);
    _surroundRenderer.Clear(Color::Black());
    _surroundRenderer.Draw(Surround());
    Image frame = _surroundRenderer.Target();
    // With the picture at x0 = 160 and 960 wide, a 1280 screen copies all 960 columns, while one
    // shrunk to 1000 copies min(960, 840) = 840. A negative x0 of -10 starts at column 10.
    const Image& drawn = _renderer.Target();
    // Clamped: a screen resized since the picture was placed keeps what still fits.
    for (int y = std::max(0, -picture.y0); y < std::min(size.y, _size.y - picture.y0); ++y)
        for (int x = std::max(0, -picture.x0); x < std::min(size.x, _size.x - picture.x0); ++x)
            frame.At(picture.x0 + x, picture.y0 + y) = drawn.At(x, y);
    return frame;
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
    Log::Info("HeadlessBackend", "open URL " + url);
    _openedUrls.push_back(url);
    return true;
}

void HeadlessBackend::QueueQuit() {
    _queued.emplace_back(std::nullopt);
}
void HeadlessBackend::QueueFocus(bool hasFocus) {
    _queued.emplace_back(hasFocus);
}

}  // namespace engine
