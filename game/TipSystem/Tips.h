#pragma once
// Switches on the tips of the step items that may act now after some idle seconds or a few grabs of
// wrong items; a right grab or the next step switches them off and starts the count again.
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "game/TipSystem/TipsConfig.h"
#include "game/Utilities/LiveSet.h"

namespace game::NewScripts {
class CookingGameController;
class IDraggable;
class StepItem;
}  // namespace game::NewScripts
namespace game::LevelActions::ActionTypes {
class DraggableItem;
}

namespace game::TipSystem {

class Tips : public engine::Component {
public:
    engine::AssetRef<TipsConfig> _config;
    std::vector<engine::Handle<NewScripts::StepItem>> _stepItems;
    std::vector<engine::Handle<LevelActions::ActionTypes::DraggableItem>> _draggableItems;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_config", &Tips::_config),
                          engine::Field("_stepItems", &Tips::_stepItems),
                          engine::Field("_draggableItems", &Tips::_draggableItems)};
    }

    // While any source holds the tips paused the idle count stands still; wrong grabs still count. A
    // source that is destroyed lets go of its pause.
    void Pause(const engine::Component& source) { _pauseRequests.Insert(source); }
    void Unpause(const engine::Component& source) { _pauseRequests.Erase(source); }
    void ResetTime() { _elapsedTime = 0.0f; }

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool TipEnabled() const { return _tipEnabled; }
    int WrongItemsTouched() const { return _wrongItemsTouched; }

private:
    const TipsConfig& Config() const;
    bool IsRequired(const NewScripts::StepItem& item) const;
    void OnDragStarted(NewScripts::IDraggable& draggable);
    void OnWrongDragStarted();
    void OnDragEnded();
    void OnStepChanged();
    void EnableTip();
    void RemoveTips();

    engine::Handle<NewScripts::CookingGameController> _cookingGameController;
    float _elapsedTime = 0.0f;
    bool _holdingRequiredItem = false;
    bool _tipEnabled = false;
    int _wrongItemsTouched = 0;
    Utilities::LiveSet<const engine::Component> _pauseRequests;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace game::TipSystem
