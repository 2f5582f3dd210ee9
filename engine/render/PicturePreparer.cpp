#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <semaphore>
#include <sstream>
#include <thread>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureScale.h"

namespace engine {

namespace {

bool IsSvg(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// A few pictures are drawn at once: each one being drawn holds its pixels twice (the drawing library's
// and ours) besides the library's own work, and more at once would not come sooner on a phone's cores.
std::counting_semaphore<> drawingSlots(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1,
                                                  4));

PicturePreparer::Drawn Draw(const std::string& path, float scale, const PictureCache& cache) {
    drawingSlots.acquire();
    struct Slot {
        ~Slot() { drawingSlots.release(); }
    } slot;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImageFileError("Cannot load image '" + path + "': the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    PicturePreparer::Drawn drawn;
    // A drawn picture waits in the cache rather than in memory until its scene is built: the scene on
    // screen still holds its own pictures meanwhile.
    drawn.onDisk = cache.Store(path, text.str(), scale, drawn.image);
    if (drawn.onDisk) drawn.document = std::move(text).str();
    return drawn;
}

}  // namespace

PicturePreparer& PicturePreparer::Shared() {
    static PicturePreparer shared;
    return shared;
}

PicturePreparer::~PicturePreparer() {
    // The workers hold nothing of ours but a copy of the cache; their futures wait for them here.
    std::lock_guard lock(_mutex);
    _pictures.clear();
}

void PicturePreparer::SetCache(PictureCache cache) {
    std::lock_guard lock(_mutex);
    _cache = std::move(cache);
}

PictureCache PicturePreparer::Cache() const {
    std::lock_guard lock(_mutex);
    return _cache;
}

void PicturePreparer::Prepare(const std::vector<std::string>& paths) {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        if (!IsSvg(path) || _pictures.contains(path)) continue;
        const float scale = PictureScaleOfFile(path);
        _pictures.emplace(path,
                          Picture{scale, _cache, std::async(std::launch::async, Draw, path, scale, _cache)});
    }
}

bool PicturePreparer::Ready(const std::vector<std::string>& paths) const {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        auto it = _pictures.find(path);
        if (it != _pictures.end() &&
            it->second.drawn.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
    }
    return true;
}

void PicturePreparer::Wait(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
        std::unique_lock lock(_mutex);
        auto it = _pictures.find(path);
        if (it == _pictures.end()) continue;
        it->second.drawn.wait();  // the worker does not need the lock to finish
    }
}

bool PicturePreparer::Take(const std::string& path, float scale, Image& out) {
    std::future<Drawn> picture;
    PictureCache cache;
    {
        std::lock_guard lock(_mutex);
        auto it = _pictures.find(path);
        // One drawn at another scale (the window changed size since) waits for Drop.
        if (it == _pictures.end() || it->second.scale != scale) return false;
        picture = std::move(it->second.drawn);
        cache = it->second.cache;
        _pictures.erase(it);
    }
    Drawn drawn = picture.get();  // rethrows what the worker threw
    // An entry spoilt since it was written is not handed over: the caller draws the picture anew.
    if (drawn.onDisk) return cache.Read(drawn.document, scale, out);
    out = std::move(drawn.image);  // the pixels are moved, not copied
    return true;
}

void PicturePreparer::Drop(const std::vector<std::string>& paths) {
    std::vector<std::future<Drawn>> dropped;
    {
        std::lock_guard lock(_mutex);
        for (const std::string& path : paths)
            if (auto it = _pictures.find(path); it != _pictures.end()) {
                dropped.push_back(std::move(it->second.drawn));
                _pictures.erase(it);
            }
    }
    for (auto& picture : dropped)
        picture.wait();
}

}  // namespace engine
