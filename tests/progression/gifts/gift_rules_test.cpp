// The video gifts' rotation and XP amounts.
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "progression/gifts/gift_rules.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

TEST(GiftRules, TheRotationOffersKeysThenCoinsThenCratesAndBoxesEvenly) {
    // A fixed seed gives the same draws on each run.
    eng::Random random(11);
    EXPECT_EQ(GiftForPosition(0, 1, random), VideoGiftType::Keys);
    EXPECT_EQ(GiftForPosition(1, 1, random), VideoGiftType::Coins500) << "the game's first start";
    // The second argument separates the two amounts: 1 pays 500 coins and 2 pays 250.
    EXPECT_EQ(GiftForPosition(1, 2, random), VideoGiftType::Coins250);
    int crates = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        // Cycles through positions 2, 3 and 4, which all draw between the same two gifts.
        const VideoGiftType gift = GiftForPosition(2 + i % 3, 5, random);
        ASSERT_TRUE(gift == VideoGiftType::RareCrate || gift == VideoGiftType::MysteryBox);
        crates += gift == VideoGiftType::RareCrate;
    }
    // For 4000 even draws the standard deviation is about 0.008, so 0.03 leaves ample room.
    EXPECT_NEAR(crates / static_cast<double>(draws), 0.5, 0.03);
}

TEST(GiftRules, TheRotationStartsAgainFromSixInTheMorning) {
    const eng::DateTime lateLastNight = eng::MakeCalendarTime(2025, 3, 4, 23, 0);
    EXPECT_TRUE(GiftRotationRestarts(lateLastNight, eng::MakeCalendarTime(2025, 3, 5, 7, 0)));
    EXPECT_TRUE(GiftRotationRestarts(eng::MakeCalendarTime(2025, 3, 5, 5, 0),
                                     eng::MakeCalendarTime(2025, 3, 5, 5, 30)))
        << "before six the rotation always starts again";
    // Both times fall after six on the same day, so no restart lies between them.
    EXPECT_FALSE(GiftRotationRestarts(eng::MakeCalendarTime(2025, 3, 5, 6, 30),
                                      eng::MakeCalendarTime(2025, 3, 5, 9, 0)));
}

TEST(GiftRules, AnXpGiftPaysTheBracketsShareRoundedToTheNearestHundred) {
    // Percentages by level bracket, highest for low levels. Level 10 gets 20% of 2500, which is
    // 500; level 40 gets 5% of 9000, and 450 rounds up to 500.
    const std::vector<int> ranges{25, 20, 15, 10, 5};
    const struct {
        int level, span, xp;
    } cases[] = {{12, 1500, 200}, {3, 250, 100},   {5, 100, 0},     {6, 1000, 200},
                 {20, 3000, 300}, {40, 9000, 500}, {10, 2500, 500}, {16, 1500, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(XpGiftAmount(c.level, c.span, ranges), c.xp) << "level " << c.level;
    EXPECT_EQ(XpGiftAmount(30, 4000, {10, 20}), 800) << "a short list pays from its last entry";
    // An empty list pays nothing, as there is no last entry to use.
    EXPECT_EQ(XpGiftAmount(30, 4000, {}), 0);
}

} // namespace
} // namespace fq
