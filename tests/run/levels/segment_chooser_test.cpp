/*
 * Checks how the segment chooser turns spawn speed, theme, sub theme and timers into tiles queued
 * on the stream. A test adds segments to a builder, and Start then puts them into the level data
 * and makes a chooser over the fixture's game, stream, random source and hooks. The test changes
 * that shared state, asks for segments by count, sub theme or name, and reads back the tile queue,
 * the chooser's timers or the log. Segments are added before Start, and the chooser's own values
 * are set after it, since Start makes a new chooser. The random source starts from a fixed seed,
 * so a run can be repeated.
 */
#include "engine/core/random.h"
#include "run/levels/level_builder.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/log_capture.h"
#include "run/levels/segment_chooser.h"
#include "state/game_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fq {
namespace {

using ::testing::HasSubstr;
using Sub = enCellSubTheme;
using Theme = enCellTheme;

// Locks take effect at once (as the routine's first step does) and never run down.
struct FakeHooks : SegmentChooserHooks {
    // One entry per lock request, in order, so a test can check both that a lock was asked for and
    // for how long.
    std::vector<std::pair<std::string, float>> locks;
    bool flying = false, boosting = false;
    PortalDifficulty wanted = PortalDifficulty::Easy;
    void StartSegmentLock(std::shared_ptr<WFSegment> segment, float seconds) override {
        locks.emplace_back(segment->Name, seconds);
        // Nothing in this fake sets the flag back, so a segment with a lock time can come up in
        // random draws once at most.
        segment->CanUseSegment = false;
    }
    bool RunnerIsFlying() override { return flying; }
    bool RunnerIsBoosting() override { return boosting; }
    // The random source is left untouched here. The test that counts draws relies on this: the 101
    // draws it replays all belong to the choice of a segment.
    PortalDifficulty WantedPortalDifficulty(eng::Random&) override { return wanted; }
};

// The chooser is declared last, so it is destroyed first, while the state and hooks it was given
// still exist.
struct ChooserTest : ::testing::Test {
    GameData game;
    LevelStreamState stream;
    UnpackedLevelData level;
    eng::Random random{7};
    FakeHooks hooks;
    LevelBuilder build;
    std::unique_ptr<WFSegmentManager> chooser;

    // The default speed of 0.45 falls in band 0. A second call within a test replaces the chooser,
    // so timers set on the old one are gone, while the random source and the hooks carry on as
    // they were.
    void Start(Theme theme = Theme::ArmyBase, float spawnSpeed = 0.45f) {
        build.Into(level);
        stream.CurrentTheme = theme;
        game.PlayerSpawnSpeed = spawnSpeed;
        game.GameState = GameState::Playing;
        chooser = std::make_unique<WFSegmentManager>(game, stream, level, random, &hooks);
    }
    // The segment names of the queued tiles, queue emptied.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        for (const auto& tile : stream.TileSpawnList)
            names.push_back(tile->Segment);
        // Without this, the next call would report the same tiles again.
        stream.TileSpawnList.clear();
        return names;
    }
    std::string Next() {
        EXPECT_TRUE(chooser->AddSegments(1));
        const auto names = Take();
        // Any count other than one gives an empty name, so the caller's comparison with an
        // expected name fails as well.
        return names.size() == 1 ? names[0] : "";
    }
};

TEST_F(ChooserTest, BandIsTheLowestAtOrAboveTheSpawnSpeedInSinglePrecision) {
    // One segment per band, listed in that band only.
    for (int k = 0; k < 8; ++k) {
        // The lower limit is the speed of the band below and must not count as inside the range.
        // Otherwise "band1" would be listed in band 0 too, and a draw at 0.45 could return either
        // segment.
        const float lower = k == 0 ? 0.0f : kSpawnSpeeds[static_cast<size_t>(k - 1)];
        build.Add(Theme::ArmyBase, Sub::MainTheme, "band" + std::to_string(k), lower,
                  kSpawnSpeeds[static_cast<size_t>(k)]);
    }
    Start();
    // A speed equal to a band's own speed stays in that band, and 0.46 moves on to band 1, whose
    // speed is 0.5. Past the last speed, 0.8, no band is high enough and band 0 is used, as for
    // 0.81 and 2.0.
    const std::vector<std::pair<float, int>> cases = {
        {0.0f, 0},  {0.45f, 0}, {0.46f, 1}, {0.5f, 1}, {0.55f, 2}, {0.6f, 3},
        {0.65f, 4}, {0.7f, 5},  {0.75f, 6}, {0.8f, 7}, {0.81f, 0}, {2.0f, 0},
    };
    for (auto [speed, band] : cases) {
        SCOPED_TRACE(speed);
        // The speed changes without a new Start, so the chooser has to work out the band at each
        // request.
        game.PlayerSpawnSpeed = speed;
        EXPECT_EQ(Next(), "band" + std::to_string(band));
        EXPECT_EQ(chooser->currentDistance, band);
    }
}

