/*
 * Parses stored text or bytes into a JSON value through nlohmann's SAX interface, checking while
 * the value is being built instead of afterwards. Both entry points go through Read, which feeds
 * the parser's events to BoundedDomReader; that checks depth and text encoding and forwards to the
 * library's DOM builder. An exception leaves Read before the result is returned, so callers never
 * see a partial value.
 */
#include "game/SaveLoad/SaveValueReader.h"

#include <string>

#include "engine/core/Errors.h"

namespace game::SaveLoad {
namespace {

using engine::Json;

// Decodes each character to its code point to judge it. For E2 82 AC the first byte gives extra 2,
// min 0x800 and code 2; the next two bring code to 0x82 and then 0x20AC, which passes. C0 80
// decodes to 0, below min 0x80, and is refused.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t min = 0, code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // The last byte needed is s[i + extra], so a sequence cut off by the end is refused before
        // that byte is read.
        if (i + static_cast<size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the Unicode range are not UTF-8.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Builds the value like nlohmann's own DOM reader, refusing what a save file never holds.
class BoundedDomReader {
public:
    explicit BoundedDomReader(Json& result) : _dom(result, true) {}

    bool null() { return _dom.null(); }
    bool boolean(bool v) { return _dom.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return _dom.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return _dom.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return _dom.number_float(v, s); }
    bool string(Json::string_t& v) {
        RequireUtf8(v);
        return _dom.string(v);
    }
    bool binary(Json::binary_t&) { throw engine::FormatException("The save data holds raw bytes."); }
    bool start_object(std::size_t elements) {
        Enter();
        return _dom.start_object(elements);
    }
    bool key(Json::string_t& v) {
        RequireUtf8(v);
        return _dom.key(v);
    }
    bool end_object() {
        --_depth;
        return _dom.end_object();
    }
    bool start_array(std::size_t elements) {
        Enter();
        return _dom.start_array(elements);
    }
    bool end_array() {
        --_depth;
        return _dom.end_array();
    }
    // Throwing here means a damaged input does not surface as a false result, so Read can ignore
    // what sax_parse returns.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        throw engine::FormatException(std::string("The save data is damaged: ") + e.what());
    }

private:
    void Enter() {
        // Counted before the builder opens the container: the 64th open level passes, the 65th
        // throws. end_object and end_array take the level back, so siblings do not add up.
        if (++_depth > kMaxSaveValueDepth)
            throw engine::FormatException("The save data nests deeper than " +
                                          std::to_string(kMaxSaveValueDepth) + " levels.");
    }
    static void RequireUtf8(const std::string& s) {
        if (!IsUtf8(s)) throw engine::FormatException("The save data holds a text that is not UTF-8.");
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    int _depth = 0;
};

template <class Input>
Json Read(Input&& input, nlohmann::detail::input_format_t format) {
    Json result;
    BoundedDomReader reader(result);
    try {
        Json::sax_parse(std::forward<Input>(input), &reader, format, true);
    } catch (const nlohmann::json::exception& e) {
        // Covers what the builder itself throws, such as a declared container size it cannot hold;
        // a FormatException from the reader passes through unchanged.
        throw engine::FormatException(std::string("The save data is damaged: ") + e.what());
    }
    return result;
}

}  // namespace

Json ReadJsonText(std::string_view text) {
    return Read(text, nlohmann::detail::input_format_t::json);
}

Json ReadCbor(std::span<const uint8_t> bytes) {
    return Read(bytes, nlohmann::detail::input_format_t::cbor);
}

}  // namespace game::SaveLoad
