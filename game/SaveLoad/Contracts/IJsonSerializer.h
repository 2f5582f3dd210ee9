#pragma once
#include "game/SaveLoad/Contracts/ISerializer.h"

namespace game::SaveLoad::Contracts {

// Marks the JSON serializer for injection.
class IJsonSerializer : public ISerializer {};

}  // namespace game::SaveLoad::Contracts
