/*
 * Runs a level from its first step to the saved result. Construct collects the services, and
 * OnCreate shows the first stage, works out the last step, initialises the scene's parts and then
 * announces step 0. Each completed step passes through OnStepCompleted, which moves the counter
 * and checks for the end in one of two modes, by step number or by finished item groups. EndLevel
 * lets a single end through, and its task stops the clock, saves the next level and starts the
 * final sequence.
 */
#include "game/NewScripts/CookingGameController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Pointer.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Ads/InterstitialController.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/Audio/IAudioService.h"
#include "game/Final/LevelFinal.h"
#include "game/LevelActions/ActionReactions/ActionReaction.h"
#include "game/LevelActions/ActionTypes/DraggableItem.h"
#include "game/LevelActions/ActionTypes/WaitContinuousAction.h"
#include "game/LevelProgress/LevelProgressTracker.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/LevelReloader.h"
#include "game/Levels/LevelsData.h"
#include "game/Levels/ProgressData.h"
#include "game/NewScripts/StepItem.h"
#include "game/NewScripts/Tier.h"
#include "game/Painting/Painter.h"
#include "game/PositionAdjuster.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/Settings/MenuController.h"
#include "game/SmokeAnimController.h"
#include "game/TimeLimit/LevelTimeLimit.h"
#include "game/UI/GameUi.h"

namespace game::NewScripts {
namespace {
// Each new controller replaces the previous one here in OnCreate.
engine::Handle<CookingGameController> g_instance;
}  // namespace

CookingGameController* CookingGameController::Instance() {
    return g_instance.Get();
}

void CookingGameController::Construct(engine::Container& c) {
    _saveLoadService = &c.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _saveDataHolder = &c.Resolve<SaveLoad::Data::SaveDataHolder>();
    _audioService = c.ResolveHandle<Audio::IAudioService>();
    // The camera is optional, so its binding is checked before it is resolved.
    if (c.HasBinding<engine::Camera>()) _mainCamera = c.ResolveShared<engine::Camera>();
    _interstitialController = &c.Resolve<Ads::InterstitialController>();
    _gameUi = c.ResolveHandle<UI::GameUi>();
    // The tracker takes this controller as its source of stages and the menu's bar manager, so
    // _gameUi must be resolved first.
    if (_levelProgressTracker)
        _levelProgressTracker->Construct(*this, _gameUi->MenuController()->LevelProgressBar(),
                                         _draggableItems);
    _levelReloader = c.ResolveShared<Levels::LevelReloader>();
    _timeLimit = c.ResolveHandle<TimeLimit::LevelTimeLimit>();
    _pointer = c.TryResolve<engine::Pointer>();
    _remoteConfig = c.TryResolve<Analytics::AbTesting::RemoteConfigManager>();
}

bool CookingGameController::UseDependenciesLogic() const {
    return _config && _config->UseDependenciesLogic;
}

Levels::ProgressData& CookingGameController::ProgressData() const {
    return *_saveDataHolder->ProgressData;
}

void CookingGameController::OnCreate() {
    g_instance = engine::HandleOf(*this);
    if (auto* analytics = Analytics::AnalyticsManager::Instance())
        analytics->LogLevelStart(_config->AnalyticLevelName);
    ActivateTier(_activeTierNumber);

    // lastStep is the counter value that ends the level, one past the highest stepId: items 0 to 8
    // give 9. An authored value is kept when customLastStep is set.
    if (!_draggableItems.empty() && !customLastStep) {
        int highest = -1;
        for (const auto& item : _draggableItems)
            highest = std::max(highest, item->stepId);
        lastStep = highest + 1;
    }
    RunPositionAdjusters();
    // A resized window (or a turned phone) gets the layout of its new shape; items the player has
    // moved stay where they are, and only their homes follow (PositionAdjuster).
    if (auto* camera = GetWorld().ProjectContainer().TryResolve<engine::Camera>())
        _screenResized = engine::ScopedSubscription(camera->ScreenResized, [this] {
            GetWorld().SafeCall(*this, "ScreenResized", [this] { RunPositionAdjusters(); });
        });
    for (const auto& item : _draggableItems) {
        item->Init();
        // Taken again after Init, so a stepId raised there still counts; the maximum never lowers
        // the value.
        if (!customLastStep) lastStep = std::max(lastStep, item->stepId + 1);
    }
    for (const auto& draggable : _simpleDraggables) {
        draggable->Construct(_audioService, _mainCamera, _gameUi);
        draggable->Init();
    }
    _levelReloader->Initialize();
    for (const auto& painter : _painters)
        painter->Init();
    for (const auto& reaction : _actionReactions)
        reaction->Init();

    std::vector<engine::Handle<IDraggable>> draggables(_draggableItems.begin(), _draggableItems.end());
    _timeLimit->Init(_config->SecondsLimit, draggables);

    // Comes after the Init calls, so parts that subscribed in them hear of the first step too.
    StepIndexChanged.Invoke();

    // Without a remote configuration the interstitial is tried at level start, as with the
    // LevelStart setting.
    if (!_remoteConfig ||
        _remoteConfig->InterstitialType() == Analytics::AbTesting::InterstitialType::LevelStart)
        engine::StartTask(*this, _interstitialController->TryShowInterstitial(ProgressData().Level),
                          "TryShowInterstitial");
}

bool CookingGameController::IsCurrentStep(const StepItem& item) const {
    if (UseDependenciesLogic()) return item.CanBeStarted();
    return item.stepId == CurrentStepIndex;
}

void CookingGameController::OnStepCompleted() {
    // The counter moves before the event, so listeners that ask IsCurrentStep get the new step.
    ++CurrentStepIndex;
    StepIndexChanged.Invoke();
    if (UseDependenciesLogic()) {
        // In this mode the first completed group ends the level and lastStep plays no part.
        for (const auto& group : _finishItems) {
            if (group.Completed()) {
                EndLevel(false);
                return;
            }
        }
        return;
    }
    // With lastStep 9, the completion that moves the counter from 8 to 9 ends the level. The one
    // from 7 to 8 leaves a single step, and the clock pauses already if that step is a continuous
    // wait.
    if (CurrentStepIndex == lastStep) {
        EndLevel(false);
    } else if (CurrentStepIndex == lastStep - 1) {
        for (const auto& item : _draggableItems)
            if (item && item->stepId == CurrentStepIndex &&
                dynamic_cast<LevelActions::ActionTypes::WaitContinuousAction*>(item.Get()))
                _timeLimit->Pause(*this);
    }
}

void CookingGameController::ActivateTier(int tierNumber) {
    // Stage numbers start at 1, so _tiers[0] is stage 1. Every other stage is switched off, and a
    // number outside the list switches all of them off.
    for (size_t i = 0; i < _tiers.size(); ++i)
        if (_tiers[i]) _tiers[i]->Owner().SetActive(tierNumber == static_cast<int>(i) + 1);
}

void CookingGameController::ChangeTier(float delay, SmokeAnimController& smoke) {
    engine::StartTask(*this, ChangeTierAsync(delay, engine::HandleOf(smoke)), "ChangeTier");
}

// With a delay of 0.5 the smoke starts at 0.5 s and stops at 1.5 s of scaled time, when the stages
// are swapped. TierChanged comes last, because the progress tracker reads the new number in its
// handler.
engine::Task<> CookingGameController::ChangeTierAsync(float delay,
                                                      engine::Handle<SmokeAnimController> smoke) {
    if (delay > 0) co_await engine::DelayScaled(delay);
    smoke->SetSmoke(true);
    co_await engine::DelayScaled(1.0f);
    smoke->SetSmoke(false);
    ++_activeTierNumber;
    ActivateTier(_activeTierNumber);
    _tierChanged.Invoke();
}

void CookingGameController::EndLevel(bool instantly) {
    // A level ends once: a second end would skip a level in the save and pay the reward twice.
    if (_levelEnded) return;
    _levelEnded = true;
    engine::StartTask(*this, EndLevelAsync(instantly), "EndLevel");
}

engine::Task<> CookingGameController::EndLevelAsync(bool instantly) {
    _timeLimit->Pause(*this);
    auto& progress = ProgressData();
    int next = progress.Level + 1;
    // After the last level the order starts again: with 10 levels, index 9 leads to 0. Saving
    // before the final sequence keeps the progress if the game is closed during it.
    progress.Level = next < _levelsData->TotalLevels() ? next : 0;
    _saveLoadService->Save(_saveDataHolder->ProgressData);
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) {
        analytics->LogLevelEnd(_config->AnalyticLevelName);
        analytics->DesignEvent(Analytics::Events::TimeTracked,
                               Analytics::TimeTrackedFields(_config->AnalyticLevelName, _timeSpent));
    }
    // Level already names the next level here, so a reload click from now on would load the wrong
    // scene.
    _levelReloader->Dispose();
    if (_levelProgressTracker) _levelProgressTracker->OnLevelFinished();
    if (instantly) {
        _levelFinal->InstantlyEnd();
        co_return;
    }
    co_await _levelFinal->ShowResult();
}

