/*
 * Covers the play-test's decisions that need no scene: prompts, labels and meter values are
 * computed from plain arguments, and the save and run hooks are checked against recorders. The
 * save test works on SaveData's static state, which is pointed at a store, switched to a copy by
 * Begin and switched back by End. The hooks test wraps a recorder in PlaytestRunHooks and looks at
 * which calls come through to it.
 */
#include "editor/playtest/playtest_rules.h"
#include "editor/playtest/playtest_run_hooks.h"
#include "editor/playtest/playtest_save.h"
#include "engine/io/key_value_store.h"
#include "run/levels/wf_tile.h"
#include "state/save_data.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq::playtest {
namespace {

// Each row gives a tile name and the prompt expected for it. A trailing 2 matters for some lessons
// and not for others: "Jumping 2" turns from jumping to grinding, while "Swipe Left 2" gives the
// same prompt as "Swipe Left".
TEST(PlaytestRules, LessonPromptsFollowTheEndingOfTheTileName) {
    struct Case {
        const char* tile;
        const char* text;
        TutorialGuide guide;
        const char* analytics;
    };
    // The last rows keep a pointer into this string, so it has to outlive the table.
    const std::string rad(kTutorialEndText);
    const Case cases[] = {
        {"Tutorial Introduction", "Bike Time!", TutorialGuide::Keep, ""},
        {"Tutorial Swipe Left", "Swipe Left!", TutorialGuide::Left, ""},
        {"Tutorial Swipe Left 2", "Swipe Left!", TutorialGuide::Left, ""},
        {"Tutorial Swipe Right", "Swipe Right!", TutorialGuide::Right, ""},
        {"Tutorial Jumping", "Swipe Up To Jump!", TutorialGuide::Up, "Jump"},
        {"Tutorial Jumping 2", "Swipe Up To Grind!", TutorialGuide::Up, "Grind"},
        {"Tutorial Sliding 2", "Swipe Down To Slide!", TutorialGuide::Down, ""},
        {"Tutorial Coins", "Collect Coins!", TutorialGuide::Keep, ""},
        {"Tutorial DoubleTap", "Tap Here To Equip A Helmet!", TutorialGuide::Finger, "Double_Tap"},
        {"Tutorial Grind", "", TutorialGuide::Keep, ""},
        // Endings are matched exactly: a near miss falls to the last row.
        {"Tutorial Jump", rad.c_str(), TutorialGuide::Keep, ""},
        {"Tutorial Wall Run", rad.c_str(), TutorialGuide::Keep, ""},
    };
    for (const Case& c : cases) {
        const TutorialPrompt prompt = PickTutorialPrompt(c.tile);
        // The tile name is streamed into each check because a failure inside the loop would not
        // otherwise tell which row it came from.
        EXPECT_EQ(prompt.text, c.text) << c.tile;
        EXPECT_EQ(prompt.guide, c.guide) << c.tile;
        EXPECT_EQ(prompt.analytics, c.analytics) << c.tile;
    }
    EXPECT_TRUE(IsTutorialTile("Tutorial Coins"));
    // The word has to open the name; finding it at the end is not enough.
    EXPECT_FALSE(IsTutorialTile("Straight Tutorial"));
}

// A null tile gives "Unknown", while a tile whose segment is empty gives "Null", so the two cases
// can be told apart on screen. Enum values appear under their identifiers, underscore included, as
// in Mega_Ramp.
TEST(PlaytestRules, TileLabelsTellAMissingTileFromAnUnnamedSegment) {
    const TileLabels none = MakeTileLabels(nullptr);
    EXPECT_EQ(none.segmentName, "<color=#9D9D9D>Segment Name:</color>\nUnknown");
    EXPECT_EQ(none.segmentSubTheme, "<color=#9D9D9D>Seg SubTheme:</color>\nUnknown");
    WFTile tile;
    tile.Name = "Ramp A";
    tile.Type = enCellType::Mega_Ramp;
    tile.subTheme = enCellSubTheme::RacingPortal;
    const TileLabels unnamed = MakeTileLabels(&tile);
    EXPECT_EQ(unnamed.segmentName, "<color=#9D9D9D>Segment Name:</color>\nNull");
    EXPECT_EQ(unnamed.tileName, "<color=#9D9D9D>Tile Name:</color>\nRamp A");
    EXPECT_EQ(unnamed.tileType, "<color=#9D9D9D>Tile Type:</color>\nMega_Ramp");
    EXPECT_EQ(unnamed.segmentSubTheme, "<color=#9D9D9D>Seg SubTheme:</color>\nRacingPortal");
    tile.Segment = "Jumps 3";
    EXPECT_EQ(MakeTileLabels(&tile).segmentName, "<color=#9D9D9D>Segment Name:</color>\nJumps 3");
}

TEST(PlaytestRules, MetersFillsCountdownAndTallyHoldTheirBounds) {
    float power = 0.0f;
    for (int tap = 0; tap < 6; ++tap)
        power = TapGliderPower(power);
    // Compared exactly, not approximately: six taps from 0 must land on 1 itself, with no rounding
    // remainder.
    EXPECT_EQ(power, 1.0f);
    EXPECT_EQ(TapGliderPower(power), 1.0f); // a seventh tap changes nothing
    EXPECT_FLOAT_EQ(GlideSeconds(1.0f, 10.0f, 5.0f), 15.0f);

    // Fill is rounded up to the next tenth, so 0.31 shows as 0.4. The 0.3 case guards the
    // boundary: 0.3f is slightly above 0.3, and a ceiling taken in double precision would lift it
    // to 0.4.
    EXPECT_FLOAT_EQ(PowerFillAmount(0.31f), 0.4f);
    EXPECT_FLOAT_EQ(PowerFillAmount(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(PowerFillAmount(0.0f), 0.0f);

    EXPECT_FLOAT_EQ(ReviveSliderValue(0.0f), 1.0f); // held to the slider's range
    // The slider runs downwards and stops at 0.01, short of zero.
    EXPECT_NEAR(ReviveSliderValue(3.0f), 0.01f, 1e-6f);

    EXPECT_EQ(TallyStep(1.0f / 60.0f, 10), 1); // a small count still moves every frame
    // 100 is a fortieth of 4000, so at 60 frames a second the count takes 40 frames. The same
    // share of 10 would be 0.25, which is why the step has a minimum of 1.
    EXPECT_EQ(TallyStep(1.0f / 60.0f, 4000), 100);
    EXPECT_EQ(NotificationIcon(NotifSpriteType::Award), NotifIcon::Award);
    // Several notification types have no icon of their own name and borrow another's.
    EXPECT_EQ(NotificationIcon(NotifSpriteType::RedExoToken), NotifIcon::TreasureHunt);
    EXPECT_EQ(NotificationIcon(NotifSpriteType::SeasonalEvent), NotifIcon::Mission);
}

TEST(PlaytestSaveTest, ATestPlaysOnACopyAndLeavesTheRealSaveAsItWas) {
    eng::MemoryKeyValueStore real;
    SaveData::Init(real);
    SaveData::SetCoins(500);
    SaveData::SetRevived(false);
    // Read after the setup calls, so that only saves made during the play-test could raise it.
    const int savesBefore = real.saves;

    PlaytestSave::Begin(real);
    ASSERT_TRUE(PlaytestSave::Active());
    EXPECT_EQ(SaveData::Coins(), 500); // the copy starts as the player's save
    SaveData::AddCoins(250);
    SaveData::SetRevived(true);
    // An explicit save is the hardest case: it must go to the copy and leave the real store's save
    // counter alone.
    SaveData::SaveAll();
    EXPECT_EQ(SaveData::Coins(), 750);
    // Asks the store directly, because SaveData answers from the copy at this point.
    EXPECT_EQ(real.GetInt("Coins"), 500);
    EXPECT_EQ(real.saves, savesBefore);

    PlaytestSave::End();
    EXPECT_FALSE(PlaytestSave::Active());
    EXPECT_EQ(SaveData::Coins(), 500); // no value cached from the copy survives
    EXPECT_FALSE(SaveData::Revived());
    PlaytestSave::End(); // a second end changes nothing
    EXPECT_EQ(SaveData::Coins(), 500);
    // SaveData is static and outlives this test, so its values are wiped before another test can
    // see them.
    SaveData::DeleteAllData();
}

// Counts what reaches the game's side of the run's calls.
struct CountingHooks final : RunHooks {
    std::vector<std::string> calls;
    void MenuLateUpdate() override { calls.push_back("MenuLateUpdate"); }
    void StartRaceMode(const std::string&, std::span<const float>) override {
        calls.push_back("StartRaceMode");
    }
    void UpdateCoinDisplay() override { calls.push_back("UpdateCoinDisplay"); }
    void OpenResurrectionMenu() override { calls.push_back("OpenResurrectionMenu"); }
    void StackMenu(RunScreen, bool) override { calls.push_back("StackMenu"); }
    void AddDailyTaskProgress(DailyTaskType, int) override { calls.push_back("AddDailyTaskProgress"); }
    void SetBossFightEnded(bool, bool) override { calls.push_back("SetBossFightEnded"); }
};

// The wrapper sorts calls into two groups: menu and HUD calls are swallowed, while task progress
// and boss fight results are passed on to the wrapped hooks.
TEST(PlaytestRunHooksTest, TheGameSideGetsNeitherTheHudNorTheMenuStepButKeepsProgressAndFights) {
    CountingHooks game;
    PlaytestRunHooks hooks(game);
    const float medals[] = {30.0f, 40.0f, 50.0f};
    hooks.MenuLateUpdate(); // its back key and its HUD's race clock stay still
    hooks.StartRaceMode("Race", medals);
    hooks.UpdateCoinDisplay();
    hooks.OpenResurrectionMenu();
    // Two different screens are tried, so that swallowing the death menu alone would not be enough
    // to pass.
    hooks.StackMenu(RunScreen::DeathMenu, false);
    hooks.StackMenu(RunScreen::LevelUpPanel, false);
    EXPECT_FALSE(hooks.HasQueuedItemUnlock());
    // Checked before the forwarded calls, while the list must still be empty.
    EXPECT_TRUE(game.calls.empty());
    // Which task it is makes no difference, as the recorder notes only the call's name.
    hooks.AddDailyTaskProgress(DailyTaskType{}, 1);
    hooks.SetBossFightEnded(false, true);
    // Comparing the whole list also proves the order, and that each call came through only once.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"AddDailyTaskProgress", "SetBossFightEnded"}));
}

} // namespace
} // namespace fq::playtest
