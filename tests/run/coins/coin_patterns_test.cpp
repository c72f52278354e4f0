/*
 * Lays coin arcs and rings and checks where the coins come to stand. An arc waits for its cell's
 * model, so these tests call GenerateCurve, run Frame and then read the cell's coin list,
 * comparing it with places worked out from Arc and the Bezier helper. A ring puts its coins on the
 * cell in OnStart, but opens, closes and pays out through OnUpdate, which has to follow each
 * Frame.
 */
#include "../run_fixture.h"
#include "run/coins/coin_circle_generator.h"
#include "run/coins/coin_curve_generator.h"
#include "services/utility/wf_utility.h"

#include <array>
#include <glm/geometric.hpp>

namespace fq {
namespace {

using JumpType = CoinCurveGenerator::JumpType;

struct CoinPatternTest : test::RunFixture {
    // The control points of an arc from `start` along +z.
    static std::array<eng::Vec3, 4> Arc(eng::Vec3 start, float length, float height) {
        const eng::Vec3 end = start + eng::Vec3(0, 0, length);
        const eng::Vec3 lift(0, height, 0);
        // The inner points get the full lift, yet a cubic curve rises to three quarters of it:
        // height 1.25 peaks at 0.9375.
        return {start, start + 0.33f * (end - start) + lift, start + 0.66f * (end - start) + lift, end};
    }
    static void ExpectAt(const Coin* coin, eng::Vec3 expected) {
        EXPECT_NEAR(glm::distance(coin->Position(), expected), 0, 1e-4)
            << coin->Position().x << " " << coin->Position().y << " " << coin->Position().z;
    }
};

TEST_F(CoinPatternTest, ASpringArcIsLongerAndHigherAndKeepsItsOffsetsWhenLaterArcsComeFirst) {
    stCell& cell = MakeCellWithModel({0, 0, 0});
    // Both arcs wait for the model; the standard one is set last.
    CoinCurveGenerator::GenerateCurve({0, 0, 0}, 10, cell, *coins, 3, 3, JumpType::SPRING, false, 1);
    CoinCurveGenerator::GenerateCurve({0, 0, 100}, 10, cell, *coins, 2, 2, JumpType::STANDARD, false, 1);
    EXPECT_TRUE(cell.m_Coins.empty());
    Frame();
    ASSERT_EQ(cell.m_Coins.size(), 5u);
    // A spring stretches the asked length of 10 by 2.5 to 25. Its three coins run from 0.2 to 0.8
    // of the curve in steps of 0.3.
    const auto spring = Arc({0, 0, 0}, 25, 5.3f);
    const float springT[] = {0.2f, 0.5f, 0.8f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectAt(cell.m_Coins[i], WFUtility::Bezier(spring, springT[i]));
        EXPECT_TRUE(cell.m_Coins[i]->fromCurve);
    }
    const auto standard = Arc({0, 0, 100}, 10, 1.25f);
    // A standard arc uses the whole curve, so two coins land on its end points, at z 100 and 110.
    ExpectAt(cell.m_Coins[3], standard[0]);
    ExpectAt(cell.m_Coins[4], standard[3]);
}

TEST_F(CoinPatternTest, FasterRunsPutMoreCoinsOnTheSameArc) {
    struct Case {
        float speed, boost;
        size_t coins;
    };
    // The counts fit a straight line from 2 coins at speed 0.4 to 6 at 0.8, so 0.6 gives 4. Boost
    // is divided out of the speed: 1.6 with boost 2 counts as 0.8 and gives 6.
    for (const Case c : {Case{0.4f, 1, 2}, Case{0.6f, 1, 4}, Case{0.8f, 1, 6}, Case{1.6f, 2, 6}}) {
        SCOPED_TRACE(c.speed);
        game.PlayerRunSpeed = c.speed;
        stCell& cell = MakeCellWithModel({0, 0, 0});
        CoinCurveGenerator::GenerateCurve({0, 0, 0}, 10, cell, *coins, 2, 6, JumpType::RAMP, true, c.boost);
        Frame();
        ASSERT_EQ(cell.m_Coins.size(), c.coins);
        // From the centre: the ramp arc (1.6 times as long) is laid half behind the position.
        const auto ramp = Arc({0, 0, -8}, 16, 1.95f);
        // Ramp coins keep a tenth of the curve clear at both ends, which puts the first at about z
        // -6.4.
        ExpectAt(cell.m_Coins.front(), WFUtility::Bezier(ramp, 0.1f));
        ExpectAt(cell.m_Coins.back(), WFUtility::Bezier(ramp, 0.9f));
    }
}

TEST_F(CoinPatternTest, AnArcOfOneCoinStandsInTheMiddleAndACellReleasedEarlyGetsNone) {
    stCell& cell = MakeCellWithModel({0, 0, 0});
    CoinCurveGenerator::GenerateCurve({0, 0, 0}, 10, cell, *coins, 1, 1, JumpType::STANDARD, false, 1);
    stCell& gone = MakeCellWithModel({0, 0, 40});
    CoinCurveGenerator::GenerateCurve({0, 0, 0}, 10, gone, *coins, 3, 3, JumpType::STANDARD, false, 1);
    // The cell is given up between the request and the frame that would fill it, so the waiting
    // arc has to be dropped.
    pools->RecycleObject(gone.CellModel());
    gone.Release();
    Frame();
    ASSERT_EQ(cell.m_Coins.size(), 1u);
    ExpectAt(cell.m_Coins[0], WFUtility::Bezier(Arc({0, 0, 0}, 10, 1.25f), 0.5f));
    EXPECT_TRUE(gone.m_Coins.empty());
}

TEST_F(CoinPatternTest, ArcsRunAlongTheCellOrAtATurnAlongTheWayTheRunnerCame) {
    stCell& east = MakeCell({0, 0, 0}, enCellDir::East);
    // The corner itself faces north; the direction expected below is that of the east cell linked
    // behind it.
    stCell& corner = MakeCell({40, 0, 0}, enCellDir::North, enCellType::Junction_Turn_Right, nullptr, &east);
    stCell& west = MakeCell({0, 0, 0}, enCellDir::West);
    stCell& south = MakeCell({0, 0, 0}, enCellDir::South);
    EXPECT_EQ(CoinCurveGenerator::ForwardVector(corner), eng::Vec3(1, 0, 0));
    EXPECT_EQ(CoinCurveGenerator::ForwardVector(west), eng::Vec3(-1, 0, 0));
    EXPECT_EQ(CoinCurveGenerator::ForwardVector(south), eng::Vec3(0, 0, -1));
}

TEST_F(CoinPatternTest, ATouchedRingClosesAndIsCollectedHalfASecondLaterWithoutCountingCoinsTwice) {
    stCell& cell = MakeCell({0, 0, 0});
    CoinCircleGenerator ring;
    ring.OnStart(cell, *coins, 4, {0, 1, 10});
    EXPECT_EQ(ring.GetRingPos(), eng::Vec3(0, 1, 10));
    ASSERT_EQ(cell.m_Coins.size(), 4u);
    for (int i = 0; i < 30; ++i) {
        Frame();
        ring.OnUpdate();
    }
    // Open: a ring across the track (x and y), around its centre.
    for (const Coin* coin : ring.coins) {
        EXPECT_NEAR(coin->Position().z, 10, 1e-4);
        EXPECT_GT(glm::distance(coin->Position(), eng::Vec3(0, 1, 10)), 0.3f);
    }
    // One coin taken on its own first.
    Coin* taken = ring.coins[1];
    // The steps of a pick-up are done by hand: return the coin, take it off the cell's list, count
    // it.
    coins->DestroyCoin(taken, CoinDestroyReason::PLAYER_PICKUP);
    std::erase(cell.m_Coins, taken);
    game.CoinsCollectedOnRun = 1;

    ring.CollectAllCoins(*coins);
    ring.CollectAllCoins(*coins); // once per ring
    // Twenty frames are a third of a second, too soon for the payout; the next twenty pass the
    // half second.
    for (int i = 0; i < 20; ++i) {
        Frame();
        ring.OnUpdate();
    }
    EXPECT_TRUE(ring.active);
    EXPECT_EQ(game.CoinsCollectedOnRun, 1);
    for (int i = 0; i < 20; ++i) {
        Frame();
        ring.OnUpdate();
    }
    EXPECT_FALSE(ring.active);
    // One coin was counted before, so the ring adds the three that were left; paying for four
    // would give 5.
    EXPECT_EQ(game.CoinsCollectedOnRun, 4);
    EXPECT_EQ(game.CoinHUDString, "4");
    EXPECT_TRUE(cell.m_Coins.empty());
    // The pool lends the coins again; the spent ring leaves them be.
    stCell& other = MakeCell({0, 0, 40});
    for (int i = 0; i < 4; ++i)
        coins->SpawnCoin({0, 0, 40}, &other);
    ring.OnUpdate();
    ring.CollectAllCoins();
    EXPECT_EQ(game.CoinsCollectedOnRun, 4);
    ring.Release();
    Frame();
    for (const Coin* coin : coins->activeCoins)
        EXPECT_EQ(coin->GetObject().Parent(), &coins->GetObject());
}

} // namespace
} // namespace fq
