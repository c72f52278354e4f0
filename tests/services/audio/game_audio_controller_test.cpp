/*
 * Checks which clips the static GameAudioController calls start, whether they are pooled or
 * one-shot, and how loops, muting and adverts change what is heard. The fixture tests call Make to
 * build the controller, then Played to empty the record of started clips, because Played hands
 * back the names gathered since it was last asked. After that they make their calls and compare
 * names, pooled sources, volumes and stored flags. Two tests stand apart: one calls the controller
 * with no fixture at all, and one loads clips from wave files it writes to a temporary folder.
 */
#include "audio_fixture.h"
#include "engine/audio/wav.h"

#include <filesystem>

namespace fq::test {
namespace {

using GameAudioControllerTest = AudioFixture;
using Names = std::vector<std::string>;

TEST_F(GameAudioControllerTest, EventsPlayTheirClipsPooledOrOneShot) {
    Make();
    Played();
    struct Case {
        // A plain function pointer is enough because these calls are static and take no arguments.
        void (*play)();
        Names clips;
        bool oneShot;
    };
    // The clips are prefixes, listed in the order they must start. The last row expects two from
    // one call: the grunt, then some clip whose name begins with melee_punch_, whichever one is
    // picked.
    const Case cases[] = {
        {&GameAudioController::PlayMenuForward, {"menu_forward"}, false},
        {&GameAudioController::PlayCountdown, {"resume_countdown_complete"}, false},
        {&GameAudioController::PlayCountdownGo, {"resume_countdown_loop"}, false},
        {&GameAudioController::PlayDeathSplash, {"death_water"}, false},
        {&GameAudioController::PlayBossShieldDeactivated,
         {"boss_shield_deactivated", "boss_shield_deactivated_2"},
         true},
        {&GameAudioController::PlaySupplyDropCrateStarburst,
         {"supply_drop_crate_starburst_1", "supply_drop_crate_starburst_2"},
         true},
        {&GameAudioController::PlayLargeItemSmash, {"smash_billboard"}, true},
        {&GameAudioController::PlayMeleeMale, {"melee_male_grunt", "melee_punch_"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clips.front());
        c.play();
        const std::vector<eng::PlayedSound> played = engine.Audio().TakePlayed();
        // Ends the test on a count mismatch, because the loop below reads c.clips with the index
        // of a played sound.
        ASSERT_EQ(played.size(), c.clips.size());
        for (size_t i = 0; i < played.size(); ++i) {
            // With a start of 0, rfind can match only at the front of the name, so 0 means the
            // name begins with the expected text and npos means it does not.
            EXPECT_EQ(played[i].clip.rfind(c.clips[i], 0), 0u) << played[i].clip;
            EXPECT_EQ(played[i].oneShot, c.oneShot);
        }
        // Empties the pool so that a clip still sounding from this event is not there when the
        // next case plays.
        player->StopAll();
    }
}

TEST_F(GameAudioControllerTest, ObstacleHitsAndCoinsPickTheirClip) {
    Make();
    Played();
    // Values 0 to 5 have a clip. 6 and -1 have none and must play nothing, not fall back to the
    // generic clip.
    const std::pair<int, Names> hits[] = {{0, {"death_generic"}},
                                          {1, {"death_vehicle"}},
                                          {2, {"death_wood"}},
                                          {3, {"death_metal"}},
                                          {4, {"death_laser"}},
                                          {5, {"death_container"}},
                                          {6, {}},
                                          {-1, {}}};
    for (const auto& [value, clips] : hits) {
        GameAudioController::PlayObstacleHit(static_cast<HitSound>(value));
        EXPECT_EQ(Played(), clips) << value;
    }
    // Choice 4 has no clip of its own and falls back to the one for choice 1.
    const std::pair<int, const char*> coins[] = {
        {1, "pickup_coin"}, {2, "pickup_coin_2"}, {3, "pickup_coin_3"}, {4, "pickup_coin"}};
    for (const auto& [choice, clip] : coins) {
        // The choice changes after Make and has to count for the very next coin, so a value
        // remembered from creation would fail here. Both values of the flag give the same clip.
        hooks.coinsSfx = choice;
        GameAudioController::PlayCoin(false);
        GameAudioController::PlayCoin(true);
        EXPECT_EQ(Played(), (Names{clip, clip})) << choice;
    }
}

TEST_F(GameAudioControllerTest, RunLoopStartsOnceAndFollowsTheRunnersFooting) {
    Make();
    Played();
    GameAudioController::RunnerFooting onFoot{.running = true, .grounded = true};
    GameAudioController::PlayRun(onFoot);
    // Repeating the call with the same footing must leave the loop alone. If it started again, the
    // record below would hold "run" twice.
    GameAudioController::PlayRun(onFoot);
    EXPECT_EQ(Played(), Names{"run"});
    EXPECT_TRUE(GameAudioController::RunPlaying());
    EXPECT_TRUE(player->PooledSource(0)->Loop());

    GameAudioController::RunnerFooting sliding = onFoot;
    sliding.sliding = true;
    GameAudioController::PlayRun(sliding);
    EXPECT_FALSE(GameAudioController::RunPlaying());
    EXPECT_EQ(PlayingPooled(), 0);
    GameAudioController::PlayRun(onFoot);
    EXPECT_EQ(Played(), Names{"run"});

    // Member pointers let one loop clear running and grounded in turn while the other stays true,
    // which shows that losing either is enough to stop the sound.
    for (auto off :
         {&GameAudioController::RunnerFooting::running, &GameAudioController::RunnerFooting::grounded}) {
        GameAudioController::RunnerFooting f = onFoot;
        f.*off = false;
        GameAudioController::PlayRun(f);
        EXPECT_FALSE(GameAudioController::RunPlaying());
        // Starts the loop again so that the next pass stops a playing sound and does not merely
        // find it stopped already.
        GameAudioController::PlayRun(onFoot);
    }
    // The reverse case: one of these flags set is enough to stop the loop, although the runner is
    // still running and grounded.
    for (auto on : {&GameAudioController::RunnerFooting::portalCutscene,
                    &GameAudioController::RunnerFooting::onHoverboard}) {
        GameAudioController::RunnerFooting f = onFoot;
        f.*on = true;
        GameAudioController::PlayRun(f);
        EXPECT_FALSE(GameAudioController::RunPlaying());
        GameAudioController::PlayRun(onFoot);
    }

    // Every sound stopped at once (a run left from the pause menu, the next run's start): the
    // next frame on foot starts the loop again.
    Played();
    player->StopAll();
    EXPECT_EQ(PlayingPooled(), 0);
    // StopAll went past PlayRun, so a remembered "already started" alone would leave the runner
    // silent here. The decision has to take in whether the loop is really playing.
    GameAudioController::PlayRun(onFoot);
    EXPECT_EQ(Played(), Names{"run"});
    EXPECT_EQ(PlayingPooled(), 1);
}

TEST_F(GameAudioControllerTest, TimersAndTallyStopTheirLoops) {
    Make();
    Played();
    GameAudioController::PlayReviveTimer();
    EXPECT_TRUE(player->PooledSource(0)->Loop());
    GameAudioController::PauseReviveTimer();
    EXPECT_EQ(PlayingPooled(), 0);
    GameAudioController::PlayReviveTimer();
    GameAudioController::StopReviveTimer();
    // revive_complete has been started by now, yet no pooled source is playing, so that closing
    // clip does not occupy the pool. Pausing, by contrast, adds no clip to the list below.
    EXPECT_EQ(PlayingPooled(), 0);
    EXPECT_EQ(Played(), (Names{"revive_timer", "revive_timer", "revive_complete"}));

    GameAudioController::PlayScoreTally();
    GameAudioController::PlayScoreTallyEnd();
    EXPECT_EQ(Played(), (Names{"game_over_tally_loop", "game_over_tally_end"}));
    // The end clip is pooled, unlike the revive one. One playing source, holding the end clip,
    // proves that the tally loop was stopped and not left running beneath it.
    EXPECT_EQ(PlayingPooled(), 1);
    EXPECT_EQ(player->PooledSource(0)->Clip()->Name(), "game_over_tally_end");
}

TEST_F(GameAudioControllerTest, MusicFollowsTheMuteFlagAndAdverts) {
    Make();
    Played();
    GameAudioController::PlayBossMusic();
    EXPECT_EQ(Played(), Names{"boss"});
    GameAudioController::SetVolume(0.3f);
    EXPECT_EQ(music->Volume(), 0.3f);
    GameAudioController::PauseMusic();
    EXPECT_TRUE(music->Mute());
    GameAudioController::ResumeMusic();
    EXPECT_FALSE(music->Mute());

    // While music is muted, asking for a track starts nothing and a new volume is held at 0
    // instead of reaching the source.
    player->MuteMusic(true);
    GameAudioController::PlayBossMusic();
    GameAudioController::SetVolume(0.7f);
    EXPECT_EQ(music->Volume(), 0.0f);
    EXPECT_EQ(Played(), Names{});

    // An advert silences everything without touching the saved flags; closing restores them.
    player->MuteMusic(false);
    player->MuteSFX(true);
    // Drops anything that unmuting may have started, so the last check sees only what the advert
    // calls do.
    Played();
    GameAudioController::MuteForVideo();
    EXPECT_EQ(music->Volume(), 0.0f);
    // The stored flags still read as set just above, music on and sound off, although the music is
    // silent for the advert.
    EXPECT_EQ(store.GetInt("MusicMuted"), 0);
    EXPECT_EQ(store.GetInt("SoundMuted"), 1);
    GameAudioController::ResumeFromVideo();
    EXPECT_EQ(music->Volume(), 0.5f); // the main music's own volume
    // Sound effects were muted before the advert, so closing it must not bring them back.
    EXPECT_EQ(player->PooledSource(0)->Volume(), 0.0f);
    EXPECT_EQ(Played(), Names{"main"});
}

TEST_F(GameAudioControllerTest, JumpsPairTheirGruntAndVehiclesPickFromTheirLists) {
    Make();
    Played();
    // Repeated because the jump clip may differ from call to call, while the pairing has to hold
    // for whichever one comes up.
    for (int i = 0; i < 6; ++i) {
        GameAudioController::PlayJump();
        const Names played = Played();
        ASSERT_EQ(played.size(), 2u);
        // Drops the five characters of "jump_" and keeps the ending: "jump_2" must be followed by
        // "jump_grunt_2".
        EXPECT_EQ(played[1], "jump_grunt_" + played[0].substr(5));
    }
    EXPECT_EQ(GameAudioController::GetVehicleHornSound(IdleSound::CAR)->Name().rfind("obstacle_car_", 0), 0u);
    EXPECT_EQ(GameAudioController::GetVehicleHornSound(IdleSound::BUS_MOVING)
                  ->Name()
                  .rfind("obstacle_lorry_horn_", 0),
              0u);
    // A standing bus has no horn, so callers have to expect null from this lookup.
    EXPECT_EQ(GameAudioController::GetVehicleHornSound(IdleSound::BUS_STATIONARY), nullptr);
    EXPECT_EQ(GameAudioController::GetLorryIdle()->Name(), "obstacle_lorry_idle");
}

// Uses TEST and not the fixture, so no controller is made. Play calls must then do nothing, and
// lookups must answer null or false. It relies on no controller being left over from tests run
// earlier in the same process.
TEST(GameAudioControllerAbsent, EveryOperationIsSafeWithoutABank) {
    GameAudioController::PlayMenuMissionComplete();
    GameAudioController::PlayCoin(true);
    GameAudioController::PlayJump();
    GameAudioController::PlayRun({.running = true, .grounded = true});
    GameAudioController::StopReviveTimer();
    GameAudioController::PlayMainMusic();
    GameAudioController::MuteForVideo();
    EXPECT_EQ(GameAudioController::GetLorryIdle(), nullptr);
    EXPECT_EQ(GameAudioController::GetVehicleHornSound(IdleSound::CAR), nullptr);
    EXPECT_FALSE(GameAudioController::RunPlaying());
}

} // namespace
} // namespace fq::test

namespace fq::test {
namespace {

TEST(GameClipsLoad, ReadsTheBuiltFilesAndLeavesMissingOnesEmpty) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "fq_game_clips_test";
    // Clears what an earlier run may have left, since a failed ASSERT returns before the removal
    // at the end.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "sounds");
    std::filesystem::create_directories(root / "music");
    // The tone is called "x" but the loaded clip must be called "pickup_coin", so the name comes
    // from the file and not from the sound written into it.
    ASSERT_TRUE(eng::WriteWavFile((root / "sounds/pickup_coin.wav").string(), *Tone("x")));
    ASSERT_TRUE(eng::WriteWavFile((root / "music/main.wav").string(), *Tone("x")));
    ASSERT_TRUE(eng::WriteWavFile((root / "sounds/jump_2.wav").string(), *Tone("x")));
    const GameClips clips = LoadGameClips(root.string());
    ASSERT_NE(clips.pickupCoin, nullptr);
    EXPECT_EQ(clips.pickupCoin->Name(), "pickup_coin");
    ASSERT_NE(clips.mainMusic, nullptr);
    // A missing single clip loads as null, whereas a list with no files at all loads empty.
    EXPECT_EQ(clips.bossMusic, nullptr);
    // Only jump_2 exists. The list closes up over the missing numbers, so it holds one clip at
    // index 0 and no null entries.
    ASSERT_EQ(clips.jump.size(), 1u);
    EXPECT_EQ(clips.jump[0]->Name(), "jump_2");
    EXPECT_TRUE(clips.jumpGrunt.empty());
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace fq::test
