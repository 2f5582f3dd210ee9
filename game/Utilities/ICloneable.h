/*
 * Interface for making one T from another; how deep the copy goes is up to the implementer.
 */
#pragma once

namespace game::Utilities {

template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual T Clone(T value) = 0;
};

}  // namespace game::Utilities
