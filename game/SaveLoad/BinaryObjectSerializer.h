#pragma once
#include "game/SaveLoad/Contracts/ISerializer.h"

namespace game::SaveLoad {

// The device form: the record's value as CBOR, written as Base64 text.
class BinaryObjectSerializer : public Contracts::ISerializer {
public:
    std::string SerializeValue(const engine::Json& value) override;
    // Text that is not Base64, or bytes that are not one whole CBOR value, throw engine::FormatException.
    engine::Json DeserializeValue(std::string_view serializedData) override;
};

}  // namespace game::SaveLoad
