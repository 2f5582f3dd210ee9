#pragma once
#include "engine/pool/ObjectPool.h"

namespace game::WalletService {

// An item that knows how to go back into the pool it came from.
template <class T>
class IPooledItem {
public:
    virtual ~IPooledItem() = default;
    virtual void Release(engine::IObjectPool<T>& pool) = 0;
};

}  // namespace game::WalletService
