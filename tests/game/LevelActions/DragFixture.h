#pragma once
// The tiny level of the level-loop tests with a camera and the pointer systems, so drags go through
// the real collider dispatch, plus drag-to-target items, target points, named sprites and clips.
#include <memory>
#include <string>
#include <vector>

#include "../Levels/LevelFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelActions/ActionTypes/DragToTarget.h"

namespace leveltest {

struct DragFixture : LevelFixture {
    std::shared_ptr<engine::Camera> camera = std::make_shared<engine::Camera>();
    std::shared_ptr<engine::PointerInput> input;
    std::shared_ptr<engine::Texture> texture = std::make_shared<engine::Texture>(8, 8);

    DragFixture() {
        world.ProjectContainer().BindInstance<engine::Camera>(camera);
        input = engine::InstallPointerInput(world);
    }

    engine::AssetRef<engine::Sprite> Sprite(const std::string& name) {
        return {name, std::make_shared<engine::Sprite>(texture, engine::PixelRect{0, 0, 8, 8},
                                                       glm::vec2(0.5f), 100.0f, name)};
    }
    static engine::AssetRef<engine::AudioClip> Clip(const std::string& name) {
        return {name, std::make_shared<engine::AudioClip>(name, 0.2)};
    }
    static std::string SpriteName(const engine::SpriteRenderer& renderer) {
        return renderer.GetSprite() ? renderer.GetSprite()->Name() : "<none>";
    }

    engine::Object& AddTarget(const std::string& name, glm::vec3 position) {
        auto& target = root->CreateChild(name);
        target.SetPosition(position);
        return target;
    }

    // An item with a 1x1 collider, a sprite "item" at sorting order 5, the clips "down", "up" and
    // "drop", and one target point per position given.
    game::LevelActions::ActionTypes::DragToTarget& AddDrag(int stepId, glm::vec3 home,
                                                           const std::vector<glm::vec3>& targets = {},
                                                           engine::Object* parent = nullptr) {
        auto& object = (parent ? *parent : *root).CreateChild("Item" + std::to_string(stepId));
        object.SetPosition(home);
        object.AddComponent<engine::BoxCollider2D>();
        auto& renderer = object.AddComponent<engine::SpriteRenderer>(Sprite("item").Shared());
        renderer.SetSortingOrder(5);
        auto& drag = object.AddComponent<game::LevelActions::ActionTypes::DragToTarget>();
        drag.stepId = stepId;
        drag.audioClipDown = Clip("down");
        drag.audioClipUp = Clip("up");
        drag.audioClipDrop = Clip("drop");
        for (size_t i = 0; i < targets.size(); ++i)
            drag._targets.push_back(engine::HandleOf(
                &AddTarget("Target" + std::to_string(stepId) + "_" + std::to_string(i), targets[i])));
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&drag));
        return drag;
    }

    glm::vec2 Screen(glm::vec3 worldPoint) const { return camera->WorldToScreen(worldPoint); }
    void Press(glm::vec3 at) {
        pointer->MoveTo(Screen(at));
        pointer->SetButton(true);
        world.RunFrames(1);
    }
    void MoveTo(glm::vec3 at) {
        pointer->MoveTo(Screen(at));
        world.RunFrames(1);
    }
    void Release() {
        pointer->SetButton(false);
        world.RunFrames(1);
    }
    // Picks the item up and lets it go with the item exactly at `dropAt`: the pointer's trip through
    // screen pixels would blur the distances the snap cases are about.
    void DropAt(game::LevelActions::ActionTypes::DragToTarget& item, glm::vec3 dropAt) {
        Press(item.Owner().Position());
        item.Owner().SetPosition(dropAt);
        Release();
    }
    void Tap(game::LevelActions::ActionTypes::DragToTarget& item) {
        Press(item.Owner().Position());
        Release();
    }
};

}  // namespace leveltest
