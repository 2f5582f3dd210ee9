#pragma once
// Draws a DrawList into an Image on the CPU: textured, colour-modulated triangles with alpha blending
// ("source over", straight alpha, as SDL's blend mode) and clip rectangles. The headless backend, the
// screenshots and the tests see the game through it.
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Nearest, Bilinear };

class SoftwareRenderer {
public:
    SoftwareRenderer(int width, int height);

    void Resize(int width, int height);
    glm::ivec2 Size() const { return {_target.width, _target.height}; }
    void SetFilter(TextureFilter filter) { _filter = filter; }

    void Clear(Color color);
    // Every item in list order (the list is expected to be sorted already).
    void Draw(const DrawList& list);
    void Draw(const DrawItem& item);

    const Image& Target() const { return _target; }

private:
    void Rasterise(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture,
                   ScreenRect bounds);

    Image _target;
    TextureFilter _filter = TextureFilter::Bilinear;
};

}  // namespace engine
