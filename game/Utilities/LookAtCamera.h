#pragma once
// Keeps its object facing the way the main camera looks, after every other update of the frame. The
// camera is taken at the first frame; without one the object is left as it is.
#include <memory>

#include "engine/objects/Component.h"

namespace engine {
class Camera;
}

namespace game::Utilities {

class LookAtCamera : public engine::Component {
public:
    void Construct(engine::Container& container) override;
    void OnFirstFrame() override;
    void OnLateUpdate() override;

private:
    engine::Container* _container = nullptr;
    std::shared_ptr<engine::Camera> _camera;
};

}  // namespace game::Utilities
