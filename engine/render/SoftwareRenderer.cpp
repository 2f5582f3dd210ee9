#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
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

Rgba8 SampleNearest(const Texture& tex, float u, float v) {
    const int w = tex.Width(), h = tex.Height();
    int x = std::clamp(static_cast<int>(std::floor(u * w)), 0, w - 1);
    // v = 0 is the top of the image; texture rows count from the bottom.
    int y = std::clamp(static_cast<int>(std::floor((1.0f - v) * h)), 0, h - 1);
    return tex.GetPixels()[static_cast<size_t>(y) * w + x];
}

Rgba8 SampleBilinear(const Texture& tex, float u, float v) {
    const int w = tex.Width(), h = tex.Height();
    const float tx = u * w - 0.5f, ty = (1.0f - v) * h - 0.5f;
    const float fx0 = std::floor(tx), fy0 = std::floor(ty);
    const int fx = static_cast<int>((tx - fx0) * 256.0f), fy = static_cast<int>((ty - fy0) * 256.0f);
    const int x0 = std::clamp(static_cast<int>(fx0), 0, w - 1),
              x1 = std::clamp(static_cast<int>(fx0) + 1, 0, w - 1);
    const int y0 = std::clamp(static_cast<int>(fy0), 0, h - 1),
              y1 = std::clamp(static_cast<int>(fy0) + 1, 0, h - 1);
    const Rgba8* px = tex.GetPixels().data();
    const Rgba8 a = px[static_cast<size_t>(y0) * w + x0], b = px[static_cast<size_t>(y0) * w + x1];
    const Rgba8 c = px[static_cast<size_t>(y1) * w + x0], d = px[static_cast<size_t>(y1) * w + x1];
    auto mix = [&](int ca, int cb, int cc, int cd) {
        int top = ca * (256 - fx) + cb * fx, bottom = cc * (256 - fx) + cd * fx;
        return static_cast<uint8_t>((top * (256 - fy) + bottom * fy + (1 << 15)) >> 16);
    };
    return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b),
            mix(a.a, b.a, c.a, d.a)};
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
    const Plane pu = plane([](const Vertex& v) { return v.uv.x; });
    const Plane pv = plane([](const Vertex& v) { return v.uv.y; });
    const Plane pr = plane([](const Vertex& v) { return v.color.r; });
    const Plane pg = plane([](const Vertex& v) { return v.color.g; });
    const Plane pb = plane([](const Vertex& v) { return v.color.b; });
    const Plane pa = plane([](const Vertex& v) { return v.color.a; });
    const bool bilinear = _filter == TextureFilter::Bilinear;

    const int64_t half = 1 << (kSubPixelBits - 1), one = 1 << kSubPixelBits;
    for (int y = y0; y < y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        const float cx = static_cast<float>(x0) + 0.5f;
        const int64_t fy = y * one + half, fx = x0 * one + half;
        int64_t w0 = e0.At(fx, fy), w1 = e1.At(fx, fy), w2 = e2.At(fx, fy);
        const int64_t s0 = e0.a * one, s1 = e1.a * one, s2 = e2.a * one;
        float u = pu.At(cx, cy), v = pv.At(cx, cy);
        float r = pr.At(cx, cy), g = pg.At(cx, cy), b = pb.At(cx, cy), a = pa.At(cx, cy);
        Rgba8* row = &_target.pixels[static_cast<size_t>(y) * _target.width];
        bool entered = false;
        for (int x = x0; x < x1; ++x) {
            if (Inside(e0, w0) && Inside(e1, w1) && Inside(e2, w2)) {
                entered = true;
                int cr = static_cast<int>(std::clamp(r, 0.0f, 1.0f) * 255.0f + 0.5f);
                int cg = static_cast<int>(std::clamp(g, 0.0f, 1.0f) * 255.0f + 0.5f);
                int cb = static_cast<int>(std::clamp(b, 0.0f, 1.0f) * 255.0f + 0.5f);
                int ca = static_cast<int>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
                if (texture) {
                    const Rgba8 t = bilinear ? SampleBilinear(*texture, u, v) : SampleNearest(*texture, u, v);
                    cr = Mul255(cr, t.r);
                    cg = Mul255(cg, t.g);
                    cb = Mul255(cb, t.b);
                    ca = Mul255(ca, t.a);
                }
                BlendOver(row[x], cr, cg, cb, ca);
            } else if (entered) {
                break;  // a triangle is convex: once out of a row's span, the rest of the row is out too
            }
            w0 += s0;
            w1 += s1;
            w2 += s2;
            u += pu.dx;
            v += pv.dx;
            r += pr.dx;
            g += pg.dx;
            b += pb.dx;
            a += pa.dx;
        }
    }
}

}  // namespace engine