TEST_F(ChooserTest, QueuingStampsTheTilesAndTheSameSeedGivesTheSameTrack) {
    // The range 0.2 to 0.7 takes in band 0, where this test draws, and its limits are unusual
    // enough to recognise on the tile later.
    auto a = build.Add(Theme::Suburb, Sub::MainTheme, "A", 0.2f, 0.7f);
    build.Add(Theme::Suburb, Sub::MainTheme, "B");
    build.Add(Theme::Suburb, Sub::MainTheme, "C");
    Start(Theme::Suburb);
    // A request for no segments counts as a success and leaves the queue empty.
    EXPECT_TRUE(chooser->AddSegments(0));
    EXPECT_TRUE(stream.TileSpawnList.empty());
    ASSERT_TRUE(chooser->AddSegments(40));
    std::vector<std::string> first = Take();
    ASSERT_EQ(first.size(), 40u);
    EXPECT_THAT(first, ::testing::Contains("A"));
    // The tile itself carries the name, limits and sub theme of its segment, so code that only has
    // the queued tile can still tell where it came from.
    const WFTile& tile = *a->Definitions[0];
    EXPECT_EQ(tile.Segment, "A");
    EXPECT_EQ(tile.MinSpawn, 0.2f);
    EXPECT_EQ(tile.MaxSpawn, 0.7f);
    EXPECT_EQ(tile.subTheme, Sub::MainTheme);

    // This is the seed the fixture starts with. The lists match only if the first forty draws
    // leave nothing behind that alters later ones, and if no draw was used up before them.
    random.Seed(7);
    ASSERT_TRUE(chooser->AddSegments(40));
    EXPECT_EQ(Take(), first);
}

TEST_F(ChooserTest, ALockedSegmentIsNotDrawnButCanBeAskedForByName) {
    auto locked = build.Add(Theme::Forest, Sub::MainTheme, "Locked");
    // A lock time makes the chooser ask for a lock once the segment is queued. "Free" has none
    // set, which is why a single lock is recorded after thirty requests.
    locked->TimeUntilNextAllowed = 10;
    build.Add(Theme::Forest, Sub::MainTheme, "Free");
    Start(Theme::Forest);
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i)
        names.push_back(Next());
    EXPECT_EQ(std::count(names.begin(), names.end(), "Locked"), 1);
    ASSERT_EQ(hooks.locks.size(), 1u);
    EXPECT_EQ(hooks.locks[0], (std::pair<std::string, float>{"Locked", 10.0f}));

    // A request by name ignores both the lock and the case of the letters. It still starts a lock
    // of its own, so the count goes from one to two.
    EXPECT_EQ(chooser->AddSpecificSegment("lOcKeD"), locked);
    EXPECT_EQ(Take(), std::vector<std::string>{"Locked"});
    EXPECT_EQ(hooks.locks.size(), 2u);
}

TEST_F(ChooserTest, GivesUpWhenEverySegmentOfTheListIsLocked) {
    // The flag is cleared by hand, without a lock request. No draw can succeed, so the call has to
    // end by returning false with nothing queued.
    build.Add(Theme::Forest, Sub::MainTheme, "Only")->CanUseSegment = false;
    Start(Theme::Forest);
    EXPECT_FALSE(chooser->AddSegments(1));
    EXPECT_TRUE(stream.TileSpawnList.empty());
}

