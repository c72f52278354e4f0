/*
 * Drives an AudioSource on a silent device whose clock moves just when a test calls Update, so
 * playback times can be checked without sound or waiting. The fixture builds a fresh device,
 * engine, speaker object and one-second clip for each test. The tests start sounds, advance the
 * device and read the outcome from the source or from the device's list of played sounds. Two more
 * tests do without the fixture: one checks how clips are built from samples, the other runs the
 * OpenAL device, where real time passes.
 */
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace eng;

namespace {

// Makes a clip of a given length; the samples are all the same value because the tests look at
// time and names, not at sound. The frame count is truncated and then multiplied by the channels:
// 1.5 s at 22050 Hz in stereo gives 33075 frames and 66150 samples.
AudioClipRef Tone(const std::string& name, float seconds, int channels = 1, int rate = 8000) {
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
    return AudioClip::FromPcm16(name, channels, rate, std::vector<int16_t>(frames * channels, 1000));
}

struct AudioSourceTest : ::testing::Test {
    // Members are built in the order written and destroyed in reverse, so the device has to stay
    // first: the source below is created from it.
    std::unique_ptr<AudioDevice> device = MakeSilentAudioDevice(); // outlives the scene
    Engine engine;
    Object& speaker = engine.Scenes().Persistent().CreateObject("speaker");
    AudioSource& source = speaker.AddComponent<AudioSource>(*device);
    AudioClipRef second = Tone("second", 1.0f);

    // Advances the device by `seconds` in frames of 0.1 s.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest number of steps, so a product just under a whole number
        // does not lose one: Run(1.1f) gives about 11.5 and so 11 updates.
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i)
            device->Update(0.1f);
    }
};

} // namespace

