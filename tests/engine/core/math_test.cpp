/*
 * Checks the conventions that other code relies on: which way rotations turn, what the vector and
 * scalar helpers return for zero or degenerate input, that random sequences repeat for a seed, and
 * that calendar days convert both ways.
 */
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace eng;

namespace {
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(Math, HandednessAndYaw) {
    // Yaw +90 turns forward (+z) to the right (+x); pitch +90 turns forward down.
    ExpectNear(EulerDegrees(0, 90, 0) * kForward, kRight);
    ExpectNear(EulerDegrees(90, 0, 0) * kForward, Vec3{0, -1, 0});
    ExpectNear(LookRotation(kRight) * kForward, kRight);
}

TEST(Math, EulerRoundTrip) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 180}, {45, 135, 90}};
    // The angles themselves are not compared, since different triples can describe one rotation.
    // Two turned axes settle it, because they fix the third.
    for (Vec3 c : cases) {
        const Quat q = EulerDegrees(c);
        const Quat back = EulerDegrees(ToEulerDegrees(q));
        ExpectNear(back * kForward, q * kForward, 1e-4f);
        ExpectNear(back * kUp, q * kUp, 1e-4f);
    }
}

TEST(Math, NormalisingZeroGivesZero) {
    // Dividing by a zero length would give NaN; the helpers return zero, and LookRotation falls
    // back to no turn.
    ExpectNear(Normalized(Vec3{0.0f}), Vec3{0.0f});
    EXPECT_EQ(Normalized(Vec2{0.0f}), Vec2{0.0f});
    ExpectNear(Normalized(Vec3{0, 3, 4}), Vec3{0, 0.6f, 0.8f});
    ExpectNear(LookRotation(Vec3{0.0f}) * kForward, kForward);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(MoveTowards(0.9f, 1.0f, 0.25f), 1.0f);
    // With both ends equal the usual division would be by zero, so the result is defined as 0.
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(350.0f, 10.0f), 20.0f);
}

// The turn keeps to the arc between the two directions while the length goes straight across.
TEST(Math, SlerpTurnsThroughTheAngleAndBlendsTheLength) {
    // Halfway through the right angle is 45 degrees, and the length is halfway from 2 to 4, so 3;
    // (1, 1, 0) has length sqrt(2) and is scaled to that.
    ExpectNear(Slerp(Vec3{2, 0, 0}, Vec3{0, 4, 0}, 0.5f), Vec3{1, 1, 0} * (3.0f / std::sqrt(2.0f)));
    ExpectNear(Slerp(Vec3{1, 0, 0}, Vec3{0, 0, 1}, 1.0f / 3.0f),
               Vec3{std::cos(kPi / 6.0f), 0, std::sin(kPi / 6.0f)});
    ExpectNear(Slerp(Vec3{1, 0, 0}, Vec3{0, 1, 0}, 2.0f), Vec3{0, 1, 0}); // t clamped
    ExpectNear(Slerp(Vec3{1, 0, 0}, Vec3{3, 0, 0}, 0.5f), Vec3{2, 0, 0});
    ExpectNear(Slerp(Vec3{0, 0, 0}, Vec3{0, 2, 0}, 0.25f), Vec3{0, 0.5f, 0}); // no direction to turn
    const Vec3 half = Slerp(Vec3{1, 0, 0}, Vec3{-1, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f) << "opposite directions still turn, not pass through zero";
    EXPECT_NEAR(half.x, 0.0f, 1e-5f);
}

TEST(Random, SameSeedSameSequenceAndRanges) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        differs |= x != c.Range(0, 3);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        const float f = a.Value();
        // Drawn and thrown away to keep b in step with a for the next Range.
        b.Value();
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Calendar, CivilDaysRoundTripFromYearOne) {
    EXPECT_EQ(DaysFromCivil(1, 1, 1), 0);
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 719162);
    // Day 0 is 1 January of year 1, so 59 is 1 March there and 365 the first day of year 2.
    for (int64_t d : {0LL, 59LL, 60LL, 365LL, 719162LL, 739000LL}) {
        int y, m, dd;
        CivilFromDays(d, y, m, dd);
        EXPECT_EQ(DaysFromCivil(y, m, dd), d);
    }
    int y, m, d;
    CivilFromDays(DaysFromCivil(2024, 2, 29), y, m, d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240229);
}
