#pragma once
// The save operations are generic over the record type, but the services behind them are chosen at
// run time. The generic front ends (ISerializer, IKeysProvider, ISaveLoadService) therefore describe
// their type once with a RecordType and call type-free operations that implementations override.
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/JsonCodec.h"
#include "engine/core/TypeName.h"

namespace game::SaveLoad::Contracts {

// A fresh record read from a stored value, or none (null) when the value holds none. Nothing is
// handed out when a member does not fit: a failed read never yields a half-filled record.
template <class TData>
std::shared_ptr<TData> RecordFromJson(const engine::Json& value) {
    if (value.is_null()) return nullptr;
    auto record = std::make_shared<TData>();
    engine::FromJson(value, *record);
    return record;
}

struct RecordType {
    const std::type_info& Info;
    // The simple class name, as the log lines give it ("ProgressData").
    std::string Name;
    engine::Json (*ToJson)(const void* record);
    std::shared_ptr<void> (*FromJson)(const engine::Json& value);
};

template <class TData>
const RecordType& RecordTypeOf() {
    static const RecordType type{
        typeid(TData), engine::ShortTypeName(engine::TypeName<TData>()),
        [](const void* record) { return engine::ToJson(*static_cast<const TData*>(record)); },
        [](const engine::Json& value) -> std::shared_ptr<void> { return RecordFromJson<TData>(value); }};
    return type;
}

}  // namespace game::SaveLoad::Contracts
