/*
 * Tells templates from running objects by whether the owning scene is live; a component's answer
 * is that of its owner object.
 */
#include "game/Extensions/ObjectExtensions.h"

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Scene.h"

namespace game::Extensions {

bool ComponentExtensions::IsTemplate(const engine::Component& component) {
    return SceneObjectExtensions::IsTemplate(component.Owner());
}

bool SceneObjectExtensions::IsTemplate(const engine::Object& object) {
    return !object.GetScene().IsLive();
}

}  // namespace game::Extensions
