/*
 * Hands a flying item back to the given pool as a handle to itself, and registers the component's
 * name.
 */
#include "game/WalletService/FlyingResourceView.h"

#include "engine/scene/ComponentRegistry.h"

namespace game::WalletService {

void FlyingResourceView::Release(engine::IObjectPool<engine::Handle<FlyingResourceView>>& pool) {
    pool.Release(engine::HandleOf(*this));
}

}  // namespace game::WalletService

ENGINE_REGISTER_COMPONENT(game::WalletService::FlyingResourceView, "FlyingResourceView")
