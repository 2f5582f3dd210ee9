#pragma once
// A state machine ready to play: the data of AnimatorData.h checked, with its names turned into
// indices and its sprite names into sprites. One controller can drive any number of animators.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorData.h"
#include "engine/core/JsonCodec.h"
#include "engine/render/Sprite.h"

namespace engine {

class Object;

// Finds a sprite by the name a sprite key gives; null when there is none by that name.
using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string& name)>;

class AnimatorController {
public:
    struct SpriteFrame {
        float time;
        std::shared_ptr<Sprite> sprite;
    };
    struct Track {
        std::string target;
        std::vector<SpriteFrame> sprite;
        std::vector<Vec3Key> position, rotation, scale;
        std::vector<ColorKey> color;
        std::vector<BoolKey> active;
    };
    struct Condition {
        size_t parameter;
        bool value;
    };
    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
    };
    struct State {
        std::string name;
        float speed;
        float clipLength;
        bool loop;
        std::vector<Track> tracks;
        std::vector<Transition> transitions;
    };

    // Throws FieldError naming the field ("states[1].transitions[0].to: unknown state \"Of\"").
    static std::shared_ptr<AnimatorController> Build(const AnimatorControllerData& data,
                                                     const SpriteLookup& sprites);
    // Reads strictly (unknown keys are errors), then builds.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const SpriteLookup& sprites);
    // A JSON file; errors name the file.
    static std::shared_ptr<AnimatorController> FromFile(const std::string& path, const SpriteLookup& sprites);

    const std::vector<State>& States() const { return _states; }
    size_t DefaultState() const { return _defaultState; }
    const std::vector<AnimatorParameterData>& Parameters() const { return _parameters; }
    // Index of a parameter or state; npos when there is none by that name.
    size_t FindParameter(std::string_view name) const;
    size_t FindState(std::string_view name) const;

    // Sets the pose of a state's clip at a clip time (seconds, already wrapped or held) on an object and
    // the children its tracks name. Missing children are reported through onMissing.
    void ApplyPose(size_t state, float clipTime, Object& root,
                   const std::function<void(const std::string&)>& onMissing) const;

    static constexpr size_t npos = static_cast<size_t>(-1);

private:
    std::vector<AnimatorParameterData> _parameters;
    std::vector<State> _states;
    size_t _defaultState = 0;
};

}  // namespace engine
