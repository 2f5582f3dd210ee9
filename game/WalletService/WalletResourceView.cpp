/*
 * Keeps a label in step with one wallet balance. It listens to the wallet only while enabled, and
 * a change of its own resource type starts a count from the previous balance to the new one.
 */
#include "game/WalletService/WalletResourceView.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

namespace game::WalletService {

void WalletResourceView::Construct(engine::Container& container) {
    _wallet = container.ResolveShared<IWallet>();
}

void WalletResourceView::OnEnable() {
    // Set before Render, so enabling counts from the balance to itself and not from an outdated
    // number.
    _previousAmount = _wallet->Get(_resourceType);
    Render();
    _wallet->AddResourceChanged(this, &WalletResourceView::OnResourceChanged);
}

void WalletResourceView::OnDisable() {
    _wallet->RemoveResourceChanged(this, &WalletResourceView::OnResourceChanged);
}

void WalletResourceView::OnResourceChanged(ResourceType type) {
    if (type == _resourceType) Render();
}

void WalletResourceView::Render() {
    const int current = _wallet->Get(_resourceType);
    // The tween captures this handle and checks it at every step, as the label may be gone before
    // the count ends.
    engine::Handle<engine::ui::Text> label = _amountText;
    // A tween still running goes on; the one started last ends last, on the latest balance.
    engine::TweenValue<int>(
        *this, _previousAmount, current,
        [label](int shown) {
            if (engine::ui::Text* text = label.Get()) text->SetText(std::to_string(shown));
        },
        CountSeconds)
        .SetUnscaled();
    // The next count starts from here even if this one is still running: 100, then +20 and +30,
    // gives 100 to 120 and 120 to 150.
    _previousAmount = current;
}

}  // namespace game::WalletService

ENGINE_REGISTER_COMPONENT(game::WalletService::WalletResourceView, "WalletResourceView")
