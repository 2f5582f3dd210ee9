#pragma once

namespace game::Audio {

// Something that takes pooled elements back.
template <class T>
class IPoolHolder {
public:
    virtual ~IPoolHolder() = default;
    virtual void Release(T element) = 0;
};

}  // namespace game::Audio
