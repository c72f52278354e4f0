#include "../run_fixture.h"
#include "engine/scene/object.h"
#include "run/obstacles/wf_dynamic_obstacle_switch.h"
#include "run/obstacles/zr_obstacle.h"

#include <memory>

namespace fq {
namespace {

struct DynamicSwitchTest : test::RunFixture {
    // A tile of `count` linked obstacles and one switch for the obstacle at `index`.
    static std::shared_ptr<WFTile> Tile(int count, int index, eng::Vec3 switchAt = {0, 0, 5}) {
        auto tile = std::make_shared<WFTile>();
        for (int i = 0; i < count; ++i) {
            ZRObstacleDefinition def;
            def.SetType(ZRObstacleType::BARREL_ROLLING);
            def.PositionNodes = {{0, 0, 10.0f + static_cast<float>(i)}};
            def.linkedObstacle = true;
            tile->Obstacles.push_back(def);
        }
        WFDynamicObstacleSwitchDefinition sw;
        sw.linkedObstacleIndex = index;
        sw.position = switchAt;
        tile->DynamicSwitches.push_back(sw);
        return tile;
    }
    // The cell's obstacles from the tile's records (all, or those listed), made as the track
    // does; `skip` leaves one record out, as a missing model would.
    void AddObstacles(stCell& cell, int skip = -1) {
        const auto& records = cell.TileDefinition->Obstacles;
        for (size_t i = 0; i < records.size(); ++i)
            if (static_cast<int>(i) != skip)
                cell.m_ObstacleList.push_back(
                    std::make_unique<ZRObstacle>(pools->CreateObject(wallModel), records[i], cell));
    }
    // Links the tile's record to the cell's obstacle at the clamped index and lends the switch;
    // it is made once its copy exists, reading the record as it then stands.
    void AddSwitch(stCell& cell) {
        WFDynamicObstacleSwitchDefinition& record = cell.TileDefinition->DynamicSwitches[0];
        const int last = static_cast<int>(cell.m_ObstacleList.size()) - 1;
        record.linkedObstacle =
            cell.m_ObstacleList[static_cast<size_t>(std::min(record.linkedObstacleIndex, last))].get();
        auto handle = pools->CreateObject(switchModel);
        stCell* at = &cell;
        handle->DelayedCall([handle = std::weak_ptr(handle), at, &record] {
            auto loan = handle.lock();
            auto& sw = loan->Object()->AddComponent<WFDynamicObstacleSwitch>();
            sw.Create(loan, record, *at);
            at->m_DynamicSwitchList.push_back(&sw);
        });
    }
};

TEST_F(DynamicSwitchTest, AHitOnTheEarlierOfTwoCellsFromOneTileTriggersThatCellsObstacle) {
    auto tile = Tile(1, 0);
    stCell& earlier = MakeCell({0, 0, 0}, enCellDir::North, enCellType::Run, tile);
    stCell& later = MakeCell({0, 0, 39.99f}, enCellDir::North, enCellType::Run, tile);
    AddObstacles(earlier);
    AddSwitch(earlier);
    AddObstacles(later);
    AddSwitch(later);
    Frame();
    ASSERT_EQ(earlier.m_DynamicSwitchList.size(), 1u);
    WFDynamicObstacleSwitch& sw = *earlier.m_DynamicSwitchList[0];
    EXPECT_EQ(sw.Definition().linkedObstacle, later.m_ObstacleList[0].get());

    sw.Trigger();
    EXPECT_TRUE(earlier.m_ObstacleList[0]->switchTriggered);
    EXPECT_FALSE(later.m_ObstacleList[0]->switchTriggered);
    EXPECT_EQ(sw.Definition().linkedObstacle, earlier.m_ObstacleList[0].get());
    // The model shows its second state.
    eng::Object* copy = sw.ObjectMesh()->Object();
    EXPECT_FALSE(copy->Find("objectOne")->ActiveSelf());
    EXPECT_TRUE(copy->Find("objectTwo")->ActiveSelf());
}

TEST_F(DynamicSwitchTest, TheSwitchFindsTheObstacleOfItsRecordEvenWhenOthersWereSkipped) {
    struct Case {
        int records, index, skip;
        int expected; // position in the cell's list
    };
    // An index past the end takes the last obstacle; a skipped record does not shift the rest.
    for (const Case c : {Case{3, 5, -1, 2}, Case{3, 1, 0, 0}, Case{3, 2, 0, 1}}) {
        SCOPED_TRACE(c.index * 10 + c.skip);
        stCell& cell = MakeCell({0, 0, 0}, enCellDir::North, enCellType::Run, Tile(c.records, c.index));
        AddObstacles(cell, c.skip);
        AddSwitch(cell);
        Frame();
        // The link is lost (its obstacle went elsewhere); the hit re-links within the cell.
        auto& sw = *cell.m_DynamicSwitchList[0];
        const_cast<WFDynamicObstacleSwitchDefinition&>(sw.Definition()).linkedObstacle = nullptr;
        sw.Trigger();
        for (size_t i = 0; i < cell.m_ObstacleList.size(); ++i)
            EXPECT_EQ(cell.m_ObstacleList[i]->switchTriggered, static_cast<int>(i) == c.expected) << i;
    }
}

TEST_F(DynamicSwitchTest, ASwitchShowsWithinTwoHundredUnitsAndStaysShown) {
    stCell& cell = MakeCell({0, 0, 0}, enCellDir::North, enCellType::Run, Tile(1, 0, {0, 0, 250}));
    AddObstacles(cell);
    AddSwitch(cell);
    Frame();
    auto& sw = *cell.m_DynamicSwitchList[0];
    eng::Object* copy = sw.ObjectMesh()->Object();
    EXPECT_EQ(copy->Position(), eng::Vec3(0, 0, 250));
    sw.OnUpdate();
    EXPECT_FALSE(copy->ActiveSelf());
    game.PlayerPosition = {0, 0, 51};
    sw.OnUpdate();
    EXPECT_TRUE(copy->ActiveSelf());
    game.PlayerPosition = {0, 0, 600};
    sw.OnUpdate();
    EXPECT_TRUE(copy->ActiveSelf());
}

TEST_F(DynamicSwitchTest, ALinkedObstacleWaitsForItsSwitchAndAHitWithNothingToLinkChangesNothing) {
    auto tile = Tile(1, 0);
    tile->Obstacles[0].enableOnActivationDistance = true;
    stCell& cell = MakeCell({0, 0, 0}, enCellDir::North, enCellType::Run, tile);
    AddObstacles(cell);
    AddSwitch(cell);
    Frame();
    ZRObstacle& obstacle = *cell.m_ObstacleList[0];
    for (int i = 0; i < 3; ++i)
        obstacle.OnUpdate();
    EXPECT_FALSE(obstacle.Object()->ActiveSelf());
    cell.m_DynamicSwitchList[0]->Trigger();
    obstacle.OnUpdate();
    EXPECT_TRUE(obstacle.Object()->ActiveSelf());

    stCell& bare = MakeCell({0, 0, 40}, enCellDir::North, enCellType::Run, Tile(0, 0));
    auto handle = pools->CreateObject(switchModel);
    Frame();
    auto& lonely = handle->Object()->AddComponent<WFDynamicObstacleSwitch>();
    lonely.Create(handle, bare.TileDefinition->DynamicSwitches[0], bare);
    lonely.Trigger();
    EXPECT_TRUE(handle->Object()->Find("objectOne")->ActiveSelf());
    lonely.Release();
    EXPECT_EQ(lonely.ObjectMesh(), nullptr);
}

} // namespace
} // namespace fq
