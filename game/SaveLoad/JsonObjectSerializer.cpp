#include "game/SaveLoad/JsonObjectSerializer.h"

#include "engine/core/Errors.h"
#include "game/SaveLoad/SaveValueReader.h"

namespace game::SaveLoad {

std::string JsonObjectSerializer::SerializeValue(const engine::Json& value) {
    try {
        return value.dump(2);
    } catch (const engine::Json::exception& e) {
        // Only a text that is not UTF-8 can get here.
        throw engine::FormatException(std::string("The data cannot be written as JSON: ") + e.what());
    }
}

engine::Json JsonObjectSerializer::DeserializeValue(std::string_view serializedData) {
    return ReadJsonText(serializedData);
}

}  // namespace game::SaveLoad
