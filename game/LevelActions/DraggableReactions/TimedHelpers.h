#pragma once
// Effect objects that go away by themselves: one destroyed after its life time, one switched off a
// set time after it was last switched on. Both count scaled time and end with the helper.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace game::LevelActions::DraggableReactions {

class AutoDestroyAfterTime : public engine::Component {
public:
    float _lifeTime = 0.2f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_lifeTime", &AutoDestroyAfterTime::_lifeTime)};
    }

    void OnCreate() override;

private:
    engine::Task<> DestroyLater();
};

class AutoDisable : public engine::Component {
public:
    float _timeBeforeDisable = 1.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_timeBeforeDisable", &AutoDisable::_timeBeforeDisable)};
    }

    // Each enabling restarts the time left; one countdown runs at a time, so the object stays on for
    // the full time after its last enabling.
    void OnEnable() override;

    bool Running() const { return _running; }

private:
    engine::Task<> CountDown();

    float _disableTimer = 0;
    bool _running = false;
};

}  // namespace game::LevelActions::DraggableReactions
