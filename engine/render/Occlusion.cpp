#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// A cover smaller than this saves fewer pixels than the extra draws of the pieces around it cost.
constexpr int64_t kMinCoverArea = 64 * 64;
// Few items of a frame are large and opaque; the largest are kept.
constexpr size_t kMaxCovers = 8;
// A cover that would cut an item into more pieces than this is passed over for that item: each piece
// is a draw of its own.
constexpr size_t kMaxPieces = 16;

int64_t Area(const ScreenRect& r) {
    return r.Empty() ? 0 : static_cast<int64_t>(r.x1 - r.x0) * (r.y1 - r.y0);
}

// Float to pixel without overflow: anything far off screen is as good as the bound.
int Floor(float v) {
    return static_cast<int>(std::floor(std::clamp(v, -1.0e6f, 1.0e6f)));
}
int Ceil(float v) {
    return static_cast<int>(std::ceil(std::clamp(v, -1.0e6f, 1.0e6f)));
}

// A full-screen picture is scanned in the frame that uploads it, so the scan goes eight texels at a
// time: the alphas of a block are and-ed together, which the compiler does in one vector step.
bool BlockOpaque(const Rgba8* texels) {
    static_assert(sizeof(Rgba8) == 4);
    uint64_t words[4];
    std::memcpy(words, texels, sizeof words);
    constexpr uint64_t kAlphas = 0xFF000000FF000000ull;  // the alpha bytes of two texels
    return (words[0] & words[1] & words[2] & words[3] & kAlphas) == kAlphas;
}

// The first x at or after `from` (and before `to`) whose texel is not opaque, or `to`.
int OpaqueUntil(const Rgba8* texels, int from, int to) {
    int x = from;
    while (x + 8 <= to && BlockOpaque(texels + x))
        x += 8;
    while (x < to && texels[x].a == 255)
        ++x;
    return x;
}

// The smallest x at or after `to` from which every texel up to `from` is opaque.
int OpaqueFrom(const Rgba8* texels, int to, int from) {
    int x = from;
    while (x - 8 >= to && BlockOpaque(texels + x - 8))
        x -= 8;
    while (x > to && texels[x - 1].a == 255)
        --x;
    return x;
}

struct Bounds {
    float x0, y0, x1, y1;
    bool finite;  // false when some vertex is not a number or infinite: then they say nothing
};
Bounds VertexBounds(const std::vector<Vertex>& vertices) {
    Bounds b{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y,
             true};
    for (const Vertex& p : vertices) {
        b.finite = b.finite && std::isfinite(p.position.x) && std::isfinite(p.position.y);
        b.x0 = std::min(b.x0, p.position.x);
        b.x1 = std::max(b.x1, p.position.x);
        b.y0 = std::min(b.y0, p.position.y);
        b.y1 = std::max(b.y1, p.position.y);
    }
    return b;
}

}  // namespace

PixelRect OpaqueCore(std::span<const Rgba8> pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return {};
    const int cx = width / 2, cy = height / 2;
    auto row = [&](int y) { return pixels.data() + static_cast<size_t>(y) * width; };
    if (row(cy)[cx].a != 255) return {};
    struct Run {
        int x0 = 0, x1 = 0;
        int Width() const { return x1 - x0; }
    };
    // The opaque texels of row y next to column cx, within [x0, x1).
    auto run = [&](int y, int x0, int x1) {
        const Rgba8* texels = row(y);
        if (texels[cx].a != 255) return Run{};
        return Run{OpaqueFrom(texels, x0, cx), OpaqueUntil(texels, cx, x1)};
    };
    Run span = run(cy, 0, width);
    int y0 = cy, y1 = cy + 1;
    PixelRect best{span.x0, cy, span.Width(), 1};
    Run below = y0 > 0 ? run(y0 - 1, span.x0, span.x1) : Run{};
    Run above = y1 < height ? run(y1, span.x0, span.x1) : Run{};
    // Grow a row at a time towards the side that keeps the rectangle wider; the rectangle only narrows.
    while (below.Width() > 0 || above.Width() > 0) {
        const bool down = below.Width() >= above.Width();
        Run& other = down ? above : below;
        if (down) {
            span = below;
            --y0;
            below = y0 > 0 ? run(y0 - 1, span.x0, span.x1) : Run{};
        } else {
            span = above;
            ++y1;
            above = y1 < height ? run(y1, span.x0, span.x1) : Run{};
        }
        other.x0 = std::max(other.x0, span.x0);
        other.x1 = std::min(other.x1, span.x1);
        if (other.x1 < other.x0) other = Run{};
        if (static_cast<int64_t>(span.Width()) * (y1 - y0) > static_cast<int64_t>(best.width) * best.height)
            best = {span.x0, y0, span.Width(), y1 - y0};
    }
    return best;
}

