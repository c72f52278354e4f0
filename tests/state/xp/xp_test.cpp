/*
 * Pins down the levelling rules: the XP table, the level for a total, capped gains during the
 * onboarding, what each level pays and how hard portals get. XPLevel counts from zero while the
 * table and the shown levels count from one, so index 1 is shown as level 2 and starts at the
 * cumulative total of level 1. Most tests set a total or a saved stage, call XPData, and read the
 * outcome from its getters, the store or the recorder.
 */
#include "engine/core/random.h"
#include "state/state_fixture.h"
#include "state/xp/xp_curve.h"

#include <climits>
#include <set>

namespace fq::test {
namespace {

TEST(XPCurve, MatchesEveryRowOfTheLevelTable) {
    struct Row {
        int level, perLevel, cumulative;
    };
    const Row rows[] = {
        {1, 380, 380},         {2, 671, 1051},         {3, 1089, 2140},         {4, 1619, 3759},
        {5, 2250, 6009},       {10, 6748, 29907},      {20, 21362, 172090},     {50, 100487, 1919150},
        {88, 262310, 8694679}, {99, 320405, 11924313}, {100, 325922, 12250235},
    };
    const XPCurve curve = BuildXPCurve();
    // Entry 0 is a zero placeholder, so that the index equals the level and 100 levels need 101
    // entries. Each cumulative value adds its row to the one before: 380 + 671 = 1051.
    ASSERT_EQ(curve.levelMaxXP.size(), 101u);
    ASSERT_EQ(curve.levelCumulativeMaxXP.size(), 101u);
    EXPECT_EQ(curve.levelMaxXP[0], 0);
    EXPECT_EQ(curve.levelCumulativeMaxXP[0], 0);
    for (const Row& r : rows) {
        EXPECT_EQ(curve.levelMaxXP[static_cast<size_t>(r.level)], r.perLevel) << r.level;
        EXPECT_EQ(curve.levelCumulativeMaxXP[static_cast<size_t>(r.level)], r.cumulative) << r.level;
    }
}

struct XP : StateFixture {
    GameData run;
    // Takes the address of run, so run must be declared first. The catalogues and hooks belong to
    // the base and are already built.
    XPData xp{characters, hoverboards, weapons, &run, xpHooks};
};

TEST_F(XP, LevelFromTheTotal) {
    struct Case {
        int total, index;
    };
    // Reaching a threshold exactly moves up a level: 379 is still index 0, 380 is index 1.
    // Negative totals stay at index 0, and the index stops at 99 even when the last row is
    // complete.
    const Case cases[] = {{0, 0},         {379, 0},       {380, 1},        {1050, 1},
                          {1051, 2},      {-50, 0},       {29907, 10},     {11924312, 98},
                          {11924313, 99}, {12250235, 99}, {2000000000, 99}};
    for (const Case& c : cases) {
        xp.SetXP(c.total);
        EXPECT_EQ(xp.XPLevel(), c.index) << c.total;
        EXPECT_EQ(xp.XPLevelUser(), c.index + 1) << c.total;
    }
    // The full total shows a full bar at the last level: progress is 12250235 - 11924313 = 325922,
    // equal to the level's maximum.
    xp.SetXP(12250235);
    EXPECT_EQ(xp.MaxXPForLevel(), 325922);
    EXPECT_EQ(xp.CurrentXPForLevel(), 12250235 - 11924313);
    // 1000 lies in the second level, which begins at 380, so the progress is 620 of 671.
    xp.SetXP(1000);
    EXPECT_EQ(xp.CurrentXPForLevel(), 620);
    EXPECT_EQ(xp.MaxXPForLevel(), 671);
    // A level beyond the table is answered with the last cumulative total.
    EXPECT_EQ(xp.LevelMaxXP(500), 12250235);
}

TEST_F(XP, GainsAreReportedNotStoredAndCappedDuringTheOnboarding) {
    struct Case {
        int stage, total, gain, reported;
        // The gain before the cap was applied; empty when the cap changed nothing.
        std::optional<int> uncapped;
    };
    // In the first row 300 + 200 would pass 380, so only 80 is reported, with 200 as the uncapped
    // gain. In the fourth the total already exceeds the cap, and 380 - 400 gives a negative report
    // of -20.
    const Case cases[] = {
        {2, 300, 200, 80, 200},  // Run1CapXP: capped at 380
        {6, 1000, 100, 50, 100}, // Run2CapXP: capped at 1050
        {8, 1000, 40, 40, {}},   // under the cap
        {2, 400, 10, -20, 10},   // already above the cap: brought back to it
        {14, 300, 200, 200, {}}, // onboarding over
    };
    for (const Case& c : cases) {
        // Packs stage and total into one number for the failure message: stage 2 with total 300
        // shows as 200300.
        SCOPED_TRACE(c.stage * 100000 + c.total);
        Stored("OnboardingStage", c.stage);
        xp.SetXP(c.total);
        recorder.sliderLocks.clear();
        int reported = 0;
        std::optional<int> uncapped;
        // The handler writes to this pass's locals, so AddXP must call it before returning for the
        // checks below to see the values.
        auto sub = xp.XPUpdated().Subscribe(
            [&](int amount, const std::string& reason, std::optional<eng::Vec3>, std::optional<int> before) {
                reported = amount;
                uncapped = before;
                EXPECT_EQ(reason, "Coins Collected");
            });
        xp.AddXP(c.gain, "Coins Collected");
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(uncapped, c.uncapped);
        // The slider lock is touched once when a gain is capped, and not at all otherwise.
        EXPECT_EQ(recorder.sliderLocks.size(), c.uncapped ? 1u : 0u);
        // AddXP only announces the gain; the stored total is unchanged.
        EXPECT_EQ(xp.XP(), c.total);
        // The daily task receives the capped amount, even when that is negative.
        EXPECT_EQ(recorder.tasks.back(), (std::pair{DailyTaskType::EarnXP, c.reported}));
    }
}

TEST_F(XP, LevelRewardsPayTheirRow) {
    // RewardForLevelUp takes the zero-based index, so 0 is level 1 and 2 is level 3.
    xp.RewardForLevelUp(0); // the first level pays nothing
    EXPECT_TRUE(recorder.popups.empty());
    EXPECT_EQ(store.GetInt("Coins"), 0);

    // The second level hands out "Paint Job" with its popup queued: the onboarding relies on it.
    xp.RewardForLevelUp(1);
    EXPECT_TRUE(weapons.GetDataForID(1)->IsUnlocked());
    ASSERT_EQ(recorder.popups.size(), 1u);
    EXPECT_EQ(recorder.popups[0], (Popup{ItemMenuType::Weapon, 1, false, false}));
    EXPECT_GT(store.GetInt("Coins"), 0);
    EXPECT_EQ(recorder.tasks.back(), (std::pair{DailyTaskType::LevelUpTimes, 1}));

    xp.RewardForLevelUp(2); // a rare crate for reaching level 3
    EXPECT_EQ(store.GetString("UnopenedRareCratesStrings"), "Rare_Level_3");
    xp.RewardForLevelUp(500); // past the table: nothing

    // For unlock rewards the amount is the item id plus one: 3 unlocks the character with id 2.
    xp.RewardItem(LevelRewardType::CharacterUnlock, 3, 7);
    EXPECT_EQ(characters.GetDataForID(2)->Level(), 1);
    EXPECT_TRUE(characters.GetDataForID(2)->IsUnlocked());
    xp.RewardItem(LevelRewardType::WeaponUnlock, 99, 7); // no such gun: logged, nothing else
    // 99 asks for id 98 and 0 for id -1; neither exists, so both give null. Coins have no item
    // behind them and give null as well.
    EXPECT_EQ(xp.RewardedItem(LevelRewardType::WeaponUnlock, 99), nullptr);
    EXPECT_EQ(xp.RewardedItem(LevelRewardType::WeaponUnlock, 0), nullptr);
    EXPECT_EQ(xp.RewardedItem(LevelRewardType::HoverboardUnlock, 3)->Name(), "Hazard III");
    EXPECT_EQ(xp.RewardedItem(LevelRewardType::Coins, 3), nullptr);
    // A damaged token count at the integer's limit stays there rather than wrapping round.
    store.SetInt("TankManSkinUnlocked_Tokens", INT_MAX); // "Armstrong", locked, first step 25
    // Adding 200 to a count already at INT_MAX must not overflow into a negative number, which
    // would make the upgrade look unaffordable.
    EXPECT_TRUE(characters.GetDataForID(3)->CanPotentiallyUpgrade(200));
    xp.RewardItem(LevelRewardType::CharacterUnlock, 4, 7);
    EXPECT_TRUE(characters.GetDataForID(3)->IsUnlocked());
    // The tokens from the reward are absorbed by the limit first, then the unlock takes its 25,
    // leaving INT_MAX - 25.
    EXPECT_EQ(characters.GetDataForID(3)->Tokens(), INT_MAX - 25);
    // Read beforehand because the level rewards above may have paid gems; zero and negative
    // amounts must leave the count as it was.
    const int gems = store.GetInt("Gems");
    xp.RewardItem(LevelRewardType::Gems, 0, 7);
    xp.RewardItem(LevelRewardType::Gems, -5, 7);
    EXPECT_EQ(store.GetInt("Gems"), gems);
}

TEST(LevelRewardTable, OneRowPerLevelWithItemsAtTheirSupplyLevel) {
    eng::MemoryKeyValueStore store;
    SaveData::Init(store);
    ItemHooks none;
    CharacterData characters{none};
    HoverboardData hoverboards{none};
    WeaponData weapons{none};
    const auto& rows = DefaultLevelRewards().DataList;
    ASSERT_EQ(rows.size(), 99u); // levels 2 to 100

    std::set<std::pair<int, int>> given; // (reward type, item id)
    for (size_t k = 0; k < rows.size(); ++k) {
        // Row 0 belongs to level 2 and row 98 to level 100.
        const int shownLevel = static_cast<int>(k) + 2;
        const LevelRewards& r = rows[k];
        const std::pair<LevelRewardType, int> slots[] = {{r.rewardType1, r.rewardAmount1},
                                                         {r.rewardType2, r.rewardAmount2},
                                                         {r.rewardType3, r.rewardAmount3}};
        for (auto [type, amount] : slots) {
            EXPECT_GT(amount, 0) << shownLevel;
            ItemDataBase* item = nullptr;
            if (type == LevelRewardType::CharacterUnlock)
                item = characters.GetDataForID(amount - 1);
            else if (type == LevelRewardType::HoverboardUnlock)
                item = hoverboards.GetDataForID(amount - 1);
            else if (type == LevelRewardType::WeaponUnlock)
                item = weapons.GetDataForID(amount - 1);
            else
                continue;
            ASSERT_NE(item, nullptr) << shownLevel;
            // An item's definition must name the same level as the row that gives it, so moving a
            // reward to another row means changing both.
            EXPECT_EQ(item->Def().levelToEnableSupplyDrop, shownLevel) << item->Name();
            // emplace reports false for a pair already present, which catches an item given twice.
            // The type is part of the key because ids repeat between catalogues.
            EXPECT_TRUE(given.emplace(static_cast<int>(type), item->ItemId()).second) << item->Name();
            if (type == LevelRewardType::CharacterUnlock) {
                // The character with id 5 and those from 11 up must not appear as level rewards.
                EXPECT_TRUE(item->ItemId() != 5 && item->ItemId() < 11) << item->Name();
            }
        }
    }
    // Every item that becomes available by level is given once, but the onboarding's rifle.
    size_t byLevel = 0;
    // Each comparison adds 0 or 1, so byLevel counts the items whose supply level puts them in the
    // table.
    for (const auto* list : {&characters.Records()})
        for (const auto& c : *list)
            byLevel +=
                c->Def().levelToEnableSupplyDrop > 0 && c->Def().levelToEnableSupplyDrop < kNeverByLevel;
    for (const auto& h : hoverboards.Records())
        byLevel += h->Def().levelToEnableSupplyDrop > 0 && h->Def().levelToEnableSupplyDrop < kNeverByLevel;
    for (const auto& w : weapons.Records())
        byLevel += w->Def().levelToEnableSupplyDrop > 0 && w->ItemId() != 15;
    // The items in given are distinct and match their supply level, so equal counts mean that none
    // was left out.
    EXPECT_EQ(given.size(), byLevel);
}

TEST_F(XP, PortalDifficultyByLevel) {
    // A fixed seed repeats the same draws on each run, so the counts below don't vary.
    eng::Random random(7);
    struct Case {
        int total;
        std::set<PortalDifficulty> allowed;
    };
    using P = PortalDifficulty;
    // LevelMaxXP(n) is the total that completes level n, which gives XPLevel() == n: LevelMaxXP(3)
    // is 2140 and lands on index 3.
    const Case cases[] = {
        {xp.LevelMaxXP(3), {P::Easy}},
        {xp.LevelMaxXP(8), {P::Easy, P::Medium}},
        {xp.LevelMaxXP(12), {P::Easy, P::Medium, P::Hard}},
        {xp.LevelMaxXP(17), {P::Easy, P::Medium, P::Hard}},
        {xp.LevelMaxXP(40), {P::Easy, P::Medium, P::Hard}},
    };
    for (const Case& c : cases) {
        xp.SetXP(c.total);
        std::set<P> seen;
        int hard = 0;
        for (int i = 0; i < 400; ++i) {
            const P p = xp.GetPortalDifficultyForLevel(random);
            seen.insert(p);
            hard += p == P::Hard;
        }
        // Compares whole sets, so a forbidden difficulty that turns up fails, and so does an
        // allowed one that stays away for 400 draws.
        EXPECT_EQ(seen, c.allowed) << xp.XPLevel();
        // A quarter are hard from level 16 to 19, half from level 20 on.
        if (xp.XPLevel() == 17) {
            // Of 400 draws a quarter is about 100 and a half about 200; 150 lies midway and
            // separates the two.
            EXPECT_LT(hard, 150);
        }
        if (xp.XPLevel() == 40) {
            EXPECT_GT(hard, 150);
        }
    }
}

} // namespace
} // namespace fq::test
