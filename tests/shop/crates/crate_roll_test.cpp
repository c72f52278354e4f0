// The crate roll against the built-in odds: many seeded rolls per crate, each line's share
// within a tolerance of its chance; the single roll that gates every line; the level gate on
// item cards; and the token bar's rounding.
#include "engine/core/random.h"
#include "shop/crates/card_reveal_manager.h"
#include "shop/crates/crate_roll.h"
#include "state/remote_config/remote_config_data.h"
#include "state/state_fixture.h"

#include <gtest/gtest.h>
#include <map>

namespace fq {
namespace {

using T = SupplyDropRewardType;

// The generator starts from a fixed seed, so each test sees the same draws on every run and a
// share outside its tolerance is not a matter of luck. Adding or moving a draw changes all that
// follow it in the same test.
struct CrateRollTest : test::StateFixture {
    eng::Random random{20261229};
    WFRemoteConfigData remote;
    // The roll receives pointers to members of this fixture, so it must not outlive the test; the
    // second source is left null.
    CrateRollSources Sources() { return {&remote, nullptr, &weapons, &hoverboards, &characters, &random}; }
    // With every item unlocked the level gate cannot hold back a card, so the shares measured
    // depend on the chances alone.
    void UnlockEverything() {
        for (auto& item : weapons.Records())
            item->SetUnlocked(true);
        for (auto& item : hoverboards.Records())
            item->SetUnlocked(true);
        for (auto& item : characters.Records())
            item->SetUnlocked(true);
    }
};

// Shares of crates holding each kind of line, over many rolls.
struct Shares {
    std::map<std::string, double> of;
    // A line that never came up has no entry and reads as 0.0, which is what the lines expected at
    // 0.0 are compared with.
    double Of(const std::string& key) const { return of.count(key) ? of.at(key) : 0.0; }
};

// Counts crates that hold a kind of line, not cards: `seen` is fresh for each crate, so two cards
// of one kind add one. The result is that count divided by the number of crates, between 0 and 1.
Shares Roll(CrateRoll& roll, SupplyDropCrateRarity rarity, int crates) {
    std::map<std::string, int> counts;
    for (int i = 0; i < crates; ++i) {
        std::map<std::string, bool> seen;
        for (const RewardCard& card : roll.SetRewards(rarity)) {
            std::string key;
            switch (card.rewardType) {
            case T::Coins:
                key = "coins";
                break;
            case T::Gems:
                key = "gems";
                break;
            case T::Ammo:
                key = "ammo";
                break;
            case T::XP:
                key = "xp";
                break;
            case T::SuperBoost:
                key = "superBoost";
                // Both boosters are also counted under a common key, because one chance decides
                // whether a consumable comes and a second draw decides which.
                seen["consumable"] = true;
                break;
            case T::ScoreMultiplier:
                key = "scoreMultiplier";
                seen["consumable"] = true;
                break;
            default:
                // The remaining cards are item tokens and are told apart by rarity, hence the keys
                // COMMON, RARE and EPIC in the table of expected shares.
                key = RarityName(card.rewardRarity);
                break;
            }
            seen[key] = true;
        }
        for (const auto& [key, present] : seen)
            counts[key] += present ? 1 : 0;
    }
    Shares shares;
    for (const auto& [key, count] : counts)
        shares.of[key] = static_cast<double>(count) / crates;
    return shares;
}

TEST_F(CrateRollTest, SeededRollsHoldEachLineToItsChance) {
    UnlockEverything();
    CrateRoll roll(Sources());
    // For a share near one half, 20000 crates give a standard deviation of about 0.0035, so the
    // tolerance of 0.015 is more than four of them wide.
    constexpr int kCrates = 20000;
    constexpr double kTolerance = 0.015;
    // A line of chance p is in a crate for rolls 0 to p: (p + 1) in 100, at most all.
    auto share = [](int chance) { return std::min(1.0, (chance + 1) / 100.0); };
    struct Case {
        SupplyDropCrateRarity crate;
        std::map<std::string, double> expected;
    };
    // Chances held in the remote configuration are read from it, so the expected shares follow its
    // defaults. A consumable of chance 4 comes in 0.05 of the crates, and each booster in half of
    // those, 0.025. Lines left out of a crate's table, such as gems in the legendary one, are not
    // checked.
    const Case cases[] = {
        {SupplyDropCrateRarity::Rare,
         {{"coins", 1.0},
          {"gems", share(remote.SupplyDropRareGemsProbability())},
          {"COMMON", share(remote.SupplyDropCommonRewardRareChestProbability())},
          {"RARE", share(remote.SupplyDropRareRewardRareChestProbability())},
          {"EPIC", share(remote.SupplyDropEpicRewardRareChestProbability())},
          {"ammo", 1.0},
          {"xp", share(30)},
          {"consumable", share(4)},
          {"superBoost", share(4) / 2},
          {"scoreMultiplier", share(4) / 2}}},
        {SupplyDropCrateRarity::Epic,
         {{"coins", 1.0},
          {"gems", 0.0},
          {"COMMON", share(remote.SupplyDropCommonRewardEpicChestProbability())},
          {"RARE", share(remote.SupplyDropRareRewardEpicChestProbability())},
          {"EPIC", share(remote.SupplyDropEpicRewardEpicChestProbability())},
          {"ammo", 1.0},
          {"xp", share(50)},
          {"consumable", share(10)},
          {"superBoost", share(10) / 2}}},
        {SupplyDropCrateRarity::Legendary,
         {{"coins", 1.0},
          {"COMMON", 1.0},
          {"RARE", 1.0},
          {"EPIC", 1.0},
          {"ammo", 0.0},
          {"xp", 1.0},
          {"consumable", 1.0},
          {"superBoost", 0.5},
          {"scoreMultiplier", 0.5}}},
    };
    for (const Case& c : cases) {
        const Shares got = Roll(roll, c.crate, kCrates);
        for (const auto& [line, expected] : c.expected)
            EXPECT_NEAR(got.Of(line), expected, kTolerance)
                << "crate " << static_cast<int>(c.crate) << ", line " << line;
    }
}

TEST_F(CrateRollTest, OneRollGatesEveryLineOfTheCrate) {
    UnlockEverything();
    CrateRoll roll(Sources());
    auto types = [](const std::vector<RewardCard>& cards) {
        std::vector<T> out;
        for (const RewardCard& c : cards)
            out.push_back(c.rewardType);
        return out;
    };
    // Roll 0: every line of a rare crate, in order, the cards all item tokens.
    const std::vector<RewardCard> all = roll.SetRewardsForRoll(SupplyDropCrateRarity::Rare, 0);
    // Coins, gems, three item cards, ammo, XP and one consumable make eight. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].rewardType, T::Coins);
    EXPECT_EQ(all[1].rewardType, T::Gems);
    for (int i = 2; i < 5; ++i) {
        EXPECT_NE(all[static_cast<size_t>(i)].Item(), nullptr);
        // Index 2 must hold the rarity of value 1 and index 4 that of value 3, so this relies on
        // the numbering of Rarity as well as on the order of the cards.
        EXPECT_EQ(all[static_cast<size_t>(i)].rewardRarity, static_cast<Rarity>(i - 1)); // common, rare, epic
    }
    EXPECT_EQ(all[5].rewardType, T::Ammo);
    EXPECT_EQ(all[6].rewardType, T::XP);
    // The given roll decides only that a consumable comes; which of the two it is comes from the
    // generator, so either is accepted.
    EXPECT_TRUE(all[7].rewardType == T::SuperBoost || all[7].rewardType == T::ScoreMultiplier);
    // Roll 99: the 100-percent lines alone.
    EXPECT_EQ(types(roll.SetRewardsForRoll(SupplyDropCrateRarity::Rare, 99)).size(),
              4u); // coins, gems, common, ammo
    // Roll 5: the consumable (chance 4) is out, the XP (30) still in.
    const std::vector<T> five = types(roll.SetRewardsForRoll(SupplyDropCrateRarity::Rare, 5));
    EXPECT_EQ(std::count(five.begin(), five.end(), T::XP), 1);
    EXPECT_EQ(std::count(five.begin(), five.end(), T::SuperBoost) +
                  std::count(five.begin(), five.end(), T::ScoreMultiplier),
              0);
    // Amounts stay within their lines.
    for (int i = 0; i < 200; ++i)
        for (const RewardCard& c : roll.SetRewardsForRoll(SupplyDropCrateRarity::Legendary, 0)) {
            // The roll is held at 0 so that these lines are present in each crate, while the 200
            // repeats give the drawn amounts room to vary. Both ends of each range are allowed.
            if (c.rewardType == T::Coins) {
                EXPECT_GE(c.rewardAmount, 2500);
                EXPECT_LE(c.rewardAmount, 6000);
            }
            if (c.rewardRarity == Rarity::EPIC) {
                EXPECT_GE(c.rewardAmount, 3);
                EXPECT_LE(c.rewardAmount, 5);
            }
        }
}

TEST_F(CrateRollTest, APlayerBelowEverySupplyLevelGetsCardsOfUnlockedItemsOnly) {
    // A new player: only the starting items are unlocked; none of the others may come.
    CrateRoll roll(Sources());
    for (int i = 0; i < 300; ++i)
        for (const RewardCard& c : roll.SetRewardsForRoll(SupplyDropCrateRarity::Legendary, 0)) {
            // Cards without a rarity, such as coins, carry no item to check.
            if (c.rewardRarity == Rarity::NONE)
                continue;
            ItemDataBase* item = c.Item();
            ASSERT_NE(item, nullptr) << "legendary crates hold item cards only from the starting items";
            // An item with level 0 has no gate and may come while locked; one with a higher level
            // must already be unlocked. The 300 crates give a wrongly admitted item many chances
            // to show.
            if (item->Def().levelToEnableSupplyDrop > 0) {
                EXPECT_TRUE(item->IsUnlocked()) << item->Name();
            }
        }
}

TEST_F(CrateRollTest, TheOnboardingCrateIsRigged) {
    // Nothing is unlocked here and no roll is passed in: the contents are the same whatever the
    // player owns.
    CrateRoll roll(Sources());
    const std::vector<RewardCard> cards = roll.RiggedRewards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].rewardType, T::Coins);
    EXPECT_EQ(cards[0].rewardAmount, 3200);
    // This compares pointers, so the card must refer to the player's own record of board 0, not to
    // a copy of it.
    EXPECT_EQ(cards[1].rewardHoverboardData, hoverboards.GetDataForID(0));
    EXPECT_EQ(cards[1].rewardAmount, 20);
    EXPECT_EQ(cards[2].rewardType, T::SuperBoost);
    EXPECT_EQ(cards[2].rewardAmount, 1);
}

// Two halves are needed to pin the rule: rounding up would turn 12.5 into 13, and cutting off
// would turn 13.5 into 13. The progress is limited to 1, so 3.0 gives 10 + 5 = 15 and not 25.
TEST(CardRevealCount, TheTokenBarRoundsHalvesToEven) {
    EXPECT_EQ(CardRevealManager::AnimatedCount(10, 5, 0.5f), 12); // 12.5
    EXPECT_EQ(CardRevealManager::AnimatedCount(10, 7, 0.5f), 14); // 13.5
    EXPECT_EQ(CardRevealManager::AnimatedCount(10, 5, 3.0f), 15); // clamped
}

} // namespace
} // namespace fq
