#pragma once
// A texture in 8-bit RGBA without mipmaps. The pixels live on the CPU (row 0 is the bottom row) and are
// read and written as a whole array; Apply marks what changed so a backend uploads only that rectangle.
// A window's backend lets the CPU copy go once the picture is on the graphics card (a full-screen
// picture is 8 MB), unless the texture keeps its pixels; a pixel source brings them back when needed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;  // y counts from the bottom row
    bool Empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    // Over pixels made already (no blank array made first); throws ArgumentException on a size mismatch.
    Texture(int width, int height, std::vector<Rgba8> pixels, std::string name = {});
    // A texture whose pixels wait at their source until something needs them (a window's first upload
    // of a picture shown only on demand): it starts as one whose pixels were released.
    static std::shared_ptr<Texture> Deferred(int width, int height,
                                             std::function<std::vector<Rgba8>()> source,
                                             std::string name = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    // Texture pixels per pixel of the art it was drawn from: below 1 for a picture drawn smaller than
    // its art (engine/render/PictureScale.h), 1 for everything else. What counts in art pixels (a
    // brush's size, a sprite's pixels per unit) multiplies by it.
    float ArtScale() const { return _artScale; }
    void SetArtScale(float scale) { _artScale = scale; }

    // Whole-array access. Size is Width() * Height(); index = y * Width() + x, y from the bottom.
    // Once the pixels are released, GetPixels is empty; the writers bring them back from the pixel
    // source first, and throw InvalidOperationException when there is none.
    const std::vector<Rgba8>& GetPixels() const { return _pixels; }
    void SetPixels(std::vector<Rgba8> pixels);  // throws ArgumentException on a size mismatch
    std::vector<Rgba8>& MutablePixels();
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 value);

    // Upload all pixels, or only a changed rectangle, on the next draw.
    void Apply();
    void Apply(PixelRect changed);

    // Backends: what changed since they last looked, and a version that grows with each Apply.
    uint64_t Version() const { return _version; }
    PixelRect DirtyRect() const { return _dirty; }
    void ClearDirty() { _dirty = {}; }

    // Pixels that are read or written again after their upload (a surface painted pixel by pixel, the
    // picture a painter copies) must stay on the CPU: whatever frees uploaded pixels leaves these.
    void SetKeepsPixels(bool keep) { _keepsPixels = keep; }
    bool KeepsPixels() const { return _keepsPixels; }

    // Frees the CPU copy, unless the texture keeps its pixels. For a backend that holds its own.
    void ReleasePixels();
    bool HasPixels() const { return !_released; }
    // Where released pixels come back from (a loaded picture: its file, through the picture cache).
    void SetPixelSource(std::function<std::vector<Rgba8>()> source) { _source = std::move(source); }
    // Brings released pixels back from the source; false when they are released and there is none.
    bool RestorePixels();

    // A backend may keep its own copy (a GPU texture); it lives as long as the texture.
    std::shared_ptr<void> backendData;

private:
    int _width, _height;
    std::string _name;
    float _artScale = 1.0f;
    std::vector<Rgba8> _pixels;
    uint64_t _version = 1;
    PixelRect _dirty;
    bool _keepsPixels = false;
    bool _released = false;
    std::function<std::vector<Rgba8>()> _source;

    void RequirePixels();
};

}  // namespace engine
