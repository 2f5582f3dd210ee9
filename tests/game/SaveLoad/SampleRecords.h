/*
 * Each function builds a new record on every call and returns it in a shared pointer, so a test
 * may change its copy without affecting others. The values are picked to expose lossy storage:
 * negative and zero amounts, repeated entries, false flags next to true ones, and dates with
 * different offsets.
 */
#pragma once
// Records with every stored member away from its default, for round trips through the save forms
// (tests and benchmarks).
#include <memory>

#include "game/SaveLoad/Data/SaveDataHolder.h"

namespace saveload_test {

using game::Community::CommunityData;
using game::Levels::ProgressData;
using game::ReviewRequest::ReviewData;
using game::Settings::SettingsData;
using game::Tutorials::TutorialData;
using game::Tutorials::TutorialType;
using game::WalletService::ResourcesData;
using game::WalletService::ResourceTransaction;
using game::WalletService::ResourceTransactionType;
using game::WalletService::ResourceType;

inline std::shared_ptr<ProgressData> SampleProgress() {
    auto r = std::make_shared<ProgressData>();
    r->IsFirstLaunch = false;
    r->Level = 7;
    r->DailyRewardsTaken = 3;
    // Dates are plain strings here, so the seven decimals and the +03:00 offset must come back
    // character for character.
    r->LastDailyRewardDay = "2024-05-01T00:00:00.0000000+03:00";
    r->HintUsed = true;
    return r;
}

inline std::shared_ptr<TutorialData> SampleTutorials() {
    auto r = std::make_shared<TutorialData>();
    // OpenRecipe is present with false, which differs from being absent; a form that dropped false
    // entries would fail the comparison.
    r->TutorialsCompleted = std::map<TutorialType, bool>{
        {TutorialType::Drag, true}, {TutorialType::OpenRecipe, false}, {TutorialType::Spoon, true}};
    return r;
}

inline std::shared_ptr<ReviewData> SampleReview() {
    auto r = std::make_shared<ReviewData>();
    r->NeverShowRateUs = true;
    // The assembly test expects this 4 after loading, so change both together.
    r->PopupLastShownLevel = 4;
    return r;
}

inline std::shared_ptr<SettingsData> SampleSettings() {
    auto r = std::make_shared<SettingsData>();
    r->Sound.SetValue(false);
    return r;  // Music stays on: one of each
}

inline std::shared_ptr<CommunityData> SampleCommunity() {
    auto r = std::make_shared<CommunityData>();
    r->InviteFriendsPopupLastShownLevel = 2;
    r->HideInviteFriendsHudButton.SetValue(true);
    return r;
}

inline std::shared_ptr<ResourcesData> SampleResources() {
    auto r = std::make_shared<ResourcesData>();
    // The zero entry must stay in the map and the negative amount must keep its sign.
    r->Resources = {
        {ResourceType::Coin, 150}, {ResourceType::TimerConsumable, 0}, {ResourceType::HintConsumable, -2}};
    // The first and last entries are equal on purpose: the list has to keep duplicates and order,
    // not merge them as a set would.
    r->PendingTransactions = {{ResourceTransactionType::Add, ResourceType::Coin, 20},
                              {ResourceTransactionType::Withdraw, ResourceType::Coin, 5},
                              {ResourceTransactionType::Add, ResourceType::HintConsumable, 1},
                              {ResourceTransactionType::Add, ResourceType::Coin, 20}};
    r->NextFreeClaimDateTime = {{ResourceType::HintConsumable, "2024-05-02T09:30:00.0000000Z"}};
    r->IsHintActive.SetValue(true);
    return r;
}

}  // namespace saveload_test
