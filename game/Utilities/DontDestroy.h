#pragma once
// Keeps its object through every later scene load.
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace game::Utilities {

class DontDestroy : public engine::Component {
public:
    void OnCreate() override { Owner().MarkPersistent(); }
};

}  // namespace game::Utilities
