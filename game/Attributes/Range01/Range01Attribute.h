#pragma once
// The bounds of a field meant to lie between 0 and 1 (the oven's rates), for whoever authors it.
// Nothing clamps by it while the game runs.
namespace game::Attributes::Range01 {

struct Range01Attribute {
    static constexpr float Min = 0.0f;
    static constexpr float Max = 1.0f;
};

}  // namespace game::Attributes::Range01