TEST_F(AudioSourceTest, SilentDeviceKeepsTheClipsTime) {
    struct Case {
        float pitch;
        bool loop;
        float at;
        bool playing;
        float time;
    };
    // The expected time is elapsed time multiplied by pitch, so 1.9 s at pitch 0.5 stands at 0.95.
    // A loop wraps at the clip's length, so 2.5 s stands at 0.5, while a clip that has ended reads
    // 0.
    const Case cases[] = {
        {1.0f, false, 0.5f, true, 0.5f}, {1.0f, false, 1.1f, false, 0.0f},
        {2.0f, false, 0.4f, true, 0.8f}, {2.0f, false, 0.6f, false, 0.0f}, // pitch 2 halves the time
        {1.0f, true, 2.5f, true, 0.5f},  {0.5f, false, 1.9f, true, 0.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop << " at " << c.at);
        source.SetClip(second);
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        Run(c.at);
        EXPECT_EQ(source.IsPlaying(), c.playing);
        EXPECT_NEAR(source.PlaybackTime(), c.time, 1e-3f);
        // One source serves all the cases, and the looping one would play on for ever without this
        // stop.
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
}

// A device that plays nothing is given clips without their samples: they keep name and length.
TEST_F(AudioSourceTest, ClipWithoutSamplesKeepsItsLengthOnTheSilentDevice) {
    const AudioClipRef stereo = Tone("stereo", 1.5f, 2, 22050);
    const AudioClipRef outline = AudioClip::WithoutSamples(*stereo);
    EXPECT_EQ(outline->Name(), "stereo");
    EXPECT_EQ(outline->Channels(), 2);
    EXPECT_EQ(outline->SampleRate(), 22050);
    EXPECT_EQ(outline->Frames(), stereo->Frames());
    EXPECT_FLOAT_EQ(outline->Length(), 1.5f);
    EXPECT_TRUE(outline->Pcm16().empty() && outline->PcmFloat().empty());
    // The outline is a clip of its own, not another view of the original.
    EXPECT_NE(outline->Id(), stereo->Id());
    source.SetClip(outline);
    source.Play();
    Run(1.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 1.0f, 1e-3f);
    // 1.0 s and 0.6 s together pass the clip's 1.5 s, so its end comes from the kept length, as
    // there are no samples to run out of.
    Run(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndApplicationPauseStopsTheClock) {
    source.SetClip(second);
    source.Play();
    Run(0.3f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // As long as the whole clip: if paused time counted, the sound would be over before UnPause.
    Run(1.0f);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.3f, 1e-3f);

    // The application's pause leaves the source playing but holds every voice's time.
    device->SetAllPaused(true);
    Run(2.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.3f, 1e-3f);
    device->SetAllPaused(false);
    // Time goes on from 0.3, so this reaches 0.9 of the 1.0 s clip and the next run takes it past
    // the end.
    Run(0.6f);
    EXPECT_TRUE(source.IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreRecordedByName) {
    const AudioClipRef blip = Tone("blip", 0.2f, 2);
    source.SetClip(second);
    source.Play();
    source.PlayOneShot(blip, 0.5f);
    Run(0.1f);
    source.PlayOneShot(blip);
    source.Stop(); // stops the clip and both one-shots
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(second);
    // The first one-shot runs from 0 to 1.0 and the second from 0.5 to 1.5. After 1.1 s just the
    // second is left, and after 1.6 s neither.
    Run(0.5f);
    source.PlayOneShot(second);
    Run(0.6f); // the first has ended, the second has not
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0f); // one-shots are not the main clip
    Run(0.5f);
    EXPECT_FALSE(source.IsPlaying());

    const std::vector<PlayedSound> played = device->TakePlayed();
    // The clip, two blips and two one-shots of "second", in the order they were started; stopping
    // a sound does not take it off the list. TakePlayed also empties the list, which the last
    // check confirms.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].clip, "second");
    EXPECT_FALSE(played[0].oneShot);
    EXPECT_EQ(played[1].clip, "blip");
    EXPECT_TRUE(played[1].oneShot);
    EXPECT_FLOAT_EQ(played[1].volume, 0.5f);
    EXPECT_TRUE(device->Played().empty());
}

TEST_F(AudioSourceTest, MutedSoundStillEndsOnTimeAndDisablingStopsIt) {
    source.SetClip(second);
    source.SetMute(true);
    source.Play();
    // A muted sound is still started and recorded, with volume 0, so its time runs as usual.
    EXPECT_FLOAT_EQ(device->Played().back().volume, 0.0f);
    Run(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());

    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play(); // no clip: nothing plays, nothing is recorded
    EXPECT_FALSE(source.IsPlaying());
    // The one entry is the muted play from the start of the test.
    EXPECT_EQ(device->Played().size(), 1u);
}

TEST(AudioClipTest, RejectsInvalidLayoutsAndClampsFloatSamples) {
    // Nine samples would make three whole frames, so the channel count alone is the reason for
    // refusal. The next clip has half a frame left over, and the third has a rate of zero, which
    // would leave its length undefined.
    EXPECT_EQ(AudioClip::FromPcm16("three", 3, 44100, std::vector<int16_t>(9)), nullptr);
    EXPECT_EQ(AudioClip::FromPcm16("ragged", 2, 44100, std::vector<int16_t>(5)), nullptr);
    EXPECT_EQ(AudioClip::FromFloat("rate", 1, 0, std::vector<float>(4)), nullptr);

    // Eight samples in two channels are four frames, one second at a rate of 4.
    const AudioClipRef f = AudioClip::FromFloat("f", 2, 4, {0.0f, 1.0f, -2.0f, 0.5f, NAN, -1.0f, 3.0f, 0.0f});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Frames(), 4u);
    EXPECT_FLOAT_EQ(f->Length(), 1.0f);
    // Samples are clamped to -1..1 and scaled by 32767, so -2 becomes -32767 and 0.5 gives
    // 16383.5, rounded to 16384. NaN becomes silence.
    EXPECT_EQ(f->ToPcm16(), (std::vector<int16_t>{0, 32767, -32767, 16384, 0, -32767, 32767, 0}));
}

TEST(OpenAlDeviceTest, PlaysEndsAndPausesThroughTheLibrary) {
    // The library's own output-less backend: the real mixer runs, at real-time pace, without
    // needing a sound card (an already set choice of backend is kept).
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    std::unique_ptr<AudioDevice> device = MakeOpenAlAudioDevice();
    ASSERT_NE(device, nullptr);
    const AudioClipRef clip = AudioClip::FromFloat("quiet", 1, 8000, std::vector<float>(400, 0.0f));
    const VoiceId held = device->Play(clip, VoiceSettings{0.0f, 1.0f, true});
    const VoiceId voice = device->Play(clip, VoiceSettings{0.0f, 1.0f, false});
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(device->IsAlive(voice));
    device->SetPaused(held, true);
    // Read after the pause, so the later comparison can ask for exactly the same time.
    const float heldAt = device->VoiceTime(held);
    device->SetAllPaused(true);
    device->SetAllPaused(false); // must not resume the voice paused on its own
    if (device->Audible()) {
        // A 50 ms clip ends well within two seconds.
        for (int i = 0; i < 200 && device->IsAlive(voice); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            device->Update(0.01f);
        }
        EXPECT_FALSE(device->IsAlive(voice));
    } else {
        device->Update(0.1f);
    }
    EXPECT_TRUE(device->IsAlive(held));
    EXPECT_EQ(device->VoiceTime(held), heldAt);
    device->Stop(held);
    EXPECT_FALSE(device->IsAlive(held));
    ASSERT_EQ(device->Played().size(), 2u);
    EXPECT_EQ(device->Played()[1].clip, "quiet");
}
