/*
 * Checks the two ways of rounding a tie, to the even neighbour and away from zero, for whole
 * numbers, for a number of decimals and for conversion to int.
 */
#include "engine/core/rounding.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Rounding, TiesToWholeNumbers) {
    struct Case {
        double value, even, away;
    };
    // The .5 values are exact in both float and double, so they are true ties in either type.
    const Case cases[] = {
        {0.5, 0, 1},    {1.5, 2, 2},    {2.5, 2, 3}, {-2.5, -2, -3},        {-0.5, -0.0, -1},
        {2.4999, 2, 2}, {2.5001, 3, 3}, {7.0, 7, 7}, {1e300, 1e300, 1e300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(eng::RoundHalfAway(c.value), c.away) << c.value;
        EXPECT_EQ(eng::RoundHalfEven(static_cast<float>(c.value)), static_cast<float>(c.even)) << c.value;
        EXPECT_EQ(eng::RoundHalfAway(static_cast<float>(c.value)), static_cast<float>(c.away)) << c.value;
    }
}

TEST(Rounding, ToDecimals) {
    // 0.125 scaled by 100 is exactly 12.5, which goes to 12 or 13.
    EXPECT_DOUBLE_EQ(eng::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(eng::RoundHalfAway(0.125, 2), 0.13);
    EXPECT_DOUBLE_EQ(eng::RoundHalfAway(2.675, 2), 2.68); // scaling 2.67499... by 100 gives 267.5
    EXPECT_DOUBLE_EQ(eng::RoundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(eng::RoundHalfEven(-1.25, 1), -1.2);
    EXPECT_DOUBLE_EQ(eng::RoundHalfAway(-1.25, 1), -1.3);
    EXPECT_FLOAT_EQ(eng::RoundHalfAway(1.45f, 1), 1.5f);
    EXPECT_DOUBLE_EQ(eng::RoundHalfEven(3.7, -2), 4.0); // negative decimals mean whole numbers
    // Asking for more than 15 decimals gives the same as 15.
    EXPECT_DOUBLE_EQ(eng::RoundHalfEven(1.0 / 3.0, 40), eng::RoundHalfEven(1.0 / 3.0, 15));
}

TEST(Rounding, ToIntSaturates) {
    EXPECT_EQ(eng::RoundHalfEvenToInt(2.5f), 2);
    EXPECT_EQ(eng::RoundHalfAwayToInt(2.5f), 3);
    EXPECT_EQ(eng::RoundHalfEvenToInt(-3.5), -4);
    // A plain cast of a value outside int's range is undefined, so the result stops at the nearest
    // limit, and NaN gives 0.
    EXPECT_EQ(eng::RoundHalfAwayToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(eng::RoundHalfEvenToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(eng::RoundHalfAwayToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}
