#pragma once
// One value that tells its listeners when it changes. Save records hold these for the values other
// parts follow (the audio settings, the community button flags); only the value is ever saved.
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/JsonCodec.h"
#include "game/Utilities/Reactives/IReadOnlyReactiveProperty.h"

namespace game::Utilities::Reactives {

// The equality a set is tested with: plain == except that floats treat NaN as equal to NaN
// (0 and -0 are already equal under ==).
template <class T>
bool ReactiveValueEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    // Neither constructor notifies.
    ReactiveProperty() : _value{} {}
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}

    // The holder owns its property for its whole life; subscribers keep references to it.
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _value; }

    // Stores a different value, then calls every subscriber of the moment, in subscription order,
    // before returning. A subscriber that throws stops the round; the value stays stored.
    void SetValue(T value) {
        if (ReactiveValueEquals(_value, value)) return;
        _value = std::move(value);
        _valueChanged.InvokeStoppingAtError();
    }

protected:
    engine::Event<>& ValueChangedEvent() override { return _valueChanged; }

private:
    template <class V, class Enable>
    friend struct engine::JsonCodec;

    T _value;
    engine::Event<> _valueChanged;
};

}  // namespace game::Utilities::Reactives

// A saved property is its value alone; reading one back stores the value and tells nobody.
template <class T>
struct engine::JsonCodec<game::Utilities::Reactives::ReactiveProperty<T>> {
    using Property = game::Utilities::Reactives::ReactiveProperty<T>;
    static Json ToJson(const Property& property) { return JsonCodec<T>::ToJson(property._value); }
    static void FromJson(const Json& j, Property& property, JsonReadContext& ctx) {
        JsonCodec<T>::FromJson(j, property._value, ctx);
    }
};
