#pragma once
// One stage of a stretch: the object shown once the pull has reached `Progress`.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Object.h"

namespace game::LevelActions::ActionTypes::Stretch {

struct ObjectWithProgress {
    engine::Handle<engine::Object> Object;
    float Progress = 0;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Object", &ObjectWithProgress::Object),
                          engine::Field("Progress", &ObjectWithProgress::Progress)};
    }
};

}  // namespace game::LevelActions::ActionTypes::Stretch
