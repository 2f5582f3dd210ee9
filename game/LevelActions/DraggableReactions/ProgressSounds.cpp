/*
 * Turns a stream of progress values into spaced-out effects: sounds limited by time and sprite
 * copies limited by progress gained. Both Render methods first test their own spacing, then pick
 * an entry other than the last one used and remember it for the next pick. The sound player also
 * collects the ids of its sounds, so that the end of a drag can stop them together.
 */
#include "game/LevelActions/DraggableReactions/ProgressSounds.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/Audio/IAudioService.h"
#include "game/NewScripts/StepInterfaces.h"

namespace game::LevelActions::DraggableReactions {

void ProgressSoundsPlayer::Construct(engine::Container& container) {
    _audioService = container.ResolveHandle<Audio::IAudioService>();
}

void ProgressSoundsPlayer::OnCreate() {
    ProgressFollower::OnCreate();
    // A draggable on the same object is optional; without one no drag end cuts the sounds off.
    if (auto* draggable = Owner().GetComponent<NewScripts::IDraggable>())
        Listen(draggable->DragEnded(), [this](NewScripts::IDraggable&) { StopSounds(); });
}

const engine::AssetRef<engine::AudioClip>* ProgressSoundsPlayer::GetRandomSoundExceptLast() const {
    return PickOtherThanLast(
        _sounds, [this](const engine::AssetRef<engine::AudioClip>& clip) { return clip == _lastSound; });
}

// A fall to a lower but still positive value sounds too: the tool is still at work.
void ProgressSoundsPlayer::Render(float progress) {
    if (progress <= 0) return;
    float now = static_cast<float>(GetTime().TimeSinceStart());
    if (now - _lastRevealSoundTime < _soundInterval) return;
    // Recorded before the clip is known to play, so a failed attempt also uses up the interval.
    // With an interval of 0.5, an attempt at 2.0 blocks further ones until 2.5.
    _lastRevealSoundTime = now;
    const auto* clip = GetRandomSoundExceptLast();
    auto* audio = _audioService.Get();
    int playId = -1;
    if (!clip || !audio || !audio->TryPlayEffect(clip->Shared(), playId, false)) return;
    // Reached only when the clip did start, so a failed one is not excluded from the next pick and
    // adds no id to stop.
    _lastSound = *clip;
    _playingSounds.Add(playId);
}

void ProgressSoundsPlayer::StopSounds() {
    _playingSounds.StopAll(_audioService.Get());
}

// A falling progress spawns nothing until it passes the last spawn's progress by the interval again.
void ProgressSpritesSpawner::Render(float progress) {
    if (progress <= 0 || progress - _lastSpawnProgress < _spawnProgressInterval) return;
    // Counting goes on from the progress reached, not from a multiple of the interval. With an
    // interval of 0.25 and a last spawn at 0.5, a jump to 1.0 spawns one copy, not two.
    _lastSpawnProgress = progress;
    const auto* chosen = PickOtherThanLast(
        _templates, [this](const engine::Handle<engine::SpriteRenderer>& t) { return t == _lastTemplate; });
    // No templates, or only destroyed ones: the spawn is due but there is nothing to copy.
    if (!chosen || !chosen->Get()) return;
    _lastTemplate = *chosen;
    Spawn(*chosen->Get());
}

void ProgressSpritesSpawner::Spawn(const engine::SpriteRenderer& original) {
    auto* point = _spawnPoint.Get();
    if (!point) return;
    engine::Object& copy = engine::Instantiate(original.Owner(), point->GetScene(), point, point->Position(),
                                               point->EulerAngles());
    // The copy gets a local scale of one, whatever scale the template had.
    copy.SetLocalScale(glm::vec3(1.0f));
    if (auto* renderer = copy.GetComponent<engine::SpriteRenderer>())
        renderer->SetSortingOrder(_sortingOrder);
    // Activated last, so a copy of an inactive template appears with its scale and sorting order
    // already set.
    copy.SetActive(true);
}

}  // namespace game::LevelActions::DraggableReactions

ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::ProgressSoundsPlayer,
                          "ProgressSoundsPlayer")
ENGINE_REGISTER_COMPONENT(game::LevelActions::DraggableReactions::ProgressSpritesSpawner,
                          "ProgressSpritesSpawner")
