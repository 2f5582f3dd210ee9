#pragma once
// The flying item of one resource (a coin): the root component of its template.
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "game/WalletService/IPooledItem.h"

namespace game::WalletService {

class FlyingResourceView : public engine::Component, public IPooledItem<engine::Handle<FlyingResourceView>> {
public:
    void Release(engine::IObjectPool<engine::Handle<FlyingResourceView>>& pool) override;
};

}  // namespace game::WalletService
