#pragma once
// Moves one object to another local position on screens more than 0.01 below 16:9, where the level's
// wide layout would put it off the edge. The level controller runs every adjuster it lists when the
// level starts, before the items take their homes, and again after each change of the screen's size.
//
// A later run puts the object back to its authored position on a wide screen, but only while it is
// still where the adjuster left it: an item the player has since moved (onto a target, in the hand)
// stays where play put it, and only its home follows (HomePosition asks Placement()).
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "game/ScreenAspect.h"

namespace engine {
class Camera;
}

namespace game {

class PositionAdjuster : public engine::Component {
public:
    static constexpr float TargetAspectRatio = game::TargetAspectRatio;

    glm::vec3 _smallRatioLocalPosition{0.0f};

    static constexpr auto Fields() {
        return std::tuple{
            engine::Field("_smallRatioLocalPosition", &PositionAdjuster::_smallRatioLocalPosition)};
    }

    void Construct(engine::Container& container) override;

    // Adjusts to the screen as the main camera sees it.
    void Execute();
    void AdjustPosition(float width, float height);

    // The local position this adjuster gives its object on the screen it last measured (the
    // authored one before it first ran, or on a wide screen).
    glm::vec3 Placement() const;

private:
    std::shared_ptr<engine::Camera> _camera;
    std::optional<glm::vec3> _authored;  // the object's own position, kept at the first run
    glm::vec3 _placement{0.0f};
};

}  // namespace game
