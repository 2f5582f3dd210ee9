/*
 * An interface through which callers obtain a timestamp as a signed 64-bit integer.
 */
#pragma once
#include <cstdint>

namespace game::SaveLoad::Contracts {

class ITimestampProvider {
public:
    virtual ~ITimestampProvider() = default;
    virtual int64_t Provide() const = 0;
};

}  // namespace game::SaveLoad::Contracts
