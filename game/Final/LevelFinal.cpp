/*
 * Runs the end of a level as one coroutine, with every service it touches resolved beforehand in
 * Construct. ShowResult goes step by step from the smoke through the panel to the reward, and
 * either finishes by loading the next level or stops early when its object is gone. AddReward
 * books the coins on the spot and leaves the crediting to a task that belongs to the project, so
 * that part does not depend on the level staying alive. InstantlyEnd takes the short way to the
 * same load.
 */
#include "game/Final/LevelFinal.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/objects/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Ads/IAdService.h"
#include "game/Ads/InterstitialController.h"
#include "game/Analytics/AbTesting/RemoteConfigManager.h"
#include "game/Audio/IAudioService.h"
#include "game/Levels/LevelsData.h"
#include "game/Levels/ProgressData.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"
#include "game/SceneLoading/ISceneLoader.h"
#include "game/Settings/MenuController.h"
#include "game/SmokeAnimController.h"
#include "game/UI/CongratulationPanel.h"
#include "game/UI/GameUi.h"
#include "game/WalletService/FlyingResourcesManager.h"
#include "game/WalletService/IWallet.h"

namespace game::Final {

using Audio::AudioEffectId;
using WalletService::ResourceTransaction;

void LevelFinal::Construct(engine::Container& c) {
    _audioService = c.ResolveHandle<Audio::IAudioService>();
    Settings::MenuController* menu = c.Resolve<UI::GameUi>().MenuController();
    // Checked here so that a level without a menu fails while it is being wired up, not in the
    // middle of its ending.
    if (!menu)
        throw engine::InvalidOperationException(
            "The level's interface has no menu to take the congratulation panel from.");
    _congratulationPanel = engine::HandleOf(menu->GetPanel<UI::CongratulationPanel>());
    _wallet = c.ResolveShared<WalletService::IWallet>();
    _sceneLoader = &c.Resolve<SceneLoading::ISceneLoader>();
    _saveDataHolder = &c.Resolve<SaveLoad::Data::SaveDataHolder>();
    _levelsData = &c.Resolve<Levels::LevelsData>();
    _adService = &c.Resolve<Ads::IAdService>();
    _flyingCoinsManager = c.ResolveHandle<WalletService::FlyingResourcesManager>();
    _interstitialController = &c.Resolve<Ads::InterstitialController>();
    // The one optional service: it may stay null, and ShowResult then skips the interstitial.
    _remoteConfig = c.TryResolve<Analytics::AbTesting::RemoteConfigManager>();
}

// Looked up through the holder on each call instead of being cached, so the level index is the one
// held at that moment.
Levels::ProgressData& LevelFinal::ProgressData() const {
    return *_saveDataHolder->ProgressData;
}

// The waits up to the panel are bound to this object: destroying it ends the sequence there, without
// reward and without a load. The panel, the ad and the coin flight are not; after each of them the
// sequence looks whether this object still exists before it touches it again.
engine::Task<> LevelFinal::ShowResult() {
    const engine::Handle<LevelFinal> self = engine::HandleOf(*this);
    const engine::CancellationToken bound =
        engine::DestroyToken(static_cast<const engine::Component&>(*this));
    // Every awaitable is built in a local: g++ 12 may destroy the temporaries of a co_await twice.
    ToggleObjectsFromList(enableBeforeSmoke, true);
    // Runs after the enabling list, so an object named in both lists ends up switched off.
    ToggleObjectsFromList(disableBeforeSmoke, false);
    auto beforeSmoke = engine::DelayScaled(smokeDelay, bound);
    co_await beforeSmoke;

    smokeAnimController->SetSmoke(true);
    auto smokeCover = engine::DelayScaled(SmokeCoverSeconds, bound);
    co_await smokeCover;

    // Started without being awaited, so it runs beside the sequence. The sounds stop 0.5 s from
    // here, while the claps start 0.6 s or more from here; a stop delay longer than the applause
    // delay could cut the claps off.
    engine::StartTask(*this, DelayedStopSounds(SoundStopDelaySeconds), "DelayedStopSounds");
    ToggleObjectsFromList(enableAfterSmoke, true);
    ToggleObjectsFromList(disableAfterSmoke, false);
    for (const FinalArrangement& arrangement : finalArrangements)
        arrangement.Execute();
    // The ad comes while the smoke is still up, and the smoke clears only after the ad is over.
    if (_remoteConfig &&
        _remoteConfig->InterstitialType() == Analytics::AbTesting::InterstitialType::BeforeFinalDish) {
        auto interstitial = _interstitialController->TryShowInterstitial(ProgressData().Level);
        co_await interstitial;
        if (!self) co_return;
    }
    smokeAnimController->SetSmoke(false);
    auto beforeApplause = engine::DelayScaled(ApplauseDelaySeconds, bound);
    co_await beforeApplause;

    _audioService->TryPlayEffect(AudioEffectId::Claps, false);
    // The panel appears 0.6 + 2.4 = 3 seconds after the smoke was told to clear.
    auto applause = engine::DelayScaled(PanelDelaySeconds, bound);
    co_await applause;

    _adService->ShowBanner();
    _audioService->TryPlayEffect(AudioEffectId::FinishStars, false);
    auto shown = _congratulationPanel->Show();
    const UI::PanelResult choice = co_await shown;
    if (!self) co_return;

    int32_t reward = FreeReward;
    const engine::ui::Button* pressed = _congratulationPanel->RewardButton();
    // Every choice other than the free reward goes through the ad. A watched ad raises the reward
    // from 20 to 60; an ad that was not earned leaves it at 20, so the player never gets less than
    // the free amount. The coins start from the ad button in both cases.
    if (choice != UI::PanelResult::GetFreeReward) {
        pressed = _congratulationPanel->RewardAdButton();
        auto ad = _adService->ShowRewarded();
        const bool earned = co_await ad;
        if (!self) co_return;
        if (earned) reward = AdReward;
    }
    auto credit = AddReward(reward, pressed ? &pressed->Owner() : nullptr);
    co_await credit;
    if (!self) co_return;

    _adService->HideBanner();
    LoadNextLevel();
}

void LevelFinal::InstantlyEnd() {
    _audioService->StopAndClearEffects();
    LoadNextLevel();
}

void LevelFinal::LoadNextLevel() {
    _sceneLoader->LoadSceneAsync(_levelsData->GetLevelName(ProgressData().Level));
}

// An ordinary function that returns a task, not a coroutine: the booking, the flight and the sound
// happen during the call itself, before the caller awaits anything.
engine::Task<> LevelFinal::AddReward(int32_t reward, const engine::Object* from) {
    const ResourceTransaction transaction(WalletService::ResourceTransactionType::Add,
                                          WalletService::ResourceType::Coin, reward);
    // Saved as it is booked: the next level's index is already saved, so a game stopped while the
    // coins fly must find them pending at its next start, where the wallet applies them.
    _wallet->AddTransaction(transaction, true);
    const engine::Object* coinIcon = _congratulationPanel->CoinIconTransform();
    // The flight lasts as long as the wait in CreditWhenLanded, so the balance changes as the
    // coins land. Without a button or an icon nothing flies, but the credit still follows after
    // the same second.
    if (from && coinIcon) _flyingCoinsManager->Play(*from, *coinIcon, reward, CoinFlightSeconds, true);
    _audioService->TryPlayEffect(AudioEffectId::Coins, false);
    return engine::StartTask(engine::TaskOwner::Project(GetWorld()), CreditWhenLanded(_wallet, transaction),
                             "LevelFinal reward");
}

// Static, with its arguments taken by value: the task keeps its own share of the wallet and its
// own transaction, and never reaches for a LevelFinal that may be gone.
engine::Task<> LevelFinal::CreditWhenLanded(std::shared_ptr<WalletService::IWallet> wallet,
                                            ResourceTransaction transaction) {
    co_await engine::DelayScaled(CoinFlightSeconds);
    // A balance that cannot take the coins refuses them; the level still goes on to the next one.
    try {
        wallet->CompleteTransaction(transaction);
    } catch (const std::exception& e) {
        engine::Log::Error("The reward of " + std::to_string(transaction.Amount()) +
                           " coins could not be credited: " + e.what());
    }
    // Together with the flight this holds the next level's load back for 1.0 + 0.2 = 1.2 seconds.
    co_await engine::DelayScaled(AfterCreditSeconds);
}

engine::Task<> LevelFinal::DelayedStopSounds(float delay) {
    co_await engine::DelayScaled(delay);
    _audioService->StopAndClearEffects();
}

void LevelFinal::ToggleObjectsFromList(const std::vector<engine::Handle<engine::Object>>& list,
                                       bool isActivate) {
    for (const auto& object : list)
        if (object) object->SetActive(isActivate);
}

}  // namespace game::Final

ENGINE_REGISTER_COMPONENT(game::Final::LevelFinal, "LevelFinal")
