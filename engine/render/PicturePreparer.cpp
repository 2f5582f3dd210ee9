#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/ImageFile.h"
#include "engine/render/PictureScale.h"

namespace engine {

namespace {

bool IsSvg(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

PicturePreparer::Drawn Draw(const std::string& path, float scale, const PictureCache& cache) {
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

bool IsDone(const std::future<PicturePreparer::Drawn>& drawn) {
    return !drawn.valid() || drawn.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The drawn picture itself; false when its cache entry was spoilt since it was written.
bool Unpack(PicturePreparer::Drawn drawn, const PictureCache& cache, float scale, Image& out) {
    if (drawn.onDisk) return cache.Read(drawn.document, scale, out);
    out = std::move(drawn.image);  // the pixels are moved, not copied
    return true;
}

// The texture of a drawn picture, null when its cache entry was spoilt (it is drawn anew when loaded).
// One shown on demand keeps only its size, read from its entry's header: its pixels stay in the cache
// entry until first drawn (reading them only to learn the size cost a full-screen picture's memory
// while the next one was being drawn). (A picture with no entry to wait in keeps its pixels: drawing
// it again would hold up that frame.)
std::shared_ptr<Texture> MakeTexture(const std::string& path, PicturePreparer::Drawn drawn,
                                     const PictureCache& cache, float scale, bool onDemand) {
    if (onDemand && drawn.onDisk) {
        int width = 0, height = 0;
        if (!cache.ReadSize(drawn.document, scale, width, height)) return nullptr;
        return DeferredPictureTexture(path, width, height, scale);
    }
    Image image;
    if (!Unpack(std::move(drawn), cache, scale, image)) return nullptr;
    return PictureTexture(path, std::move(image), scale);
}

}  // namespace

PicturePreparer& PicturePreparer::Shared() {
    static PicturePreparer shared;
    return shared;
}

// A few pictures are drawn at once: each one being drawn holds its pixels twice (the drawing library's
// and ours) besides the library's own work, and more at once would not come sooner on a phone's cores.
PicturePreparer::PicturePreparer() : _workers(WorkerPool::BackgroundThreads()) {}

PicturePreparer::~PicturePreparer() = default;

void PicturePreparer::SetCache(PictureCache cache) {
    std::lock_guard lock(_mutex);
    _cache = std::move(cache);
}

PictureCache PicturePreparer::Cache() const {
    std::lock_guard lock(_mutex);
    return _cache;
}

void PicturePreparer::SetPixelsWaitUntilNeeded(bool wait) {
    std::lock_guard lock(_mutex);
    _pixelsWait = wait;
}

void PicturePreparer::Prepare(const std::vector<std::string>& paths,
                              const std::vector<std::string>& onDemand) {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        if (!IsSvg(path)) continue;
        const bool shownOnDemand = std::find(onDemand.begin(), onDemand.end(), path) != onDemand.end();
        if (auto it = _pictures.find(path); it != _pictures.end()) {
            ++it->second.wanted;
            it->second.onDemand = it->second.onDemand && shownOnDemand;
            continue;
        }
        const float scale = PictureScaleOfFile(path);
        Picture picture;
        picture.scale = scale;
        picture.cache = _cache;
        // Pictures shown on demand are drawn one at a time, beside the others: the recipe pages are
        // full-screen pictures, and several drawn at once would raise the memory peak of a load.
        WorkerPool& drawer = shownOnDemand ? _onDemandDrawer : _workers;
        picture.drawn = drawer.Post([path, scale, cache = _cache] { return Draw(path, scale, cache); });
        picture.wanted = 1;
        picture.onDemand = shownOnDemand;
        _pictures.emplace(path, std::move(picture));
    }
}

bool PicturePreparer::Ready(const std::vector<std::string>& paths) const {
    std::lock_guard lock(_mutex);
    return std::all_of(paths.begin(), paths.end(), [this](const std::string& path) {
        auto it = _pictures.find(path);
        return it == _pictures.end() || IsDone(it->second.drawn);
    });
}

void PicturePreparer::Wait(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
        std::unique_lock lock(_mutex);
        auto it = _pictures.find(path);
        if (it == _pictures.end() || !it->second.drawn.valid()) continue;
        it->second.drawn.wait();  // the worker does not need the lock to finish
    }
}

bool PicturePreparer::Take(const std::string& path, float scale, Image& out) {
    Picture picture;
    {
        std::lock_guard lock(_mutex);
        auto it = _pictures.find(path);
        // One drawn at another scale (the window changed size since) waits for Drop.
        if (it == _pictures.end() || it->second.scale != scale) return false;
        picture = std::move(it->second);
        _pictures.erase(it);
    }
    if (picture.failure) std::rethrow_exception(picture.failure);
    if (!picture.drawn.valid()) return false;  // made into a texture already
    // Rethrows what the worker threw. An entry spoilt since it was written is not handed over: the
    // caller draws the picture anew.
    return Unpack(picture.drawn.get(), picture.cache, scale, out);
}

bool PicturePreparer::UploadAhead(const std::vector<std::string>& paths, size_t pixelBudget,
                                  const std::function<void(Texture&)>& upload) {
    // Textures made ahead of their upload and not handed yet, at most: each waits in memory.
    constexpr int kMadeAhead = 6;
    std::vector<std::shared_ptr<Texture>> handed;
    bool all = true;
    {
        std::lock_guard lock(_mutex);
        size_t pixels = 0;
        int making = 0;
        for (const std::string& path : paths) {
            auto it = _pictures.find(path);
            if (it == _pictures.end() || it->second.handed) continue;
            Picture& picture = it->second;
            all = false;
            if (!picture.making.valid()) {
                if (!IsDone(picture.drawn) || making >= kMadeAhead) continue;
                picture.making =
                    _texturer.Post([path, drawn = std::move(picture.drawn), cache = picture.cache,
                                    scale = picture.scale, onDemand = picture.onDemand]() mutable {
                        return MakeTexture(path, drawn.get(), cache, scale, onDemand);
                    });
            }
            ++making;
            const bool sent = !picture.onDemand;
            if (picture.making.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
                (sent && !handed.empty() && pixels >= pixelBudget))
                continue;
            --making;
            picture.handed = true;
            try {
                picture.texture = picture.making.get();
            } catch (...) {
                picture.failure = std::current_exception();  // reported when the scene loads it
            }
            if (!picture.texture || !picture.texture->HasPixels()) continue;  // waits in the cache
            pixels += static_cast<size_t>(picture.texture->Width()) *
                      static_cast<size_t>(picture.texture->Height());
            handed.push_back(picture.texture);
        }
    }
    for (const auto& texture : handed)
        upload(*texture);
    // The frame that sends the last of them is not the one that builds the scene too.
    return all;
}

std::shared_ptr<Texture> PicturePreparer::TakeWaiting(const std::string& path, float scale) {
    Picture picture;
    {
        std::lock_guard lock(_mutex);
        if (!_pixelsWait) return nullptr;
        auto it = _pictures.find(path);
        if (it == _pictures.end() || it->second.scale != scale || !it->second.drawn.valid()) {
            // Not prepared (a picture of the interface that stays between scenes, say): drawn into
            // the cache here unless it is there already.
            picture.cache = _cache;
        } else {
            picture = std::move(it->second);
            _pictures.erase(it);
        }
    }
    if (picture.failure) std::rethrow_exception(picture.failure);
    return MakeTexture(path, picture.drawn.valid() ? picture.drawn.get() : Draw(path, scale, picture.cache),
                       picture.cache, scale, true);
}

std::shared_ptr<Texture> PicturePreparer::TakeUploaded(const std::string& path, float scale) {
    std::lock_guard lock(_mutex);
    auto it = _pictures.find(path);
    if (it == _pictures.end() || it->second.scale != scale || !it->second.handed) return nullptr;
    std::shared_ptr<Texture> texture = std::move(it->second.texture);
    std::exception_ptr failure = it->second.failure;
    _pictures.erase(it);
    if (failure) std::rethrow_exception(failure);
    return texture;
}

void PicturePreparer::Drop(const std::vector<std::string>& paths) {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        auto it = _pictures.find(path);
        if (it == _pictures.end() || --it->second.wanted > 0) continue;
        _pictures.erase(it);  // a worker still drawing it keeps what it needs until it is done
    }
}

}  // namespace engine
