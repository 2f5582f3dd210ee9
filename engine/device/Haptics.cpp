/*
 * Rumbles a haptic device through SDL, which is started and searched for a usable device on the
 * first Play.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

namespace engine {

SdlHaptics::~SdlHaptics() {
    // The device must be closed before its subsystem shuts down.
    if (_device) SDL_HapticClose(_device);
    if (_tried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Play(HapticPreset preset) {
    if (!_tried) {
        // Set before the search, so a failed start or a missing device is not tried again on later
        // calls.
        _tried = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
        for (int i = 0; i < SDL_NumHaptics() && !_device; ++i) {
            SDL_Haptic* h = SDL_HapticOpen(i);
            if (h && SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0)
                _device = h;
            else if (h)
                SDL_HapticClose(h);
        }
    }
    if (!_device) return;
    switch (preset) {
        case HapticPreset::HeavyImpact:
            // Full strength for 80 milliseconds.
            SDL_HapticRumblePlay(_device, 1.0f, 80);
            break;
    }
}

}  // namespace engine
