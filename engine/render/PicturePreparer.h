#pragma once
// Pictures a scene is about to need, drawn ahead of it: each SVG on a worker thread, a few at once,
// through the picture cache, where a drawn picture waits (in memory only when there is no cache).
// LoadImageFile takes a prepared picture instead of drawing it again (waiting for it when it is still
// being drawn), so a level is built in one short frame while the frames before it keep running.
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureCache.h"

namespace engine {

class PicturePreparer {
public:
    // The one LoadImageFile consults.
    static PicturePreparer& Shared();

    PicturePreparer() = default;
    ~PicturePreparer();
    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Where drawn pictures are kept between runs; also used by pictures loaded without preparing.
    void SetCache(PictureCache cache);
    PictureCache Cache() const;

    // Starts drawing the SVG files of the list (full paths) that are neither prepared nor being
    // prepared, each at the scale it loads at (PictureScaleOfFile); other files are left to load as
    // they always do.
    void Prepare(const std::vector<std::string>& paths);
    // Every picture of the list is drawn (or failed: the failure shows when it is loaded).
    bool Ready(const std::vector<std::string>& paths) const;
    // Until Ready holds.
    void Wait(const std::vector<std::string>& paths) const;
    // Hands over the prepared picture of the file, waiting for it if it is still being drawn; false
    // when it was not prepared at that scale. A picture that could not be drawn rethrows its
    // ImageFileError.
    bool Take(const std::string& path, float scale, Image& out);
    // Forgets the pictures of the list that nobody took, once they are drawn.
    void Drop(const std::vector<std::string>& paths);

    // What a worker hands back: the picture, or the document whose cache entry holds it.
    struct Drawn {
        bool onDisk = false;
        std::string document;
        Image image;
    };

private:
    mutable std::mutex _mutex;
    PictureCache _cache;
    struct Picture {
        float scale;
        PictureCache cache;
        std::future<Drawn> drawn;
    };
    std::map<std::string, Picture> _pictures;
};

}  // namespace engine
