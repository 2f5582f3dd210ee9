#pragma once
// The drag fixture with gesture steps: an item of any step type on a collider, moved by a scripted
// pointer in screen pixels, one frame (1/60 s) per move.
#include <string>

#include "DragFixture.h"

namespace leveltest {

struct GestureFixture : DragFixture {
    // An item with a box collider of `size` units and a sprite at order 5, listed with the controller.
    template <class T>
    T& AddItem(int stepId, glm::vec3 position, glm::vec2 size = glm::vec2(1.0f),
               engine::Object* parent = nullptr) {
        auto& object = (parent ? *parent : *root).CreateChild("Gesture" + std::to_string(stepId));
        object.SetPosition(position);
        object.AddComponent<engine::BoxCollider2D>().size = size;
        object.AddComponent<engine::SpriteRenderer>(Sprite("item").Shared()).SetSortingOrder(5);
        auto& item = object.AddComponent<T>();
        item.stepId = stepId;
        controller->_draggableItems.push_back(engine::HandleOf<game::NewScripts::StepItem>(&item));
        return item;
    }

    void PressScreen(glm::vec2 screen) {
        pointer->MoveTo(screen);
        pointer->SetButton(true);
        world.RunFrames(1);
    }
    void MoveScreen(glm::vec2 screen) {
        pointer->MoveTo(screen);
        world.RunFrames(1);
    }
    // Moves in equal steps, one per frame, ending at `to`.
    void GlideScreen(glm::vec2 from, glm::vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i)
            MoveScreen(from + (to - from) * (static_cast<float>(i) / frames));
    }
    void Glide(glm::vec3 from, glm::vec3 to, int frames) { GlideScreen(Screen(from), Screen(to), frames); }
    void Hold(int frames) { world.RunFrames(frames); }
};

}  // namespace leveltest
