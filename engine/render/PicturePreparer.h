#pragma once
// Pictures a scene is about to need, drawn ahead of it: each SVG on a background worker, a few at
// once, through the picture cache, where a drawn picture waits (in memory only when there is no
// cache). LoadImageFile takes a prepared picture instead of drawing it again (waiting for it when it
// is still being drawn), so a level is built in one short frame while the frames before it keep
// running. A window can also have the drawn pictures made into textures and put on the graphics card
// a few a frame before the scene goes live (UploadAhead); LoadTexture then takes those.
#include <cstddef>
#include <exception>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Texture.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

class PicturePreparer {
public:
    // The one LoadImageFile and LoadTexture consult.
    static PicturePreparer& Shared();

    PicturePreparer();
    ~PicturePreparer();
    PicturePreparer(const PicturePreparer&) = delete;
    PicturePreparer& operator=(const PicturePreparer&) = delete;

    // Where drawn pictures are kept between runs; also used by pictures loaded without preparing.
    void SetCache(PictureCache cache);
    PictureCache Cache() const;
    // Whether a prepared picture waiting in the cache becomes a texture without its pixels, read back
    // when something first needs them (TakeWaiting). For a renderer that draws only when asked for a
    // frame (headless): then only the pictures of the frames it is asked for are read.
    void SetPixelsWaitUntilNeeded(bool wait);

    // Starts drawing the SVG files of the list (full paths) that are neither prepared nor being
    // prepared, each at the scale it loads at (PictureScaleOfFile); other files are left to load as
    // they always do. Each list counts: a picture stays until every list that asked for it is
    // dropped, or it is taken. Pictures of onDemand (a subset of paths) are shown only when asked
    // for (a level's recipe pages): UploadAhead sends them nowhere, and their textures keep their
    // pixels in the cache until first drawn. A picture another list wants ahead is sent ahead.
    void Prepare(const std::vector<std::string>& paths, const std::vector<std::string>& onDemand = {});
    // Every picture of the list is drawn (or failed: the failure shows when it is loaded).
    bool Ready(const std::vector<std::string>& paths) const;
    // Until Ready holds.
    void Wait(const std::vector<std::string>& paths) const;
    // Hands over the prepared picture of the file, waiting for it if it is still being drawn; false
    // when it was not prepared at that scale (or was made into a texture already). A picture that
    // could not be drawn rethrows its ImageFileError.
    bool Take(const std::string& path, float scale, Image& out);
    // Hands the textures of the list's drawn pictures to upload, each once, one after another until
    // those of this call hold pixelBudget pixels (the first always goes). A texture is made (read
    // back from the cache, its rows turned over) on a worker of its own a little before its turn, so
    // only a few wait in memory at once. True once every picture of the list was drawn and handed by
    // earlier calls (failed ones count as handed). A picture prepared on demand is not handed to
    // upload: its texture, made the same way but without its pixels (Texture::Deferred), waits for
    // TakeUploaded.
    bool UploadAhead(const std::vector<std::string>& paths, size_t pixelBudget,
                     const std::function<void(Texture&)>& upload);
    // The texture UploadAhead made of the file's picture at that scale; null when it made none. A
    // picture that could not be drawn rethrows its ImageFileError.
    std::shared_ptr<Texture> TakeUploaded(const std::string& path, float scale);
    // With SetPixelsWaitUntilNeeded: the texture of the file's picture at that scale, made from its
    // cache entry's size without its pixels, which it reads back when first needed. A prepared
    // picture is taken (waiting for it if it is still being drawn); one that was not is drawn into
    // the cache first when it has no entry there. A picture with no entry to wait in is made into a
    // texture with its pixels. Null when its entry was spoilt, or pixels do not wait. A picture that
    // could not be drawn throws its ImageFileError.
    std::shared_ptr<Texture> TakeWaiting(const std::string& path, float scale);
    // Forgets, for one earlier Prepare of this list, the pictures nobody took; one still being drawn
    // is left to its worker and thrown away when done.
    void Drop(const std::vector<std::string>& paths);

    // What a worker hands back: the picture, or the document whose cache entry holds it.
    struct Drawn {
        bool onDisk = false;
        std::string document;
        Image image;
    };

private:
    struct Picture {
        float scale = 1.0f;
        PictureCache cache;
        std::future<Drawn> drawn;                      // taken by Take or UploadAhead
        int wanted = 0;                                // lists that asked for it and were not dropped
        std::future<std::shared_ptr<Texture>> making;  // for UploadAhead
        bool handed = false;                           // UploadAhead went past it
        bool onDemand = false;
        std::shared_ptr<Texture> texture;
        std::exception_ptr failure;
    };

    mutable std::mutex _mutex;
    PictureCache _cache;
    bool _pixelsWait = false;
    std::map<std::string, Picture> _pictures;
    // Last: their threads stop before the rest goes.
    WorkerPool _workers;
    WorkerPool _onDemandDrawer{1};
    WorkerPool _texturer{1};
};

}  // namespace engine
