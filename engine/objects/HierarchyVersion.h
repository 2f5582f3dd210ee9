#pragma once
// A count that moves whenever any object changes parent, gains a component or has one destroyed.
// Lookups over the hierarchy that run every frame (an interface element's canvas, its parent
// rectangle, the scroll views around it) keep their answer until it moves, instead of searching and
// casting again each frame.
#include <cstdint>

#include "engine/objects/Component.h"

namespace engine {

uint64_t HierarchyVersion();
void HierarchyChanged();

// A count that moves whenever something an interface element's placement is worked out from may have
// changed: an element's own fields, an object's local rotation or scale, and (through
// HierarchyChanged) a new parent or a component added or destroyed. An element placed at the current
// count answers from what it remembers without looking at the levels above it. The canvas size is not
// counted: an element compares it itself, since the screen and the reference size change outside the
// scene.
uint64_t LayoutVersion();
void LayoutChanged();

// A count that moves whenever a component is enabled or disabled (an object turned on or off, a
// scene going live or torn down, a component destroyed). With the hierarchy version it says whether
// the set of drawing components, in hierarchy order, is still the one found last time.
uint64_t ActivationVersion();
void ActivationChanged();

// A component found over the hierarchy, remembered until the hierarchy changes. Holds a weak handle,
// so a found component that goes away reads as null.
template <class T>
class CachedComponent {
public:
    template <class Find>
    T* Get(Find&& find) const {
        const uint64_t now = HierarchyVersion();
        if (_version != now) {
            T* found = find();
            _handle = found ? HandleOf(*found) : Handle<T>();
            _version = now;
        }
        return _handle.Get();
    }

private:
    mutable Handle<T> _handle;
    mutable uint64_t _version = ~uint64_t{0};
};

}  // namespace engine
