#include "engine/platform/HeadlessBackend.h"

#include "engine/core/Log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize, float fixedStep)
    : _size(screenSize), _step(fixedStep), _renderer(screenSize.x, screenSize.y) {}

void HeadlessBackend::PollEvents(Pointer&, const PlatformCallbacks& callbacks) {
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
    _lastClear = clearColor;
    ++_framesDrawn;
}

Image HeadlessBackend::ReadFrame() {
    if (_renderer.Size() != _size) _renderer.Resize(_size.x, _size.y);
    _renderer.Clear(_lastClear);
    _renderer.Draw(_lastList);
    return _renderer.Target();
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
