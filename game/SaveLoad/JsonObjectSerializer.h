#pragma once
#include "game/SaveLoad/Contracts/IJsonSerializer.h"

namespace game::SaveLoad {

// The editor form: the record's value as readable JSON text (UTF-8).
class JsonObjectSerializer : public Contracts::IJsonSerializer {
public:
    std::string SerializeValue(const engine::Json& value) override;
    // Text that is not one whole JSON value throws engine::FormatException.
    engine::Json DeserializeValue(std::string_view serializedData) override;
};

}  // namespace game::SaveLoad
