/*
 * Plays a list of pointer commands into the Pointer, a frame at a time, from a hook in the
 * PlatformEvents phase. Step advances a clock and runs commands until one needs the frame to pass.
 * The commands share the pointer position, the held button and the start time of the current
 * command. A run ends once, through Finished: true after the last command, false through Fail.
 */
#include "engine/platform/InputScriptRunner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PointerInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Added to elapsed time before comparing: if sixty steps sum to 0.9999999, a one-second wait still
// ends on that frame and not one later.
constexpr double kTolerance = 1e-6;  // sums of frame steps fall a hair short of round times

// The active scene wins when both scenes have an object at the path.
Object* FindObject(const World& world, const std::string& path) {
    if (Object* o = world.ActiveScene().Find(path)) return o;
    return world.PersistentScene().Find(path);
}
}  // namespace

std::shared_ptr<InputScriptRunner> InputScriptRunner::Start(World& world, InputScript script) {
    auto runner = std::make_shared<InputScriptRunner>(std::move(script));
    World* w = &world;
    // The hook shares ownership of the runner, so playback goes on even if the caller drops the
    // returned pointer. The world is held by plain address.
    world.AddHook(FramePhase::PlatformEvents, [w, runner] {
        if (runner->IsFinished()) return;
        Pointer* pointer = w->ProjectContainer().TryResolve<Pointer>();
        // Without a bound pointer the frame is skipped and the script's clock stands still.
        if (!pointer) return;
        // Unscaled time keeps the script's pace independent of the game's time scale.
        runner->Step(*w, *pointer, CameraOrDefault(w->ProjectContainer()), w->GetTime().UnscaledDeltaTime());
    });
    return runner;
}

// A fixed point wins over a path. For an object, the interface rectangle is tried first, then the
// collider's centre, then the object's position; out is untouched when nothing is found.
bool InputScriptRunner::Aim(World& world, const Camera& camera, const InputTarget& target, glm::vec2& out) {
    if (target.point) {
        out = *target.point;
        return true;
    }
    Object* o = FindObject(world, target.path);
    if (!o) return false;
    if (auto* rect = o->GetComponent<ui::RectTransform>())
        out = rect->ScreenCenter();
    else if (auto* collider = o->GetComponent<Collider2D>())
        out = camera.WorldToScreen(glm::vec3(collider->WorldBounds().Center(), 0));
    else
        out = camera.WorldToScreen(o->Position());
    return true;
}

bool InputScriptRunner::AimOnScreen(World& world, Pointer& pointer, const Camera& camera,
                                    const InputTarget& target, glm::vec2& out) {
    if (!Aim(world, camera, target, out)) {
        Fail(pointer, "no object '" + target.path + "'");
        return false;
    }
    // A player cannot touch what lies beyond the edge of the picture, so neither can a script.
    const glm::vec2 screen = camera.ScreenSize();
    // The far edges count as inside: x = 1280 passes on a 1280 wide picture.
    if (out.x < 0.0f || out.y < 0.0f || out.x > screen.x || out.y > screen.y) {
        const std::string what = target.path.empty() ? std::string("the point") : "'" + target.path + "'";
        Fail(pointer, what + " is off the screen at (" + std::to_string(static_cast<int>(out.x)) + ", " +
                          std::to_string(static_cast<int>(out.y)) + ")");
        return false;
    }
    return true;
}

// Needs a current command, since the message takes its line from _index. The button is let go so
// the game is not left with a stuck press, and listeners are told last, when the error and the
// finished state are already set.
void InputScriptRunner::Fail(Pointer& pointer, const std::string& problem) {
    const InputCommand& c = _script.Commands()[_index];
    _error = _script.Name() + ", line " + std::to_string(c.line) + ": " + problem;
    Log::Error("InputScript", _error);
    if (_held) pointer.SetButton(false);
    _held = false;
    _finished = true;
    Finished.Invoke(false);
}

// Clears only what belongs to one command; the position and the held button carry over to the
// next.
void InputScriptRunner::Next() {
    ++_index;
    _started = false;
    _clickPressed = false;
}

