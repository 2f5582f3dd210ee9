/*
 * Keeps drawn SVG pictures on disk as raw pixels, so a document drawn once at some scale can be
 * read back instead of drawn again. The document's bytes and the scale are hashed into the entry's
 * file name, so a changed document leads to another entry rather than to a stale one. An entry is
 * a header followed by the pixels, and a full read checks both before handing out a picture. With
 * an empty folder nothing is kept and drawing happens on each request.
 */
#include "engine/render/PictureCache.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'C', 'G', 'P', 'I', 'C', 'T', '0', '1'};

// The second argument continues an earlier hash: EntryPath passes the document's hash in as the
// start for the scale's bytes.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 1469598103934665603ull) {
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// A checksum of the pixels, a word at a time (a byte-wise hash of 8 MB would cost what reading does).
uint64_t PixelSum(const Rgba8* pixels, size_t count) {
    uint64_t hash = 1469598103934665603ull;
    const size_t words = count / 2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    for (size_t i = 0; i < words; ++i) {
        uint64_t word;
        std::memcpy(&word, bytes + i * 8, 8);
        hash = (hash ^ word) * 1099511628211ull;
        // Multiplying carries differences only towards the high bits; this folds them back down
        // before the next word.
        hash ^= hash >> 29;
    }
    // An odd count leaves one texel over: of 5 texels, two words cover bytes 0 to 15 and this
    // takes bytes 16 to 19.
    if (count % 2) {
        uint32_t last;
        std::memcpy(&last, bytes + words * 8, 4);
        hash = (hash ^ last) * 1099511628211ull;
    }
    return hash;
}

// Read and written as raw memory, so the field order is the file format: 8 + 4 + 4 + 8 = 24 bytes
// in the machine's byte order. A changed layout needs a new kMagic, or old entries would be
// misread.
struct Header {
    char magic[8];
    uint32_t width;
    uint32_t height;
    uint64_t sum;
};

std::atomic<uint64_t> pixelsRead{0};

// The header of an entry that could hold a picture of its size.
bool ReadHeader(std::ifstream& in, Header& header) {
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return false;
    // The limits also bound what ReadEntry allocates on the header's word: at most 16384 x 16384
    // texels of 4 bytes, 1 GiB.
    return header.width > 0 && header.height > 0 && header.width <= 16384 && header.height <= 16384;
}

// `out` is assigned only once the checks have passed, so a failed read leaves the caller's image
// as it was.
bool ReadEntry(const std::filesystem::path& file, Image& out) {
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!ReadHeader(in, header)) return false;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    // Counted before reading, so entries that then prove short or damaged are included.
    pixelsRead.fetch_add(image.pixels.size(), std::memory_order_relaxed);
    const auto bytes = static_cast<std::streamsize>(image.pixels.size() * sizeof(Rgba8));
    if (!in.read(reinterpret_cast<char*>(image.pixels.data()), bytes)) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says
    if (PixelSum(image.pixels.data(), image.pixels.size()) != header.sum) return false;
    out = std::move(image);
    return true;
}

// False when the entry could not be written.
bool WriteEntry(const std::filesystem::path& file, const Rgba8* pixels, int width, int height) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside it and renamed into place, so a reader never sees half an entry.
    std::random_device device;
    // The random suffix keeps two writers of the same entry out of each other's file.
    const auto temporary = file.string() + ".part" + std::to_string(device());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        Header header{};
        std::memcpy(header.magic, kMagic, sizeof kMagic);
        const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        header.width = static_cast<uint32_t>(width);
        header.height = static_cast<uint32_t>(height);
        header.sum = PixelSum(pixels, count);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels), static_cast<std::streamsize>(count * sizeof(Rgba8)));
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            Log::Warning("PictureCache", "cannot write " + file.string());
            return false;
        }
    }
    // The scope above has ended, so the stream is closed before the file takes its final name.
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
    uint32_t scaleBits;
    static_assert(sizeof scaleBits == sizeof scale);
    // The scale's exact bits go into the key, so scales differing only in the last bit get
    // separate entries.
    std::memcpy(&scaleBits, &scale, sizeof scale);
    const uint64_t key =
        Fnv1a(std::string_view(reinterpret_cast<const char*>(&scaleBits), sizeof scaleBits), Fnv1a(document));
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pixels", static_cast<unsigned long long>(key));
    return _folder / name;
}

// True means the entry's file is there and `unkept` is untouched; on false the drawn picture is in
// `unkept`.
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
        written = WriteEntry(entry, pixels, width, height);
        if (written) return;
        unkept = Image(width, height);
        std::copy_n(pixels, unkept.pixels.size(), unkept.pixels.data());
    });
    return written;
}

bool PictureCache::Read(std::string_view document, float scale, Image& out) const {
    return !_folder.empty() && ReadEntry(EntryPath(document, scale), out);
}

// Reads only the header and the file's length, not the pixels or their checksum, so Read can still
// fail after this succeeds.
bool PictureCache::ReadSize(std::string_view document, float scale, int& width, int& height) const {
    if (_folder.empty()) return false;
    const auto entry = EntryPath(document, scale);
    std::ifstream in(entry, std::ios::binary);
    Header header{};
    if (!ReadHeader(in, header)) return false;
    std::error_code ec;
    const uintmax_t bytes = std::filesystem::file_size(entry, ec);
    // A 100 x 50 picture must take exactly 24 + 100 * 50 * 4 = 20024 bytes.
    if (ec || bytes != sizeof header + uintmax_t{header.width} * header.height * sizeof(Rgba8)) return false;
    width = static_cast<int>(header.width);
    height = static_cast<int>(header.height);
    return true;
}

Image PictureCache::Rasterise(const std::string& path, std::string_view document, float scale) const {
    if (_folder.empty()) return RasteriseSvg(path, document, scale);
    const auto entry = EntryPath(document, scale);
    Image image;
    if (ReadEntry(entry, image)) return image;
    image = RasteriseSvg(path, document, scale);
    // The result is ignored because the picture is returned either way. This also replaces a
    // damaged entry, which Store would leave in place.
    WriteEntry(entry, image.pixels.data(), image.width, image.height);
    return image;
}

uint64_t PictureCachePixelsRead() {
    return pixelsRead.load(std::memory_order_relaxed);
}

}  // namespace engine
