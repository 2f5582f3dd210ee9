#include "engine/platform/App.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/audio/AudioInstall.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/ApplicationInfo.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/DrawnAdPresenter.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/HeapTuning.h"
#include "engine/platform/InputScriptRunner.h"
#include "engine/platform/PointerInput.h"
#include "engine/platform/SdlBackend.h"
#include "engine/render/ImageFile.h"
#include "engine/render/PicturePreparer.h"
#include "engine/render/PictureScale.h"
#include "engine/scene/Content.h"
#include "engine/scene/Validate.h"
#include "engine/sdk/HostInfo.h"
#include "engine/tasks/BackgroundWork.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tweens/TweenRunner.h"

namespace engine {

namespace {
constexpr const char* kTag = "App";
// Textures sent ahead of a scene in one frame: about a million pixels (a little more than a picture
// the size of a 1280x720 window), which a software renderer takes 5-8 ms to receive.
constexpr size_t kUploadAheadPixelsPerFrame = 1 << 20;

}  // namespace

App::App(AppOptions options, std::shared_ptr<Backend> backend)
    : _options(std::move(options)), _backend(std::move(backend)), _world(std::make_unique<World>()) {
    // Tasks and tweens first: every service and component after them may start one.
    TaskScheduler::Of(*_world);
    TweenRunner::Of(*_world);
    Container& c = _world->ProjectContainer();
    c.BindInstance<Camera>(_camera);
    c.BindInstance<Pointer>(_pointer);
    c.BindInstance<AppOptions>(std::make_shared<AppOptions>(_options));
    // Events first, before anything else of the frame reads the pointer or the screen.
    _world->AddHook(FramePhase::PlatformEvents, [this] { PlatformEvents(); });
    _pointerInput = InstallPointerInput(*_world);
    _renderSystem = std::make_unique<RenderSystem>(*_world);
    c.BindExisting<RenderSystem>(*_renderSystem);

    _hooks.loadScene = [](App& app, const std::string& name) { return app.LoadContentScene(name); };
    _hooks.loadInputScript = [](App& app, const std::string& path) { return app.PlayInputScript(path); };
    _hooks.validate = [](App& app) { return app.ValidateContentFolder(); };
}

App::~App() {
    // The scenes go first (before the backend they draw with); the render system stays resolvable
    // while their destruction callbacks run.
    _renderSystem->Detach();
    _world.reset();
    _renderSystem.reset();
    // The data folder may go with this run (tests use a temporary one), and the next run picks the
    // scale of its own screen.
    PicturePreparer::Shared().SetCache(PictureCache());
    PicturePreparer::Shared().SetPixelsWaitUntilNeeded(false);
    SetPictureScale(1.0f);
}

Backend& App::GetBackend() {
    if (!_backend) throw InvalidOperationException("The backend is made by App::Start");
    return *_backend;
}

Content& App::GetContent() {
    if (!_content) throw InvalidOperationException("The content folder is opened by App::Start");
    return *_content;
}

void App::InstallPlatformServices() {
    Container& c = _world->ProjectContainer();
    SetFramesWaitForBackgroundWork(_backend->IsHeadless());
    if (_backend->IsHeadless())
        InstallHeadlessAudio(*_world);
    else
        InstallMixerAudio(*_world);

    DesktopDeviceOptions device;
    if (!_options.dataDir.empty()) device.app.dataDir = _options.dataDir;
    device.app.editor = _options.editor;
    device.app.gameFolder = _options.identity.dataFolder;
    // Links and the clipboard go through the backend: headless runs record them instead of opening a
    // browser or touching the desktop's clipboard.
    std::weak_ptr<Backend> backend = _backend;
    device.openUrl = [backend](const std::string& url) {
        auto b = backend.lock();
        return b && b->OpenUrl(url);
    };
    device.copyText = [backend](const std::string& text) {
        auto b = backend.lock();
        return b && b->SetClipboardText(text);
    };
    InstallDesktopDevice(*_world, std::move(device));
    c.BindInstance<sdk::HostInfo>(std::make_shared<sdk::HostInfo>(sdk::HostInfo{_options.editor}));
    c.BindInstance<sdk::IAdPresenter>(std::make_shared<sdk::DrawnAdPresenter>(*_world));

    std::error_code ec;
    if (!std::filesystem::is_directory(_options.contentDir, ec))
        Log::Warning(kTag, "The content folder '" + _options.contentDir + "' does not exist");
    auto content = std::make_shared<Content>(*_world, _options.contentDir);
    _content = content.get();
    c.BindInstance<Content>(content);
    c.BindInstance<ISceneLoading>(content);
    PreparePicturesAhead(*content);
}

void App::PreparePicturesAhead(Content& content) {
    // Drawn pictures are kept in the cache folder between runs.
    PicturePreparer& pictures = PicturePreparer::Shared();
    try {
        pictures.SetCache(PictureCache(_world->ProjectContainer().Resolve<IApplicationInfo>().CachePath() /
                                       "picture-cache"));
    } catch (const std::exception& e) {
        Log::Warning(kTag, std::string("Pictures are not kept between runs: ") + e.what());
    }
    // Headless, nothing is drawn until a frame is read (a screenshot): a picture's pixels wait in the
    // cache until then, and a run that reads no frame reads none. A window sends them all ahead.
    pictures.SetPixelsWaitUntilNeeded(_backend->IsHeadless());
    // A scene's pictures are drawn on worker threads before it is built. A window keeps showing the
    // current scene until they are ready; a headless run waits for them in the frame that loads the
    // scene, so its frames are the same on every run (the one switch file reads follow too).
    // In a window the textures also go to the graphics card in those frames, a few a frame, so the
    // first frame of the scene has none left to send.
    std::weak_ptr<Backend> screen = _backend;
    // Pictures shown only on demand are drawn into the cache ahead too, but wait there until shown.
    content.SetScenePreparer([screen](const std::vector<std::string>& files,
                                      const std::vector<std::string>& onDemand) {
        PicturePreparer::Shared().Prepare(files, onDemand);
        Content::ScenePreparation preparation;
        if (!FramesWaitForBackgroundWork())
            preparation.ready = [files, screen] {
                auto backend = screen.lock();
                if (!backend) return PicturePreparer::Shared().Ready(files);
                return PicturePreparer::Shared().UploadAhead(
                    files, kUploadAheadPixelsPerFrame, [&](Texture& texture) { backend->Upload(texture); });
            };
        preparation.done = [files] { PicturePreparer::Shared().Drop(files); };
        return preparation;
    });
}

std::optional<int> App::Start() {
    if (_started) throw InvalidOperationException("App::Start runs once");
    _started = true;
    TuneHeapForPictures();
    if (!_options.logFile.empty()) Log::AddFileSink(_options.logFile);
    Log::Info(kTag, _options.identity.name + " " COOKING_VERSION);
    if (_options.seed) Random::Global().Seed(*_options.seed);

    if (!_backend) {
        if (_options.headless || _options.validate) {
            _backend = std::make_shared<HeadlessBackend>(_options.windowSize, _options.fixedStep);
        } else {
            try {
                _backend = std::make_shared<SdlBackend>(SdlBackendOptions{_options.identity.windowTitle,
                                                                          _options.windowSize, _options.vsync,
                                                                          _options.identity.windowColor});
            } catch (const BackendError& e) {
                Log::Error(kTag, e.what());
                return 1;
            }
        }
    }
    _world->ProjectContainer().BindInstance<Backend>(_backend);
    _world->ProjectContainer().BindAlias<Screen, Backend>();
    FitPicture();
    InstallPlatformServices();

    if (_hooks.installGame) _hooks.installGame(*this);

    if (_options.validate) {
        if (!_hooks.validate) {
            Log::Error(kTag, "--validate is not available: no content validator is installed");
            return 2;
        }
        return _hooks.validate(*this);
    }

    if (!_options.inputScript.empty()) {
        if (!_hooks.loadInputScript) {
            Log::Error(kTag, "--input-script is not available: no input script player is installed");
            return 2;
        }
        _inputFeeder = _hooks.loadInputScript(*this, _options.inputScript);
        if (!_inputFeeder) {
            Log::Error(kTag, "Cannot play input script '" + _options.inputScript + "'");
            return 1;
        }
    }

    if (!_options.scene.empty()) {
        if (!_hooks.loadScene) {
            Log::Error(kTag, "--scene is not available: no scene loader is installed");
            return 2;
        }
        if (!_hooks.loadScene(*this, _options.scene)) {
            Log::Error(kTag, "Cannot load scene '" + _options.scene + "'");
            return 1;
        }
    } else if (_hooks.showStartScene) {
        _hooks.showStartScene(*this);
    }
    return std::nullopt;
}

bool App::LoadContentScene(const std::string& name) {
    Content& content = GetContent();
    if (!content.HasScene(name)) {
        Log::Error(kTag, "No scene named '" + name + "' in " + _options.contentDir);
        return false;
    }
    try {
        _world->ReplaceScene(content.BuildScene(name));
        return true;
    } catch (const ContentError& e) {
        for (const ContentProblem& problem : e.Problems())
            Log::Error(kTag, problem.Text());
    } catch (const std::exception& e) {
        Log::Error(kTag, e.what());
    }
    return false;
}

App::InputFeeder App::PlayInputScript(const std::string& path) {
    try {
        _inputScript = std::make_shared<InputScriptRunner>(InputScript::LoadFile(path));
    } catch (const Error& e) {
        Log::Error(kTag, e.what());
        return nullptr;
    }
    _inputScript->Finished.Add([this](bool completed) {
        if (!completed) _exitCode = 1;
    });
    return [this, runner = _inputScript](Pointer& pointer) {
        runner->Step(*_world, pointer, *_camera, _world->GetTime().UnscaledDeltaTime());
    };
}

int App::ValidateContentFolder() {
    return ValidateContent(_options.contentDir, std::cout);
}

void App::PlatformEvents() {
    if (!_backend) return;
    PlatformCallbacks callbacks;
    callbacks.quit = [this] { _quit = true; };
    callbacks.focus = [this](bool hasFocus) { _world->SendFocus(hasFocus); };
    _backend->PollEvents(*_pointer, callbacks);
    // Only fed here: the pointer input latches it once, at the start of the UiPointer phase.
    if (_inputFeeder) _inputFeeder(*_pointer);
    // The camera follows the window, so a resized window keeps the picture right.
    FitPicture();
}

void App::SetAspectRange(AspectRange range) {
    _aspectRange = range;
    if (_backend) FitPicture();
}

void App::FitPicture() {
    const ScreenRect picture = engine::FitPicture(_backend->ScreenSize(), _aspectRange);
    _backend->SetPictureRect(picture);
    _camera->SetScreenSize(glm::vec2(picture.x1 - picture.x0, picture.y1 - picture.y0));
    ChoosePictureScale(static_cast<float>(picture.y1 - picture.y0));
}

void App::ChoosePictureScale(float pictureHeight) {
    // Pictures loaded from now on are drawn as finely as the screen shows them; those loaded already
    // keep their scale (each sprite knows its own). The interface shows the art at the view it is
    // drawn for, and a scene may zoom the camera in closer (a wide screen): whichever shows the art
    // larger decides. Headless runs draw at the art's size, so their frames are the same whatever
    // the screen size.
    float scale = 1.0f;
    if (_options.pictureScale)
        scale = *_options.pictureScale;
    else if (!_backend->IsHeadless())
        scale =
            PictureScaleFor(pictureHeight, std::min(_artViewUnitsTall, 2.0f * _camera->OrthographicSize()));
    if (scale != PictureScale()) {
        SetPictureScale(scale);
        char text[64];
        std::snprintf(text, sizeof text, "pictures are drawn at scale %g", scale);
        Log::Info(kTag, text);
    }
}

bool App::Frame() {
    if (!_started) throw InvalidOperationException("App::Start must run before App::Frame");
    if (_quit || (_options.frames > 0 && _framesRun >= _options.frames)) return false;
    const float delta = _backend->WaitForNextFrame(_world->GetTime().TargetFrameRate());
    // A screenshot reads the frame it is taken of, so that one is drawn even when nothing changed.
    if (_framesRun + 1 == _options.ScreenshotFrame()) _renderSystem->RequestRedraw();
    _world->Frame(delta);
    ++_framesRun;
    if (_framesRun == _options.ScreenshotFrame()) TakeScreenshot();
    // A frame that showed nothing new was not drawn; the screen keeps the picture it has.
    if (_renderSystem->DrewLastFrame()) _backend->Present();
    return !_quit && !(_options.frames > 0 && _framesRun >= _options.frames);
}

void App::TakeScreenshot() {
    try {
        SavePng(_backend->ReadFrame(), _options.screenshot);
        Log::Info(kTag,
                  "screenshot of frame " + std::to_string(_framesRun) + " written to " + _options.screenshot);
    } catch (const Error& e) {
        Log::Error(kTag, e.what());
        _exitCode = 1;
    }
}

int App::Run() {
    if (auto code = Start()) return *code;
    while (Frame()) {
    }
    if (_hooks.runEnded) _hooks.runEnded(*this);
    if (_options.waitingTasks) std::cout << DescribeWaiting(TaskScheduler::Of(*_world).Waiting()) << "\n";
    if (!_options.screenshot.empty() && _framesRun < _options.ScreenshotFrame()) {
        Log::Error(kTag, "The game stopped at frame " + std::to_string(_framesRun) +
                             " before the screenshot frame " + std::to_string(_options.ScreenshotFrame()));
        _exitCode = 1;
    }
    return _exitCode;
}

}  // namespace engine
