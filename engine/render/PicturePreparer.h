#pragma once
// Pictures a scene is about to need, made ahead of it: each SVG drawn (through the picture cache) and
// turned into its texture on a background worker, a few at once. LoadTexture takes a prepared texture
// instead of drawing the picture again (waiting for it when it is still being drawn), and a window can
// put the textures on the graphics card in the frames before the scene goes live, so a level is built
// in one short frame while the frames before it keep running.
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

class PicturePreparer {
public:
    // The one LoadTexture consults.
    static PicturePreparer& Shared();

    PicturePreparer();
    ~PicturePreparer();
    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Where drawn pictures are kept between runs; also used by pictures loaded without preparing.
    void SetCache(PictureCache cache);
    PictureCache Cache() const;

    // Starts on the SVG files of the list (full paths), at their own size, unless they are prepared or
    // being prepared already; other files are left to load as they always do. Each list counts: a
    // picture stays until every list that asked for it is dropped, or it is taken.
    void Prepare(const std::vector<std::string>& paths);
    // Every picture of the list is made (or failed: the failure shows when it is loaded).
    bool Ready(const std::vector<std::string>& paths) const;
    // Until Ready holds.
    void Wait(const std::vector<std::string>& paths) const;
    // Hands over the prepared texture of the file, waiting for it if it is still being made; null
    // when it was not prepared. A picture that could not be drawn rethrows its ImageFileError.
    std::shared_ptr<Texture> Take(const std::string& path);
    // Hands the made textures of the list that it has not handed before to upload, one after another
    // until those of this call hold pixelBudget pixels (the first always goes). True once every
    // picture of the list was made and handed by earlier calls (failed ones count as handed).
    bool UploadAhead(const std::vector<std::string>& paths, size_t pixelBudget,
                     const std::function<void(Texture&)>& upload);
    // Forgets, for one earlier Prepare of this list, the pictures nobody took; one still being made
    // is left to its worker and thrown away when done.
    void Drop(const std::vector<std::string>& paths);

private:
    struct Picture {
        std::shared_future<std::shared_ptr<Texture>> texture;
        int wanted = 0;  // lists that asked for it and were not dropped
        bool uploaded = false;
    };

    mutable std::mutex _mutex;
    PictureCache _cache;
    std::map<std::string, Picture> _pictures;
    WorkerPool _workers;  // last: its threads stop before the rest goes
};

}  // namespace engine
