/*
 * Joins the level's authored objects with the game's services. The public fields are filled from
 * the scene through Fields, the private pointers and handles in Construct, and OnCreate relies on
 * both. Scene parts follow the level through CurrentStepIndex and StepIndexChanged, while the
 * progress tracker sees just the ITiersHolder side, with the stages, the active number and
 * TierChanged. Stage changes and the end of the level run as tasks, so ChangeTier and EndLevel
 * return before their work is done.
 */
#pragma once
// The driver of one level: owns the step counter and the active stage, announces every step change,
// decides when the level is over, stores the next level and hands over to the end-of-level sequence.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "engine/tasks/Task.h"
#include "game/NewScripts/StepInterfaces.h"
#include "game/NewScripts/StepItemGroup.h"

namespace engine {
class Camera;
class Pointer;
}  // namespace engine

namespace game::Levels {
class LevelConfig;
class LevelsData;
class LevelReloader;
class ProgressData;
}  // namespace game::Levels
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::Audio {
class IAudioService;
}
namespace game::Analytics::AbTesting {
class RemoteConfigManager;
}
namespace game::Ads {
class InterstitialController;
}
namespace game::UI {
class GameUi;
}
namespace game::TimeLimit {
class LevelTimeLimit;
}
namespace game::Final {
class LevelFinal;
}
namespace game::LevelProgress {
class LevelProgressTracker;
}
namespace game::LevelActions::ActionTypes {
class DraggableItem;
}
namespace game::LevelActions::ActionReactions {
class ActionReaction;
}
namespace game::Painting {
class Painter;
}
namespace game {
class PositionAdjuster;
class SmokeAnimController;
}  // namespace game

namespace game::NewScripts {

class StepItem;
class Tier;

class CookingGameController : public engine::Component, public ITiersHolder {
public:
    // Editor fields.
    engine::AssetRef<Levels::LevelConfig> _config;
    // When set, the authored lastStep stands; otherwise OnCreate works it out from the items.
    bool customLastStep = false;
    // The counter value at which the level is over, one past the last stepId. It does not end the
    // level when dependencies decide.
    int lastStep = 0;
    engine::AssetRef<Levels::LevelsData> _levelsData;
    engine::Handle<Final::LevelFinal> _levelFinal;
    // Optional: a level without a tracker runs the same, with no progress reported.
    engine::Handle<LevelProgress::LevelProgressTracker> _levelProgressTracker;
    std::vector<engine::Handle<PositionAdjuster>> _positionAdjusters;
    // Read only with dependencies logic, where any one completed group ends the level.
    std::vector<StepItemGroup> _finishItems;
    std::vector<engine::Handle<StepItem>> _draggableItems;
    // These props take no part in the step count and receive their services from OnCreate just
    // before their Init.
    std::vector<engine::Handle<LevelActions::ActionTypes::DraggableItem>> _simpleDraggables;
    std::vector<engine::Handle<Painting::Painter>> _painters;
    std::vector<engine::Handle<LevelActions::ActionReactions::ActionReaction>> _actionReactions;
    // Position i is stage i + 1. Empty entries are passed over when stages are switched, but still
    // count in TiersCount.
    std::vector<engine::Handle<Tier>> _tiers;

    static auto Fields() {
        using C = CookingGameController;
        // The required fields are used without a null check when the level starts or ends.
        return std::tuple{engine::Field("_config", &C::_config).Required(),
                          engine::Field("customLastStep", &C::customLastStep),
                          engine::Field("lastStep", &C::lastStep),
                          engine::Field("_levelsData", &C::_levelsData).Required(),
                          engine::Field("_levelFinal", &C::_levelFinal).Required(),
                          engine::Field("_levelProgressTracker", &C::_levelProgressTracker),
                          engine::Field("_positionAdjusters", &C::_positionAdjusters),
                          engine::Field("_finishItems", &C::_finishItems),
                          engine::Field("_draggableItems", &C::_draggableItems),
                          engine::Field("_simpleDraggables", &C::_simpleDraggables),
                          engine::Field("_painters", &C::_painters),
                          engine::Field("_actionReactions", &C::_actionReactions),
                          engine::Field("_tiers", &C::_tiers)};
    }

    // The controller of the level now running; set at creation, never cleared.
    static CookingGameController* Instance();

    // Starts at 0 and is compared with each item's stepId. It rises by one per completed step,
    // while EndTierInstantly may skip numbers that have no item.
    int CurrentStepIndex = 0;
    // Raised after the counter has changed, and once at the end of the setup in OnCreate.
    engine::Event<> StepIndexChanged;

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // With dependencies logic several items can be current at once, as each answers for itself;
    // otherwise all items sharing the current stepId are.
    bool IsCurrentStep(const StepItem& item) const;
    void OnStepCompleted();
    // Fire-and-forget: smoke over the table, then the next stage.
    void ChangeTier(float delay, SmokeAnimController& smoke);
    // Only switches the stage objects on and off; the active number and TierChanged are left to
    // the callers.
    void ActivateTier(int tierNumber);
    // Fire-and-forget; runs once per level.
    void EndLevel(bool instantly);
    // Skips to the next stage without smoke or delay, or ends the level at once when the last
    // stage is active.
    void EndTierInstantly();

    // ITiersHolder
    engine::Event<>& TierChanged() override { return _tierChanged; }
    const std::vector<engine::Handle<Tier>>& Tiers() const override { return _tiers; }
    int ActiveTierNumber() const override { return _activeTierNumber; }
    int TiersCount() const { return static_cast<int>(_tiers.size()); }

    bool UseDependenciesLogic() const;
    Levels::ProgressData& ProgressData() const;
    bool LevelEnded() const { return _levelEnded; }
    float TimeSpent() const { return _timeSpent; }

private:
    engine::Task<> ChangeTierAsync(float delay, engine::Handle<SmokeAnimController> smoke);
    engine::Task<> EndLevelAsync(bool instantly);
    void RunPositionAdjusters();

    // Null until Construct has run, so methods that save or read progress must not be called
    // earlier.
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    engine::Handle<Audio::IAudioService> _audioService;
    // The free props convert the pointer through it (none in a world without a camera).
    std::shared_ptr<engine::Camera> _mainCamera;
    Ads::InterstitialController* _interstitialController = nullptr;
    engine::Handle<UI::GameUi> _gameUi;
    std::shared_ptr<Levels::LevelReloader> _levelReloader;
    engine::Handle<TimeLimit::LevelTimeLimit> _timeLimit;
    engine::Pointer* _pointer = nullptr;
    Analytics::AbTesting::RemoteConfigManager* _remoteConfig = nullptr;

    // Counts from 1, so the active stage is _tiers[_activeTierNumber - 1].
    int _activeTierNumber = 1;
    bool _timeTrackingEnabled = false;
    float _timeSpent = 0;
    // Set before the end task starts, so a second EndLevel returns even while the first is still
    // running. Nothing resets it, as each level has its own controller.
    bool _levelEnded = false;
    engine::Event<> _tierChanged;
    engine::ScopedSubscription _screenResized;
};

}  // namespace game::NewScripts