void InputScriptRunner::Step(World& world, Pointer& pointer, const Camera& camera, float delta) {
    if (_finished) return;
    // The first step adopts the pointer's present position, which is where a Move starts or a
    // Press without a target lands.
    if (!_positionKnown) {
        _position = pointer.Position();
        _positionKnown = true;
    }
    _clock += delta;
    while (!_finished && _index < _script.Commands().size()) {
        if (!RunCurrent(world, pointer, camera)) return;
    }
    // Reached once no command is left, at once for an empty script. After a closing Release this
    // happens on the following step, when a frame has seen the button go up.
    if (!_finished) {
        _finished = true;
        Finished.Invoke(true);
    }
}

// True means the next command may run in the same frame. False ends this frame's work, whether the
// command is waiting, has changed the pointer or has failed.
bool InputScriptRunner::RunCurrent(World& world, Pointer& pointer, const Camera& camera) {
    using Kind = InputCommand::Kind;
    const InputCommand& c = _script.Commands()[_index];
    if (!_started) {
        _started = true;
        // Time left over from the previous command is not credited: a 0.05 s wait at 0.02 s frames
        // ends at 0.06, and the next command counts from there.
        _commandStart = _clock;
        if (c.kind == Kind::Move) {
            // A Move aims once, at its start, so it does not follow a target that moves meanwhile.
            if (!AimOnScreen(world, pointer, camera, c.target, _to)) return false;
            _from = _position;
        }
    }
    double elapsed = _clock - _commandStart;
    switch (c.kind) {
        case Kind::Wait:
            if (elapsed + kTolerance < c.seconds) return false;
            Next();
            return true;

        case Kind::WaitActive: {
            Object* o = FindObject(world, c.target.path);
            if (o && o->ActiveInHierarchy()) {
                Next();
                return true;
            }
            // Checked after the lookup, so an object that becomes active on the deadline frame
            // still counts.
            if (elapsed + kTolerance >= c.seconds)
                Fail(pointer, "'" + c.target.path + "' did not become active within " +
                                  std::to_string(c.seconds) + " s");
            return false;
        }

        case Kind::Press: {
            if (_held) {
                Fail(pointer, "press while the button is already down");
                return false;
            }
            glm::vec2 at = _position;
            if ((!c.target.path.empty() || c.target.point) &&
                !AimOnScreen(world, pointer, camera, c.target, at))
                return false;
            _position = at;
            pointer.MoveTo(at);
            pointer.SetButton(true);
            _held = true;
            Next();
            return false;  // the frame must see the press
        }

        case Kind::Move: {
            // A zero duration jumps straight to the end and avoids dividing by zero. Going from x
            // = 100 to 200 in 0.5 s, an elapsed 0.1 s gives f = 0.2 and x = 120.
            double f = c.seconds <= 0 ? 1.0 : std::min(1.0, (elapsed + kTolerance) / c.seconds);
            _position = _from + (_to - _from) * static_cast<float>(f);
            pointer.MoveTo(_position);
            if (f >= 1.0) Next();
            return false;
        }

        // Presses only if the button is up, and leaves it down afterwards; a Release has to end
        // it.
        case Kind::Hold: {
            bool pressedNow = !_held;
            if (pressedNow) {
                pointer.MoveTo(_position);
                pointer.SetButton(true);
                _held = true;
            }
            if (elapsed + kTolerance < c.seconds) return false;
            Next();
            // A press made in this very call must reach a frame before the next command, even when
            // the hold lasts zero seconds.
            return !pressedNow;
        }

        case Kind::ClickIfActive: {
            // Tested before the lookup, so the button is released even if the press made the
            // object vanish.
            if (_clickPressed) {  // the frame saw the press: let go now
                pointer.SetButton(false);
                _held = false;
                Next();
                return false;
            }
            Object* o = FindObject(world, c.target.path);
            // A missing or inactive object is no error here: the command is passed over within the
            // same frame.
            if (!o || !o->ActiveInHierarchy()) {
                Next();
                return true;
            }
            if (_held) {
                Fail(pointer, "press while the button is already down");
                return false;
            }
            glm::vec2 at = _position;
            if (!AimOnScreen(world, pointer, camera, c.target, at)) return false;
            _position = at;
            pointer.MoveTo(at);
            pointer.SetButton(true);
            _held = true;
            _clickPressed = true;
            return false;
        }

        case Kind::Release:
            if (!_held) {
                Fail(pointer, "release while the button is up");
                return false;
            }
            pointer.SetButton(false);
            _held = false;
            Next();
            return false;
    }
    return false;
}

}  // namespace engine
