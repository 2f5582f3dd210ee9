#pragma once
// One row of the flying resources table: a resource and the template of its flying item.
#include <tuple>

#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "game/WalletService/FlyingResourceView.h"
#include "game/WalletService/ResourceType.h"

namespace game::WalletService {

class ResourceData {
public:
    ResourceType Type = ResourceType::Coin;
    engine::TemplateRef<WalletService::FlyingResourceView> FlyingResourceView;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("Type", &ResourceData::Type),
                          engine::Field("FlyingResourceView", &ResourceData::FlyingResourceView)};
    }
};

}  // namespace game::WalletService
