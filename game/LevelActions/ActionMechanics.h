#pragma once
// The mechanics every action type shares: where the pointer is in the world, the item's home, lifting
// a held item's sprites above the table and putting them back, the snap test, the nearest-target
// search, the tip pulse and the completion rule. Action types call these instead of writing their own,
// so a drag feels the same whichever step it belongs to.
#include <cmath>
#include <deque>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/scene/AssetRef.h"
#include "engine/tweens/TweenHandle.h"

namespace engine {
class AudioClip;
class Camera;
class IHaptics;
class SpriteRenderer;
}  // namespace engine
namespace game::Audio {
class IAudioService;
}
namespace game {
class PositionAdjuster;
}
namespace game::NewScripts {
class CookingGameController;
class StepItem;
}  // namespace game::NewScripts

namespace game::LevelActions {

// A held item's main sprite draws at this order; its other sprites keep their distance above it.
inline constexpr int HeldSortingOrder = 999;
// Default snap radius of the drag steps, in world units; a release exactly this far away still snaps.
inline constexpr float DefaultSnapDistance = 2.45f;
// The tip grows to this many times its resting scale and back, one leg per this many seconds.
inline constexpr float TipPulseScale = 1.22f;
inline constexpr float TipPulseLegSeconds = 1.0f;

// The pointer's screen position seen through the main camera, on the table plane (z = 0).
glm::vec3 PointerPoint(const engine::Camera* camera, glm::vec2 screenPosition);

// Where an item rests between drags. Going home is instant: a miss should feel like the item was
// never moved, not like it slid back. An item with its own PositionAdjuster goes home to where the
// adjuster places it for the screen now, so a resized window never sends it back off the edge.
class HomePosition {
public:
    void Take(engine::Object& item);
    void ReturnHome(engine::Object& item) const;
    // As taken.
    glm::vec3 Position() const { return _position; }

private:
    glm::vec3 _position{0.0f};
    engine::Handle<PositionAdjuster> _adjuster;
};

// Lifts every sprite of the item's hierarchy (inactive ones too) so the main sprite draws at
// HeldSortingOrder and the others keep their distance to it; restoring puts the main sprite back at
// its resting order with the same distances.
void RaiseWithOffsets(const engine::Object& item, engine::SpriteRenderer& main);
void RestoreWithOffsets(const engine::Object& item, engine::SpriteRenderer& main, int defaultSortingOrder);

// For items that list their extra sprites themselves: the main sprite at HeldSortingOrder, the i-th
// listed one at HeldSortingOrder + 1 + i; restoring counts the same way from the resting order.
void RaiseByList(engine::SpriteRenderer& main,
                 const std::vector<engine::Handle<engine::SpriteRenderer>>& children);
void RestoreByList(engine::SpriteRenderer& main,
                   const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                   int defaultSortingOrder);

// The unit vector along v; a vector of length 0.00001 or less has no direction and gives zero.
inline glm::vec2 NormalizedOrZero(glm::vec2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v / length : glm::vec2(0.0f);
}

// A tool held by list (the drawing steps). Picking it up lifts its sprites by list, raises DragStarted
// and plays the press sound; putting it down sends it home at once, lays its sprites back at their
// resting orders and raises DragEnded. An item without a main renderer keeps its orders.
void PickUpByList(NewScripts::StepItem& item,
                  const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                  Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& clipDown);
void PutDownByList(NewScripts::StepItem& item, const HomePosition& home,
                   const std::vector<engine::Handle<engine::SpriteRenderer>>& children,
                   int defaultSortingOrder);

// Lifts every active sprite of the item's hierarchy, in hierarchy order (the item's own first), to
// HeldSortingOrder + i, with the main sprite at HeldSortingOrder; restoring counts the same way from the
// resting order.
void RaiseInHierarchyOrder(const engine::Object& item, engine::SpriteRenderer& main);
void RestoreInHierarchyOrder(const engine::Object& item, engine::SpriteRenderer& main,
                             int defaultSortingOrder);

// What the table shows changes in one go: every object of `appear` is switched on first, then every
// object of `vanish` off, so nothing flickers away before its replacement is there. Unset entries are
// skipped.
void SwapObjects(const std::vector<engine::Handle<engine::Object>>& appear,
                 const std::vector<engine::Handle<engine::Object>>& vanish);

// Seconds one pass of the current state of the animator on `object` takes; 0 without an object or an
// animator.
float AnimationLength(const engine::Object* object);

// Distances on the table plane: z only orders the drawing and never counts.
float SqrDistanceXY(glm::vec3 a, glm::vec3 b);
// Inside when the squared distance is at most the square of the radius.
bool WithinSnap(float sqrDistance, float snapDistance);
inline bool WithinSnap(glm::vec3 a, glm::vec3 b, float snapDistance) {
    return WithinSnap(SqrDistanceXY(a, b), snapDistance);
}

// Start values of the nearest-target search. A drag-to-target step starts from the float of the
// largest 32-bit integer, so a target farther than that is no target; the other steps start unbounded.
inline constexpr float DragToTargetSearchStart = 2147483648.0f;
inline constexpr float UnboundedSearchStart = std::numeric_limits<float>::infinity();

inline glm::vec3 WorldPositionOf(const engine::Object& target) {
    return target.Position();
}
inline glm::vec3 WorldPositionOf(const engine::Component& target) {
    return target.Owner().Position();
}

template <class T>
struct NearestTarget {
    T* target = nullptr;  // none when no candidate was nearer than the start value
    float sqrDistance = 0;
};

struct AnyTarget {
    template <class T>
    bool operator()(const T&) const {
        return true;
    }
};

// Visits the candidates in list order and keeps one only when it is strictly nearer, so the first of
// equally near candidates wins. Destroyed candidates and those `usable` refuses are passed over.
template <class T, class Usable = AnyTarget>
NearestTarget<T> FindNearestTarget(glm::vec3 from, const std::vector<engine::Handle<T>>& candidates,
                                   float startSqrDistance, Usable usable = {}) {
    NearestTarget<T> best{nullptr, startSqrDistance};
    for (const auto& handle : candidates) {
        T* candidate = handle.Get();
        if (!candidate || !usable(*candidate)) continue;
        float sqr = SqrDistanceXY(from, WorldPositionOf(*candidate));
        if (sqr < best.sqrDistance) best = {candidate, sqr};
    }
    return best;
}

// The idle hint: the tip target breathes between its resting scale and TipPulseScale times it, back and
// forth without end, in scaled time (it stands still while the game is paused).
class TipPulse {
public:
    // Starts a pulse unless one is still running.
    void Start(engine::Object& tipTarget, glm::vec3 startScale);
    // Kills a running pulse where it stands, then puts the resting scale back in every case.
    void Stop(engine::Object* tipTarget, glm::vec3 startScale);
    bool IsRunning() const { return _tween.IsActive(); }

private:
    engine::TweenHandle _tween;
};

// Plays a one-shot effect; an unset clip plays nothing (the sound service decides).
void PlayClip(Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& clip);

// The looping sound of an action at work (a pot simmering, a timer ticking). Stop is safe to call
// again, and the loop stops when its WorkingSound goes: a timed action keeps it in the frame of its run,
// so the loop ends however the run ends, also when whoever awaited the run goes away first.
class WorkingSound {
public:
    WorkingSound() = default;
    WorkingSound(const WorkingSound&) = delete;
    WorkingSound& operator=(const WorkingSound&) = delete;
    ~WorkingSound() { Stop(); }

