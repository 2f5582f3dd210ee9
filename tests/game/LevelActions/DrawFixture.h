#pragma once
// The drag fixture with drawing tools and painters: a tool is a 1x1 item (sprite order 5, one listed
// child sprite) whose brush point is its own centre; a painter shows a 100x100 px sprite (one world
// unit) that is visible everywhere, and the level controller initialises it at level start.
#include <string>

#include "../Painting/PaintFixture.h"
#include "DragFixture.h"
#include "game/LevelActions/ActionTypes/DragToDraw.h"
#include "game/LevelActions/ActionTypes/DragToDrawOneOf.h"

namespace leveltest {

struct DrawFixture : DragFixture {
    game::Painting::Painter& AddPainter(const std::string& name, glm::vec3 position, int brushPixelSize) {
        auto& painter =
            painttest::AddPainter(*root, name, painttest::MaskedSprite(100, 100), brushPixelSize, position);
        controller->_painters.push_back(engine::HandleOf(painter));
        return painter;
    }

    template <class Tool>
    Tool& AddTool(int stepId, glm::vec3 home) {
        auto& object = root->CreateChild("Tool" + std::to_string(stepId));
        object.SetPosition(home);
        object.AddComponent<engine::BoxCollider2D>();
        object.AddComponent<engine::SpriteRenderer>(Sprite("tool").Shared()).SetSortingOrder(5);
        auto& cap = object.CreateChild("Cap").AddComponent<engine::SpriteRenderer>(Sprite("cap").Shared());
        cap.SetSortingOrder(6);
        auto& tool = object.AddComponent<Tool>();
        tool.stepId = stepId;
        tool._audioClipDown = Clip("down");
        tool._brushPoint = engine::HandleOf(&object);
        tool._children = {engine::HandleOf(cap)};
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&tool));
        return tool;
    }

    static int Order(const game::NewScripts::StepItem& tool) {
        return tool.spriteRenderer->GetSortingOrder();
    }
    static int CapOrder(const engine::Object& tool) {
        return tool.Child(0).GetComponent<engine::SpriteRenderer>()->GetSortingOrder();
    }
};

}  // namespace leveltest
