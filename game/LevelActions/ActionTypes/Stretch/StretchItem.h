#pragma once
// Pulling from a start point towards a target point (stretch dough, pull noodles). The item itself never
// moves: how far the pull has come, from 0 to 1, picks which stage object shows. Released early, the
// pull springs back to 0; reaching the target completes it at once, without waiting for the release.
#include <glm/vec2.hpp>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/LevelActions/ActionTypes/Stretch/ObjectWithProgress.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes::Stretch {

class StretchItem : public NewScripts::StepItem {
public:
    // Editor fields.
    engine::Handle<engine::Object> _targetPoint;
    engine::Handle<engine::Object> _startPoint;
    engine::AssetRef<engine::AudioClip> _completeSound;
    std::vector<ObjectWithProgress> _objectsWithProgress;

    static constexpr auto Fields() {
        using S = StretchItem;
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_targetPoint", &S::_targetPoint),
                                         engine::Field("_startPoint", &S::_startPoint),
                                         engine::Field("_completeSound", &S::_completeSound),
                                         engine::Field("_objectsWithProgress", &S::_objectsWithProgress)});
    }

    void Init() override;
    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;

    // Shows the highest stage reached by `progress` and hides every other one.
    void HandleProgressObjects(float progress);
    void Complete();
    float CurrentProgress() const { return _progress; }

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

private:
    // The stretch answers only on its own step, compared directly (in dependency mode too).
    bool TakesPart() const;

    TipPulse _tween;
    float _maxDistance = 0;
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _targetPosition{0.0f};
    float _progress = 0;
};

}  // namespace game::LevelActions::ActionTypes::Stretch
