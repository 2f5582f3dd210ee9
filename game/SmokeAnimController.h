#pragma once
// The level's smoke: SetSmoke(true) shows it over the table; SetSmoke(false) lets it fade and switches
// its object off a second later.
#include "engine/objects/Component.h"

namespace game {

class SmokeAnimController : public engine::Component {
public:
    virtual void SetSmoke(bool value);
    bool IsSmoking() const { return _smoking; }

private:
    bool _smoking = false;
};

}  // namespace game
