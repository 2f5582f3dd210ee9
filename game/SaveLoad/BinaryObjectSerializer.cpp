/*
 * Packs a value as CBOR bytes and then as Base64 text; reading undoes the two steps in the
 * opposite order.
 */
#include "game/SaveLoad/BinaryObjectSerializer.h"

#include "engine/core/Base64.h"
#include "game/SaveLoad/SaveValueReader.h"

namespace game::SaveLoad {

std::string BinaryObjectSerializer::SerializeValue(const engine::Json& value) {
    return engine::Base64Encode(engine::Json::to_cbor(value));
}

engine::Json BinaryObjectSerializer::DeserializeValue(std::string_view serializedData) {
    return ReadCbor(engine::Base64Decode(serializedData));
}

}  // namespace game::SaveLoad
