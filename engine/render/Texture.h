#pragma once
// A texture in 8-bit RGBA without mipmaps. The pixels live on the CPU (row 0 is the bottom row) and are
// read and written as a whole array; Apply marks what changed so a backend uploads only that rectangle.
#include <cstdint>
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

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }

    // Whole-array access. Size is Width() * Height(); index = y * Width() + x, y from the bottom.
    const std::vector<Rgba8>& GetPixels() const { return _pixels; }
    void SetPixels(std::vector<Rgba8> pixels);  // throws ArgumentException on a size mismatch
    std::vector<Rgba8>& MutablePixels() { return _pixels; }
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

    // A backend may keep its own copy (a GPU texture); it lives as long as the texture.
    std::shared_ptr<void> backendData;

private:
    int _width, _height;
    std::string _name;
    std::vector<Rgba8> _pixels;
    uint64_t _version = 1;
    PixelRect _dirty;
    bool _keepsPixels = false;
};

}  // namespace engine
