#pragma once
// A surface that a drawing step paints on: enabled with the brush's point while the player holds the
// tool, disabled on release, finished (all shown) at its threshold. Painting makes a soft scratching
// sound, limited to one every `_paintSoundInterval` seconds of game time; the sounds that may still be
// playing stop together when the brush is lifted.
#include <deque>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/objects/Component.h"
#include "engine/scene/AssetRef.h"
#include "game/Audio/IAudioService.h"
#include "game/NewScripts/StepInterfaces.h"

namespace engine {
class Object;
}

namespace game::Painting {

class BasePainter : public engine::Component, public NewScripts::ICompletable {
public:
    // The play-id queue is sized for this many; it keeps one less, so a tenth sound in a row pushes the
    // oldest id out (that sound is left to play to its end).
    static constexpr int SoundsCapacity = 10;
    static constexpr size_t MaxQueuedSounds = SoundsCapacity - 1;

    // Editor fields.
    engine::AssetRef<engine::AudioClip> _paintSound;
    float _paintSoundInterval = 0.2f;

    static constexpr auto Fields() {
        return std::tuple{engine::Field("_paintSound", &BasePainter::_paintSound),
                          engine::Field("_paintSoundInterval", &BasePainter::_paintSoundInterval)};
    }

    void Construct(engine::Container& container) override;

    engine::Event<>& Completed() override { return _completed; }
    // Share of the visible pixels revealed, 0 to 100.
    virtual float CompletedPercent() const = 0;
    virtual bool IsFinished() const = 0;
    // Paint under this point every frame from now on.
    virtual void Enable(engine::Handle<engine::Object> brushPoint) = 0;
    // Show everything at once and raise Completed.
    virtual void Finish() = 0;
    // Stop painting; the base only lets the next stroke's first sound through at once.
    virtual void Disable() { _lastPaintSoundTime = 0; }

    // The ids of paint sounds that may still be playing, oldest first.
    const std::deque<int>& PlayingSounds() const { return _playingSounds; }

protected:
    // The limiter: at most one paint sound per interval of game time. The clock restarts on every try
    // that passes, also when the sound service plays nothing (sound off).
    void TryPlayPaintSound();
    void StopSounds();
    void InvokeCompleted() { _completed.Invoke(); }

private:
    engine::Handle<Audio::IAudioService> _audioService;
    float _lastPaintSoundTime = 0;
    std::deque<int> _playingSounds;
    engine::Event<> _completed;
};

}  // namespace game::Painting
