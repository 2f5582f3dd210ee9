/*
 * Decides at creation whether to ask for a rating, and if so opens, records the level and starts
 * preparing the store's review. A star click locks the stars and splits the path: a low rating
 * ends the asking for good, a high one waits for the preparation and launches the review. Either
 * way the popup closes after a delay. The store tasks belong to the project and work on copies, so
 * they can run on after the popup is destroyed; its destroy token tells them that it is gone.
 * Construct has to run before OnCreate.
 */
#include "game/ReviewRequest/RateUsPopup.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/objects/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tasks/Tasks.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsManager.h"
#include "game/ReviewRequest/AndroidReviewRequest.h"
#include "game/SaveLoad/Contracts/ISaveLoadService.h"
#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace game::ReviewRequest {
namespace {

void SendEvent(std::string_view name) {
    // Without an analytics manager the event is dropped.
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->DesignEvent(name);
}

}  // namespace

void RateUsPopup::Construct(engine::Container& container) {
    // Both services are held as plain pointers and are also handed to RequestReview, so they have
    // to outlive the popup itself.
    _saveLoadService = &container.Resolve<SaveLoad::Contracts::ISaveLoadService>();
    _saveDataHolder = &container.Resolve<SaveLoad::Data::SaveDataHolder>();
    _reviewFlow = container.ResolveShared<engine::IReviewFlow>();
}

bool RateUsPopup::ShouldOpen() const {
    const ReviewData& review = *_saveDataHolder->ReviewData;
    if (review.NeverShowRateUs) return false;
    const int level = _saveDataHolder->ProgressData->Level;
    // Only the last shown level is remembered. With levels 3 and 7 listed, reloading 3 right after
    // showing there stays quiet, but returning to 3 after a showing at 7 opens it again.
    if (level == review.PopupLastShownLevel) return false;
    const auto& levels = _config->GetLevelsToShowPanel();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void RateUsPopup::OnCreate() {
    if (!_config || !ShouldOpen()) return;
    _opened = true;
    // Recorded and saved on opening, not on an answer, so closing the popup without rating also
    // counts as shown for this level.
    _saveDataHolder->ReviewData->PopupLastShownLevel = _saveDataHolder->ProgressData->Level;
    _saveLoadService->Save(_saveDataHolder->ReviewData);
    SendEvent(Analytics::Events::RateUsShow);
    _root->SetActive(true);
    SetGameInputBlocked(true);

    _closeListener = _closeButton->AddClickListener([this] { OnCloseButtonClicked(); });
    for (size_t i = 0; i < _rateButtons.size(); ++i) {
        RateButton* star = _rateButtons[i].Get();
        if (!star) continue;
        // The rating comes from the slot's position, so an empty slot does not shift the later
        // stars: index 3 always gives 4.
        const int rating = static_cast<int>(i) + 1;
        _rateButtonHandlers.emplace_back(_rateButtons[i],
                                         star->Clicked.Add([this, rating] { OnRateButtonClicked(rating); }));
    }

    // The store may take a while to prepare: it starts now, while the player looks at the stars, and
    // outlives the popup so that a cancelled preparation is still logged.
    _reviewRequest = std::make_shared<AndroidReviewRequest>(_reviewFlow);
    // Copied into locals so that the task's lambda captures no this and keeps the request alive by
    // itself.
    auto request = _reviewRequest;
    auto token = engine::DestroyToken(*this);
    _prepareOperation = engine::StartTask(
        engine::TaskOwner::Project(GetWorld()),
        [request, token]() -> engine::Task<bool> {
            auto prepare = request->Prepare(token);
            co_return co_await prepare;
        },
        "PrepareReview");
}

void RateUsPopup::OnDestroy() {
    // Each handle is looked up again, since the button or a star may already have been destroyed.
    if (auto* button = _closeButton.Get()) button->RemoveClickListener(_closeListener);
    for (const auto& [star, id] : _rateButtonHandlers)
        if (auto* live = star.Get()) live->Clicked.Remove(id);
    _rateButtonHandlers.clear();
}

void RateUsPopup::OnRateButtonClicked(int rating) {
    for (size_t i = 0; i < _rateButtons.size(); ++i) {
        RateButton* star = _rateButtons[i].Get();
        if (!star) continue;
        star->Disable();
        // Rating 4 fills indices 0 to 3 and leaves index 4 faint, while every star present is
        // disabled.
        if (static_cast<int>(i) < rating) star->Fill();
    }
    if (rating > HighRatingAbove) {
        SendEvent(Analytics::Events::RateUs4To5Stars);
        // The preparation is moved out of the popup and can be handed over only once; disabling
        // the stars above keeps a second click from getting here.
        engine::StartTask(engine::TaskOwner::Project(GetWorld()),
                          RequestReview(std::move(_prepareOperation), _reviewRequest,
                                        engine::DestroyToken(*this), _saveLoadService, _saveDataHolder),
                          "RequestReview");
    } else {
        SendEvent(Analytics::Events::RateUs1To3Stars);
        MarkNeverShowRateUsAgain(*_saveLoadService, *_saveDataHolder);
    }
    // Owned by the popup: a popup destroyed during the delay is left alone.
    engine::StartTask(*this, ClosePopupAfterDelay(), "ClosePopupAfterDelay");
}

engine::Task<> RateUsPopup::RequestReview(engine::Task<bool> prepareOperation,
                                          std::shared_ptr<IReviewRequest> reviewRequest,
                                          engine::CancellationToken token,
                                          SaveLoad::Contracts::ISaveLoadService* saveLoadService,
                                          SaveLoad::Data::SaveDataHolder* saveDataHolder) {
    // A click may come before the store has answered, so the launch waits here. If the preparation
    // fails, nothing is marked and the popup may open again on another listed level.
    const bool prepared = co_await prepareOperation;
    if (!prepared) co_return;
    auto launch = reviewRequest->TryExecute(token);
    const bool launched = co_await launch;
    // Set only after a launch without error; a failed or cancelled one leaves later showings
    // possible.
    if (launched) MarkNeverShowRateUsAgain(*saveLoadService, *saveDataHolder);
}

void RateUsPopup::MarkNeverShowRateUsAgain(SaveLoad::Contracts::ISaveLoadService& saveLoadService,
                                           SaveLoad::Data::SaveDataHolder& saveDataHolder) {
    saveDataHolder.ReviewData->NeverShowRateUs = true;
    saveLoadService.Save(saveDataHolder.ReviewData);
}

engine::Task<> RateUsPopup::ClosePopupAfterDelay() {
    co_await engine::DelayScaled(CloseDelay);
    ClosePopup();
}

void RateUsPopup::OnCloseButtonClicked() {
    SendEvent(Analytics::Events::RateUsClose);
    ClosePopup();
}

void RateUsPopup::ClosePopup() {
    SetGameInputBlocked(false);
    // Hides the root object but does not destroy the popup, so a review still under way is not
    // cancelled by closing.
    if (auto* root = _root.Get()) root->SetActive(false);
}

}  // namespace game::ReviewRequest

ENGINE_REGISTER_COMPONENT(game::ReviewRequest::RateUsPopup, "RateUsPopup")
ENGINE_REGISTER_COMPONENT(game::ReviewRequest::RateButton, "RateButton")
