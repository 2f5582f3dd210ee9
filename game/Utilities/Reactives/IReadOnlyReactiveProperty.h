#pragma once
// The read-only face of a ReactiveProperty: listeners read the value and follow its changes, and only
// the holder of the writable property can change it.
//
//   settings.Sound.AddValueChanged(this, &AudioService::OnSoundChanged);     // in OnCreate / Init
//   settings.Sound.RemoveValueChanged(this, &AudioService::OnSoundChanged);  // in OnDestroy
//
// The change notification carries no arguments: a listener reads Value() inside it.
#include <functional>

#include "engine/core/Event.h"

namespace game::Utilities::Reactives {

template <class T>
class IReadOnlyReactiveProperty {
public:
    using Handler = std::function<void()>;

    virtual ~IReadOnlyReactiveProperty() = default;

    virtual const T& Value() const = 0;

    // ValueChanged: subscribing appends; unsubscribing takes away the most recent equal subscription
    // and ignores one that is not there. Raising it belongs to the property alone.
    engine::SubscriptionId AddValueChanged(Handler handler) {
        return ValueChangedEvent().Add(std::move(handler));
    }
    void RemoveValueChanged(engine::SubscriptionId id) { ValueChangedEvent().Remove(id); }
    template <class U>
    void AddValueChanged(U* listener, void (U::*method)()) {
        ValueChangedEvent().Add(listener, method);
    }
    template <class U>
    void RemoveValueChanged(U* listener, void (U::*method)()) {
        ValueChangedEvent().Remove(listener, method);
    }
    // A subscription that ends when the returned object goes away.
    engine::ScopedSubscription ScopedValueChanged(Handler handler) {
        return engine::ScopedSubscription(ValueChangedEvent(), std::move(handler));
    }

protected:
    IReadOnlyReactiveProperty() = default;
    virtual engine::Event<>& ValueChangedEvent() = 0;
};

}  // namespace game::Utilities::Reactives
