#pragma once
// While the frame's draw list is built nothing changes the scene, so what is derived from it (where
// each interface element sits) can be worked out once per pass and reused by every element below.
// The render system opens a pass around the building; outside one, Current() is 0.
#include <cstdint>

namespace engine {

class DrawPass {
public:
    DrawPass();
    ~DrawPass();
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;

    // A number for the open pass, new for each; 0 when none is open.
    static uint64_t Current();
};

}  // namespace engine
