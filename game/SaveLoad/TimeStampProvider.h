#pragma once
#include "game/SaveLoad/Contracts/ITimestampProvider.h"

namespace game::SaveLoad {

// The current UTC time in whole seconds since 1970-01-01T00:00:00Z.
class TimeStampProvider : public Contracts::ITimestampProvider {
public:
    int64_t Provide() const override;
};

}  // namespace game::SaveLoad
