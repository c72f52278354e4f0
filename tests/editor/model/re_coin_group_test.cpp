/*
 * Checks the coin positions computed for straight or arched sets and for curves, and how coin
 * counts behave when their inputs are damaged. Sets take length, height and number from global
 * settings and rebuild themselves when the settings event is raised. Because those settings are
 * static, the fixture restores them after each test. A counting view shows which notices a set
 * sends to its subscribers.
 */
#include "editor/model/re_coin_curve_data.h"
#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_coin_settings.h"

#include <gtest/gtest.h>
#include <limits>

namespace fq {
namespace {

void ExpectNear(eng::Vec3 actual, eng::Vec3 expected) {
    // Expected positions are written with at most four decimals, so the comparison allows for
    // their rounding.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Puts the global coin settings back after each test.
class CoinGroups : public ::testing::Test {
protected:
    void TearDown() override {
        RECoinSettings::CoinHeightCurve = 0.8f;
        RECoinSettings::CoinLength = 8.0f;
        RECoinSettings::CoinNumberPerSpawn = 4;
    }
};

// Counts two of the notices and ignores the rest; the meshes flag decides how it answers the set's
// question about coin models.
struct SetView final : IRECoinSetView {
    bool HasCoinMeshes() const override { return meshes; }
    void ReAddToScene(eng::Vec3) override { ++reAdded; }
    void OnCoinSetDataPositionChanged(eng::Vec3) override { ++positionChanged; }
    void OnCoinSetDataCurveChanged(bool) override {}
    void OnCoinSetDataLaneOffsetChanged(float) override {}
    void OnCoinSetDataYOffsetChanged(float) override {}
    void OnCoinSetDataZOffsetChanged(float) override {}
    bool meshes = true;
    int reAdded = 0, positionChanged = 0;
};

TEST_F(CoinGroups, ADefaultSetLiesStraightOrArched) {
    RECoinSetData set;
    const std::vector<eng::Vec3> straight = set.CoinPositions();
    ASSERT_EQ(straight.size(), 4u);
    // The first and last coin sit on the ends, so four coins leave three gaps of 8 / 3 = 2.6667.
    const float z[] = {0.0f, 2.6667f, 5.3333f, 8.0f};
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(straight[i], eng::Vec3(0.0f, 0.5f, z[i]));

    set.SetCurved(true);
    const std::vector<eng::Vec3> curved = set.CoinPositions();
    ASSERT_EQ(curved.size(), 4u);
    ExpectNear(curved[0], eng::Vec3(0.0f, 0.5f, 0.0f));
    // The inner coins rise by 0.5333, two thirds of the 0.8 in CoinHeightCurve, so that setting is
    // not the height the coins reach.
    ExpectNear(curved[1], eng::Vec3(0.0f, 1.0333f, 2.643f));
    ExpectNear(curved[2], eng::Vec3(0.0f, 1.0333f, 5.3037f));
    ExpectNear(curved[3], eng::Vec3(0.0f, 0.5f, 8.0f));
}

TEST_F(CoinGroups, TheCoinNumberOffsetKeepsAtLeastNoCoinAndIsBounded) {
    RECoinSetData set;
    // With 4 coins per spawn an offset of -4 would leave none, so it is refused and the offset is
    // 0, not the nearest allowed -3.
    set.SetCoinNumOffset(-4);
    EXPECT_EQ(set.CoinNumOffset(), 0);
    set.SetCoinNumOffset(-3);
    EXPECT_EQ(set.CoinNumOffset(), -3);
    ASSERT_EQ(set.CoinPositions().size(), 1u);
    // A lone coin has no gap to divide the length by and sits at the set's own position.
    ExpectNear(set.CoinPositions()[0], set.Position());

    // A damaged count asks for no more than the bound, and never overflows.
    set.SetCoinNumOffset(std::numeric_limits<int>::max());
    EXPECT_EQ(set.CoinPositions().size(), static_cast<size_t>(kMaxCoinsPerGroup));
    set.SetCoinNumOffset(std::numeric_limits<int>::min());
    // The call before left a large offset, so the 0 shows that a refused value resets the offset
    // and does not keep the old one.
    EXPECT_EQ(set.CoinNumOffset(), 0);
}

TEST_F(CoinGroups, ACurveFollowsTheRunSpeed) {
    RECoinCurveData curve;
    const std::vector<eng::Vec3> coins = curve.CoinPositions();
    ASSERT_EQ(coins.size(), 6u);
    const eng::Vec3 expected[] = {{0, 0.5f, 0},       {0, 1.1f, 1.9808f}, {0, 1.4f, 3.9664f},
                                  {0, 1.4f, 5.9616f}, {0, 1.1f, 7.9712f}, {0, 0.5f, 10}};
    for (size_t i = 0; i < 6; ++i)
        ExpectNear(coins[i], expected[i]);
    curve.SetCurrentSpeed(0.8f);
    // The count grows with the speed: 6 coins at the default, 9 at 0.6 and 12 at 0.8.
    EXPECT_EQ(curve.CoinPositions().size(), 12u);
    curve.SetCurrentSpeed(0.6f);
    EXPECT_EQ(curve.CoinPositions().size(), 9u);
}

TEST_F(CoinGroups, ACurveWithDamagedNumbersHasABoundedFiniteCount) {
    RECoinCurveData curve;
    // The damaged values add up: the huge maximum is still set when the minimum and then the speed
    // are damaged too.
    curve.SetMaxCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(curve.CoinCount(), kMaxCoinsPerGroup);
    curve.SetMinCoins(std::numeric_limits<int>::min());
    EXPECT_GE(curve.CoinCount(), 0);
    curve.SetCurrentSpeed(std::numeric_limits<float>::quiet_NaN());
    // A NaN speed has no usable place in the range of counts, so it gives no coins.
    EXPECT_EQ(curve.CoinCount(), 0);
    EXPECT_TRUE(curve.CoinPositions().empty());
}

TEST_F(CoinGroups, AGlobalSettingChangeRebuildsEverySetAtOnce) {
    RECoinSetData first, second;
    SetView view;
    second.SubscribedEditorCoinSets.Add(&view);
    RECoinSettings::CoinNumberPerSpawn = 6;
    RECoinSettings::OnCoinSettingsChanged().Raise();
    // Both sets follow one Raise without being called themselves, and with an offset of 0 they
    // take the new number as it is.
    EXPECT_EQ(first.CoinPositions().size(), 6u);
    EXPECT_EQ(second.CoinPositions().size(), 6u);
    EXPECT_EQ(view.reAdded, 1);
    EXPECT_EQ(view.positionChanged, 1);

    // A view without coin models is told, but not put back into the scene.
    view.meshes = false;
    second.SetCoinNumOffset(1);
    EXPECT_EQ(view.reAdded, 1);
    EXPECT_EQ(view.positionChanged, 2);
}

} // namespace
} // namespace fq
