#pragma once

namespace game::SaveLoad::Contracts {

// Every save record. Version is a property, never a field: it is not written to the save files.
class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual int Version() const = 0;
};

}  // namespace game::SaveLoad::Contracts
