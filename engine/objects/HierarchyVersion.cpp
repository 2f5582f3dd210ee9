/*
 * Keeps three process-wide counters that callers compare with a remembered value to tell whether a
 * cached answer still holds.
 */
#include "engine/objects/HierarchyVersion.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> version{0};
std::atomic<uint64_t> layoutVersion{0};
std::atomic<uint64_t> activationVersion{0};
}  // namespace

uint64_t HierarchyVersion() {
    return version.load(std::memory_order_relaxed);
}

void HierarchyChanged() {
    // Relaxed order loses no increment but publishes no other data, so a reader on another thread
    // cannot count on seeing the change behind it.
    version.fetch_add(1, std::memory_order_relaxed);
    LayoutChanged();  // a new parent or component can move an element
}

uint64_t LayoutVersion() {
    return layoutVersion.load(std::memory_order_relaxed);
}

void LayoutChanged() {
    layoutVersion.fetch_add(1, std::memory_order_relaxed);
}

uint64_t ActivationVersion() {
    return activationVersion.load(std::memory_order_relaxed);
}

void ActivationChanged() {
    activationVersion.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
