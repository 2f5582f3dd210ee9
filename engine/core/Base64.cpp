/*
 * Converts bytes to Base64 text and back, three bytes to four characters at a time. Both
 * directions gather 24 bits in an integer and split them again; decoding looks characters up in a
 * table built at compile time from the encoding alphabet.
 */
#include "engine/core/Base64.h"

#include <array>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kSkip = -2;
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // Unlisted bytes need an explicit mark, because a zero entry would decode as 'A'.
    for (auto& v : table)
        v = kInvalid;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    for (char c : {' ', '\t', '\r', '\n'})
        table[static_cast<unsigned char>(c)] = kSkip;
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

[[noreturn]] void Fail(const std::string& why) {
    throw FormatException("The text is not valid Base64: " + why + ".");
}

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        for (int shift : {18, 12, 6, 0})
            out.push_back(kAlphabet[(n >> shift) & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing low bytes count as zero. The single byte 0x4D becomes 0x4D0000, whose top
        // two sextets are 19 and 16, giving "TQ==".
        uint32_t n = uint32_t{bytes[i]} << 16;
        if (rest == 2) n |= uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[(n >> 18) & 63]);
        out.push_back(kAlphabet[(n >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int inGroup = 0;  // characters of the current group of four, padding included
    int padding = 0;
    bool finished = false;  // a padded group ends the text
    for (char c : text) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        int8_t v = kDecode[static_cast<unsigned char>(c)];
        if (v == kSkip) continue;
        if (finished) Fail("characters after the padding");
        // Has to come before the validity test, since '=' is not in the alphabet and is marked
        // invalid in the table.
        if (c == '=') {
            // Padding fills the last one or two places of the final group.
            if (inGroup < 2) Fail("misplaced padding");
            ++padding;
        } else {
            if (v == kInvalid) Fail("unexpected character");
            if (padding > 0) Fail("characters after the padding");
            group = (group << 6) | static_cast<uint32_t>(v);
        }
        if (++inGroup < 4) continue;
        // Padding adds no bits, so the group is shifted into place here: "TQ==" holds 0x4D0 after
        // two characters, and 12 more bits make 0x4D0000, of which only the top byte is written.
        group <<= 6 * padding;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
        finished = padding > 0;
        group = 0;
        inGroup = 0;
    }
    // Catches a text that stops inside a group, such as "TQ="; empty text passes and gives no
    // bytes.
    if (inGroup != 0) Fail("its length is not a multiple of four");
    return out;
}

}  // namespace engine