bool AllOpaque(std::span<const Rgba8> pixels, int width, PixelRect rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
        const Rgba8* row = pixels.data() + static_cast<size_t>(y) * width;
        if (OpaqueUntil(row, rect.x, rect.x + rect.width) != rect.x + rect.width) return false;
    }
    return true;
}

ScreenRect OpaquePixels(const DrawItem& item, glm::ivec2 textureSize, PixelRect opaqueTexels) {
    const auto& v = item.vertices;
    if (v.size() != 6) return {};
    const auto [x0, y0, x1, y1, finite] = VertexBounds(v);
    if (!finite || !(x0 < x1) || !(y0 < y1)) return {};
    // Every vertex on a corner, the texture mapped along the axes (one u per side, one v per edge),
    // and opaque colour throughout.
    float u[2] = {0, 0}, w[2] = {0, 0};
    bool seenU[2] = {false, false}, seenW[2] = {false, false};
    int corner[6];
    for (size_t i = 0; i < v.size(); ++i) {
        const Vertex& p = v[i];
        if (ToRgba8(p.color).a != 255) return {};
        const bool right = p.position.x == x1, bottom = p.position.y == y1;
        if (!right && p.position.x != x0) return {};
        if (!bottom && p.position.y != y0) return {};
        if (seenU[right] && u[right] != p.uv.x) return {};
        if (seenW[bottom] && w[bottom] != p.uv.y) return {};
        u[right] = p.uv.x;
        w[bottom] = p.uv.y;
        seenU[right] = seenW[bottom] = true;
        corner[i] = (right ? 1 : 0) + (bottom ? 2 : 0);
    }
    // Two triangles of three different corners each, each without a corner opposite the other's
    // missing one: together they fill the quad.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        const int a = corner[3 * t], b = corner[3 * t + 1], c = corner[3 * t + 2];
        if (a == b || b == c || a == c) return {};
        missing[t] = 6 - a - b - c;
    }
    if (missing[0] + missing[1] != 3) return {};
    // Whole pixels inside the quad: no rasteriser leaves them out.
    ScreenRect inside{Ceil(x0), Ceil(y0), Floor(x1), Floor(y1)};
    if (!item.texture) return inside.Empty() ? ScreenRect{} : inside;
    if (opaqueTexels.Empty() || textureSize.x <= 0 || textureSize.y <= 0 || u[0] == u[1] || w[0] == w[1])
        return {};
    // Texel columns s = u * width, rows from the bottom t = (1 - v) * height. A pixel whose whole
    // square samples at least one texel inside the opaque ones on every side reads only those, however
    // linear filtering rounds.
    const float sLo = static_cast<float>(opaqueTexels.x + 1) / textureSize.x;
    const float sHi = static_cast<float>(opaqueTexels.x + opaqueTexels.width - 1) / textureSize.x;
    const float tLo = 1.0f - static_cast<float>(opaqueTexels.y + opaqueTexels.height - 1) / textureSize.y;
    const float tHi = 1.0f - static_cast<float>(opaqueTexels.y + 1) / textureSize.y;
    const float left = x0, top = y0, across = x1 - x0,
                down = y1 - y0;  // copied: clang lambdas cannot capture bindings
    auto toX = [&](float uu) { return left + (uu - u[0]) / (u[1] - u[0]) * across; };
    auto toY = [&](float vv) { return top + (vv - w[0]) / (w[1] - w[0]) * down; };
    const float ax = toX(sLo), bx = toX(sHi), ay = toY(tLo), by = toY(tHi);
    const ScreenRect sampled{Ceil(std::min(ax, bx)), Ceil(std::min(ay, by)), Floor(std::max(ax, bx)),
                             Floor(std::max(ay, by))};
    const ScreenRect r = Intersection(inside, sampled);
    return r.Empty() ? ScreenRect{} : r;
}

