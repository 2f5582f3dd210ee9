#pragma once
// Rasterising an SVG is the slow part of loading a level (a full-screen picture takes tens of
// milliseconds). Its pixels are kept in a folder (the cache folder's "picture-cache"), packed with
// LZ4, one file per picture, named by what it was drawn from: the SVG's content, the size it was drawn
// at and the drawing code of the build. A changed drawing gets a new entry, and reading an entry costs
// a fraction of drawing it again. An entry that does not read back whole (cut short, overwritten,
// another format) or that was drawn from something else (stale) is ignored and written anew.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class PictureCache {
public:
    // An empty folder keeps nothing: every picture is drawn.
    explicit PictureCache(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return _folder; }

    // The SVG document drawn at scale times its own size, from the cache when it holds it.
    // Throws ImageFileError (naming path) when the document cannot be drawn.
    Image Rasterise(const std::string& path, std::string_view document, float scale) const;

    // Where the entry of this document and scale lives.
    std::filesystem::path EntryPath(std::string_view document, float scale) const;

    // Makes sure the cache holds an entry of the document at scale, drawing it when it has none, so
    // the picture can wait on disk instead of in memory. False when there is no folder or the entry
    // cannot be written: the drawn picture is in unkept then. Throws ImageFileError (naming path) when
    // the document cannot be drawn.
    bool Store(const std::string& path, std::string_view document, float scale, Image& unkept) const;
    // The picture of the entry, when there is one that reads back whole.
    bool Read(std::string_view document, float scale, Image& out) const;
    // The size of the entry's picture, read from its header without its pixels, when the entry is as
    // long as that size says (whether its pixels are intact is seen when they are read).
    bool ReadSize(std::string_view document, float scale, int& width, int& height) const;

private:
    std::filesystem::path _folder;
};

// Draws an SVG document with SDL_image (no cache). Safe to call from several threads at once.
Image RasteriseSvg(const std::string& path, std::string_view document, float scale);
// The same, handing the drawn pixels (top row first, rows packed) to `use` where the drawing library
// left them: a picture that is only written out costs one copy of its pixels, not two.
using DrawnPixels = std::function<void(const Rgba8* pixels, int width, int height)>;
void RasteriseSvg(const std::string& path, std::string_view document, float scale, const DrawnPixels& use);
// How many SVG documents were drawn since the start (read from the cache ones do not count).
uint64_t SvgRasterisations();
// How many pixels were read back from cache entries since the start.
uint64_t PictureCachePixelsRead();

}  // namespace engine