    void Start(engine::Handle<Audio::IAudioService> audio, const engine::AssetRef<engine::AudioClip>& clip);
    void Stop();
    bool IsPlaying() const { return _playId != -1; }

private:
    engine::Handle<Audio::IAudioService> _audio;
    int _playId = -1;
};

// The end of a timed action: its end sound once and, when asked, the heavy haptic.
void PlayActionEnd(Audio::IAudioService* audio, const engine::AssetRef<engine::AudioClip>& endSound,
                   engine::IHaptics* haptics, bool vibrate);

// One-shot sounds of a gesture that may still be playing, oldest first, so they can be cut when the
// gesture ends. It keeps one id less than its capacity: a new sound pushes the oldest id out, and that
// sound is left to play to its end.
class RecentSounds {
public:
    static constexpr int SoundsCapacity = 10;

    void Add(int playId);
    // Asks the sound service to stop every remembered sound, oldest first, and forgets them.
    void StopAll(Audio::IAudioService* audio);
    size_t Count() const { return _playIds.size(); }

private:
    std::deque<int> _playIds;
};

// A uniform draw among the entries that `isLast` refuses (the previous pick), so two picks in a row
// differ whenever the list allows it. A single entry always comes back. When every entry equals the
// last pick there is nothing else to draw, and the first entry comes back instead of drawing again
// and again. None for an empty list.
template <class T, class IsLast>
const T* PickOtherThanLast(const std::vector<T>& entries, IsLast isLast) {
    if (entries.empty()) return nullptr;
    if (entries.size() == 1) return &entries.front();
    std::vector<const T*> others;
    for (const T& entry : entries)
        if (!isLast(entry)) others.push_back(&entry);
    if (others.empty()) return &entries.front();
    return others[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(others.size())))];
}

// How a finished step moves the level on.
enum class Advance {
    UnlessInGroup,  // the completion rule: a group member leaves the advance to its group
    Always,         // the step advances whether or not it belongs to a group
};

// The completion rule: the item marks itself completed (its listeners see the new state), then the
// level controller moves on to the next step unless a group speaks for the item.
void CompleteStep(NewScripts::StepItem& item, NewScripts::CookingGameController& controller,
                  Advance advance = Advance::UnlessInGroup);

}  // namespace game::LevelActions
