#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// x * y / 255, rounded, for 0..255 inputs.
inline int Mul255(int x, int y) {
    int t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// An attribute that varies linearly over the triangle: value at (x, y) = base + dx * x + dy * y.
struct Plane {
    float base = 0, dx = 0, dy = 0;
    float At(float x, float y) const { return base + dx * x + dy * y; }
};

Plane MakePlane(const glm::vec2 p[3], float v0, float v1, float v2, float invArea) {
    // Solves the plane through (p_i, v_i) with the triangle's edge vectors.
    const float x1 = p[1].x - p[0].x, y1 = p[1].y - p[0].y;
    const float x2 = p[2].x - p[0].x, y2 = p[2].y - p[0].y;
    const float d1 = v1 - v0, d2 = v2 - v0;
    Plane pl;
    pl.dx = (d1 * y2 - d2 * y1) * invArea;
    pl.dy = (d2 * x1 - d1 * x2) * invArea;
    pl.base = v0 - pl.dx * p[0].x - pl.dy * p[0].y;
    return pl;
}

// Edges work in fixed point (1/256 pixel) so that two triangles sharing an edge see exactly opposite
// values there: every pixel centre on a shared edge is drawn by exactly one of them.
constexpr int kSubPixelBits = 8;
constexpr float kSubPixel = 1 << kSubPixelBits;
constexpr float kMaxCoordinate = 1 << 20;  // pixels; beyond that a triangle is skipped

struct FixedPoint {
    int64_t x, y;
};

inline FixedPoint ToFixed(glm::vec2 p) {
    return {static_cast<int64_t>(std::lround(p.x * kSubPixel)),
            static_cast<int64_t>(std::lround(p.y * kSubPixel))};
}

// value(x, y) = a * x + b * y + c over fixed-point pixel centres; positive inside.
struct Edge {
    int64_t a, b, c;
    bool owned;  // a pixel centre exactly on the edge belongs to this triangle
    int64_t At(int64_t x, int64_t y) const { return a * x + b * y + c; }
};

Edge MakeEdge(FixedPoint from, FixedPoint to) {
    Edge e;
    e.a = -(to.y - from.y);
    e.b = to.x - from.x;
    e.c = -(e.a * from.x + e.b * from.y);
    // The other triangle on this edge has the opposite coefficients, so exactly one owns it.
    e.owned = e.a > 0 || (e.a == 0 && e.b > 0);
    return e;
}

inline bool Inside(const Edge& e, int64_t value) {
    return value > 0 || (value == 0 && e.owned);
}

// Texel coordinates in 16.16 fixed point, x from the left and y from the bottom row.
Rgba8 SampleNearest(const Rgba8* px, int w, int h, int64_t s, int64_t t) {
    const int x = std::clamp(static_cast<int>(s >> 16), 0, w - 1);
    const int y = std::clamp(static_cast<int>(t >> 16), 0, h - 1);
    return px[static_cast<size_t>(y) * w + x];
}

// As nearest, but the coordinates are those of texel centres, so between centres four texels mix.
// Two channels are mixed at once in the halves of a 32-bit word (red and blue, then green and alpha).
Rgba8 SampleBilinear(const Rgba8* px, int w, int h, int64_t s, int64_t t) {
    const int sx = static_cast<int>(s >> 16), sy = static_cast<int>(t >> 16);
    const uint32_t fx = static_cast<uint32_t>((s >> 8) & 255), fy = static_cast<uint32_t>((t >> 8) & 255);
    const int x0 = std::clamp(sx, 0, w - 1), x1 = std::clamp(sx + 1, 0, w - 1);
    const size_t row0 = static_cast<size_t>(std::clamp(sy, 0, h - 1)) * w;
    const size_t row1 = static_cast<size_t>(std::clamp(sy + 1, 0, h - 1)) * w;
    auto word = [&](size_t i) { return std::bit_cast<uint32_t>(px[i]); };
    const uint32_t a = word(row0 + x0), b = word(row0 + x1), c = word(row1 + x0), d = word(row1 + x1);
    constexpr uint32_t kLanes = 0x00FF00FF;
    auto lerp = [](uint32_t p, uint32_t q, uint32_t f) { return ((p * (256 - f) + q * f) >> 8) & kLanes; };
    const uint32_t even = lerp(lerp(a & kLanes, b & kLanes, fx), lerp(c & kLanes, d & kLanes, fx), fy);
    const uint32_t odd = lerp(lerp((a >> 8) & kLanes, (b >> 8) & kLanes, fx),
                              lerp((c >> 8) & kLanes, (d >> 8) & kLanes, fx), fy);
    return std::bit_cast<Rgba8>(even | (odd << 8));
}

inline int ColourByte(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline void BlendOver(Rgba8& dst, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        dst = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
        return;
    }
    const int inv = 255 - a;
    dst.r = static_cast<uint8_t>(Mul255(r, a) + Mul255(dst.r, inv));
    dst.g = static_cast<uint8_t>(Mul255(g, a) + Mul255(dst.g, inv));
    dst.b = static_cast<uint8_t>(Mul255(b, a) + Mul255(dst.b, inv));
    dst.a = static_cast<uint8_t>(a + Mul255(dst.a, inv));
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) {
    Resize(width, height);
}

void SoftwareRenderer::Resize(int width, int height) {
    _target = Image(std::max(0, width), std::max(0, height));
}

void SoftwareRenderer::Clear(Color color) {
    std::fill(_target.pixels.begin(), _target.pixels.end(), ToRgba8(color));
}

void SoftwareRenderer::Draw(const DrawList& list) {
    for (const DrawItem& item : list.Items())
        Draw(item);
}

void SoftwareRenderer::Draw(const DrawItem& item) {
    const Texture* texture = item.texture.get();
    if (texture && (texture->Width() <= 0 || texture->Height() <= 0)) return;
    // Pixels a window's backend let go are not drawn as an untextured shape.
    if (texture && !texture->HasPixels()) return;
    ScreenRect bounds = ItemPixelBounds(item, Size());
    if (bounds.Empty()) return;
    const auto& v = item.vertices;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        Rasterise(v[i], v[i + 1], v[i + 2], texture, bounds);
}

void SoftwareRenderer::Rasterise(const Vertex& va, const Vertex& vb, const Vertex& vc, const Texture* texture,
                                 ScreenRect bounds) {
    glm::vec2 p[3] = {va.position, vb.position, vc.position};
    const Vertex* vert[3] = {&va, &vb, &vc};
    for (const glm::vec2& q : p)
        if (!(std::abs(q.x) < kMaxCoordinate && std::abs(q.y) < kMaxCoordinate)) return;  // also NaN
    FixedPoint f[3] = {ToFixed(p[0]), ToFixed(p[1]), ToFixed(p[2])};
    int64_t fixedArea = (f[1].x - f[0].x) * (f[2].y - f[0].y) - (f[1].y - f[0].y) * (f[2].x - f[0].x);
    if (fixedArea == 0) return;
    if (fixedArea < 0) {  // either winding draws; keep one orientation for the edge tests
        std::swap(p[1], p[2]);
        std::swap(f[1], f[2]);
        std::swap(vert[1], vert[2]);
    }
    const Edge e0 = MakeEdge(f[1], f[2]), e1 = MakeEdge(f[2], f[0]), e2 = MakeEdge(f[0], f[1]);
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (!(area > 0.0f)) return;

    const float minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const int x0 = std::max(bounds.x0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(bounds.x1, static_cast<int>(std::ceil(maxX)) + 1);
    const int y0 = std::max(bounds.y0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(bounds.y1, static_cast<int>(std::ceil(maxY)) + 1);
    if (x0 >= x1 || y0 >= y1) return;

    const float invArea = 1.0f / area;
    auto plane = [&](auto get) { return MakePlane(p, get(*vert[0]), get(*vert[1]), get(*vert[2]), invArea); };
    const Plane pr = plane([](const Vertex& v) { return v.color.r; });
    const Plane pg = plane([](const Vertex& v) { return v.color.g; });
    const Plane pb = plane([](const Vertex& v) { return v.color.b; });
    const Plane pa = plane([](const Vertex& v) { return v.color.a; });
    // Most items have one colour; then it is converted once, not per pixel.
    const bool flat = va.color == vb.color && va.color == vc.color;
    const int flatR = ColourByte(va.color.r), flatG = ColourByte(va.color.g), flatB = ColourByte(va.color.b),
              flatA = ColourByte(va.color.a);
    const bool white = flat && flatR == 255 && flatG == 255 && flatB == 255 && flatA == 255;

    // Texture coordinates in texels (y from the bottom row), stepped in 16.16 fixed point along a row.
    const bool bilinear = _filter == TextureFilter::Bilinear;
    const int tw = texture ? texture->Width() : 1, th = texture ? texture->Height() : 1;
    const Rgba8* texels = texture ? texture->GetPixels().data() : nullptr;
    const float centre = bilinear ? 0.5f : 0.0f;
    Plane ps = plane([](const Vertex& v) { return v.uv.x; });
    Plane pt = plane([](const Vertex& v) { return v.uv.y; });
    ps = {ps.base * tw - centre, ps.dx * tw, ps.dy * tw};
    pt = {(1.0f - pt.base) * th - centre, -pt.dx * th, -pt.dy * th};
    const int64_t stepS = std::llround(ps.dx * 65536.0f), stepT = std::llround(pt.dx * 65536.0f);

    const int64_t half = 1 << (kSubPixelBits - 1), one = 1 << kSubPixelBits;
    const int64_t s0 = e0.a * one, s1 = e1.a * one, s2 = e2.a * one;
    for (int y = y0; y < y1; ++y) {
        const int64_t fy = y * one + half;
        int64_t w0 = e0.At(x0 * one + half, fy), w1 = e1.At(x0 * one + half, fy),
                w2 = e2.At(x0 * one + half, fy);
        // The row's span: a triangle is convex, so its pixels in a row are one run.
        int x = x0;
        while (x < x1 && !(Inside(e0, w0) && Inside(e1, w1) && Inside(e2, w2))) {
            ++x;
            w0 += s0;
            w1 += s1;
            w2 += s2;
        }
        if (x == x1) continue;
        const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
        int64_t sFixed = std::llround(ps.At(cx, cy) * 65536.0f),
                tFixed = std::llround(pt.At(cx, cy) * 65536.0f);
        float r = pr.At(cx, cy), g = pg.At(cx, cy), b = pb.At(cx, cy), a = pa.At(cx, cy);
        Rgba8* row = &_target.pixels[static_cast<size_t>(y) * _target.width];
        for (; x < x1 && Inside(e0, w0) && Inside(e1, w1) && Inside(e2, w2); ++x) {
            int cr = flatR, cg = flatG, cb = flatB, ca = flatA;
            if (!flat) {
                cr = ColourByte(r);
                cg = ColourByte(g);
                cb = ColourByte(b);
                ca = ColourByte(a);
                r += pr.dx;
                g += pg.dx;
                b += pb.dx;
                a += pa.dx;
            }
            if (texels) {
                const Rgba8 t = bilinear ? SampleBilinear(texels, tw, th, sFixed, tFixed)
                                         : SampleNearest(texels, tw, th, sFixed, tFixed);
                sFixed += stepS;
                tFixed += stepT;
                if (white) {
                    cr = t.r, cg = t.g, cb = t.b, ca = t.a;
                } else {
                    cr = Mul255(cr, t.r);
                    cg = Mul255(cg, t.g);
                    cb = Mul255(cb, t.b);
                    ca = Mul255(ca, t.a);
                }
            }
            BlendOver(row[x], cr, cg, cb, ca);
            w0 += s0;
            w1 += s1;
            w2 += s2;
        }
    }
}

}  // namespace engine
