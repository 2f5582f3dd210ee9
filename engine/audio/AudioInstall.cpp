#include "engine/audio/AudioInstall.h"

#include "engine/objects/World.h"

namespace engine {

namespace {

template <class Backend>
std::shared_ptr<Backend> Install(World& world) {
    auto backend = std::make_shared<Backend>();
    world.ProjectContainer().BindInstance<IAudioBackend>(backend);
    World* w = &world;
    // The hook holds the backend weakly: the container owns it and lets it go with the world.
    std::weak_ptr<Backend> weak = backend;
    world.AddHook(FramePhase::PlatformEvents, [w, weak] {
        if (auto b = weak.lock()) b->Update(w->GetTime().UnscaledDeltaTime());
    });
    return backend;
}

}  // namespace

std::shared_ptr<HeadlessAudioBackend> InstallHeadlessAudio(World& world) {
    return Install<HeadlessAudioBackend>(world);
}

std::shared_ptr<MixerAudioBackend> InstallMixerAudio(World& world) {
    return Install<MixerAudioBackend>(world);
}

}  // namespace engine
