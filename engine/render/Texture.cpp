/*
 * Holds a picture's pixels on the CPU and tracks which rectangle a backend still has to upload.
 * SetPixels, SetPixel and MutablePixels leave the dirty rectangle and version alone, so a caller
 * follows them with Apply, which widens the one and raises the other. ReleasePixels drops the
 * array and sets the released flag; GetPixel then throws, while SetPixel and MutablePixels first
 * fetch the pixels again through RestorePixels.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

Texture::Texture(int width, int height, std::string name)
    : _width(std::max(0, width)), _height(std::max(0, height)), _name(std::move(name)) {
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height));
    _dirty = {0, 0, _width, _height};
}

Texture::Texture(int width, int height, std::vector<Rgba8> pixels, std::string name)
    : _width(std::max(0, width)), _height(std::max(0, height)), _name(std::move(name)) {
    // Needs the clamped sizes from the initialiser list, as SetPixels checks the array against
    // them.
    SetPixels(std::move(pixels));
    _dirty = {0, 0, _width, _height};
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::function<std::vector<Rgba8>()> source,
                                           std::string name) {
    // Built at 0x0 so that no pixel array is allocated; the real size is set afterwards, and the
    // released flag sends the first writer to the source.
    auto texture = std::make_shared<Texture>(0, 0, std::move(name));
    texture->_width = std::max(0, width);
    texture->_height = std::max(0, height);
    texture->_dirty = {0, 0, texture->_width, texture->_height};
    texture->_released = true;
    texture->_source = std::move(source);
    return texture;
}

void Texture::SetPixels(std::vector<Rgba8> pixels) {
    if (pixels.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height))
        throw ArgumentException("Pixel array size " + std::to_string(pixels.size()) + " does not match " +
                                std::to_string(_width) + "x" + std::to_string(_height));
    _pixels = std::move(pixels);
    _released = false;
}

std::vector<Rgba8>& Texture::MutablePixels() {
    RequirePixels();
    return _pixels;
}

Rgba8 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw IndexOutOfRangeException();
    if (_released)
        throw InvalidOperationException("Texture '" + _name + "' released its pixels after their upload");
    return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture::SetPixel(int x, int y, Rgba8 value) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) throw IndexOutOfRangeException();
    RequirePixels();
    _pixels[static_cast<size_t>(y) * _width + x] = value;
}

void Texture::ReleasePixels() {
    if (_keepsPixels || _released) return;
    // Swapping with a temporary gives the memory back, where clear() would keep the capacity.
    std::vector<Rgba8>().swap(_pixels);
    _released = true;
}

bool Texture::RestorePixels() {
    if (!_released) return true;
    if (!_source) return false;
    SetPixels(_source());
    return true;
}

void Texture::RequirePixels() {
    if (!RestorePixels())
        throw InvalidOperationException("Texture '" + _name +
                                        "' released its pixels after their upload and cannot get them back: "
                                        "a texture written after its upload keeps its pixels");
}

void Texture::Apply() {
    Apply({0, 0, _width, _height});
}

void Texture::Apply(PixelRect changed) {
    int x0 = std::clamp(changed.x, 0, _width), y0 = std::clamp(changed.y, 0, _height);
    // A rectangle hanging over the edge is cut: x -2 with width 5 gives x0 0 and x1 3.
    int x1 = std::clamp(changed.x + changed.width, 0, _width),
        y1 = std::clamp(changed.y + changed.height, 0, _height);
    if (x1 <= x0 || y1 <= y0) return;
    if (_dirty.Empty()) {
        _dirty = {x0, y0, x1 - x0, y1 - y0};
    } else {
        // The union is one bounding box: x 0 width 2 and x 8 width 2 become x 0 width 10, gap
        // included.
        int dx0 = std::min(_dirty.x, x0), dy0 = std::min(_dirty.y, y0);
        int dx1 = std::max(_dirty.x + _dirty.width, x1), dy1 = std::max(_dirty.y + _dirty.height, y1);
        _dirty = {dx0, dy0, dx1 - dx0, dy1 - dy0};
    }
    ++_version;
}

}  // namespace engine