TEST_F(ChooserTest, CurrentSubThemeFallsBackToBandZeroThenToTheMainTheme) {
    build.Add(Theme::Suburb, Sub::MainTheme, "Main", 0, 0.45f);
    build.Add(Theme::Suburb, Sub::RacingPortal, "Race", 0, 0.45f);
    // Speed 0.7 selects band 5, while both segments are listed in band 0 only, so neither can be
    // found without the fall back to band zero.
    Start(Theme::Suburb, 0.7f);
    stream.CurrentSubTheme = Sub::RacingPortal;
    EXPECT_EQ(Next(), "Race");
    // No band has a shooting portal, so the main theme is used, and it too is found through band
    // 0.
    stream.CurrentSubTheme = Sub::ShootingPortal;
    EXPECT_EQ(Next(), "Main");
}

struct ChangeCase {
    const char* name;
    bool boss, rocket, exitInBand, exitInBandZero;
    const char* queued;
    const char* message; // an error or info line that must appear, or ""
};

TEST_F(ChooserTest, EnvironmentChange) {
    const ChangeCase cases[] = {
        {"exit in band", false, false, true, true, "Exit5", ""},
        {"exit in band 0 only", false, false, false, true, "Exit0", ""},
        {"no exit", false, false, false, false, "Main",
         "WFSegmentManager:: Cannot find an exit tile for theme Forest"},
        {"boss", true, false, true, true, "Main", ""},
        {"llama rocket", false, true, true, true, "Main",
         "WFSegmentManager:: Cancelled environment transition due to riding llama rocket!"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Builder and level both start empty, or the exits of the case before would still be
        // found.
        build = LevelBuilder();
        level = UnpackedLevelData();
        build.Add(Theme::Forest, Sub::MainTheme, "Main");
        // "Exit5" is listed in band 5, the band of speed 0.7, and "Exit0" in band 0. The first
        // case has both and expects "Exit5", so the current band is searched first.
        if (c.exitInBand)
            build.Add(Theme::Forest, Sub::MainThemeExit, "Exit5", 0.65f, 0.7f);
        if (c.exitInBandZero)
            build.Add(Theme::Forest, Sub::MainThemeExit, "Exit0", 0, 0.45f);
        Start(Theme::Forest, 0.7f);
        game.LevelToSpawnBoss = c.boss;
        game.PinataRocketActive = c.rocket;
        // This makes a change due at the next request. It has to follow Start, which replaces the
        // chooser.
        chooser->timeSinceTransition = 31;
        std::vector<std::string> all;
        // All levels are collected, since the expected line may be an error or only information.
        // The subscription is declared after the list it writes to, so it ends first.
        eng::Subscription sub =
            eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { all.push_back(m.text); });
        EXPECT_EQ(Next(), c.queued);
        EXPECT_THAT(all, ::testing::Contains("Spawning new environment"));
        if (*c.message) {
            EXPECT_EQ(std::count(all.begin(), all.end(), c.message), 1);
        }
        // The timer restarts and a new interval is drawn in all five cases, even when a boss, the
        // rocket or a missing exit keeps the change from happening. The next attempt therefore
        // waits a full interval.
        EXPECT_EQ(chooser->timeSinceTransition, 0.0f);
        EXPECT_GE(chooser->TimeBetweenTransitions, 20.0f);
        EXPECT_LE(chooser->TimeBetweenTransitions, 50.0f);
    }
}

