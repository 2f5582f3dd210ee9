#pragma once
// Turns a record into the text of its save file and back. The typed operations are the ones the game
// calls; an implementation supplies the two type-free ones between a stored value and text.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/JsonCodec.h"
#include "engine/tasks/Task.h"
#include "game/SaveLoad/Contracts/RecordType.h"

namespace game::SaveLoad::Contracts {

class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class TData>
    std::string Serialize(const TData& data) {
        return SerializeValue(engine::ToJson(data));
    }

    // The record the text holds, or none (null) when it holds none. Text this serializer cannot read
    // throws engine::FormatException; a value that does not fit the record throws engine::FieldError.
    template <class TData>
    std::shared_ptr<TData> Deserialize(std::string_view serializedData) {
        return RecordFromJson<TData>(DeserializeValue(serializedData));
    }

    // Both forms have their answer at once: the tasks are already complete.
    template <class TData>
    engine::Task<std::string> SerializeAsync(const TData& data) {
        return engine::Task<std::string>::FromResult(Serialize(data));
    }
    // Text this serializer cannot read throws at the call, like Deserialize.
    template <class TData>
    engine::Task<std::shared_ptr<TData>> DeserializeAsync(std::string_view serializedData) {
        return engine::Task<std::shared_ptr<TData>>::FromResult(Deserialize<TData>(serializedData));
    }

    virtual std::string SerializeValue(const engine::Json& value) = 0;
    virtual engine::Json DeserializeValue(std::string_view serializedData) = 0;
};

}  // namespace game::SaveLoad::Contracts
