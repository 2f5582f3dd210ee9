#pragma once
// Base64 with the standard alphabet and "=" padding, written without line breaks.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Strict about the alphabet and the padding; spaces and line breaks between characters are skipped.
// Anything else throws FormatException.
std::vector<uint8_t> Base64Decode(std::string_view text);

}  // namespace engine
