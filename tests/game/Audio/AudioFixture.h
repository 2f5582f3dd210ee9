#pragma once
// A headless world with the sound service bound the way the composition root binds it: from a
// template whose copy lives in the persistent scene. Clips are made in code with the lengths a test
// needs; frames are the headless 1/60 s step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioInstall.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/TemplateBinding.h"
#include "game/Audio/AudioService.h"
#include "support/DeclaredFields.h"

namespace audio_test {

using game::Audio::AudioEffectId;
using game::Audio::Clip;

inline Clip MakeClip(const char* name, double seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

inline game::Audio::AudioEffectData Row(AudioEffectId id, std::vector<Clip> clips) {
    game::Audio::AudioEffectData row;
    row.Id = id;
    for (const Clip& clip : clips)
        row.Clips.emplace_back(clip->Name(), clip);
    return row;
}

class AudioFixture : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<engine::HeadlessAudioBackend> backend = engine::InstallHeadlessAudio(world);
    std::shared_ptr<game::SaveLoad::Data::SaveDataHolder> holder =
        std::make_shared<game::SaveLoad::Data::SaveDataHolder>();
    std::unique_ptr<engine::Scene> templates = world.NewScene("Templates");

    Clip music = MakeClip("music", 30.0);
    Clip twoSeconds = MakeClip("two", 2.0);
    Clip hum = MakeClip("hum", 0.5);
    Clip coins = MakeClip("coins", 1.0);
    std::shared_ptr<game::Audio::AudioEffectsStorage> storage =
        std::make_shared<game::Audio::AudioEffectsStorage>();

    AudioFixture() {
        engine::Log::SetConsoleEnabled(false);
        world.ProjectContainer().BindInstance(holder);
        storage->Data = {Row(AudioEffectId::Coins, {coins}), Row(AudioEffectId::OpenBook, {twoSeconds})};
    }

    // The service, made on first use from a template built here.
    game::Audio::AudioService& Service() {
        if (!_bound) Bind();
        return static_cast<game::Audio::AudioService&>(
            world.ProjectContainer().Resolve<game::Audio::IAudioService>());
    }

    game::Settings::SettingsData& Settings() { return *holder->SettingsData; }
    void Frames(int count) { world.RunFrames(count); }
    // Runs frames until this much more game time has passed.
    void Seconds(double seconds) {
        const double until = world.GetTime().TimeSinceStart() + seconds - 1e-6;
        world.RunUntil([&] { return world.GetTime().TimeSinceStart() >= until; }, 100000);
    }

    // The backend's newest voice of a clip, or null once it has ended or been stopped.
    const engine::HeadlessAudioBackend::Voice* VoiceOf(const Clip& clip) const {
        const engine::HeadlessAudioBackend::Voice* found = nullptr;
        for (engine::VoiceId id = 1; id <= backend->History().size(); ++id)
            if (const auto* voice = backend->Find(id); voice && voice->clip == clip) found = voice;
        return found;
    }
    bool Sounding(const Clip& clip) const {
        const auto* voice = VoiceOf(clip);
        return voice && !voice->paused;
    }

private:
    void Bind() {
        using namespace game::Audio;
        engine::Object& playerTemplate = templates->CreateObject("AudioEffect");
        auto& playerSource = playerTemplate.AddComponent<engine::AudioSource>();
        auto& player = playerTemplate.AddComponent<AudioEffect>();
        testing_support::SetField(player, "_source", engine::HandleOf(playerSource));

        engine::Object& serviceTemplate = templates->CreateObject("AudioService");
        auto& musicSource = serviceTemplate.AddComponent<engine::AudioSource>();
        musicSource.clip = music;
        musicSource.loop = true;
        musicSource.music = true;
        auto& service = serviceTemplate.AddComponent<AudioService>();
        testing_support::SetField(service, "_effectsStorage",
                                  engine::AssetRef<AudioEffectsStorage>("config/effects", storage));
        testing_support::SetField(service, "_musicSource", engine::HandleOf(musicSource));
        testing_support::SetField(
            service, "_audioEffectTemplate",
            engine::TemplateRef<AudioEffect>(engine::TemplateSource::FromObject(playerTemplate)));
        engine::BindFromTemplate<IAudioService>(
            world.ProjectContainer(), world,
            engine::TemplateRef<AudioService>(engine::TemplateSource::FromObject(serviceTemplate)));
        _bound = true;
    }

    bool _bound = false;
};

}  // namespace audio_test
