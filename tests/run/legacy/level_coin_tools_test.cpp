/*
 * Checks coin trimming at two levels: one tile passed straight to the trimming step, then a tile
 * inside a built level. Both start from coins in descending z, and survivors are identified by z.
 */
#include "run/legacy/level_coin_tools.h"
#include "run/levels/level_builder.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Coins at z = count - 1 down to 0, so that trimming has to sort them first.
std::vector<eng::Vec3> Coins(int count) {
    std::vector<eng::Vec3> coins;
    for (int i = count - 1; i >= 0; --i)
        coins.emplace_back(0, 0.5f, static_cast<float>(i));
    return coins;
}

TEST(LevelCoinTools, LongCoinListsAreHalvedThenCutToForty) {
    struct Case {
        int count, left;
        float firstZ, lastZ;
    };
    // Over-long lists lose every second coin counting back from the last: 61 drops z 60, 58 down
    // to 0, leaving 1 to 59. 100 halves to 50, then loses ten more from between the ends, so 98
    // stays last.
    const Case cases[] = {
        {40, 40, 0, 0}, {50, 40, 0, 49}, {61, 30, 1, 59}, {70, 35, 0, 68}, {100, 40, 0, 98}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        WFTile tile;
        tile.CoinLocations = Coins(c.count);
        TrimLargeVectorArraysPartThree(tile);
        // Fatal on mismatch, so front() and back() never see an empty list.
        ASSERT_EQ(static_cast<int>(tile.CoinLocations.size()), c.left);
        if (c.count <= 40)
            continue; // untouched, still unsorted
        EXPECT_EQ(tile.CoinLocations.front().z, c.firstZ);
        EXPECT_EQ(tile.CoinLocations.back().z, c.lastZ);
        EXPECT_TRUE(std::is_sorted(tile.CoinLocations.begin(), tile.CoinLocations.end(),
                                   [](const eng::Vec3& a, const eng::Vec3& b) { return a.z < b.z; }));
    }
}

TEST(LevelCoinTools, TrimmingReachesEveryListedTile) {
    LevelBuilder build;
    auto segment = build.Add(enCellTheme::Forest, enCellSubTheme::MainTheme, "Busy");
    segment->Definitions[0]->CoinLocations = Coins(70);
    UnpackedLevelData level;
    build.Into(level);
    // The result is read through segment, so the level must share its tiles, not copy them.
    TrimLargeVectorArrays(level);
    EXPECT_EQ(segment->Definitions[0]->CoinLocations.size(),
              35u); // listed in eight bands; once halved it is left alone
}

} // namespace
} // namespace fq
