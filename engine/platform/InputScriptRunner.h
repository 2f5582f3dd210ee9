#pragma once
// Plays an InputScript by feeding the world's Pointer, frame by frame, in the PlatformEvents phase.
// An object target is aimed at the centre of its interface rectangle, else the centre of its collider's
// bounds, else its position, seen through the main camera. Time is real (unscaled) time from the frame
// a command starts in. A button change (press, release) ends the runner's frame, so the game sees each
// one; a move sets the pointer every frame and ends its frame when it arrives. A click-if-active whose
// object is not showing goes on at once, within the frame. A failing command (an
// object that is not there, a press while pressed, a wait-active that times out) stops the script with
// an error in the log and lets the button go.
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/input/InputScript.h"

namespace engine {

class World;
class Pointer;
class Camera;

class InputScriptRunner {
public:
    explicit InputScriptRunner(InputScript script) : _script(std::move(script)) {}

    // Runs the script in this world from its next frame (the Pointer is resolved from the project
    // container each frame). The world's hooks keep the runner alive.
    static std::shared_ptr<InputScriptRunner> Start(World& world, InputScript script);

    // One frame: `delta` is the frame's unscaled time.
    void Step(World& world, Pointer& pointer, const Camera& camera, float delta);

    bool IsFinished() const { return _finished; }
    bool Failed() const { return !_error.empty(); }
    const std::string& ErrorText() const { return _error; }
    // Raised once when the script ends: true when every command ran.
    Event<bool> Finished;

private:
    bool RunCurrent(World& world, Pointer& pointer, const Camera& camera);  // true: go on this frame
    bool Aim(World& world, const Camera& camera, const InputTarget& target, glm::vec2& out);
    // Aim, failing the script when there is no such object or it lies off the screen.
    bool AimOnScreen(World& world, Pointer& pointer, const Camera& camera, const InputTarget& target,
                     glm::vec2& out);
    void Fail(Pointer& pointer, const std::string& problem);
    void Next();

    InputScript _script;
    size_t _index = 0;
    bool _started = false;     // the current command has begun
    double _clock = 0;         // real time since the script started
    double _commandStart = 0;  // _clock when the current command began
    glm::vec2 _from{0.0f}, _to{0.0f};
    glm::vec2 _position{0.0f};
    bool _positionKnown = false;
    bool _held = false;
    bool _clickPressed = false;  // a click-if-active pressed in the last frame and lets go in this one
    bool _finished = false;
    std::string _error;
};

}  // namespace engine
