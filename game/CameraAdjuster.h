#pragma once
// Zooms the main camera to the screen's shape, in three bands: narrower than 16:9 the camera shows
// the most of the table (_maxDist), from 16:9 to 2:1 the middle size, wider than 2:1 the least
// (_minDist). It adjusts at its first frame and again whenever the screen changes size.
#include <glm/vec2.hpp>
#include <memory>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/ScreenAspect.h"

namespace engine {
class Camera;
}

namespace game {

class CameraAdjuster : public engine::Component {
public:
    static constexpr float TargetAspectRatio = game::TargetAspectRatio;

    // Orthographic sizes (half the visible height, in world units) per band; a negative _midDist
    // means _minDist + 1.
    float _maxDist = 7.0f;
    float _midDist = -1.0f;
    float _minDist = 5.0f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_maxDist", &CameraAdjuster::_maxDist),
                          engine::Field("_midDist", &CameraAdjuster::_midDist),
                          engine::Field("_minDist", &CameraAdjuster::_minDist)};
    }

    void Construct(engine::Container& container) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // Sets the camera's size for a screen of this many pixels.
    void AdjustCameraSize(float width, float height);

private:
    void Adjust();

    std::shared_ptr<engine::Camera> _project;  // the main camera, as injected
    std::shared_ptr<engine::Camera> _camera;   // taken at the first frame
    engine::ScopedSubscription _resized;
};

}  // namespace game
