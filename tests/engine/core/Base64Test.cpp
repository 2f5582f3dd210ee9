/*
 * Checks Base64 encoding and decoding against known pairs, a round trip over all byte values, text
 * with line breaks, and malformed text that must raise a FormatException.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/Errors.h"

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64, EncodesTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (Case c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                   Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(engine::Base64Encode(Bytes(c.plain)), c.encoded) << c.plain;
        EXPECT_EQ(engine::Base64Decode(c.encoded), Bytes(c.plain)) << c.encoded;
    }
}

TEST(Base64, UsesPlusAndSlashAndNoLineBreaks) {
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(i));
    // The falling run meets the rising one at 255, 255, 254. These start at index 255, a multiple
    // of 3, and so form one group, which encodes as "///+" and supplies both special characters.
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(255 - i));
    std::string text = engine::Base64Encode(all);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(engine::Base64Decode(text), all);
}

TEST(Base64, SkipsLineBreaksBetweenCharacters) {
    EXPECT_EQ(engine::Base64Decode("Zm9v\r\nYmFy\n"), Bytes("foobar"));
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    // These cover missing, short or misplaced padding, two padded texts joined together, the
    // URL-safe characters - and _, bytes outside ASCII, and plain JSON.
    for (const char* bad : {"Zm9", "Zm9vY", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm-v", "Zm_v",
                            "Zg=a", "\xC3\xA9\xC3\xA9", "{\"Level\":1}"}) {
        EXPECT_THROW(engine::Base64Decode(bad), engine::FormatException) << bad;
    }
}

}  // namespace
