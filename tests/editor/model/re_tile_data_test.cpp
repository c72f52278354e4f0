/*
 * Checks the tile data model through its public calls: links between switches and obstacles,
 * notices to subscribed views, setters that ignore unchanged values, and copying. Views here are
 * plain recorders subscribed to a tile or an obstacle, so a test changes the data and then
 * compares what the recorder holds. Each test builds its own tile or obstacle, and the dirty flag
 * is cleared by hand wherever a later check has to show that one particular call set it.
 */
#include "editor/model/re_tile_data.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {
namespace {

// Records what a tile tells its view.
struct TileView final : IRETileView {
    void OnTileTypeChanged(enCellType) override { calls.push_back("type"); }
    void OnCoinCreated(RECoinData&) override { calls.push_back("coin+"); }
    void OnCoinRemoved(RECoinData&) override { calls.push_back("coin-"); }
    void OnCoinSetCreated(RECoinSetData&) override { calls.push_back("set+"); }
    void OnCoinSetRemoved(RECoinSetData&) override { calls.push_back("set-"); }
    void OnCoinCurveCreated(RECoinCurveData&) override { calls.push_back("curve+"); }
    void OnCoinCurveRemoved(RECoinCurveData&) override { calls.push_back("curve-"); }
    void OnObstacleCreated(REObstacleData&) override { calls.push_back("obstacle+"); }
    void OnObstacleRemoved(REObstacleData& o) override {
        calls.push_back("obstacle-");
        // The name is recorded before the callback runs, so a callback that changes the
        // subscriptions can't disturb the log. Calling an empty std::function throws, and most
        // tests leave it empty, hence the check.
        if (onRemoved)
            onRemoved(o);
    }
    void OnDynamicSwitchCreated(REDynamicSwitchData&) override { calls.push_back("switch+"); }
    void OnDynamicSwitchRemoved(REDynamicSwitchData&) override { calls.push_back("switch-"); }
    void OnPowerupCreated(REPowerupData&) override { calls.push_back("powerup+"); }
    void OnPowerupRemoved(REPowerupData&) override { calls.push_back("powerup-"); }
    void ObstacleAmountUpdated() override { calls.push_back("amount"); }
    std::vector<std::string> calls;
    std::function<void(REObstacleData&)> onRemoved;
};

// Counts position notices alone. The other overrides stay empty so that no other kind of change
// can move the count.
struct ObstacleView final : IREObstacleView {
    void OnTypeChanged(ZRObstacleType) override {}
    void OnScaleChanged(float) override {}
    void OnSpeedChanged(float) override {}
    void OnRotationSpeedChanged(float) override {}
    void OnActivationDistanceChanged(float) override {}
    void OnRotationActivationDistanceChanged(float) override {}
    void OnEnableAnimateActivationDistanceChanged(float) override {}
    void OnPositionsChanged(eng::Vec3, eng::Vec3, eng::Vec3) override { ++positions; }
    void OnRotationsChanged(eng::Vec3, eng::Vec3, eng::Vec3) override {}
    void OnAnimationOverrideChanged(ObstacleAnimation) override {}
    void OnHitSoundChanged(ObstacleHitSound) override {}
    void OnIdleSoundChanged(ObstacleIdleSound) override {}
    void OnCoinSetCreated(RECoinSetData&) override {}
    void OnCoinSetRemoved(RECoinSetData&) override {}
    int positions = 0;
};

// Switches refer to obstacles by index, so removing one shifts the meaning of the later indices.
// With links 0, 1 and 2 and obstacle 1 removed, 0 stays, 1 becomes -1 (no link) and 2 drops to 1.
TEST(RETileData, RemovingAnObstacleRenumbersTheSwitchesLinks) {
    RETileData tile;
    REObstacleData& first = tile.CreateNewObstacle();
    tile.CreateNewObstacle();
    tile.CreateNewObstacle();
    REDynamicSwitchData& toFirst = tile.CreateNewDynamicSwitch();
    REDynamicSwitchData& toSecond = tile.CreateNewDynamicSwitch();
    REDynamicSwitchData& toThird = tile.CreateNewDynamicSwitch();
    toFirst.SetLinkedObstacleIndex(0);
    toSecond.SetLinkedObstacleIndex(1);
    toThird.SetLinkedObstacleIndex(2);
    // Taken before the removal, because afterwards this obstacle sits at index 1. The vector holds
    // smart pointers, so the object keeps its address while its slot moves.
    const REObstacleData* third = tile.Obstacles[2].get();

    tile.RemoveObstacle(*tile.Obstacles[1]);
    EXPECT_EQ(toFirst.LinkedObstacleIndex(), 0);
    EXPECT_EQ(toSecond.LinkedObstacleIndex(), -1); // its obstacle is gone
    ASSERT_EQ(toThird.LinkedObstacleIndex(), 1);
    EXPECT_EQ(tile.Obstacles[1].get(), third); // still the same obstacle

    // An obstacle the tile doesn't hold changes no link, but marks the tile dirty.
    tile.SetIsDirty(false);
    REObstacleData stranger;
    tile.RemoveObstacle(stranger);
    EXPECT_EQ(toThird.LinkedObstacleIndex(), 1);
    EXPECT_TRUE(tile.IsDirty());
    (void)first;
}

// Pins the exact sequence of notices: creating and removing an obstacle each send their own event
// first and then the amount update.
TEST(RETileData, ContentOperationsTellEveryViewInOrder) {
    RETileData tile;
    // Cleared first, so that the check below proves the creation itself marks the tile dirty.
    tile.SetIsDirty(false);
    TileView first, second;
    tile.SubscribedTiles.Add(&first);
    tile.SubscribedTiles.Add(&second);
    tile.SubscribedTiles.Add(&first); // once only
    REObstacleData& obstacle = tile.CreateNewObstacle();
    EXPECT_TRUE(tile.IsDirty());
    // A view that goes away while the first hears of a removal is not called any more.
    first.onRemoved = [&](REObstacleData&) { tile.SubscribedTiles.Remove(&second); };
    // The first view's callback unsubscribes the second in the middle of this round, so the second
    // never hears "obstacle-", nor the "amount" and "type" that follow. Its list therefore ends
    // after the two notices of the creation.
    tile.RemoveObstacle(obstacle);
    tile.SetType(enCellType::Run);
    // The type is already Run here and nothing is sent, which is why the expected list holds a
    // single "type".
    tile.SetType(enCellType::Run);
    EXPECT_EQ(first.calls, (std::vector<std::string>{"obstacle+", "amount", "obstacle-", "amount", "type"}));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"obstacle+", "amount"}));
}

