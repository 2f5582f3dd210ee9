#pragma once
// Reads the stored value of a save file (JSON text or CBOR bytes) without trusting the file: nesting is
// bounded (a crafted file cannot exhaust the stack), texts must be UTF-8 and nothing may follow the
// value. Every problem is a FormatException that says what is wrong.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/JsonCodec.h"

namespace game::SaveLoad {

// Far deeper than any record nests (a record, a list, a transaction).
inline constexpr int kMaxSaveValueDepth = 64;

engine::Json ReadJsonText(std::string_view text);
engine::Json ReadCbor(std::span<const uint8_t> bytes);

}  // namespace game::SaveLoad
