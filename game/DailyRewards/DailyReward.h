#pragma once
// The daily reward calendar: once per local calendar day, when a level scene is created, it shows the
// day to claim; a claim pays that day's rewards multiplied by the week's number. Behind the build-wide
// switch, off in this build: then nothing of it runs.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/objects/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class IClock;
}
namespace game::SaveLoad::Contracts {
class ISaveLoadService;
}
namespace game::SaveLoad::Data {
class SaveDataHolder;
}
namespace game::WalletService {
class IWallet;
}

namespace game::DailyRewards {

class DailyRewardPanel;

class DailyReward : public engine::Component {
public:
    static constexpr int DaysInWeek = 7;
    static constexpr int DaysInFillBar = 28;

    struct Offer {
        int rewardsMultiplier;
        int rewardIndex;
        float fillAmount;
    };
    // What the panel shows after this many claims.
    static Offer OfferAfter(int rewardsTaken);
    static float GetFillBarProgress(int rewardsTaken);

    void Construct(engine::Container& container) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool TakenToday() const;
    void Claim();
    engine::Task<> ClaimAsync();

    SaveLoad::Data::SaveDataHolder* _saveDataHolder = nullptr;
    SaveLoad::Contracts::ISaveLoadService* _saveLoadService = nullptr;
    std::shared_ptr<WalletService::IWallet> _wallet;
    std::shared_ptr<engine::IClock> _clock;
    engine::Handle<DailyRewardPanel> _panel;
    std::string _today;
    engine::SubscriptionId _claimListener{};
    bool _listening = false;
};

}  // namespace game::DailyRewards
