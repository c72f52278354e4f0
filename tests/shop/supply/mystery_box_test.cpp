// The mystery box's draw: seeded boxes hold to the remote default odds, the prize list's
// percentages, and short chance lists.
#include "engine/core/random.h"
#include "shop/supply/menu_mystery_box.h"
#include "state/remote_config/remote_config_data.h"

#include <array>
#include <gtest/gtest.h>
#include <map>

namespace fq {
namespace {

using Box = MenuMysteryBox;
using Type = Box::RewardType;

// The three prize tables start as the built-in rewards, and the remote chance lists are then laid
// over them row by row. The config is built without a source, so the chances are its own defaults.
// Rebuilding all of it for each test keeps one test's chances out of another's.
struct Tables {
    std::vector<Box::Reward> common = Box::DefaultCommonRewards();
    std::vector<Box::Reward> rare = Box::DefaultRareRewards();
    std::vector<Box::Reward> epic = Box::DefaultEpicRewards();
    std::vector<float> rarity;
    Tables() {
        const WFRemoteConfigData remote;
        Box::ApplyChances(common, remote.MysteryBoxCommonChances());
        Box::ApplyChances(rare, remote.MysteryBoxRareChances());
        Box::ApplyChances(epic, remote.MysteryBoxEpicChances());
        rarity = remote.MysteryBoxRarityChances();
    }
};

// The fixed seed makes every run draw the same boxes, so a failure here repeats.
TEST(MysteryBoxTest, SeededBoxesHoldToTheDefaultOdds) {
    const Tables tables;
    eng::Random random(20250305);
    constexpr int kBoxes = 400000;
    std::map<Box::MysteryBoxRarity, int> byRarity;
    std::array<int, 9> commonRows{};
    int jackpots = 0;
    for (int i = 0; i < kBoxes; ++i) {
        const Box::Reward prize = Box::Draw(random, tables.rarity, tables.common, tables.rare, tables.epic);
        if (prize.type == Type::Jackpot) {
            ++jackpots;
            EXPECT_EQ(prize.amount, Box::kJackpotCoins);
            // A jackpot leaves the loop before it is counted under a rarity, while the shares
            // below still divide by every box. That is why the three expected shares add up to
            // 99.99 and not 100.
            continue;
        }
        ++byRarity[prize.rarity];
        // Rows are told apart by type and amount together, since a prize carries no row number.
        // Two common rows equal in both would each count the same prize.
        if (prize.rarity == Box::MysteryBoxRarity::Common)
            for (size_t row = 0; row < tables.common.size(); ++row)
                if (tables.common[row].type == prize.type && tables.common[row].amount == prize.amount)
                    ++commonRows[row];
    }
    auto share = [&](int count) { return 100.0 * count / kBoxes; };
    EXPECT_NEAR(share(byRarity[Box::MysteryBoxRarity::Common]), 66.0, 0.4);
    EXPECT_NEAR(share(byRarity[Box::MysteryBoxRarity::Rare]), 26.49, 0.4);
    EXPECT_NEAR(share(byRarity[Box::MysteryBoxRarity::Epic]), 7.5, 0.2);
    // One box in 10000 gives about 40 jackpots in 400000 boxes; the bounds lie well to either side
    // of that.
    EXPECT_GT(jackpots, 10) << "about 1 box in 10000";
    EXPECT_LT(jackpots, 90);
    // Within the common table, a row is won for as many values of the 0..99 draw as its weight;
    // the first row takes one value more and the last one less.
    const int common = byRarity[Box::MysteryBoxRarity::Common];
    for (size_t row = 0; row < tables.common.size(); ++row) {
        double expected = tables.common[row].chance;
        if (row == 0)
            expected += 1.0;
        if (row + 1 == tables.common.size())
            expected -= 1.0;
        EXPECT_NEAR(100.0 * commonRows[row] / common, expected, 0.5) << "row " << row;
    }
}

// A kind's share is the rarity's share times the weight of all its rows in that table. With common
// at 66, coins holding 50 of 100 show as 33%, and keys holding 8 show as 5.28%. A kind the table
// lacks reads as 0%.
TEST(MysteryBoxTest, ThePrizeListShowsEachKindsShareOfAllBoxes) {
    const Tables tables;
    struct Case {
        float rarity;
        const std::vector<Box::Reward>* table;
        Type type;
        const char* text;
    } cases[] = {
        {tables.rarity[0], &tables.common, Type::Coins, "33%"},
        {tables.rarity[0], &tables.common, Type::Keys, "5.28%"},
        {tables.rarity[0], &tables.common, Type::XP, "17.82%"},
        {tables.rarity[0], &tables.common, Type::Gems, "9.9%"},
        {tables.rarity[1], &tables.rare, Type::Coins, "6.62%"},
        {tables.rarity[2], &tables.epic, Type::XP, "4.5%"},
        {tables.rarity[0], &tables.common, Type::EpicChest, "0%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Box::ChanceText(c.rarity, *c.table, c.type), c.text) << Box::TypeName(c.type);
}

TEST(MysteryBoxTest, RowsBeyondAShortListWeighNothingAndTheLastRowCatchesTheRest) {
    std::vector<Box::Reward> table = Box::DefaultEpicRewards();
    // Two chances for a longer table: the rows past the list must drop to 0 instead of keeping
    // their default weight.
    Box::ApplyChances(table, {5, 12});
    EXPECT_EQ(table[1].chance, 12);
    EXPECT_EQ(table[2].chance, 0);
    EXPECT_EQ(table[4].chance, 0);
    eng::Random random(7);
    std::map<Type, int> won;
    for (int i = 0; i < 2000; ++i)
        ++won[Box::DrawFromTable(random, table).type];
    // Draws of 0..17 take the first two rows; 18..99 fall through to the last row.
    EXPECT_EQ(won[Type::Keys], 0);
    // 18 of the 100 draw values go to the first two rows, which leaves 82 for the last, hence
    // 0.82.
    EXPECT_NEAR(won[Type::XP] / 2000.0, 0.82, 0.04);
}

} // namespace
} // namespace fq
