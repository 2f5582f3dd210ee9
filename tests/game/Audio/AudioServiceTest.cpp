/*
 * Drives the sound service through a headless backend and compares what it reports with what
 * really sounds. A play takes a player from the pool, lists it under a rising id and starts a
 * voice; when the clip ends, or is stopped, the player goes back and the id is spent. The tests
 * read both sides: PlayingCount and EffectsPool for the service, VoiceOf and History for the
 * backend. Time moves just when a test runs frames, so lengths are exact to about a frame. Init is
 * called where a test needs the music or live changes of a setting.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace audio_test {
namespace {

using AudioServiceTest = AudioFixture;

TEST_F(AudioServiceTest, PlayIdsStartAtOneRiseWithEveryOverloadAndNeverRepeatAfterClearing) {
    auto& service = Service();
    int first = 0, second = 0, third = 0, fourth = 0;
    EXPECT_TRUE(service.TryPlayEffect(hum, first, true));
    EXPECT_TRUE(service.TryPlayEffect(AudioEffectId::Coins, second));
    service.TryPlayEffect(hum);                   // id 3, not handed out
    service.TryPlayEffect(AudioEffectId::Coins);  // id 4, not handed out
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    service.StopAndClearEffects();
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_TRUE(service.TryPlayEffect(hum, third));
    Seconds(3);  // every one-shot has ended and handed its player back
    EXPECT_TRUE(service.TryPlayEffect(hum, fourth, true));
    // The four plays before the clearing used ids 1 to 4, including the two whose ids were not
    // handed out, so counting goes on at 5. Starting again at 1 would let an old id stop a new
    // play.
    EXPECT_EQ(third, 5);
    EXPECT_EQ(fourth, 6);
}

TEST_F(AudioServiceTest, WithSoundOffNothingPlaysAndTheIdIsMinusOne) {
    auto& service = Service();
    service.Init();
    Settings().Sound.SetValue(false);
    // The start value is neither a valid id nor -1, so the check below proves that a refused play
    // writes the id as well.
    int id = 42;
    EXPECT_FALSE(service.TryPlayEffect(hum, id));
    EXPECT_EQ(id, -1);
    id = 42;
    EXPECT_FALSE(service.TryPlayEffect(AudioEffectId::Coins, id, true));
    EXPECT_EQ(id, -1);
    service.TryPlayEffect(AudioEffectId::Claps);  // no row, but silence asks for none
    service.TryPlayEffect(hum);
    // A caller may pass on the -1 it got from a refused play, so stopping it has to do nothing.
    service.TryStopEffect(-1);
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_EQ(VoiceOf(hum), nullptr);
}

TEST_F(AudioServiceTest, AMissingClipPlaysNothingAndIsNoError) {
    auto& service = Service();
    int id = 7;
    EXPECT_FALSE(service.TryPlayEffect(Clip{}, id));
    EXPECT_EQ(id, -1);
    service.TryPlayEffect(Clip{});
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_TRUE(service.TryPlayEffect(hum, id));
    EXPECT_EQ(id, 1) << "a play that did not happen takes no id";
}

TEST_F(AudioServiceTest, SwitchingSoundOffStopsALoopAndEmptiesTheSetAndSwitchingOnStartsNothing) {
    auto& service = Service();
    service.Init();
    int loopId = 0;
    service.TryPlayEffect(hum, loopId, true);
    service.TryPlayEffect(twoSeconds);
    Seconds(1);
    ASSERT_TRUE(Sounding(hum));
    ASSERT_EQ(service.PlayingCount(), 2u);

    // No frame runs between the switch and the checks, so the voices must stop and both players
    // return inside SetValue.
    Settings().Sound.SetValue(false);
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_EQ(VoiceOf(hum), nullptr);
    EXPECT_EQ(VoiceOf(twoSeconds), nullptr);
    EXPECT_EQ(service.EffectsPool().CountInactive(), 2u);

    Settings().Sound.SetValue(true);
    // The one-shot had one of its two seconds left when it was stopped. Two more seconds take the
    // clock past its old end, where a wait still pending would release the player again and raise
    // the inactive count above 2.
    Seconds(2);  // the stopped one-shot's wait must not hand its player back a second time
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_EQ(VoiceOf(hum), nullptr);
    EXPECT_EQ(service.EffectsPool().CountInactive(), 2u);
    EXPECT_EQ(backend->History().size(), 3u) << "music, loop, one-shot: nothing restarted";
}

TEST_F(AudioServiceTest, ATwoSecondOneShotReturnsToThePoolAfterTwoSecondsOfGameTime) {
    auto& service = Service();
    service.TryPlayEffect(twoSeconds);
    // At 1/60 s a frame, 1.95 s is 117 frames, just short of the 120 that make two seconds.
    Seconds(1.95);
    EXPECT_EQ(service.PlayingCount(), 1u);
    EXPECT_EQ(service.EffectsPool().CountInactive(), 0u);
    Seconds(0.05);
    Frames(1);  // the wait resumes in the task phase of the frame that reaches 2 s
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_EQ(service.EffectsPool().CountInactive(), 1u);
}

TEST_F(AudioServiceTest, AOneShotIsNotReleasedWhileTheTimeScaleIsZero) {
    auto& service = Service();
    service.TryPlayEffect(twoSeconds);
    Seconds(1);
    service.PauseEffects();
    world.GetTime().SetTimeScale(0);
    // Seconds() cannot be used here: game time stands still, so its condition would not come true
    // and it would run to its frame limit.
    Frames(600);  // ten seconds of real time
    EXPECT_EQ(service.PlayingCount(), 1u);
    EXPECT_NE(VoiceOf(twoSeconds), nullptr) << "its source is paused, not ended";

    world.GetTime().SetTimeScale(1);
    service.ResumeEffects();
    // One second passed before the pause, so this brings the game time to 1.9 s and the player
    // must still be held. The next 0.1 s completes the two seconds.
    Seconds(0.9);
    EXPECT_EQ(service.PlayingCount(), 1u);
    Seconds(0.1);
    Frames(1);
    EXPECT_EQ(service.PlayingCount(), 0u);
}

TEST_F(AudioServiceTest, PauseLeavesAnIgnorePauseEffectPlayingAndResumeContinuesTheOthers) {
    auto& service = Service();
    int loopId = 0;
    service.TryPlayEffect(hum, loopId, true);
    service.TryPlayEffect(AudioEffectId::OpenBook, true);  // two seconds, ignores pauses
    Seconds(0.25);
    service.PauseEffects();
    // The paused loop must stay at 0.25 s while this half second passes. The 0.02 tolerance is a
    // little over one frame of 1/60 s.
    Seconds(0.5);
    ASSERT_NE(VoiceOf(hum), nullptr);
    EXPECT_TRUE(VoiceOf(hum)->paused);
    EXPECT_NEAR(VoiceOf(hum)->elapsed, 0.25, 0.02);
    EXPECT_TRUE(Sounding(twoSeconds));

    service.ResumeEffects();
    Seconds(0.25);
    EXPECT_FALSE(VoiceOf(hum)->paused);
    EXPECT_NEAR(VoiceOf(hum)->elapsed, 0.5, 0.02) << "it continues where it was paused";
    // By now 0.25 + 0.5 + 0.25 = 1 s has passed, half the length of this clip, so it has not ended
    // by itself.
    EXPECT_TRUE(Sounding(twoSeconds));
}

TEST_F(AudioServiceTest, TryStopEffectStopsOnlyThePlayWithThatId) {
    auto& service = Service();
    int a = 0, b = 0;
    service.TryPlayEffect(hum, a, true);
    service.TryPlayEffect(music, b, true);
    service.TryStopEffect(a);
    EXPECT_EQ(VoiceOf(hum), nullptr);
    EXPECT_NE(VoiceOf(music), nullptr);
    EXPECT_EQ(service.PlayingCount(), 1u);
    service.TryStopEffect(a);     // already stopped
    service.TryStopEffect(1000);  // never handed out
    EXPECT_EQ(service.PlayingCount(), 1u);
}

TEST_F(AudioServiceTest, AStoppedPlayersIdDoesNotStopTheNextPlayOnTheSamePlayer) {
    auto& service = Service();
    int first = 0, second = 0;
    service.TryPlayEffect(hum, first);
    Seconds(1);  // ended, its player back in the pool
    service.TryPlayEffect(hum, second, true);
    EXPECT_EQ(service.EffectsPool().CountAll(), 1u) << "the player is reused";
    // The first id belongs to a play that is over, but its player now carries the second play.
    // Stopping must therefore match the id of the play and not the player it once ran on.
    service.TryStopEffect(first);
    EXPECT_TRUE(Sounding(hum));
    EXPECT_EQ(service.PlayingCount(), 1u);
}

TEST_F(AudioServiceTest, AClipOfNoLengthHandsItsPlayerBackAndLeavesNothingListed) {
    auto& service = Service();
    Clip silent = MakeClip("silent", 0.0);
    int id = 0;
    // The play counts as done and takes an id, yet its player is back before the call returns,
    // since no frame runs before the checks. An entry left in the set would make the next
    // PlayingCount 2.
    EXPECT_TRUE(service.TryPlayEffect(silent, id));
    EXPECT_EQ(service.PlayingCount(), 0u);
    EXPECT_EQ(service.EffectsPool().CountInactive(), 1u);
    service.TryPlayEffect(hum, id, true);
    service.PauseEffects();
    EXPECT_EQ(service.PlayingCount(), 1u);
    EXPECT_EQ(service.EffectsPool().CountAll(), 1u);
}

TEST_F(AudioServiceTest, AnEffectIdWithoutARowIsAnErrorNamingTheId) {
    // Replaces the rows the fixture put in, so Coins has none here.
    storage->Data = {Row(AudioEffectId::Claps, {hum})};
    auto& service = Service();
    try {
        service.TryPlayEffect(AudioEffectId::Coins);
        FAIL() << "no error";
    } catch (const engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No audio effect found for Id 'Coins'.");
    }
    int id = 0;
    EXPECT_THROW(service.TryPlayEffect(AudioEffectId::Coins, id), engine::InvalidOperationException);
    // The id was 0 before the call, so -1 shows that it is written before the exception leaves.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(service.PlayingCount(), 0u);
}

TEST_F(AudioServiceTest, AnEffectIdPlaysOneOfItsClipsAtRandom) {
    Clip other = MakeClip("coins2", 1.0);
    storage->Data = {Row(AudioEffectId::Coins, {coins, other})};
    auto& service = Service();
    // A fixed seed makes the draws repeatable. With two clips and 40 plays each is expected about
    // 20 times, and the wide bounds mainly rule out one clip being favoured throughout.
    engine::Random::Global().Seed(3);
    for (int i = 0; i < 40; ++i)
        service.TryPlayEffect(AudioEffectId::Coins);
    size_t first = 0;
    for (const auto& play : backend->History())
        first += play.clip == "coins";
    EXPECT_GT(first, 5u);
    EXPECT_LT(first, 35u);
}

TEST_F(AudioServiceTest, MusicFollowsItsSettingAndContinuesWhereItWasPaused) {
    auto& service = Service();
    service.Init();
    ASSERT_TRUE(Sounding(music));
    Seconds(1);
    Settings().Music.SetValue(false);
    EXPECT_TRUE(VoiceOf(music)->paused);
    Seconds(1);
    Settings().Music.SetValue(true);
    Seconds(0.5);
    EXPECT_TRUE(Sounding(music));
    // One second before the pause and half a second after it make 1.5; the silent second between
    // them does not count.
    EXPECT_NEAR(VoiceOf(music)->elapsed, 1.5, 0.02);
    EXPECT_EQ(backend->History().size(), 1u) << "continued, not started again";
}

TEST_F(AudioServiceTest, MusicOffAtStartLeavesTheMusicSilentUntilSwitchedOn) {
    // Switched off before Init, so Init has to read the present value; waiting for a change would
    // start the music.
    Settings().Music.SetValue(false);
    auto& service = Service();
    service.Init();
    EXPECT_FALSE(Sounding(music));
    Settings().Music.SetValue(true);
    EXPECT_TRUE(Sounding(music));
}

TEST_F(AudioServiceTest, EffectsAreNotMusic) {
    auto& service = Service();
    service.Init();
    int id = 0;
    service.TryPlayEffect(hum, id, true);
    Settings().Music.SetValue(false);
    EXPECT_TRUE(Sounding(hum)) << "music off leaves the effects alone";
    Settings().Sound.SetValue(false);
    EXPECT_FALSE(Sounding(hum));
    EXPECT_TRUE(VoiceOf(music)->paused) << "sound off leaves the music to its own setting";
}

TEST_F(AudioServiceTest, DisposeStopsFollowingTheSettings) {
    auto& service = Service();
    service.Init();
    service.Dispose();
    int id = 0;
    service.TryPlayEffect(hum, id, true);
    Settings().Sound.SetValue(false);
    Settings().Music.SetValue(false);
    // After Dispose the switches no longer reach the service, so the looping effect and the music
    // go on although both settings are off.
    EXPECT_TRUE(Sounding(hum));
    EXPECT_TRUE(Sounding(music));
}

}  // namespace
}  // namespace audio_test
