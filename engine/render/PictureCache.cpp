#include "engine/render/PictureCache.h"

#include <SDL_image.h>
#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {

// The entry format; another one (the raw pixels of earlier builds) is drawn anew.
constexpr char kMagic[8] = {'C', 'G', 'P', 'I', 'C', 'T', '0', '2'};
// Moves whenever the same document at the same scale would be drawn differently (how a document is
// scaled or drawn, the entry's layout): the entries of before are stale then.
constexpr uint32_t kDrawingVersion = 2;

// The second argument continues an earlier hash: EntryPath passes the document's hash in as the
// start for the scale's bytes.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

template <class T>
uint64_t Fnv1aOf(const T& value, uint64_t hash) {
    return Fnv1a(std::string_view(reinterpret_cast<const char*>(&value), sizeof value), hash);
}

// A checksum a word at a time (a byte-wise hash of megabytes would cost what reading does).
uint64_t WordSum(const void* data, size_t size) {
    uint64_t hash = 1469598103934665603ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const size_t words = size / 8;
    for (size_t i = 0; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * 8, 8);
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    uint64_t last = 0;
    std::memcpy(&last, bytes + words * 8, size % 8);
    return (hash ^ last ^ size) * 1099511628211ull;
}

// What an entry was drawn from: the document, the scale, and the drawing code of this build (the
// SVG library's version among it).
uint64_t SourceKey(std::string_view document, float scale) {
    uint32_t scaleBits;
    static_assert(sizeof scaleBits == sizeof scale);
    std::memcpy(&scaleBits, &scale, sizeof scale);
    const SDL_version* library = IMG_Linked_Version();
    const uint32_t drawing[] = {kDrawingVersion, library->major, library->minor, library->patch};
    return Fnv1aOf(drawing, Fnv1aOf(scaleBits, WordSum(document.data(), document.size())));
}

// Pictures drawn from SVGs are mostly flat colour and empty space: LZ4 keeps them in a twentieth of
// their pixels' bytes and unpacks them faster than those bytes are read from a file.
struct Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint64_t source;       // SourceKey of what it was drawn from
    uint64_t packedBytes;  // the packed pixels that follow
    uint64_t packedSum;    // WordSum of those
    uint64_t headerSum;    // WordSum of the fields above
};

uint64_t HeaderSum(const Header& header) {
    return WordSum(&header, offsetof(Header, headerSum));
}

size_t PixelBytes(const Header& header) {
    return size_t{header.width} * header.height * sizeof(Rgba8);
}

std::atomic<uint64_t> pixelsRead{0};

// The header of an entry of this source that could hold a picture of its size.
bool ReadHeader(std::ifstream& in, uint64_t source, Header& header) {
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.headerSum != HeaderSum(header))
        return false;
    if (header.source != source) return false;  // stale: drawn from something else
    return header.width > 0 && header.height > 0 && header.width <= 16384 && header.height <= 16384 &&
           header.packedBytes <=
               static_cast<uint64_t>(LZ4_compressBound(static_cast<int>(PixelBytes(header))));
}

bool ReadEntry(const std::filesystem::path& file, uint64_t source, Image& out) {
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!ReadHeader(in, source, header)) return false;
    std::vector<char> packed(header.packedBytes);
    if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size()))) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says
    if (WordSum(packed.data(), packed.size()) != header.packedSum) return false;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    const int bytes = static_cast<int>(PixelBytes(header));
    if (LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(image.pixels.data()),
                            static_cast<int>(packed.size()), bytes) != bytes)
        return false;
    pixelsRead.fetch_add(image.pixels.size(), std::memory_order_relaxed);
    out = std::move(image);
    return true;
}

// False when the entry could not be written.
bool WriteEntry(const std::filesystem::path& file, uint64_t source, const Rgba8* pixels, int width,
                int height) {
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<uint32_t>(width);
    header.height = static_cast<uint32_t>(height);
    header.source = source;
    const int bytes = static_cast<int>(PixelBytes(header));
    std::vector<char> packed(static_cast<size_t>(LZ4_compressBound(bytes)));
    const int packedBytes = LZ4_compress_default(reinterpret_cast<const char*>(pixels), packed.data(), bytes,
                                                 static_cast<int>(packed.size()));
    if (packedBytes <= 0) {
        Log::Warning("PictureCache", "cannot pack " + file.string());
        return false;
    }
    header.packedBytes = static_cast<uint64_t>(packedBytes);
    header.packedSum = WordSum(packed.data(), header.packedBytes);
    header.headerSum = HeaderSum(header);

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside it and renamed into place, so a reader never sees half an entry.
    std::random_device device;
    const auto temporary = file.string() + ".part" + std::to_string(device());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(packed.data(), packedBytes);
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            Log::Warning("PictureCache", "cannot write " + file.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Log::Warning("PictureCache", "cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path PictureCache::EntryPath(std::string_view document, float scale) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.picture",
                  static_cast<unsigned long long>(SourceKey(document, scale)));
    return _folder / name;
}

bool PictureCache::Store(const std::string& path, std::string_view document, float scale,
                         Image& unkept) const {
    if (_folder.empty()) {
        unkept = RasteriseSvg(path, document, scale);
        return false;
    }
    const auto entry = EntryPath(document, scale);
    std::error_code ec;
    // Whether it reads back whole is seen when it is read.
    if (std::filesystem::is_regular_file(entry, ec)) return true;
    // Written from the drawing library's own pixels: only an entry that cannot be written is copied.
    bool written = false;
    RasteriseSvg(path, document, scale, [&](const Rgba8* pixels, int width, int height) {
        written = WriteEntry(entry, SourceKey(document, scale), pixels, width, height);
        if (written) return;
        unkept = Image(width, height);
        std::copy_n(pixels, unkept.pixels.size(), unkept.pixels.data());
    });
    return written;
}

bool PictureCache::Read(std::string_view document, float scale, Image& out) const {
    return !_folder.empty() && ReadEntry(EntryPath(document, scale), SourceKey(document, scale), out);
}

bool PictureCache::ReadSize(std::string_view document, float scale, int& width, int& height) const {
    if (_folder.empty()) return false;
    const auto entry = EntryPath(document, scale);
    std::ifstream in(entry, std::ios::binary);
    Header header{};
    if (!ReadHeader(in, SourceKey(document, scale), header)) return false;
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(entry, ec);
    if (ec || bytes != sizeof header + header.packedBytes) return false;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return true;
}

Image PictureCache::Rasterise(const std::string& path, std::string_view document, float scale) const {
    if (_folder.empty()) return RasteriseSvg(path, document, scale);
    const auto entry = EntryPath(document, scale);
    const uint64_t source = SourceKey(document, scale);
    Image image;
    if (ReadEntry(entry, source, image)) return image;
    image = RasteriseSvg(path, document, scale);
    WriteEntry(entry, source, image.pixels.data(), image.width, image.height);
    return image;
}

uint64_t PictureCachePixelsRead() {
    return pixelsRead.load(std::memory_order_relaxed);
}

}  // namespace engine
