#pragma once
// Whether the game runs inside the editor or on a device. The device is the default: nothing binds
// HostInfo in a player build, and tests bind it to play the editor's part.
#include "engine/di/Container.h"

namespace engine::sdk {

struct HostInfo {
    bool isEditor = false;
};

inline bool IsEditor(Container& container) {
    const HostInfo* info = container.TryResolve<HostInfo>();
    return info && info->isEditor;
}

}  // namespace engine::sdk
