#pragma once
// An animator's state machine as data (a JSON file read with these records):
//
//   { "parameters": [{"name": "On"}],
//     "defaultState": "Off",
//     "states": [
//       {"name": "Off", "clip": {"tracks": [{"active": [{"time": 0, "value": false}], "target": "Puff"}]},
//        "transitions": [{"to": "On", "conditions": [{"parameter": "On", "value": true}]}]},
//       {"name": "On", "speed": 2, "clip": {"loop": true, "tracks": [
//          {"sprite": [{"time": 0, "sprite": "smoke_1"}, {"time": 0.5, "sprite": "smoke_2"}],
//           "color": [{"time": 0, "value": "#ffffff00"}, {"time": 0.3, "value": "#ffffff"}]}]},
//        "transitions": [{"to": "Off", "conditions": [{"parameter": "On", "value": false}]}]}]}
//
// A clip is tracks of keyframes; each track drives the animator's own object ("target" empty) or a
// child of it by relative path. Position, rotation (Euler degrees) and scale are the object's local
// values and colour goes to its sprite target (sprite renderer or image); these blend linearly between
// keys. Sprite frames and the active flag hold each key until the next. A clip lasts `length` seconds,
// or up to its last key when length is 0; a looping clip starts over, others hold their last pose.
// A transition fires when all its conditions (boolean parameters) hold and, with hasExitTime, once the
// state's normalized time (1 = one pass of the clip) has reached exitTime; it switches at once.
#include <glm/vec3.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {

struct SpriteKey {
    float time = 0;
    std::string sprite;  // a sprite name for the controller's sprite lookup; empty for no sprite
    static constexpr auto Fields() {
        return std::tuple{Field("time", &SpriteKey::time), Field("sprite", &SpriteKey::sprite)};
    }
};

struct Vec3Key {
    float time = 0;
    glm::vec3 value{0.0f};
    static constexpr auto Fields() {
        return std::tuple{Field("time", &Vec3Key::time), Field("value", &Vec3Key::value)};
    }
};

struct ColorKey {
    float time = 0;
    Color value;
    static constexpr auto Fields() {
        return std::tuple{Field("time", &ColorKey::time), Field("value", &ColorKey::value)};
    }
};

struct BoolKey {
    float time = 0;
    bool value = true;
    static constexpr auto Fields() {
        return std::tuple{Field("time", &BoolKey::time), Field("value", &BoolKey::value)};
    }
};

struct AnimationTrackData {
    std::string target;
    std::vector<SpriteKey> sprite;
    std::vector<Vec3Key> position;
    std::vector<Vec3Key> rotation;
    std::vector<Vec3Key> scale;
    std::vector<ColorKey> color;
    std::vector<BoolKey> active;
    static constexpr auto Fields() {
        return std::tuple{Field("target", &AnimationTrackData::target),
                          Field("sprite", &AnimationTrackData::sprite),
                          Field("position", &AnimationTrackData::position),
                          Field("rotation", &AnimationTrackData::rotation),
                          Field("scale", &AnimationTrackData::scale),
                          Field("color", &AnimationTrackData::color),
                          Field("active", &AnimationTrackData::active)};
    }
};

struct AnimationClipData {
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrackData> tracks;
    static constexpr auto Fields() {
        return std::tuple{Field("length", &AnimationClipData::length),
                          Field("loop", &AnimationClipData::loop),
                          Field("tracks", &AnimationClipData::tracks)};
    }
};

struct AnimatorConditionData {
    std::string parameter;
    bool value = true;
    static constexpr auto Fields() {
        return std::tuple{Field("parameter", &AnimatorConditionData::parameter),
                          Field("value", &AnimatorConditionData::value)};
    }
};

struct AnimatorTransitionData {
    std::string to;
    std::vector<AnimatorConditionData> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    static constexpr auto Fields() {
        return std::tuple{Field("to", &AnimatorTransitionData::to),
                          Field("conditions", &AnimatorTransitionData::conditions),
                          Field("hasExitTime", &AnimatorTransitionData::hasExitTime),
                          Field("exitTime", &AnimatorTransitionData::exitTime)};
    }
};

struct AnimatorStateData {
    std::string name;
    float speed = 1.0f;
    AnimationClipData clip;
    std::vector<AnimatorTransitionData> transitions;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimatorStateData::name), Field("speed", &AnimatorStateData::speed),
                          Field("clip", &AnimatorStateData::clip),
                          Field("transitions", &AnimatorStateData::transitions)};
    }
};

struct AnimatorParameterData {
    std::string name;
    bool defaultValue = false;
    static constexpr auto Fields() {
        return std::tuple{Field("name", &AnimatorParameterData::name),
                          Field("defaultValue", &AnimatorParameterData::defaultValue)};
    }
};

struct AnimatorControllerData {
    std::vector<AnimatorParameterData> parameters;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorStateData> states;
    static constexpr auto Fields() {
        return std::tuple{Field("parameters", &AnimatorControllerData::parameters),
                          Field("defaultState", &AnimatorControllerData::defaultState),
                          Field("states", &AnimatorControllerData::states)};
    }
};

}  // namespace engine
