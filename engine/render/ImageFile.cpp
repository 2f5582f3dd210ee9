/*
 * Turns picture files into images, textures and sprites, draws SVG text at a chosen scale, and
 * writes PNG files. SVG paths go by way of the shared PicturePreparer: LoadTexture asks it for a
 * finished texture first, and LoadImageFile then asks for prepared pixels before it has the
 * picture cache rasterise the text. Other formats are decoded by SDL_image at scale 1 only.
 * Surfaces are brought to RGBA32 before their pixels are used, and rows are turned over between
 * images (top row first) and textures (bottom row first). Pictures from files also give their
 * texture a way to read the pixels again.
 */
#include "engine/render/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "engine/render/PicturePreparer.h"

namespace engine {

namespace {

// Owning surfaces through this frees them on the paths that throw as well.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
    throw ImageFileError("Cannot load image '" + path + "': " + reason);
}

// Goes by the name alone, in either case: "map.SVG" counts. The lambda takes unsigned char because
// tolower is undefined for negative values.
bool IsSvgPath(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// Opened as binary so the bytes arrive without line-ending translation.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail(path, "the file cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number that group of the pattern captures in the <svg> element; 0 when missing or malformed.
float SvgNumber(const std::string& tag, const std::string& pattern, size_t group = 1) {
    std::smatch m;
    if (!std::regex_search(tag, m, std::regex(pattern))) return 0;
    // The patterns also let through text such as "--" or "1e999"; stof reports both kinds of
    // failure with exceptions derived from logic_error, and they count as no number.
    try {
        return std::stof(m[group].str());
    } catch (const std::logic_error&) {
        return 0;
    }
}

// SDL_image cannot draw an SVG that states no size, and leaks the document it parsed when it gives up
// on one: such a file is refused before it gets there.
void RequireStatedSvgSize(const std::string& path, const std::string& doc) {
    const size_t open = doc.find("<svg");
    // A missing opening makes close npos as well, so one check covers both cases. The tag text
    // stops just before the '>'.
    const size_t close = open == std::string::npos ? open : doc.find('>', open);
    if (close == std::string::npos) Fail(path, "no <svg> element");
    const std::string tag = doc.substr(open, close - open);
    const std::string is = "\\s*=\\s*[\"']\\s*";
    const std::string number = "([0-9.eE+-]+)";
    const std::string gap = "[\\s,]+";
    // The space demanded before each name keeps "stroke-width" from passing for "width". Only the
    // leading number is read, so "50mm" counts as a stated size here.
    const bool sized =
        SvgNumber(tag, "\\swidth" + is + number) > 0 && SvgNumber(tag, "\\sheight" + is + number) > 0;
    // Groups 3 and 4 are the box's width and height: "0 0 64 32" gives 64 and 32.
    const std::string box = "\\sviewBox" + is + number + gap + number + gap + number + gap + number;
    const bool boxed = SvgNumber(tag, box, 3) > 0 && SvgNumber(tag, box, 4) > 0;
    if (!sized && !boxed) Fail(path, "the <svg> element states no size (a width and a height, or a viewBox)");
}

// Takes ownership of the loaded surface, and accepts null so that a load call can be passed
// straight in. RGBA32 means the bytes R, G, B, A in memory on any endianness, so rows can be
// copied as Rgba8.
SurfacePtr ToRgba(SDL_Surface* loaded, const std::string& path) {
    if (!loaded) Fail(path, IMG_GetError());
    SurfacePtr original(loaded);
    // A drawn SVG comes in this format already: a converted copy would only cost its size again.
    if (original->format->format == SDL_PIXELFORMAT_RGBA32 && original->w > 0 && original->h > 0)
        return original;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) Fail(path, SDL_GetError());
    if (rgba->w <= 0 || rgba->h <= 0) {
        // Freed by hand because no SurfacePtr owns it yet and Fail throws.
        SDL_FreeSurface(rgba);
        Fail(path, "the picture is empty");
    }
    return SurfacePtr(rgba);
}

// The negated comparison refuses NaN along with zero and negative scales; infinity needs the
// second test.
void CheckFile(const std::string& path, float scale) {
    if (!(scale > 0.0f) || !std::isfinite(scale)) Fail(path, "the scale must be above 0");
    if (!std::filesystem::is_regular_file(path)) Fail(path, "no such file");
}

// A plain tally that orders no other memory, so relaxed access is enough. It goes up before the
// drawing, so a document that then fails to draw is counted too.
std::atomic<uint64_t> svgRasterisations{0};

Image ImageFromSurface(SDL_Surface* s) {
    Image image(s->w, s->h);
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be wider than its pixels, while an Image has
    // no gaps between rows.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * s->w],
                    static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * sizeof(Rgba8));
    SDL_UnlockSurface(s);
    return image;
}