void CookingGameController::EndTierInstantly() {
    if (_activeTierNumber >= TiersCount()) {
        EndLevel(true);
        return;
    }
    ++_activeTierNumber;
    ActivateTier(_activeTierNumber);
    while (true) {
        // Moves on to the next step number that has an item: from 3, with the next items at 6, it
        // passes 4 and 5 and stops at 6. The limit of 1000 ends the search when no higher step
        // exists, and then no step change is announced.
        ++CurrentStepIndex;
        bool found = false;
        for (StepItem* item : GetWorld().ActiveScene().FindAll<StepItem>(false))
            if (item->stepId == CurrentStepIndex) found = true;
        if (found) break;
        if (CurrentStepIndex > 1000) return;
    }
    StepIndexChanged.Invoke();
}

void CookingGameController::OnUpdate() {
    // Time counts from the first pointer press, and the frame of that press adds nothing.
    if (!_timeTrackingEnabled) {
        if (_pointer && _pointer->DownThisFrame()) _timeTrackingEnabled = true;
        return;
    }
    _timeSpent += GetTime().DeltaTime();
}

void CookingGameController::RunPositionAdjusters() {
    for (const auto& adjuster : _positionAdjusters)
        adjuster->Execute();
}

void CookingGameController::OnDestroy() {
    // The camera comes from the project container and can outlive this level, while the handler
    // captures this controller.
    _screenResized.Reset();
    if (_levelReloader) _levelReloader->Dispose();
    for (const auto& reaction : _actionReactions)
        if (reaction) reaction->Dispose();
}

}  // namespace game::NewScripts
