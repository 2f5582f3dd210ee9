/*
 * Checks how clip lengths are read from WAV and Ogg Vorbis bytes, and how sources and backends
 * keep track of playing sounds. The sound files are built in memory by small writers, and go
 * through a temporary file where a test needs a path. The headless tests step the world by frames
 * of 1/60 s and ask whether a voice is still playing. The mixer tests do the same against the SDL
 * backend, with a device and without one.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/AudioInstall.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/objects/World.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// Writes the lowest byte first, as WAV and Ogg both need: 0x01020304 becomes 04 03 02 01.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
// Copies exactly four bytes, so a tag must have at least three characters; with three, the
// terminator is the fourth byte.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(tag[i]));
}

// A 16-bit PCM WAV of silence; an odd-sized chunk before the format checks the padding rule.
std::vector<uint8_t> Wav(uint32_t rate, uint16_t channels, double seconds, uint32_t declaredDataSize = 0) {
    // Frames times channels times two bytes a sample: 22050 Hz, 2 channels and 0.5 s give 11025 *
    // 2 * 2 = 44100 bytes.
    uint32_t dataSize = static_cast<uint32_t>(rate * seconds) * channels * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // A placeholder for the RIFF size, which is filled in at the end once the total is known.
    Put32(b, 0);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");
    Put32(b, 3);
    PutTag(b, "abc");  // 3 bytes + 1 pad (the terminating zero)
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, rate);
    Put32(b, rate * channels * 2);
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    // Zero means "declare the true size". Another value changes only the header, not the amount of
    // sound data that follows.
    Put32(b, declaredDataSize ? declaredDataSize : dataSize);
    b.resize(b.size() + dataSize, 0);
    // The RIFF size leaves out the tag and the size field itself, hence the 8.
    uint32_t riff = static_cast<uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

// Writes one Ogg page holding body as a single packet. The sequence number and checksum stay zero.
// The segment count is one byte, so body may have at most 65024 bytes.
void OggPage(std::vector<uint8_t>& b, int64_t granule, uint32_t serial, const std::vector<uint8_t>& body) {
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    // The granule position is 64 bits wide, written as its low half and then its high half, so -1
    // becomes eight 0xFF bytes.
    Put32(b, static_cast<uint32_t>(granule));
    Put32(b, static_cast<uint32_t>(static_cast<uint64_t>(granule) >> 32));
    Put32(b, serial);
    Put32(b, 0);
    Put32(b, 0);
    size_t left = body.size();
    std::vector<uint8_t> lacing;
    // The size is split into steps of 255 plus a final smaller value, which is written even when
    // it is 0: 300 gives 255, 45 and 255 gives 255, 0.
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<uint8_t>(left));
    b.push_back(static_cast<uint8_t>(lacing.size()));
    b.insert(b.end(), lacing.begin(), lacing.end());
    b.insert(b.end(), body.begin(), body.end());
}

std::vector<uint8_t> OggVorbis(uint32_t rate, int64_t samples) {
    // A Vorbis identification header: packet type, "vorbis", a four-byte version, the channel
    // count, then the sample rate at offset 12. It is padded to the header's 30 bytes.
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
    Put32(id, rate);
    id.resize(30, 0);
    std::vector<uint8_t> b;
    OggPage(b, 0, 7, id);
    OggPage(b, -1, 7, std::vector<uint8_t>(300, 0));  // a page on which no packet ends
    // An earlier page of the same stream carries half the samples, so a reader that stopped here
    // would report half the length.
    OggPage(b, samples / 2, 7, std::vector<uint8_t>(40, 0));
    OggPage(b, 999999, 8, std::vector<uint8_t>(10, 0));  // another stream: not counted
    OggPage(b, samples, 7, std::vector<uint8_t>(40, 0));
    return b;
}

TEST(AudioClipLength, ReadFromWavHeaders) {
    EXPECT_NEAR(engine::WavLength(Wav(44100, 1, 1.0)), 1.0, 1e-9);
    EXPECT_NEAR(engine::WavLength(Wav(22050, 2, 0.5)), 0.5, 1e-9);
    // A streamed file's placeholder size counts only what is really there.
    EXPECT_NEAR(engine::WavLength(Wav(8000, 1, 0.25, 0xFFFFFFFF)), 0.25, 1e-9);
    // A RIFF file of another kind: the first tag matches, but the form is not WAVE.
    std::vector<uint8_t> junk = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    EXPECT_THROW(engine::WavLength(junk), engine::FormatException);
    auto noData = Wav(8000, 1, 0.1);
    noData.resize(40);  // cut inside the data chunk header
    EXPECT_THROW(engine::WavLength(noData), engine::FormatException);
}

TEST(AudioClipLength, ReadFromTheLastOggVorbisPage) {
    // 66150 samples at 44100 Hz are 1.5 s.
    EXPECT_NEAR(engine::OggVorbisLength(OggVorbis(44100, 66150)), 1.5, 1e-9);
    auto cut = OggVorbis(44100, 66150);
    // The cut goes into the last page's 40-byte body. The file must be refused, not measured by
    // the earlier page, which would give 0.75 s.
    cut.resize(cut.size() - 5);
    EXPECT_THROW(engine::OggVorbisLength(cut), engine::FormatException);
}

// The process id in the name keeps test processes that run at the same time from overwriting each
// other's files. The caller removes the file.
std::string WriteTemp(const std::string& name, const std::vector<uint8_t>& bytes) {
    auto path =
        std::filesystem::temp_directory_path() / ("cooking-audio-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path.string();
}

TEST(AudioClipLength, LoadNamesTheClipAfterItsFileAndReportsBadFiles) {
    auto path = WriteTemp("sizzle.wav", Wav(44100, 1, 0.75));
    auto clip = AudioClip::Load(path);
    EXPECT_EQ(clip->Name(), "cooking-audio-" + std::to_string(::getpid()) + "-sizzle");
    EXPECT_NEAR(clip->Length(), 0.75, 1e-9);
    std::filesystem::remove(path);
    EXPECT_THROW(AudioClip::Load(path), engine::Error);
    auto bad = WriteTemp("bad.wav", {'n', 'o', 'p', 'e'});
    try {
        AudioClip::Load(bad);
        ADD_FAILURE();
    } catch (const engine::Error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
    }
    std::filesystem::remove(bad);
}

// The backend is installed before the source is created, and the clip lasts 0.5 s, which is 30
// frames; the frame counts in the tests below rest on that.
struct AudioWorld {
    engine::World world;
    std::shared_ptr<engine::HeadlessAudioBackend> audio = engine::InstallHeadlessAudio(world);
    engine::Object& player = world.ActiveScene().CreateObject("Player");
    AudioSource& source = player.AddComponent<AudioSource>();
    AudioWorld() { source.clip = std::make_shared<AudioClip>("ding", 0.5); }
};

TEST(HeadlessAudio, AOneShotStopsPlayingAfterItsLength) {
    AudioWorld w;
    w.source.Play();
    EXPECT_TRUE(w.source.IsPlaying());
    w.world.RunFrames(29);  // 0.483 s
    EXPECT_TRUE(w.source.IsPlaying());
    w.world.RunFrames(1);  // 0.5 s
    EXPECT_FALSE(w.source.IsPlaying());
    ASSERT_EQ(w.audio->History().size(), 1u);
    EXPECT_EQ(w.audio->History()[0].clip, "ding");
    EXPECT_EQ(w.audio->LiveVoiceCount(), 0u);
}

TEST(HeadlessAudio, TheHistoryOfALongRunKeepsItsLatestPlaysOnly) {
    engine::HeadlessAudioBackend audio;
    const size_t limit = engine::HeadlessAudioBackend::kHistoryLimit;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const char* name : {"a", "b", "c"})
        clips.push_back(std::make_shared<AudioClip>(name, 0.1));
    // The last index is 3 * limit, so the final play is of clip 0, "a". The two size checks accept
    // any count from half the limit up to the limit, which leaves room for dropping old entries in
    // batches.
    for (size_t i = 0; i < 3 * limit + 1; ++i)
        audio.Play(clips[i % 3], false, 1.0f, false);
    EXPECT_LE(audio.History().size(), limit);
    EXPECT_GE(audio.History().size(), limit / 2);
    EXPECT_EQ(audio.History().back().clip, clips[(3 * limit) % 3]->Name()) << "the last play is kept";
}

TEST(HeadlessAudio, PauseHoldsTheTimeAndResumeContinues) {
    AudioWorld w;
    w.source.Play();
    w.world.RunFrames(10);
    w.source.Pause();
    EXPECT_FALSE(w.source.IsPlaying());
    EXPECT_TRUE(w.source.IsPaused());
    w.world.RunFrames(100);
    w.source.Resume();
    EXPECT_TRUE(w.source.IsPlaying());
    // 10 frames before the pause and 19 after make 29, one short of the end; the 100 paused frames
    // do not count.
    w.world.RunFrames(19);
    EXPECT_TRUE(w.source.IsPlaying());
    w.world.RunFrames(1);
    EXPECT_FALSE(w.source.IsPlaying());
}

TEST(HeadlessAudio, SoundKeepsRealTimeWhileTheGameIsPaused) {
    AudioWorld w;
    // With a time scale of 0 game time stands still, yet the sound must still end after its 30
    // frames.
    w.world.GetTime().SetTimeScale(0);
    w.source.Play();
    w.world.RunFrames(30);
    EXPECT_FALSE(w.source.IsPlaying());
}

TEST(HeadlessAudio, LoopsUntilStoppedAndStopsWithItsObject) {
    AudioWorld w;
    w.source.loop = true;
    w.source.Play();
    // 300 frames are 5 s, ten times the clip's length.
    w.world.RunFrames(300);
    EXPECT_TRUE(w.source.IsPlaying());
    w.source.Stop();
    EXPECT_FALSE(w.source.IsPlaying());
    w.source.Play();
    w.player.SetActive(false);
    EXPECT_FALSE(w.source.IsPlaying());
    EXPECT_EQ(w.audio->LiveVoiceCount(), 0u);
}

TEST(HeadlessAudio, PlayingAgainRestartsAndMusicReplacesMusic) {
    AudioWorld w;
    w.source.Play();
    w.world.RunFrames(20);
    w.source.Play();  // from the start again
    // 20 + 20 frames exceed the clip's 30, so it can still be playing only if the second Play
    // started it over. The single live voice shows that the first one was ended, not left beside
    // it.
    w.world.RunFrames(20);
    EXPECT_TRUE(w.source.IsPlaying());
    EXPECT_EQ(w.audio->LiveVoiceCount(), 1u);

    auto song = std::make_shared<AudioClip>("song", 60.0);
    // The last argument marks both plays as music. Both would loop for good, so only the second
    // one's start can have ended the first.
    auto first = w.audio->Play(song, true, 1.0f, true);
    auto second = w.audio->Play(song, true, 1.0f, true);
    EXPECT_FALSE(w.audio->IsPlaying(first));
    EXPECT_TRUE(w.audio->IsPlaying(second));
}

TEST(HeadlessAudio, WithoutABackendASourceWarnsAndStaysQuiet) {
    engine::World world;
    engine::LogCapture log;
    auto& source = world.ActiveScene().CreateObject("Lonely").AddComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>("ding", 0.5);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audio backend"));
}

TEST(MixerAudio, PlaysAFileOnTheDeviceOrTracksItSilently) {
    // ctest runs with the dummy audio driver, which opens a device that plays into nothing.
    engine::World world;
    auto mixer = engine::InstallMixerAudio(world);
    auto path = WriteTemp("bell.wav", Wav(44100, 2, 2.0));
    auto clip = AudioClip::Load(path);
    // The clip lasts 2 s, so it is not likely to run out by itself between these checks.
    auto voice = mixer->Play(clip, false, 0.8f, false);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Pause(voice);
    EXPECT_TRUE(mixer->IsPaused(voice));
    EXPECT_FALSE(mixer->IsPlaying(voice));
    mixer->Resume(voice);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));

    // A clip with no file is tracked silently and ends after its length of frames.
    auto made = mixer->Play(std::make_shared<AudioClip>("beep", 0.25), false, 1.0f, false);
    EXPECT_TRUE(mixer->IsPlaying(made));
    // 15 frames are 0.25 s, the length of the clip.
    world.RunFrames(15);
    EXPECT_FALSE(mixer->IsPlaying(made));
    std::filesystem::remove(path);
}

TEST(MixerAudio, ABackendGoneBeforeItsFirstSoundClosesTheDeviceItOpenedAhead) {
    {
        // This world ends before the next one installs its mixer, so the second backend has to get
        // a device after the first was dropped in the middle of its start.
        engine::World world;
        engine::InstallMixerAudio(world);  // starts opening the device, and never plays
    }
    engine::World world;
    auto mixer = engine::InstallMixerAudio(world);
    auto path = WriteTemp("chime.wav", Wav(44100, 2, 1.0));
    auto voice = mixer->Play(AudioClip::Load(path), false, 1.0f, false);
    EXPECT_TRUE(mixer->HasDevice());
    EXPECT_TRUE(mixer->IsPlaying(voice));
    std::filesystem::remove(path);
}

TEST(MixerAudio, NoDeviceFallsBackToSilentTrackingWithAWarning) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capturing starts before the mixer is installed, so the warning is caught whether it comes
    // then or at the first Play.
    engine::LogCapture log;
    {
        engine::World world;
        auto mixer = engine::InstallMixerAudio(world);
        auto voice = mixer->Play(std::make_shared<AudioClip>("ding", 0.5), false, 1.0f, false);
        EXPECT_FALSE(mixer->HasDevice());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no audio device"));
        EXPECT_TRUE(mixer->IsPlaying(voice));
        world.RunFrames(30);
        EXPECT_FALSE(mixer->IsPlaying(voice));
    }
    // A variable that was unset is removed again rather than set to an empty string, so later
    // tests in this process see the environment they started with.
    if (old)
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        ::unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
