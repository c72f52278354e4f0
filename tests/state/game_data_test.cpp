/*
 * Checks the state of a run and the constant tables behind it, with no game around them. Saved
 * values live in an in-memory store that the fixture attaches before each test and detaches after
 * it. What the run state reports outwards goes to a recorder, which keeps the calls as text in
 * order and also answers questions about the device. A test sets those answers and saved values,
 * acts on a GameData of its own, and compares the fields and the recorded calls.
 */
#include "engine/io/key_value_store.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

// Writes each call down as one line of text, so a test can compare content, number and order at
// once. Enum values appear as their numbers and challenge amounts are cut to whole ones: a
// distance of 25 for type 12 reads "challenge 12 25". Reordering those enums changes the expected
// texts.
class RecordingGameHooks : public GameDataHooks {
public:
    void AddDailyTaskProgress(DailyTaskType type, int amount) override {
        calls.push_back("task " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
    }
    bool HasDailyTasks() override { return dailyTasks; }
    void AddChallengeProgress(ChallengeTypes type, float amount) override {
        calls.push_back("challenge " + std::to_string(static_cast<int>(type)) + " " +
                        std::to_string(static_cast<int>(amount)));
    }
    void AddXP(int amount, std::string_view reason) override {
        calls.push_back("xp " + std::to_string(amount) + " " + std::string(reason));
    }
    void HoverboardSlowPad(bool on) override { calls.push_back(on ? "slow on" : "slow off"); }
    int DeviceMemoryMb() override { return memory; }
    std::optional<ScreenRect> FirstCutout() override { return cutout; }
    float ScreenHeight() override { return 1920; }

    std::vector<std::string> calls;
    bool dailyTasks = true;
    int memory = 0;
    std::optional<ScreenRect> cutout;
};

class GameDataTest : public ::testing::Test {
protected:
    // The store has to be attached before the reset, which works on the saved values.
    void SetUp() override {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
    }
    // The save layer is shared by all tests while the store is a member of this one, so it is
    // detached before it is destroyed.
    void TearDown() override { save::SetStore(nullptr); }

    eng::MemoryKeyValueStore store;
    RecordingGameHooks hooks;
};

TEST_F(GameDataTest, InitialValuesBeforeAnyRun) {
    GameData data(&hooks);
    EXPECT_EQ(data.PlayerRunSpeed, 0.4f);
    EXPECT_EQ(data.PlayerSpawnSpeed, 0.4f);
    EXPECT_EQ(data.speeds.MaxSpeed, 0.8f);
    EXPECT_EQ(data.ShieldTimeRemaining, 30.0f);
    EXPECT_EQ(data.MagnetTimeRemaining, -10000.0f);
    EXPECT_EQ(data.InnerScoreMultiplier, 1);
    EXPECT_EQ(data.DeathClaimMultiplier, (std::array<int, 3>{0, 2, 2}));
    EXPECT_EQ(data.GameState, GameState::MainMenu);
    EXPECT_EQ(data.VersionNumber, "1.0.0");
    EXPECT_EQ(eng::EnumName(GameState::Death), "Death");
}

// ResetData clears the score and the jumps but leaves the coins and crates collected on the run.
// It also picks up the values set just before it: the run speed starts from the new minimum of
// 0.5, and the saved best score of 123.9 is cut to 123.
TEST_F(GameDataTest, ResetKeepsTheMenusRunValues) {
    GameData data(&hooks);
    data.CoinsCollectedOnRun = 12;
    data.LootCratesCollectedInRun = 2;
    data.ScoreThisRun = 99;
    data.TimesJumpedThisRun = 4;
    data.speeds.UpdateMinMaxSpeeds(0.5f, 0.9f);
    SaveData::SetBestScore(123.9f);
    SaveData::SetNumberOfRuns(7);
    data.ResetData();
    EXPECT_EQ(data.CoinsCollectedOnRun, 12);
    EXPECT_EQ(data.LootCratesCollectedInRun, 2);
    EXPECT_EQ(data.ScoreThisRun, 0.0f);
    EXPECT_EQ(data.TimesJumpedThisRun, 0);
    EXPECT_EQ(data.ResurrectionCooldownLeft, 4.0f);
    EXPECT_EQ(data.PresentChance, 30.0f);
    EXPECT_EQ(data.CoinHUDString, "0");
    EXPECT_EQ(data.PlayerRunSpeed, 0.5f);
    EXPECT_EQ(data.BestScore, 123);
    EXPECT_EQ(data.SavedNumberOfRuns, 7);
}

TEST_F(GameDataTest, SlowPadTellsTheBoardOncePerChange) {
    GameData data(&hooks);
    data.SetIsOnSlowPad(true);
    // Repeats the state already set, so the board must hear nothing; three calls leave two
    // records.
    data.SetIsOnSlowPad(true);
    data.SetIsOnSlowPad(false);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"slow on", "slow off"}));
}

