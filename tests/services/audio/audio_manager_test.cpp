/*
 * Drives the sound player on a silent device and checks what was played, which pooled sources are
 * held, how mute flags are saved and how pitch climbs. Each test calls Make, which builds the
 * player and runs its first frame, and that frame can already start the main music. Played empties
 * the record as it reads it, so calling it also separates one step's sounds from the next. Clips
 * end and pitch resets only as a test moves time on.
 */
#include "audio_fixture.h"

#include <cmath>

namespace fq::test {
namespace {

using AudioManagerTest = AudioFixture;

TEST_F(AudioManagerTest, StartAppliesTheSavedFlagsAndStartsTheMainMusic) {
    struct Case {
        bool musicMuted, sfxMuted;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "music " << c.musicMuted << " sfx " << c.sfxMuted);
        // The flags go into the store before Make, because they are applied during its first
        // frame.
        store.SetInt("MusicMuted", c.musicMuted ? 1 : 0);
        store.SetInt("SoundMuted", c.sfxMuted ? 1 : 0);
        SaveData::ResetWFSaveClasses();
        hooks.obstacleMutes.clear();
        Make();
        const std::vector<std::string> played = Played();
        // Muted music isn't started at all, rather than started at volume 0.
        EXPECT_EQ(played, c.musicMuted ? std::vector<std::string>{} : std::vector<std::string>{"main"});
        EXPECT_EQ(music->Volume(), c.musicMuted ? 0.0f : 0.5f);
        const float effects = c.sfxMuted ? 0.0f : 1.0f;
        EXPECT_EQ(player->OneShotSource()->Volume(), effects);
        EXPECT_EQ(player->PitchSource()->Volume(), effects);
        for (int i = 0; i < AudioManager::MaxAudioSources; ++i)
            EXPECT_EQ(player->PooledSource(i)->Volume(), effects);
        // The hook is called only to mute; a start with effects on sends it nothing.
        EXPECT_EQ(hooks.obstacleMutes, c.sfxMuted ? std::vector<bool>{true} : std::vector<bool>{});
        // The old player goes before the next case builds another in the same persistent scene.
        engine.Scenes().Persistent().Destroy(player->GetObject());
        engine.Frame(0.02f);
    }
}

TEST_F(AudioManagerTest, PoolDropsTheEleventhSoundAndKeepsPausedSourcesForResume) {
    Make();
    std::vector<eng::AudioClipRef> clips;
    for (int i = 0; i < 11; ++i)
        clips.push_back(Tone("clip" + std::to_string(i)));
    for (const eng::AudioClipRef& clip : clips)
        player->PlaySound(clip);
    // The eleventh sound, clip10, finds no free source and is dropped; it neither waits nor cuts
    // off another.
    EXPECT_EQ(PlayingPooled(), 10);
    std::vector<std::string> played = Played();
    ASSERT_EQ(played.size(), 11u); // the music and ten sounds
    EXPECT_EQ(played.back(), "clip9");

    player->PauseAll();
    // Clip 3 sits in source 3. Stopping it while paused clears the mark and frees that source,
    // while the other nine stay reserved.
    player->StopSound(clips[3]); // frees exactly one source
    EXPECT_TRUE(player->IsMarkedPaused(0));
    EXPECT_FALSE(player->IsMarkedPaused(3));
    // clip10 takes the freed source 3. clip0 is then dropped, because paused sources count as held
    // even though they are silent.
    player->PlaySound(clips[10]);
    player->PlaySound(clips[0]);
    EXPECT_EQ(Played(), std::vector<std::string>{"clip10"});
    EXPECT_EQ(player->PooledSource(3)->Clip(), clips[10]);

    player->ResumeAll();
    // Nine resumed sounds and clip10 make ten.
    EXPECT_EQ(PlayingPooled(), 10);
    for (int i = 0; i < AudioManager::MaxAudioSources; ++i)
        EXPECT_FALSE(player->IsMarkedPaused(i));

    player->StopAll();
    EXPECT_EQ(PlayingPooled(), 0);
    engine.Audio().Update(2.0f); // a finished sound frees its source too
    player->PlaySound(clips[5]);
    // With the whole pool free, the lowest index is used first.
    EXPECT_EQ(player->PooledSource(0)->Clip(), clips[5]);
}

TEST_F(AudioManagerTest, LoopingRestartsTheSourceThatHoldsTheClip) {
    Make();
    const eng::AudioClipRef loop = Tone("loop");
    // Takes source 0, which puts the loop in source 1.
    player->PlaySound(Tone("other"));
    player->PlaySoundLooping(loop);
    EXPECT_EQ(player->PooledSource(1)->Clip(), loop);
    EXPECT_TRUE(player->PooledSource(1)->Loop());
    player->PauseAll();
    player->PlaySoundLooping(loop); // same source again, unpaused and restarted
    EXPECT_FALSE(player->IsMarkedPaused(1));
    EXPECT_TRUE(player->PooledSource(1)->IsPlaying());
    // An untouched source 2 shows that the second call didn't take another source for the same
    // clip.
    EXPECT_EQ(player->PooledSource(2)->Clip(), nullptr);
    // Three seconds is longer than the one-second clip, so it can still be playing only because it
    // loops.
    engine.Audio().Update(3.0f);
    EXPECT_TRUE(player->PooledSource(1)->IsPlaying());
    player->StopSound(loop);
    EXPECT_FALSE(player->PooledSource(1)->Loop());
    EXPECT_FALSE(player->PooledSource(1)->IsPlaying());
}

TEST_F(AudioManagerTest, PitchRisesASemitoneForQuickCoinsAndResetsAfterHalfASecond) {
    Make();
    const eng::AudioClipRef coin = Tone("coin", 0.1f);
    struct Step {
        float gap;  // seconds since the previous coin
        int repeat; // coins at this gap
        int count;  // pitch step after them
    };
    // A gap of exactly 0.5 still counts as quick, so the count goes 1, 2, then 5 after three more;
    // 0.51 sets it back to 1. Twenty quick coins would give 21 but stop at the limit of 15, and a
    // further coin stays there. The gaps 0.5 and 0.25 are exact in binary, so rounding doesn't
    // blur the boundary.
    const Step steps[] = {{1.0f, 1, 1},  {0.5f, 1, 2},   {0.25f, 3, 5},
                          {0.51f, 1, 1}, {0.1f, 20, 15}, {0.0f, 1, 15}};
    float now = 10.0f;
    for (const Step& s : steps) {
        for (int i = 0; i < s.repeat; ++i) {
            now += s.gap;
            // The time is set directly, without running a frame, so the gap is exactly the one in
            // the table.
            engine.time.unscaledTime = now;
            player->PlaySoundWithIncreasingPitch(coin);
        }
        SCOPED_TRACE(testing::Message() << "gap " << s.gap);
        EXPECT_EQ(player->PitchCount(), s.count);
        // Step 1 plays at the normal pitch and each further step multiplies it by the twelfth root
        // of two: step 5 gives about 1.26 and step 15 about 2.24.
        EXPECT_NEAR(player->PitchSource()->Pitch(), std::pow(2.0f, static_cast<float>(s.count - 1) / 12.0f),
                    1e-5f);
    }
    const eng::PlayedSound last = engine.Audio().Played().back();
    EXPECT_TRUE(last.oneShot);
    EXPECT_NEAR(last.volume, 0.8f, 1e-6f); // the sound option
    // Step 13 is twelve semitones up, one octave, which doubles the pitch.
    EXPECT_NEAR(AudioManager::GetSoundTone(13), 2.0f, 1e-5f);
}

TEST_F(AudioManagerTest, MuteFlagsAreSavedAndAdvertSilenceRestoresThem) {
    Make();
    player->MuteMusic(true);
    EXPECT_EQ(store.GetInt("MusicMuted"), 1);
    EXPECT_EQ(music->Volume(), 0.0f);
    player->MuteSFX(true);
    EXPECT_EQ(store.GetInt("SoundMuted"), 1);
    EXPECT_EQ(hooks.obstacleMutes, std::vector<bool>{true});
    player->UnMuteSFX();
    EXPECT_EQ(store.GetInt("SoundMuted"), 0);
    EXPECT_EQ(player->OneShotSource()->Volume(), 1.0f);
    EXPECT_EQ(hooks.obstacleMutes, std::vector<bool>{true}); // the settings screen un-mutes them
    // Empties the record, so the next check sees only what the advert's pause and restore play.
    Played();

    // Silences the sources without changing the saved flag, so the player's own choice is still
    // there to restore from.
    player->PauseSoundForVideo();
    EXPECT_EQ(player->PooledSource(4)->Volume(), 0.0f);
    EXPECT_EQ(store.GetInt("SoundMuted"), 0);
    player->RestoreSound();
    EXPECT_EQ(music->Volume(), 0.0f); // music stays muted and does not restart
    EXPECT_EQ(player->PooledSource(4)->Volume(), 1.0f);
    EXPECT_EQ(Played(), std::vector<std::string>{});

    player->MuteMusic(false);
    EXPECT_EQ(store.GetInt("MusicMuted"), 0);
    // Music that was muted is started again from the main track, not just turned up.
    EXPECT_EQ(Played(), std::vector<std::string>{"main"});
}

TEST_F(AudioManagerTest, NullClipsPlayNothing) {
    Make();
    // Drops the main music from the record, so anything found later came from a null clip.
    Played();
    player->PlaySound(nullptr);
    player->PlaySoundLooping(nullptr);
    player->PlaySoundOneShot(nullptr);
    player->PlaySoundWithIncreasingPitch(nullptr);
    player->StopSound(nullptr);
    player->PauseSound(nullptr);
    player->ResumeSound(nullptr);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, PauseSoundHoldsOnlyThatClipUntilResumed) {
    Make();
    const eng::AudioClipRef a = Tone("a"), b = Tone("b");
    player->PlaySound(a);
    player->PlaySound(b);
    // Only the source that holds this clip is marked and silenced; the other keeps playing.
    player->PauseSound(a);
    EXPECT_TRUE(player->IsMarkedPaused(0));
    EXPECT_FALSE(player->IsMarkedPaused(1));
    EXPECT_EQ(PlayingPooled(), 1);
    player->ResumeSound(a);
    EXPECT_EQ(PlayingPooled(), 2);
}

} // namespace
} // namespace fq::test