TEST(RETileData, SettersIgnoreUnchangedValues) {
    REObstacleData obstacle;
    ObstacleView view;
    obstacle.SubscribedObstacles.Add(&view);
    obstacle.SetStartPosition(eng::Vec3(0.0f, 0.0f, 5e-6f)); // closer than 1e-5: no change
    EXPECT_EQ(view.positions, 0);
    // 2e-5 lies beyond the 1e-5 tolerance, so this counts as a change and sends exactly one
    // notice.
    obstacle.SetStartPosition(eng::Vec3(0.0f, 0.0f, 2e-5f));
    EXPECT_EQ(view.positions, 1);

    // The two flags exclude each other in one direction: turning enable on clears disable, but
    // turning enable off again does not bring disable back.
    obstacle.SetDisableOnActivationDistance(true);
    obstacle.SetEnableOnActivationDistance(true);
    EXPECT_FALSE(obstacle.DisableOnActivationDistance());
    obstacle.SetEnableOnActivationDistance(false);
    EXPECT_FALSE(obstacle.DisableOnActivationDistance());
}

// Every field set here differs from the value expected when it is left out, so a field copied by
// mistake shows up. Name, scale, the linked flag and coin sets are dropped; type, camera effect,
// speed and wrap mode are carried over.
TEST(RETileData, CopiesLeaveOutWhatTheyMustNotCarry) {
    RETileData tile;
    tile.Name = "Source";
    tile.SetType(enCellType::Junction);
    tile.CameraEffect = "Shake";
    REObstacleData& obstacle = tile.CreateNewObstacle();
    obstacle.SetScale(2.0f);
    obstacle.SetLinkedObstacle(true);
    obstacle.SetSpeed(3.0f);
    obstacle.WrapMode = "Loop";
    obstacle.CreateNewCoinSet();

    const RETileData clone(tile);
    EXPECT_TRUE(clone.Name.empty());
    EXPECT_TRUE(clone.IsDirty());
    EXPECT_EQ(clone.Type(), enCellType::Junction);
    EXPECT_EQ(clone.CameraEffect, "Shake");
    ASSERT_EQ(clone.Obstacles.size(), 1u);
    const REObstacleData& copy = *clone.Obstacles[0];
    // The copy owns obstacles of its own; sharing them would let an edit of one tile change the
    // other.
    EXPECT_NE(&copy, &obstacle);
    // Back at 1, not the source's 2.
    EXPECT_EQ(copy.Scale(), 1.0f);
    EXPECT_FALSE(copy.LinkedObstacle());
    EXPECT_TRUE(copy.CoinSetData.empty());
    EXPECT_EQ(copy.Speed(), 3.0f);
    EXPECT_EQ(copy.WrapMode, "Loop");
}

} // namespace
} // namespace fq
