#pragma once
// The rate-us popup. It decides by itself, when the level scene is created, whether to open: on the
// listed level indices, once per level index in a row, and never again after a low rating or after a
// high rating led to the store's review. Open, it blocks game input without pausing the level.
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/FieldKinds.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "game/ReviewRequest/RateButton.h"
#include "game/ReviewRequest/RateUsPopupConfig.h"
#include "game/UI/UiPanel.h"

namespace engine {
class IReviewFlow;
}
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}

namespace game::ReviewRequest {

class IReviewRequest;

class RateUsPopup : public UI::UiPanel {
public:
    // Ratings above this lead to the store's review; the others are taken as they are.
    static constexpr int HighRatingAbove = 3;
    static constexpr float CloseDelay = 1.0f;

    engine::AssetRef<RateUsPopupConfig> _config;
    engine::Handle<engine::Object> _root;
    engine::Handle<engine::ui::Button> _closeButton;
    std::vector<engine::Handle<RateButton>> _rateButtons;

    static constexpr auto Fields() {
        using P = RateUsPopup;
        return std::tuple{engine::Field("_config", &P::_config).Required(),
                          engine::Field("_root", &P::_root).Required(),
                          engine::Field("_closeButton", &P::_closeButton).Required(),
                          engine::Field("_rateButtons", &P::_rateButtons)};
    }

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool ShouldOpen() const;
    void OnRateButtonClicked(int rating);
    void OnCloseButtonClicked();
    void ClosePopup();
    engine::Task<> ClosePopupAfterDelay();
    // Runs on after the popup is gone; touches only the project's services.
    static engine::Task<> RequestReview(engine::Task<bool> prepareOperation,
                                        std::shared_ptr<IReviewRequest> reviewRequest,
                                        engine::CancellationToken token,
                                        SaveLoad::Contracts::ISaveLoadService* saveLoadService,
                                        SaveLoad::Data::SaveDataHolder* saveDataHolder);
    static void MarkNeverShowRateUsAgain(SaveLoad::Contracts::ISaveLoadService& saveLoadService,
                                         SaveLoad::Data::SaveDataHolder& saveDataHolder);

    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    std::shared_ptr<engine::IReviewFlow> _reviewFlow;
    std::shared_ptr<IReviewRequest> _reviewRequest;
    std::vector<std::pair<engine::Handle<RateButton>, engine::SubscriptionId>> _rateButtonHandlers;
    engine::SubscriptionId _closeListener{};
    bool _opened = false;
    // The review flow's preparation, started when the popup opens; awaited by the review request.
    engine::Task<bool> _prepareOperation;
};

}  // namespace game::ReviewRequest
