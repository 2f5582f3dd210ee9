#include "engine/objects/HierarchyVersion.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> version{0};
}

uint64_t HierarchyVersion() {
    return version.load(std::memory_order_relaxed);
}

void HierarchyChanged() {
    version.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
