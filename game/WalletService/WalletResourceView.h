#pragma once
// Shows one balance in a text label, counting to each new balance in 0.1 s of real time (so it also
// counts while the game is paused).
#include <memory>
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/objects/Component.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Text.h"
#include "game/WalletService/IWallet.h"

namespace game::WalletService {

class WalletResourceView : public engine::Component {
public:
    static constexpr float CountSeconds = 0.1f;

    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_resourceType", &WalletResourceView::_resourceType),
                          engine::Field("_amountText", &WalletResourceView::_amountText)};
    }

private:
    void OnResourceChanged(ResourceType type);
    void Render();

    ResourceType _resourceType = ResourceType::Coin;
    engine::Handle<engine::ui::Text> _amountText;
    std::shared_ptr<IWallet> _wallet;
    int32_t _previousAmount = 0;
};

}  // namespace game::WalletService
