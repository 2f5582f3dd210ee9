/*
 * Shows the popup as a coroutine that lasts until its root is hidden. Show blocks input, activates
 * the root, wires both buttons and waits; either button reports its event and goes through
 * ClosePopup, which unblocks input and hides the root, and that is what the wait sees. The
 * listeners stay attached after closing, until the next Show or OnDestroy removes them.
 */
#include "game/Community/InviteFriends/InviteFriendsPopup.h"

#include "engine/objects/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/Analytics/AnalyticsEvents.h"
#include "game/Analytics/AnalyticsManager.h"

namespace game::Community::InviteFriends {
namespace {

void SendEvent(std::string_view name) {
    if (auto* analytics = Analytics::AnalyticsManager::Instance()) analytics->DesignEvent(name);
}

}  // namespace

bool InviteFriendsPopup::IsClosed() const {
    auto* root = _root.Get();
    // A missing root counts as closed, so the wait in Show cannot hang on it.
    return !root || !root->ActiveSelf();
}

engine::Task<> InviteFriendsPopup::Show(std::string url) {
    SetGameInputBlocked(true);
    _root->SetActive(true);
    _shareButton->SetUrl(std::move(url));
    // Drops the listeners of an earlier Show; otherwise one click would be handled and reported
    // twice.
    Unsubscribe();
    _closeListener = _closeButton->AddClickListener([this] { OnCloseButtonClicked(); });
    _shareListener = _shareButton->Clicked.Add([this] { OnShareClicked(); });
    _subscribed = true;
    SendEvent(Analytics::Events::InviteFriendPopUpShow);
    // The condition is read only after SetActive(true) above, or the wait would end at once on a
    // root that was still hidden. The token ties the wait to the popup's life.
    auto closed = engine::WaitUntil([this] { return IsClosed(); }, engine::DestroyToken(*this));
    co_await closed;
}

void InviteFriendsPopup::OnShareClicked() {
    SendEvent(Analytics::Events::InviteFriendPopUp);
    ClosePopup();
}

void InviteFriendsPopup::OnCloseButtonClicked() {
    SendEvent(Analytics::Events::InviteFriendPopUpClose);
    ClosePopup();
}

void InviteFriendsPopup::ClosePopup() {
    SetGameInputBlocked(false);
    if (auto* root = _root.Get()) root->SetActive(false);
}

void InviteFriendsPopup::Unsubscribe() {
    if (!_subscribed) return;
    if (auto* button = _closeButton.Get()) button->RemoveClickListener(_closeListener);
    if (auto* share = _shareButton.Get()) share->Clicked.Remove(_shareListener);
    _subscribed = false;
}

}  // namespace game::Community::InviteFriends
