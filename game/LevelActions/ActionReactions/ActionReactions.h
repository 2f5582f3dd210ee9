#pragma once
// What a level does when one of its action targets is used: switch objects on or off, swap sprites,
// or open and close other targets for later drops. Each works through its list in order.
#include <tuple>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/objects/Object.h"
#include "engine/scene/FieldKinds.h"
#include "game/LevelActions/ActionReactions/ActionReaction.h"
#include "game/LevelActions/ActionReactions/SpriteRendererPairs.h"

namespace game::LevelActions::ActionReactions {

// The objects lists of the two switching reactions.
class ObjectsAfterAction : public ActionReaction {
public:
    std::vector<engine::Handle<engine::Object>> _data;

    static constexpr auto Fields() {
        return std::tuple_cat(ActionReaction::Fields(),
                              std::tuple{engine::Field("_data", &ObjectsAfterAction::_data)});
    }
};

class ActivateObjectsAfterAction : public ObjectsAfterAction {
protected:
    void OnActionTargetUsed() override;
};

class DeactivateObjectsAfterAction : public ObjectsAfterAction {
protected:
    void OnActionTargetUsed() override;
};

class ChangeSpritesAfterAction : public ActionReaction {
public:
    std::vector<SpriteRendererWithSprite> _data;

    static constexpr auto Fields() {
        return std::tuple_cat(ActionReaction::Fields(),
                              std::tuple{engine::Field("_data", &ChangeSpritesAfterAction::_data)});
    }

protected:
    void OnActionTargetUsed() override;
};

// The targets list of the two reactions that open and close other places.
class TargetsAfterAction : public ActionReaction {
public:
    std::vector<engine::Handle<ActionTarget>> _targets;

    static constexpr auto Fields() {
        return std::tuple_cat(ActionReaction::Fields(),
                              std::tuple{engine::Field("_targets", &TargetsAfterAction::_targets)});
    }
};

class DisableActionTargetsAfterAction : public TargetsAfterAction {
protected:
    void OnActionTargetUsed() override;
};

class EnableActionTargetsAfterAction : public TargetsAfterAction {
protected:
    void OnActionTargetUsed() override;
};

}  // namespace game::LevelActions::ActionReactions
