#pragma once
// The application: a World with the engine's services, the backend, the content folder and the frame
// loop (events, frame, screenshot, present). The executable and the tests build one.
//
// Bound in the project container when the game's start-up (installGame) runs:
//   TaskScheduler, TweenRunner   installed first, before anything else
//   Camera, Pointer, AppOptions, RenderSystem, Backend
//   pointer input                interface, then colliders; the pointer is latched once a frame (UiPointer)
//   IAudioBackend                SDL_mixer on the SDL backend, silent tracking when headless
//   device services              the desktop set (--data-dir, --editor); links and clipboard go through
//                                the backend
//   sdk::HostInfo                isEditor follows --editor
//   sdk::IAdPresenter            the drawn ad overlay and banner; BindDesktopSdks picks it up
//   Content, ISceneLoading       the scenes and assets of --content
//
// Exit codes: 0 when the run went as asked; 1 when something failed (no backend, an unknown or broken
// --scene, an unreadable or failing --input-script, a screenshot not written, content problems found by
// --validate); 2 when an option has no implementation (its hook was cleared).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Pointer.h"
#include "engine/objects/World.h"
#include "engine/platform/AppOptions.h"
#include "engine/platform/Backend.h"
#include "engine/platform/PictureFit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Content;
class InputScriptRunner;
struct PointerInput;

class App {
public:
    // Feeds the pointer before each frame's input is latched.
    using InputFeeder = std::function<void(Pointer&)>;

    // What the engine cannot know plugs in here. loadScene, loadInputScript and validate start out as
    // the engine's own (LoadContentScene, PlayInputScript, ValidateContentFolder); a test may replace or
    // clear them.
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
        // After the last frame of Run, while the world still stands: the game says what the run left
        // unfinished.
        std::function<void(App&)> runEnded;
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
    Content& GetContent();
    // The runner of --input-script once it plays (through PlayInputScript); null otherwise.
    InputScriptRunner* GetInputScript() const { return _inputScript.get(); }

    // The engine's side of the hooks. LoadContentScene builds the named scene of the content folder and
    // makes it the active scene at once (problems are logged; false when it has none or it is broken).
    bool LoadContentScene(const std::string& name);
    // Reads the script (null and an error logged when it cannot be read) and plays it from the next
    // frame; a script that fails makes the run's exit code 1. Objects are looked up as each command
    // starts, so a script can wait for scenes that load later.
    InputFeeder PlayInputScript(const std::string& path);
    // The content check of --validate, printed to standard output.
    int ValidateContentFolder();

    // Start, then frames until quit or --frames; the process exit code. With --waiting-tasks the tasks
    // still waiting at the end are printed to standard output.
    int Run();
    // Opens the backend, runs the hooks and shows the first scene. An exit code means: stop now
    // (validation done, or start-up failed).
    std::optional<int> Start();
    // One frame; false once the loop should end.
    bool Frame();

    // The screen shapes the content is made for: outside them the picture keeps the nearest shape with
    // bars around it (engine/platform/PictureFit.h), and the camera, the interface and the pointer see
    // only the picture. Open on both sides until the game sets it (at install).
    void SetAspectRange(AspectRange range);
    AspectRange GetAspectRange() const { return _aspectRange; }

    void Quit() { _quit = true; }
    bool QuitRequested() const { return _quit; }
    int FramesRun() const { return _framesRun; }
    int ExitCode() const { return _exitCode; }

private:
    void PlatformEvents();
    void InstallPlatformServices();
    void PreparePicturesAhead(Content& content);
    void TakeScreenshot();
    void FitPicture();
    void ChoosePictureScale(float pictureHeight);

    AppOptions _options;
    Hooks _hooks;
    std::shared_ptr<Backend> _backend;
    std::shared_ptr<Camera> _camera = std::make_shared<Camera>();
    std::shared_ptr<Pointer> _pointer = std::make_shared<Pointer>();
    std::unique_ptr<World> _world;
    std::unique_ptr<RenderSystem> _renderSystem;
    std::shared_ptr<PointerInput> _pointerInput;
    Content* _content = nullptr;  // owned by the project container, which frees it before the world ends
    InputFeeder _inputFeeder;
    std::shared_ptr<InputScriptRunner> _inputScript;
    AspectRange _aspectRange;
    // The camera's view the art is drawn for (world units tall), as it is before any scene zooms it:
    // the interface shows the art at that view whatever the camera does.
    float _artViewUnitsTall = 2.0f * _camera->OrthographicSize();
    bool _started = false;
    bool _quit = false;
    int _framesRun = 0;
    int _exitCode = 0;
};

}  // namespace engine