ScreenRect ItemTouchedPixels(const DrawItem& item, glm::ivec2 screen) {
    const ScreenRect clip = ItemPixelBounds(item, screen);
    if (item.vertices.empty()) return {};
    const auto [x0, y0, x1, y1, finite] = VertexBounds(item.vertices);
    // A vertex that is not a number says nothing about where the triangles reach.
    if (!finite) return clip;
    const ScreenRect r = Intersection(clip, {Floor(x0), Floor(y0), Ceil(x1), Ceil(y1)});
    return r.Empty() ? ScreenRect{} : r;
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

void VisibleParts::Restart(const ScreenRect& area) {
    _work.clear();
    if (!area.Empty()) _work.push_back(area);
}

void VisibleParts::Subtract(const ScreenRect& c) {
    _next.clear();
    for (const ScreenRect& r : _work) {
        const ScreenRect in = Intersection(r, c);
        if (in.Empty()) {
            _next.push_back(r);
            continue;
        }
        if (r.y0 < in.y0) _next.push_back({r.x0, r.y0, r.x1, in.y0});
        if (in.y1 < r.y1) _next.push_back({r.x0, in.y1, r.x1, r.y1});
        if (r.x0 < in.x0) _next.push_back({r.x0, in.y0, in.x0, in.y1});
        if (in.x1 < r.x1) _next.push_back({in.x1, in.y0, r.x1, in.y1});
    }
    if (_next.size() <= kMaxPieces) std::swap(_work, _next);
}

void VisibleParts::Compute(std::span<const Item> items) {
    _covers.clear();
    _parts.clear();
    _runs.assign(items.size(), {0, 0});
    for (size_t n = items.size(); n-- > 0;) {
        const Item& item = items[n];
        Restart(item.bounds);
        for (const ScreenRect& cover : _covers) {
            if (_work.empty()) break;
            Subtract(cover);
        }
        _runs[n] = {static_cast<uint32_t>(_parts.size()), static_cast<uint32_t>(_work.size())};
        _parts.insert(_parts.end(), _work.begin(), _work.end());
        const ScreenRect cover = Intersection(item.opaque, item.bounds);
        if (!_work.empty() && Area(cover) >= kMinCoverArea) {
            // Largest first: it hides the most and leaves the fewest pieces for the others to cut.
            auto at = std::find_if(_covers.begin(), _covers.end(),
                                   [&](const ScreenRect& c) { return Area(c) < Area(cover); });
            _covers.insert(at, cover);
            if (_covers.size() > kMaxCovers) _covers.pop_back();
        }
    }
}

std::span<const ScreenRect> VisibleParts::Parts(size_t item) const {
    if (item >= _runs.size()) return {};
    return {_parts.data() + _runs[item].first, _runs[item].second};
}

std::span<const ScreenRect> VisibleParts::Uncovered(ScreenRect area) {
    Restart(area);
    for (const ScreenRect& cover : _covers) {
        if (_work.empty()) break;
        Subtract(cover);
    }
    return _work;
}

}  // namespace engine
