#pragma once
// Haptic feedback presets. The desktop rumbles the first haptic device that can (a game pad) and does
// nothing where there is none; the recording double keeps what was asked for.
#include <vector>

#include "engine/core/Enum.h"

struct _SDL_Haptic;

namespace engine {

enum class HapticPreset { HeavyImpact };

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPreset preset) = 0;
};

class SdlHaptics : public IHaptics {
public:
    SdlHaptics() = default;
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    void Play(HapticPreset preset) override;

private:
    bool _tried = false;
    _SDL_Haptic* _device = nullptr;
};

class RecordingHaptics : public IHaptics {
public:
    void Play(HapticPreset preset) override { _requested.push_back(preset); }
    const std::vector<HapticPreset>& Requested() const { return _requested; }

private:
    std::vector<HapticPreset> _requested;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::HapticPreset, HeavyImpact)
