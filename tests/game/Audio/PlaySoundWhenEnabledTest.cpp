/*
 * Checks a component that plays its clip while its object is enabled, using the shared sound
 * fixture. Creating the object starts the play, SetActive(false) must stop that play, and
 * SetActive(true) starts a new one. The results are read from the backend's voices and the
 * service's playing count.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "game/Audio/PlaySoundWhenEnabled.h"

namespace audio_test {
namespace {

// The helper named Sounding hides the fixture's method of that name, so tests ask whether a clip
// is heard with AudioFixture::Sounding.
class PlaySoundWhenEnabledTest : public AudioFixture {
protected:
    PlaySoundWhenEnabledTest() { Service(); }

    // An object in the level that plays clip while it is enabled.
    engine::Object& Sounding(const Clip& clip, bool loop) {
        // The batch stays open until the return, so the clip and loop fields are filled in before
        // it closes.
        engine::World::Batch batch(world);
        engine::Object& object = world.ActiveScene().CreateObject("Sizzle");
        auto& sound = object.AddComponent<game::Audio::PlaySoundWhenEnabled>();
        testing_support::SetField(sound, "_clip", engine::AssetRef<engine::AudioClip>(clip->Name(), clip));
        testing_support::SetField(sound, "_loop", loop);
        return object;
    }
};

TEST_F(PlaySoundWhenEnabledTest, ALoopPlaysWhileEnabledAndStopsWhenDisabled) {
    engine::Object& sizzle = Sounding(hum, true);
    Seconds(2);
    EXPECT_TRUE(AudioFixture::Sounding(hum));
    sizzle.SetActive(false);
    EXPECT_EQ(VoiceOf(hum), nullptr);
    EXPECT_EQ(Service().PlayingCount(), 0u);
    sizzle.SetActive(true);
    EXPECT_TRUE(AudioFixture::Sounding(hum)) << "enabled again, it plays again";
}

TEST_F(PlaySoundWhenEnabledTest, DisabledBeforeItsOneShotEndsItStopsIt) {
    engine::Object& sizzle = Sounding(twoSeconds, false);
    Seconds(1);
    sizzle.SetActive(false);
    EXPECT_EQ(VoiceOf(twoSeconds), nullptr);
    EXPECT_EQ(Service().PlayingCount(), 0u);
}

TEST_F(PlaySoundWhenEnabledTest, DisabledAfterItsOneShotEndedItLeavesTheNextPlayAlone) {
    engine::Object& sizzle = Sounding(hum, false);
    // The clip lasts 0.5 s, so the component now holds the id of a finished play. Disabling it
    // must not stop the coins that took over the player.
    Seconds(1);  // ended; its player goes back to the pool and is reused below
    int loopId = 0;
    Service().TryPlayEffect(coins, loopId, true);
    sizzle.SetActive(false);
    EXPECT_TRUE(AudioFixture::Sounding(coins));
    EXPECT_EQ(Service().PlayingCount(), 1u);
}

TEST_F(PlaySoundWhenEnabledTest, WithSoundOffItPlaysNothingAndDisablingIsHarmless) {
    Settings().Sound.SetValue(false);
    engine::Object& sizzle = Sounding(hum, true);
    EXPECT_EQ(VoiceOf(hum), nullptr);
    sizzle.SetActive(false);
    EXPECT_EQ(Service().PlayingCount(), 0u);
}

}  // namespace
}  // namespace audio_test
