#pragma once
// A shared integer that level content can point several components at. Its value is never read from
// the asset's file, so every run starts at 0; every set notifies, even one that keeps the value.
#include <cstdint>
#include <functional>
#include <tuple>

#include "engine/core/Event.h"

namespace game::Utilities {

class IntSo {
public:
    virtual ~IntSo() = default;

    static constexpr auto Fields() { return std::tuple{}; }

    virtual int32_t Value() const { return _value; }
    virtual void SetValue(int32_t value) {
        _value = value;
        OnValueChanged.Invoke();
    }

    engine::Event<> OnValueChanged;

protected:
    virtual void ClearEvent() { OnValueChanged.Clear(); }

private:
    int32_t _value = 0;
};

}  // namespace game::Utilities