TEST_F(GameDataTest, ScoreFactor) {
    GameData data(&hooks);
    data.InnerScoreMultiplier = 5;
    EXPECT_EQ(data.ScoreMultiplier(), 5);
    data.scoreMultiplierApplied = true;
    data.scoreDoublerTimeRemaining = 3;
    // With the multiplier applied and doubler time left, the inner 5 becomes 30, six times as
    // much.
    EXPECT_EQ(data.ScoreMultiplier(), 30);
}

TEST_F(GameDataTest, RunProgressReachesTasksAndChallenges) {
    GameData data(&hooks);
    data.AddCoinsToRun(3);
    // From here on only challenges are told: the distance leaves no task line, while the coins
    // before it left both.
    hooks.dailyTasks = false;
    data.AddDistanceToRun(25);
    SaveData::SetXpPickupUpgradeLevel(99); // damaged: read as the last level
    data.AddXPFromSkydive();
    EXPECT_EQ(data.CoinsCollectedOnRun, 3);
    EXPECT_EQ(data.DistanceThisRun, 25);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"task 0 3", "challenge 0 3", "challenge 12 25",
                                                     "xp 500 Collected XP Token", "challenge 2 1"}));
}

TEST_F(GameDataTest, DeviceTierAndCutout) {
    // The limit itself, 2200, still counts as a weak device and 2201 does not. A memory of 0
    // counts as weak too.
    const std::pair<int, bool> cases[] = {{2200, true}, {2201, false}, {0, true}};
    for (const auto& [memory, potato] : cases) {
        GameData data(&hooks);
        hooks.memory = memory;
        EXPECT_EQ(data.IsDeviceAPotato(), potato) << memory;
    }
    GameData data(&hooks);
    EXPECT_EQ(data.SafeAreaTopAmount(), 0.0f);
    // The cutout starts at 1840 and is 80 tall, so it ends at 1920, the screen height the recorder
    // gives. The same object answered 0 before there was a cutout, so that first answer must not
    // be kept.
    hooks.cutout = ScreenRect{400, 1840, 200, 80};
    EXPECT_EQ(data.SafeAreaTopAmount(), -80.0f);
    EXPECT_EQ(data.ScreenCutout().y, -80.0f);
}

// Levels outside a table are held to its ends instead of reading past them: -3 gives the first
// pickup value, 50.
TEST(GameConstantsTest, TablesAndLevels) {
    EXPECT_EQ(RunSpeedRange{}.MinSpeed, 0.4f);
    EXPECT_EQ(RunSpeedRange{}.MaxSpeed, 0.8f);
    EXPECT_EQ(GameConstants::AtStatLevel(GameConstants::WeaponClipCapacity, 15), 20);
    EXPECT_EQ(GameConstants::AtStatLevel(GameConstants::WeaponReloadTime, 15), 0.3f);
    EXPECT_EQ(GameConstants::AtStatLevel(GameConstants::WeaponXPGainMod, 15), 3.3f);
    EXPECT_EQ(GameConstants::AtShopLevel(GameConstants::PinataRocketValue, 7), 32.0f);
    EXPECT_EQ(GameConstants::CoinPriceValue.size(), 7u);                               // level 7 has no price
    EXPECT_EQ(GameConstants::AtStatLevel(GameConstants::BoardRecoveryValue, 0), 3.0f); // held in the table
    EXPECT_EQ(GameConstants::AtShopLevel(GameConstants::XpPickupValue, -3), 50);
    EXPECT_EQ(GameConstants::CellSpacing, 39.99f);
}

} // namespace
} // namespace fq