std::string FileStem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

// Rewrites the size in the <svg> tag and leaves the drawing alone. A 100 by 50 document at scale 2
// gets a width of 200, a height of 100 and, if it had no viewBox, one of "0 0 100 50". Without
// that box the shapes would keep their old size on a larger canvas.
std::string ScaleSvgDocument(std::string_view svg, float scale) {
    std::string doc(svg);
    const size_t open = doc.find("<svg");
    const size_t close = open == std::string::npos ? open : doc.find('>', open);
    if (close == std::string::npos) throw ImageFileError("no <svg> element");
    std::string tag = doc.substr(open, close - open);

    auto readSize = [&](const char* name, float& value) {
        // The closing quote must follow the number or "px", so sizes such as "50mm" or "100%" are
        // refused rather than scaled wrongly.
        std::regex re(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.eE+-]+)\\s*(px)?\\s*[\"']");
        std::smatch m;
        if (!std::regex_search(tag, m, re))
            throw ImageFileError(std::string("the <svg> element has no ") + name + " in pixels to scale");
        value = std::stof(m[1].str());
        // The new text is built whole before it replaces tag, which the match still points into.
        // The value itself stays unscaled, as the viewBox needs it.
        tag = m.prefix().str() + " " + name + "=\"" + std::to_string(value * scale) + "\"" + m.suffix().str();
    };
    float width = 0, height = 0;
    try {
        readSize("width", width);
        readSize("height", height);
    } catch (const std::logic_error&) {  // stof on a malformed number
        throw ImageFileError("the <svg> size is not a number");
    }
    if (!std::regex_search(tag, std::regex("\\sviewBox\\s*=")))
        tag += " viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"";
    doc.replace(open, close - open, tag);
    return doc;
}

Image RasteriseSvg(const std::string& path, std::string_view document, float scale) {
    Image image;
    // The pixels are lent only for the length of the call, so they are copied out here.
    RasteriseSvg(path, document, scale, [&image](const Rgba8* pixels, int width, int height) {
        image = Image(width, height);
        std::copy_n(pixels, image.pixels.size(), image.pixels.data());
    });
    return image;
}

// The pointer passed to use is valid only during the call: the surface, or the packed copy, is
// gone on return. At scale 1 the text is left as it is, so a viewBox alone will do; other scales
// need a width and a height in pixels.
void RasteriseSvg(const std::string& path, std::string_view document, float scale, const DrawnPixels& use) {
    std::string doc(document);
    if (scale != 1.0f) {
        try {
            doc = ScaleSvgDocument(doc, scale);
        } catch (const ImageFileError& e) {
            Fail(path, e.what());
        }
    }
    RequireStatedSvgSize(path, doc);
    svgRasterisations.fetch_add(1, std::memory_order_relaxed);
    // SDL reads straight from doc without copying it, so doc must outlive the load. The 1 in the
    // next call has SDL_image close the stream, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), static_cast<int>(doc.size()));
    SurfacePtr surface = ToRgba(IMG_LoadTyped_RW(rw, 1, "SVG"), path);
    SDL_Surface* s = surface.get();
    if (s->pitch != s->w * static_cast<int>(sizeof(Rgba8))) {  // rows with a gap between them
        const Image packed = ImageFromSurface(s);
        use(packed.pixels.data(), packed.width, packed.height);
        return;
    }
    SDL_LockSurface(s);
    // The callback may throw, and the surface must be unlocked before it is freed.
    try {
        use(static_cast<const Rgba8*>(s->pixels), s->w, s->h);
    } catch (...) {
        SDL_UnlockSurface(s);
        throw;
    }
    SDL_UnlockSurface(s);
}

uint64_t SvgRasterisations() {
    return svgRasterisations.load(std::memory_order_relaxed);
}

Image LoadImageFile(const std::string& path, float scale) {
    CheckFile(path, scale);
    if (IsSvgPath(path)) {
        PicturePreparer& preparer = PicturePreparer::Shared();
        Image prepared;
        // Take fills prepared only when it returns true; otherwise the file is read and rasterised
        // now, on the calling thread.
        if (preparer.Take(path, scale, prepared)) return prepared;
        return preparer.Cache().Rasterise(path, ReadText(path), scale);
    }
    if (scale != 1.0f) Fail(path, "only SVG pictures can be scaled");
    SurfacePtr surface = ToRgba(IMG_Load(path.c_str()), path);
    return ImageFromSurface(surface.get());
}

