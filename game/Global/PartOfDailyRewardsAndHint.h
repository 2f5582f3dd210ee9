#pragma once
#include "engine/objects/Component.h"

namespace game::Global {

// Marks scene objects that belong to the daily rewards or the hints; they hide themselves while those
// features are switched off.
class PartOfDailyRewardsAndHint : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace game::Global
