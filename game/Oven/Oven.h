#pragma once
// The baking step: the oven starts working as soon as its object is switched on, and the player holds a
// button on the screen to bake. Held, the progress rises; it falls back all the time, so the player has
// to keep holding. A fill image and a dial arrow that turns one full circle show how far it is; at 1
// the oven rings, buzzes and completes the current step.
#include <memory>
#include <tuple>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/FieldKinds.h"
#include "engine/ui/Image.h"
#include "game/LevelActions/ActionMechanics.h"
#include "game/NewScripts/StepItem.h"

namespace engine {
class IHaptics;
}

namespace game::Oven {

class Oven : public NewScripts::StepItem {
public:
    // Editor fields.
    engine::AssetRef<engine::AudioClip> _timerSound;
    engine::AssetRef<engine::AudioClip> _timerEndSound;
    engine::Handle<engine::Object> _arrowRoot;
    engine::Handle<engine::ui::Image> _fillMask;
    float _loseProgressPerSecond = 0.08f;
    float _addProgressPerSecond = 0.11f;

    static constexpr auto Fields() {
        using O = Oven;
        return std::tuple_cat(
            StepItem::Fields(),
            std::tuple{engine::Field("_timerSound", &O::_timerSound),
                       engine::Field("_timerEndSound", &O::_timerEndSound),
                       engine::Field("_arrowRoot", &O::_arrowRoot), engine::Field("_fillMask", &O::_fillMask),
                       engine::Field("_loseProgressPerSecond", &O::_loseProgressPerSecond),
                       engine::Field("_addProgressPerSecond", &O::_addProgressPerSecond)});
    }

    void Construct(engine::Container& container) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // One frame's worth of held progress; the hold button calls it every frame it is held.
    void AddProgress();
    void EndBaking();

    bool Working() const { return _working; }
    float CurrentProgress() const { return _progress; }
    bool TimerSoundPlaying() const { return _timerSound_.IsPlaying(); }
    engine::Event<>& Started() { return _started; }
    engine::Event<>& ProgressAdded() { return _progressAdded; }

private:
    void Render();

    engine::Handle<Audio::IAudioService> _audioService;
    std::shared_ptr<engine::IHaptics> _haptics;
    LevelActions::WorkingSound _timerSound_;
    float _progress = 0;
    float _initialAngle = 0;
    float _targetAngle = 0;
    bool _working = false;
    engine::Event<> _started;
    engine::Event<> _progressAdded;
};

}  // namespace game::Oven
