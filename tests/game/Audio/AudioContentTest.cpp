// The sound service as the game's content folder makes it.
#include <gtest/gtest.h>

#include "engine/audio/AudioInstall.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TemplateBinding.h"
#include "game/Audio/AudioService.h"

namespace {

using game::Audio::AudioEffectId;
using game::Audio::AudioService;
using game::Audio::IAudioService;

// The backend and the assets are both built from the world in their initialisers, so the world has
// to stay declared above them. Members are destroyed in reverse order, which also lets it outlive
// both.
class AudioContentTest : public ::testing::Test {
protected:
    engine::World world;
    std::shared_ptr<engine::HeadlessAudioBackend> backend = engine::InstallHeadlessAudio(world);
    engine::Assets assets{world, COOKING_DEFAULT_CONTENT_DIR};

    AudioContentTest() {
        engine::Log::SetConsoleEnabled(false);
        // The service follows the Sound and Music settings kept in this holder, so it is bound
        // before a test resolves the service.
        world.ProjectContainer().BindInstance(std::make_shared<game::SaveLoad::Data::SaveDataHolder>());
    }
};

TEST_F(AudioContentTest, EveryEffectIdHasItsSoundFile) {
    auto storage = assets.Load<game::Audio::AudioEffectsStorage>("config/audio-effects.asset.json");
    const std::pair<AudioEffectId, const char*> expected[] = {
        {AudioEffectId::OpenBook, "sounds/book_open.wav"},
        {AudioEffectId::CloseBook, "sounds/book_close.wav"},
        {AudioEffectId::FinishStars, "sounds/stars.wav"},
        {AudioEffectId::SmokeAnimation, "sounds/whoosh.wav"},
        {AudioEffectId::Coins, "sounds/coins.wav"},
        {AudioEffectId::Claps, "sounds/claps.wav"},
    };
    for (const auto& [id, file] : expected) {
        SCOPED_TRACE(engine::EnumToString(id));
        game::Audio::Clip clip = storage->GetClip(id);
        // A fatal check leaves the whole test, so an id without a clip ends the loop here instead
        // of dereferencing null below.
        ASSERT_NE(clip, nullptr);
        // This compares pointers, not contents: the storage and a direct load of the path must
        // give the same clip object.
        EXPECT_EQ(clip, assets.Load<engine::AudioClip>(file));
        EXPECT_GT(clip->Length(), 0.0);
    }
    EXPECT_THROW(storage->GetClip(AudioEffectId::None), engine::InvalidOperationException);
}

TEST_F(AudioContentTest, TheServiceTemplatePlaysTheLoopingMusicAndTheCoinsEffect) {
    const std::string id = "templates/AudioService.template.json";
    engine::BindFromTemplate<IAudioService>(
        world.ProjectContainer(), world,
        engine::TemplateRef<AudioService>(
            engine::TemplateSource::FromAsset(id, assets.Load<engine::Template>(id))));
    IAudioService& service = world.ProjectContainer().Resolve<IAudioService>();
    // Init starts the music, so the music becomes backend voice 1 and the coins voice 2. Play ids
    // are counted by the service for effects alone, which is why coinsId is 1 and not 2.
    service.Init();
    int coinsId = 0;
    EXPECT_TRUE(service.TryPlayEffect(AudioEffectId::Coins, coinsId));
    EXPECT_EQ(coinsId, 1);
    world.RunFrames(2);

    ASSERT_EQ(backend->History().size(), 2u);
    EXPECT_EQ(backend->History()[0].clip, "music_loop");
    EXPECT_TRUE(backend->History()[0].loop);
    EXPECT_TRUE(backend->History()[0].music);
    EXPECT_EQ(backend->History()[1].clip, "coins");
    EXPECT_FALSE(backend->History()[1].music);
    EXPECT_TRUE(backend->IsPlaying(1));
    EXPECT_TRUE(backend->IsPlaying(2));
}

}  // namespace
