#include "engine/render/PicturePreparer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/ImageFile.h"

namespace engine {

namespace {

bool IsSvg(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

std::shared_ptr<Texture> Make(const std::string& path, const PictureCache& cache) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ImageFileError("Cannot load image '" + path + "': the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return PictureTexture(path, cache.Rasterise(path, text.str(), 1.0f), 1.0f);
}

bool IsDone(const std::shared_future<std::shared_ptr<Texture>>& texture) {
    return texture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

PicturePreparer& PicturePreparer::Shared() {
    static PicturePreparer shared;
    return shared;
}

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

void PicturePreparer::Prepare(const std::vector<std::string>& paths) {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        if (!IsSvg(path)) continue;
        Picture& picture = _pictures[path];
        if (picture.wanted++ == 0 && !picture.texture.valid())
            picture.texture = _workers.Post([path, cache = _cache] { return Make(path, cache); }).share();
    }
}

bool PicturePreparer::Ready(const std::vector<std::string>& paths) const {
    std::lock_guard lock(_mutex);
    return std::all_of(paths.begin(), paths.end(), [this](const std::string& path) {
        auto it = _pictures.find(path);
        return it == _pictures.end() || IsDone(it->second.texture);
    });
}

void PicturePreparer::Wait(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
        std::shared_future<std::shared_ptr<Texture>> texture;
        {
            std::lock_guard lock(_mutex);
            auto it = _pictures.find(path);
            if (it == _pictures.end()) continue;
            texture = it->second.texture;
        }
        texture.wait();
    }
}

std::shared_ptr<Texture> PicturePreparer::Take(const std::string& path) {
    std::shared_future<std::shared_ptr<Texture>> texture;
    {
        std::lock_guard lock(_mutex);
        auto it = _pictures.find(path);
        if (it == _pictures.end()) return nullptr;
        texture = std::move(it->second.texture);
        _pictures.erase(it);
    }
    return texture.get();  // rethrows what the worker threw
}

bool PicturePreparer::UploadAhead(const std::vector<std::string>& paths, size_t pixelBudget,
                                  const std::function<void(Texture&)>& upload) {
    std::vector<std::shared_ptr<Texture>> handed;
    bool all = true;
    {
        std::lock_guard lock(_mutex);
        size_t pixels = 0;
        for (const std::string& path : paths) {
            auto it = _pictures.find(path);
            if (it == _pictures.end() || it->second.uploaded) continue;
            if (!IsDone(it->second.texture) || (!handed.empty() && pixels >= pixelBudget)) {
                all = false;
                continue;
            }
            it->second.uploaded = true;
            try {
                std::shared_ptr<Texture> texture = it->second.texture.get();
                pixels += static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height());
                handed.push_back(std::move(texture));
            } catch (const std::exception&) {
                // reported when the scene loads the picture
            }
        }
    }
    for (const auto& texture : handed)
        upload(*texture);
    // The frame that sends the last of them is not the one that builds the scene too.
    return all && handed.empty();
}

void PicturePreparer::Drop(const std::vector<std::string>& paths) {
    std::lock_guard lock(_mutex);
    for (const std::string& path : paths) {
        auto it = _pictures.find(path);
        if (it == _pictures.end() || --it->second.wanted > 0) continue;
        _pictures.erase(it);  // a worker still making it keeps the shared state until it is done
    }
}

}  // namespace engine