namespace {

// An image's rows (top row first) as a texture's (bottom row first), turned over in place: a loaded
// picture becomes its texture without a second copy of its pixels (8 MB for a full-screen one, while
// the level's other pictures are loading too).
std::vector<Rgba8> BottomUpPixels(Image&& image) {
    // Raising the height to at least 1 keeps an empty image from wrapping the unsigned subtraction
    // to a huge row number. With 3 rows, rows 0 and 2 swap and the middle one stays.
    const size_t width = static_cast<size_t>(image.width);
    for (size_t top = 0, bottom = static_cast<size_t>(std::max(image.height, 1)) - 1; top < bottom;
         ++top, --bottom)
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(top * width),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * width),
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * width));
    // The parameter has a name, so without the move its pixels would be copied.
    return std::move(image.pixels);
}

}  // namespace

// Works on a copy because the other overload turns the rows over in place; a caller done with its
// image saves that copy by moving it in.
std::shared_ptr<Texture> TextureFromImage(const Image& image, std::string name) {
    return TextureFromImage(Image(image), std::move(name));
}

std::shared_ptr<Texture> TextureFromImage(Image&& image, std::string name) {
    const int width = image.width, height = image.height;
    auto texture =
        std::make_shared<Texture>(width, height, BottomUpPixels(std::move(image)), std::move(name));
    texture->Apply();
    return texture;
}

Image ImageFromTexture(const Texture& texture) {
    if (!texture.HasPixels())
        throw InvalidOperationException("Texture '" + texture.Name() +
                                        "' released its pixels after their upload");
    Image image(texture.Width(), texture.Height());
    const auto& pixels = texture.GetPixels();
    // In a texture 4 rows high, image row 0 comes from texture row 3.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&pixels[static_cast<size_t>(image.height - 1 - y) * image.width], image.width,
                    &image.pixels[static_cast<size_t>(y) * image.width]);
    return image;
}

namespace {
// Path and scale are captured by value because the function outlives this call. Load errors
// surface when it is run, not when it is made.
std::function<std::vector<Rgba8>()> PicturePixels(const std::string& path, float scale) {
    return [path, scale] { return BottomUpPixels(LoadImageFile(path, scale)); };
}
}  // namespace

std::shared_ptr<Texture> PictureTexture(const std::string& path, Image&& image, float scale) {
    std::shared_ptr<Texture> texture = TextureFromImage(std::move(image), FileStem(path));
    texture->SetArtScale(scale);
    // Pixels a window let go after their upload are read from the file again (a drawn SVG from the
    // picture cache) by whoever needs them later.
    texture->SetPixelSource(PicturePixels(path, scale));
    return texture;
}

// The size comes from the caller and must be what the file gives at this scale, since the pixels
// are read from it separately.
std::shared_ptr<Texture> DeferredPictureTexture(const std::string& path, int width, int height, float scale) {
    std::shared_ptr<Texture> texture =
        Texture::Deferred(width, height, PicturePixels(path, scale), FileStem(path));
    texture->SetArtScale(scale);
    return texture;
}

std::shared_ptr<Texture> LoadTexture(const std::string& path, float scale) {
    if (IsSvgPath(path)) {
        PicturePreparer& preparer = PicturePreparer::Shared();
        // A ready texture spares both the decoding and the new Texture, so these are asked before
        // LoadImageFile, which makes its own request for prepared pixels.
        if (std::shared_ptr<Texture> uploaded = preparer.TakeUploaded(path, scale)) return uploaded;
        if (std::shared_ptr<Texture> waiting = preparer.TakeWaiting(path, scale)) return waiting;
    }
    return PictureTexture(path, LoadImageFile(path, scale), scale);
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path, glm::vec2 pivot, float pixelsPerUnit,
                                   float scale) {
    if (!(pixelsPerUnit > 0.0f)) throw ArgumentOutOfRangeException("pixelsPerUnit");
    auto texture = LoadTexture(path, scale);
    PixelRect rect{0, 0, texture->Width(), texture->Height()};
    // A picture drawn larger keeps its size in the world: it only gets sharper (and one drawn smaller
    // only gets blurrier).
    const float ppu = pixelsPerUnit * texture->ArtScale();
    // The rect and ppu are worked out beforehand because the pointer is given away here. At 100
    // pixels per unit, a 200-pixel picture drawn at scale 2 has 400 pixels at 200 per unit: still
    // 2 units wide.
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, ppu, FileStem(path));
}

void SavePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0)
        throw ImageFileError("Cannot save an empty image to '" + path + "'");
    // The surface borrows the image's pixels, so nothing is copied and freeing the surface leaves
    // them alone. The const_cast is there only because SDL takes a non-const pointer; saving just
    // reads them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(image.pixels.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw ImageFileError("Cannot save image '" + path + "': " + SDL_GetError());
    SurfacePtr owned(surface);
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        throw ImageFileError("Cannot save image '" + path + "': " + IMG_GetError());
}

}  // namespace engine
