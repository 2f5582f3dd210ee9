#pragma once
// One quick straight stroke in a set direction (flip a pancake, cut with one stroke). The gesture is
// measured in screen pixels and game time; a stroke that took too long or strayed once cannot pass
// until the finger is lifted and a new press starts over. There is no step test: a level keeps the
// item out of reach (inactive, or its collider off) until its step.
#include <glm/vec2.hpp>
#include <limits>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::ActionTypes {

class SwipeToDirection : public NewScripts::StepItem {
public:
    // Editor fields. The direction is on screen with y pointing up: (0, -1) is a downward stroke.
    glm::vec2 _swipeDirection{0.0f, -1.0f};
    float _minSwipeDistance = 50;
    float _maxPossibleDeviation = 0.2f;
    float _maxSwipeTime = 0.5f;
    engine::AssetRef<engine::AudioClip> _swipeSound;

    static constexpr auto Fields() {
        using S = SwipeToDirection;
        return std::tuple_cat(StepItem::Fields(),
                              std::tuple{engine::Field("_swipeDirection", &S::_swipeDirection),
                                         engine::Field("_minSwipeDistance", &S::_minSwipeDistance),
                                         engine::Field("_maxPossibleDeviation", &S::_maxPossibleDeviation),
                                         engine::Field("_maxSwipeTime", &S::_maxSwipeTime),
                                         engine::Field("_swipeSound", &S::_swipeSound)});
    }

    void StartTip() override;
    void RemoveTip() override;
    void SimulateCompletion() override;

    bool SwipedDurationIsNotTooLong() const;
    bool SwipedDirectionIsRight() const;
    bool SwipedDistanceIsEnough() const;
    void OnSwipe();

protected:
    void MouseDown() override;
    void MouseDrag() override;
    void MouseUp() override;

private:
    // The pointer on screen with y pointing up, so directions read as a player sees them.
    glm::vec2 PointerUp() const;

    TipPulse _tween;
    glm::vec2 _startPosition{0.0f};
    float _startSwipeTime = 0;
    float _swipeMinimalDot = std::numeric_limits<float>::max();
};

}  // namespace game::LevelActions::ActionTypes
