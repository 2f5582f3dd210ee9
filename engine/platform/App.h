#pragma once
// The application: a World with the camera, the pointer, the backend and the options bound in its
// project container, the render system, and the frame loop (events, frame, screenshot, present).
// The executable and the tests build one; what the engine cannot know (the game's start-up, scene
// files by name, input scripts, content validation) plugs in through Hooks.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class App {
public:
    // Feeds the pointer before each frame's input is latched.
    using InputFeeder = std::function<void(Pointer&)>;

    struct Hooks {
        // The game's start-up: binds its services and installers before the first scene.
        std::function<void(App&)> installGame;
        // --scene NAME: replaces the active scene with the named one; false when there is none.
        std::function<bool(App&, const std::string& name)> loadScene;
        // Without --scene: shows the first scene.
        std::function<void(App&)> showStartScene;
        // --input-script FILE: what plays the file into the pointer, frame by frame.
        std::function<InputFeeder(App&, const std::string& path)> loadInputScript;
        // --validate: checks the content and returns the exit code.
        std::function<int(App&)> validate;
    };

    // Without a backend, Start makes one from the options (SDL, or headless with --headless/--validate).
    explicit App(AppOptions options, std::shared_ptr<Backend> backend = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Hooks& GetHooks() { return _hooks; }
    const AppOptions& Options() const { return _options; }
    World& GetWorld() { return *_world; }
    Camera& GetCamera() { return *_camera; }
    Pointer& GetPointer() { return *_pointer; }
    RenderSystem& GetRenderSystem() { return *_renderSystem; }
    // Only after Start.
    Backend& GetBackend();

    // Start, then frames until quit or --frames; the process exit code.
    int Run();
    // Opens the backend, runs the hooks and shows the first scene. An exit code means: stop now
    // (validation done, or start-up failed).
    std::optional<int> Start();
    // One frame; false once the loop should end.
    bool Frame();

    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }
    int FramesRun() const { return _framesRun; }
    int ExitCode() const { return _exitCode; }

private:
    void PlatformEvents();
    void TakeScreenshot();

    AppOptions _options;
    Hooks _hooks;
    std::shared_ptr<Backend> _backend;
    std::shared_ptr<Camera> _camera = std::make_shared<Camera>();
    std::shared_ptr<Pointer> _pointer = std::make_shared<Pointer>();
    std::unique_ptr<World> _world;
    std::unique_ptr<RenderSystem> _renderSystem;
    InputFeeder _inputFeeder;
    bool _started = false;
    bool _quit = false;
    int _framesRun = 0;
    int _exitCode = 0;
};

}  // namespace engine