TEST_F(ChooserTest, GlideSection) {
    struct Case {
        const char* name;
        Theme theme;
        bool boosting;
        int pickUps;
        Sub current;
        const char* queued; // "" when AddSegments gives up
    };
    const Case cases[] = {
        {"glide", Theme::Suburb, false, 0, Sub::MainTheme, "Ramp"},
        {"boosting", Theme::Suburb, true, 0, Sub::MainTheme, "Main"},
        {"army base", Theme::ArmyBase, false, 0, Sub::MainTheme, "Main"},
        {"jetpack on the track", Theme::Suburb, false, 1, Sub::MainTheme, "Main"},
        {"already in the mega ramp", Theme::Suburb, false, 0, Sub::MegaRamp, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build = LevelBuilder();
        level = UnpackedLevelData();
        // The glide case leaves both flags changed, and the game state is shared by the cases, so
        // they are set back each time.
        game.megaRampQueued = false;
        game.CanUpdateGlider = true;
        for (Theme t : {Theme::Suburb, Theme::ArmyBase}) {
            build.Add(t, Sub::MainTheme, "Main");
            build.Add(t, Sub::MegaRamp, "Ramp");
        }
        Start(c.theme);
        hooks.boosting = c.boosting;
        game.jetpacksPinatasActive = c.pickUps;
        stream.CurrentSubTheme = c.current;
        // A value other than zero lets the glide case show that queuing the ramp also restarts the
        // transition timer.
        chooser->timeSinceTransition = 5;
        chooser->SetMegaRampReady();
        // Read before the request, which may draw a new interval. Making the ramp ready puts the
        // glide timer one past this value, so an interval of 60 would give 61.
        const float glideTime = chooser->TimeBetweenGlides;
        const bool queued = chooser->AddSegments(1);
        const auto names = Take();
        EXPECT_EQ(queued, *c.queued != 0);
        EXPECT_EQ(names, *c.queued ? std::vector<std::string>{c.queued} : std::vector<std::string>{});
        // While boosting, the glide's turn is used up although no ramp is queued: the timer
        // restarts and a new interval is drawn. In the other refused cases the timer stays past
        // its interval, so the glide remains due.
        const bool glideTaken = std::string(c.name) == "glide" || std::string(c.name) == "boosting";
        EXPECT_EQ(chooser->timeSinceGlider, glideTaken ? 0.0f : glideTime + 1);
        if (glideTaken) {
            EXPECT_NE(chooser->TimeBetweenGlides, glideTime);
            EXPECT_GE(chooser->TimeBetweenGlides, 60.0f);
            EXPECT_LE(chooser->TimeBetweenGlides, 180.0f);
        }
        if (std::string(c.name) == "glide") {
            EXPECT_TRUE(game.megaRampQueued);
            EXPECT_FALSE(game.CanUpdateGlider);
            EXPECT_EQ(chooser->timeSinceTransition, 0.0f);
        }
    }
}

TEST_F(ChooserTest, AFlightTakesGliderSegmentsBeforeAnythingElse) {
    build.Add(Theme::Suburb, Sub::MainTheme, "Main");
    build.Add(Theme::Suburb, Sub::GliderOrBoost, "Glide");
    Start(Theme::Suburb);
    game.SpawnFlightTiles = true;
    // A change is long overdue at 100, yet the flight segment comes first. The timer keeps its
    // value, so the change is put off and not lost.
    chooser->timeSinceTransition = 100;
    EXPECT_EQ(Next(), "Glide");
    EXPECT_EQ(chooser->timeSinceTransition, 100.0f);
}

// The transition timer gets 1 + 0.5 + 0.25 = 1.75. The glide timer gets only the first 1, because
// it also stands still during a flight and while the glider may not update. These steps are exact
// in binary, so the sums can be compared for equality.
TEST_F(ChooserTest, TimersCountOnlyUnpausedPlayingTime) {
    Start();
    chooser->Update(1);
    game.IsPaused = true;
    chooser->Update(1);
    game.IsPaused = false;
    game.GameState = GameState::Pause;
    chooser->Update(1);
    game.GameState = GameState::Playing;
    hooks.flying = true;
    chooser->Update(0.5f);
    hooks.flying = false;
    game.CanUpdateGlider = false;
    chooser->Update(0.25f);
    EXPECT_EQ(chooser->timeSinceTransition, 1.75f);
    EXPECT_EQ(chooser->timeSinceGlider, 1.0f);

    // A reset clears both timers and allows the glider again, but keeps the interval already
    // drawn.
    chooser->TimeBetweenTransitions = 44;
    chooser->ResetData();
    EXPECT_EQ(chooser->timeSinceTransition, 0.0f);
    EXPECT_EQ(chooser->timeSinceGlider, 0.0f);
    EXPECT_TRUE(game.CanUpdateGlider);
    EXPECT_EQ(chooser->TimeBetweenTransitions, 44.0f);
}

TEST_F(ChooserTest, PortalRequests) {
    struct Case {
        const char* name;
        bool racingInBand, racingInBandZero, shootingInBandZero;
        const char* queued; // "" for none
        const char* error;
    };
    // At speed 0.7 a racing portal counts only if it is listed in band 5. One in band 0 is not
    // used, and its presence also keeps the shooting portal from standing in, as the second and
    // third cases show together.
    const Case cases[] = {
        {"racing in band", true, false, false, "Race5", ""},
        {"racing only in band 0", false, true, true, "",
         "@Dunmere, you need to enable at least one portal segment for the portals to work"},
        {"shooting stands in", false, false, true, "Shoot0",
         "Selected SHOOTING segment because there was no RACING portal selected for testing!!!"},
        {"no portals", false, false, false, "",
         "@Dunmere, you need to enable at least one portal segment for the portals to work"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build = LevelBuilder();
        level = UnpackedLevelData();
        if (c.racingInBand)
            build.Add(Theme::Suburb, Sub::RacingPortal, "Race5", 0.65f, 0.7f);
        if (c.racingInBandZero)
            build.Add(Theme::Suburb, Sub::RacingPortal, "Race0", 0, 0.45f);
        if (c.shootingInBandZero)
            build.Add(Theme::Suburb, Sub::ShootingPortal, "Shoot0", 0, 0.45f);
        Start(Theme::Suburb, 0.7f);
        // Created after Start, so only lines logged by the request itself are counted.
        ErrorCapture log;
        const auto segment = chooser->AddSpecificSegment(Sub::RacingPortal);
        EXPECT_EQ(segment ? segment->Name : "", c.queued);
        EXPECT_EQ(Take().size(), segment ? 1u : 0u);
        if (*c.error) {
            EXPECT_THAT(log.errors, ::testing::ElementsAre(c.error));
        } else {
            EXPECT_TRUE(log.errors.empty()) << log.All();
        }
    }
}

TEST_F(ChooserTest, PortalDrawsLookForTheWantedDifficultyUpToTheHundredAndFirstDraw) {
    build.Add(Theme::Suburb, Sub::ShootingPortal, "EasyA");
    build.Add(Theme::Suburb, Sub::ShootingPortal, "EasyB");
    build.Add(Theme::Suburb, Sub::ShootingPortal, "Medium")->medalDifficulty = PortalDifficulty::Medium;
    Start(Theme::Suburb);
    hooks.wanted = PortalDifficulty::Medium;
    // Two of the three portals have another difficulty, so ten hits in a row show that unsuitable
    // draws are repeated.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(chooser->AddSpecificSegment(Sub::ShootingPortal)->Name, "Medium");

    hooks.wanted = PortalDifficulty::Hard; // none has it
    random.Seed(3);
    eng::Random replay(3);
    int last = 0;
    // The replay follows the same seed over the three portals. Its last value is the index the
    // chooser must end on, since the 101st draw is accepted whatever its difficulty.
    for (int draw = 0; draw < 101; ++draw)
        last = replay.Range(0, 3);
    const auto chosen = chooser->AddSpecificSegment(Sub::ShootingPortal);
    EXPECT_EQ(chooser->randomSegment, last);
    EXPECT_EQ(random.NextU32(), replay.NextU32()); // exactly 101 draws were made
    ASSERT_NE(chosen, nullptr);
}

TEST_F(ChooserTest, OtherSubThemesFallBackToBandZeroQuietly) {
    build.Add(Theme::ArmyBase, Sub::MainThemeEntrance, "Entrance", 0, 0.45f);
    Start(Theme::ArmyBase, 0.8f);
    ErrorCapture log;
    // Speed 0.8 selects band 7, so the entrance comes from band 0. Unlike a portal request,
    // neither this fall back nor the empty result after it logs an error.
    EXPECT_EQ(chooser->AddSpecificSegment(Sub::MainThemeEntrance)->Name, "Entrance");
    EXPECT_EQ(chooser->AddSpecificSegment(Sub::PortalEntrance), nullptr);
    EXPECT_TRUE(log.errors.empty()) << log.All();
    // A name that is not found is an error, so this request comes after the check that the log is
    // still empty.
    EXPECT_EQ(chooser->AddSpecificSegment("BASE-ENTRANCE-TUTORIAL"), nullptr);
    EXPECT_THAT(log.errors,
                ::testing::ElementsAre("WFSegmentManager:: AddSpecificSegment: Cannot find segment "
                                       "named [BASE-ENTRANCE-TUTORIAL] in theme [ArmyBase]"));
}

} // namespace
} // namespace fq
