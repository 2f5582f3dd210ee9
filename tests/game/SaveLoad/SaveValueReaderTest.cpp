/*
 * Checks the two readers that turn stored CBOR bytes or JSON text into a value. Well-formed input
 * must give back the value it was made from. Excessive nesting, cut or trailing data, invalid
 * UTF-8 and raw byte strings must end in FormatException, which gives callers one error type to
 * handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/SaveLoad/SaveValueReader.h"

namespace {

using engine::Json;
using game::SaveLoad::ReadCbor;
using game::SaveLoad::ReadJsonText;

TEST(SaveValueReader, ReadsWhatTheSerializersWrite) {
    Json value = {{"Level", 3}, {"Resources", {{"Coin", 20}}}, {"Day", nullptr}, {"List", {1, 2}}};
    EXPECT_EQ(ReadJsonText(value.dump()), value);
    EXPECT_EQ(ReadCbor(Json::to_cbor(value)), value);
}

TEST(SaveValueReader, RefusesNestingNoRecordHasWithoutExhaustingTheStack) {
    std::vector<uint8_t> cbor(200000, 0x81);  // arrays of one array of one array...
    // The closing null completes the data, so its depth is the only reason to refuse it. A reader
    // that recursed without a limit could overflow the stack here.
    cbor.push_back(0xF6);
    EXPECT_THROW(ReadCbor(cbor), engine::FormatException);
    std::string json(200000, '[');
    EXPECT_THROW(ReadJsonText(json), engine::FormatException);
}

TEST(SaveValueReader, RefusesDamagedOrTrailingData) {
    std::vector<uint8_t> cbor = Json::to_cbor(Json{{"Level", 3}});
    // One byte too few and one too many: bytes after a complete value are refused, not ignored.
    std::vector<uint8_t> truncated(cbor.begin(), cbor.end() - 1);
    std::vector<uint8_t> trailing = cbor;
    trailing.push_back(0x00);
    EXPECT_THROW(ReadCbor(truncated), engine::FormatException);
    EXPECT_THROW(ReadCbor(trailing), engine::FormatException);
    EXPECT_THROW(ReadCbor({}), engine::FormatException);
    for (const char* bad : {"", "{\"Level\":", "{\"Level\":3} x", "{Level:3}", "\xEF\xBB"}) {
        EXPECT_THROW(ReadJsonText(bad), engine::FormatException) << bad;
    }
}

TEST(SaveValueReader, RefusesTextsThatAreNotUtf8AndRawBytes) {
    // {"a": "\xFF"} and {"\xC0\xAF": 1} (an overlong form) and {"a": h'00'}
    std::vector<uint8_t> badValue = {0xA1, 0x61, 'a', 0x61, 0xFF};
    std::vector<uint8_t> badKey = {0xA1, 0x62, 0xC0, 0xAF, 0x01};
    std::vector<uint8_t> rawBytes = {0xA1, 0x61, 'a', 0x41, 0x00};
    for (const auto& bad : {badValue, badKey, rawBytes})
        EXPECT_THROW(ReadCbor(bad), engine::FormatException);
    EXPECT_THROW(ReadJsonText("{\"a\": \"\xFF\"}"), engine::FormatException);
    // Valid sequences of two, three and four bytes must still pass. The literal is split because
    // the following a is a hex digit and would be read as part of the escape.
    EXPECT_EQ(ReadCbor(Json::to_cbor(Json{{"a",
                                           "d\xC3\xAD"
                                           "a \xE2\x9C\x93 \xF0\x9F\x8D\xB0"}}))["a"],
              "d\xC3\xAD"
              "a \xE2\x9C\x93 \xF0\x9F\x8D\xB0");
}

}  // namespace
