#pragma once
// Helpers that follow an item's drags and completion: a sprite swapped while the item is held, objects
// shown or hidden while it is held, its collider switched off once its step is done.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/DraggableReactions/StepHelper.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/NewScripts/StepItem.h"

namespace game::LevelActions::DraggableReactions {

class ChangeSpriteOnDrag : public StepHelper {
public:
    // Editor fields; an empty item or renderer means the one on the same object.
    engine::Handle<NewScripts::StepItem> _draggableItem;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::AssetRef<engine::Sprite> _newSprite;

    static constexpr auto Fields() {
        using C = ChangeSpriteOnDrag;
        return std::tuple{engine::Field("_draggableItem", &C::_draggableItem),
                          engine::Field("_spriteRenderer", &C::_spriteRenderer),
                          engine::Field("_newSprite", &C::_newSprite)};
    }

    void OnCreate() override;

private:
    // The sprite shown before the first drag comes back after every drag, whatever the item showed
    // meanwhile.
    bool _isFirstDrag = true;
    std::shared_ptr<engine::Sprite> _original;
};

class DisableDraggableColliderOnComplete : public StepHelper {
public:
    engine::Handle<NewScripts::StepItem> _draggableItem;
    engine::Handle<engine::Collider2D> _collider;

    static constexpr auto Fields() {
        using D = DisableDraggableColliderOnComplete;
        return std::tuple{engine::Field("_draggableItem", &D::_draggableItem),
                          engine::Field("_collider", &D::_collider)};
    }

    void OnCreate() override;
};

// Follows any draggable, the free props too.
class DisableObjectsOnDrag : public StepHelper {
public:
    engine::Handle<NewScripts::IDraggable> _draggableMono;
    std::vector<engine::Handle<engine::Object>> _disableOnDrag;

    static constexpr auto Fields() {
        using D = DisableObjectsOnDrag;
        return std::tuple{engine::Field("_draggableMono", &D::_draggableMono),
                          engine::Field("_disableOnDrag", &D::_disableOnDrag)};
    }

    void OnCreate() override;
};

class EnableObjectsOnDrag : public StepHelper {
public:
    // Editor fields; an empty item means the one on the same object.
    engine::Handle<NewScripts::StepItem> _draggableItem;
    std::vector<engine::Handle<engine::Object>> _enableOnDrag;

    static constexpr auto Fields() {
        using E = EnableObjectsOnDrag;
        return std::tuple{engine::Field("_draggableItem", &E::_draggableItem),
                          engine::Field("_enableOnDrag", &E::_enableOnDrag)};
    }

    void OnCreate() override;
};

// A set of renderers a step reaction reads the highest sorting order of.
class SpriteRenderersGroup : public engine::Component {
public:
    std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_spriteRenderers", &SpriteRenderersGroup::_spriteRenderers)};
    }

    const std::vector<engine::Handle<engine::SpriteRenderer>>& SpriteRenderers() const {
        return _spriteRenderers;
    }
};

}  // namespace game::LevelActions::DraggableReactions
