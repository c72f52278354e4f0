/*
 * Checks the in-memory level model: how segments sort into lists by theme, sub-theme and spawn
 * speed band, what coins the built-in tiles carry, how obstacle kinds map to names, and how a
 * segment is locked for a time. The sorting tests fill a LevelBuilder, pass its catalogue to an
 * UnpackedLevelData with Into, then read lists back. Sorting waits for the first read, which also
 * gives up the unsorted catalogue. The other tests call the tiles, obstacle definitions and lock
 * routine directly.
 */
#include "engine/engine.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "run/levels/level_builder.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"

#include <gtest/gtest.h>
#include <set>

namespace fq {
namespace {

// Bands 0 to 7 in which a segment with these limits is listed.
std::vector<int> BandsOf(float minSpawn, float maxSpawn) {
    LevelBuilder build;
    build.Add(enCellTheme::Forest, enCellSubTheme::MainTheme, "S", minSpawn, maxSpawn);
    UnpackedLevelData level;
    build.Into(level);
    std::vector<int> bands;
    // The level holds a single segment, so a list that isn't empty means the segment passed that
    // band's limits.
    for (int k = 0; k < kSpawnSpeedCount; ++k)
        if (!level.List(enCellTheme::Forest, enCellSubTheme::MainTheme, k).empty())
            bands.push_back(k);
    return bands;
}

TEST(LevelSorting, LimitsAreStrictBelowAndInclusiveAbove) {
    struct Case {
        float min, max;
        std::vector<int> bands;
    };
    // Bands 0 to 3 stand for speeds 0.45, 0.5, 0.55 and 0.6, and band 7 for 0.8. A band is listed
    // when min < speed <= max, so 0.5 to 0.55 gives band 2 alone and equal limits give none. A
    // maximum of 0 means no upper limit: {0.5, 0} runs on to band 7.
    const Case cases[] = {
        {0, 10, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0.45f, 10, {1, 2, 3, 4, 5, 6, 7}},
        {0.5f, 0, {2, 3, 4, 5, 6, 7}},
        {0.8f, 0, {}},
        {0, 0.6f, {0, 1, 2, 3}},
        {0.55f, 0.55f, {}},
        {0.5f, 0.55f, {2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BandsOf(c.min, c.max), c.bands) << c.min << " " << c.max;
}

TEST(LevelSorting, SortsOnceIntoFourThemesOfEightSubThemesOfEightBands) {
    LevelBuilder build;
    auto a = build.Add(enCellTheme::Suburb, enCellSubTheme::MegaRamp, "A");
    build.Add(enCellTheme::Suburb, enCellSubTheme::MegaRamp, "B");
    UnpackedLevelData level;
    // Without a catalogue the view is still complete, all lists empty.
    const SortedSegmentView& empty = level.SortedSegments();
    ASSERT_EQ(empty.size(), 4u);
    EXPECT_EQ(empty[3].name, "Tutorial");
    ASSERT_EQ(empty[3].subThemes.size(), 8u);
    EXPECT_EQ(empty[3].subThemes[7].name, "PortalEntrance");
    ASSERT_EQ(empty[3].subThemes[7].spawnSpeeds.size(), 8u);
    EXPECT_EQ(empty[3].subThemes[7].spawnSpeeds[0].name, "0.45");
    EXPECT_EQ(empty[3].subThemes[7].spawnSpeeds[7].name, "0.8");

    build.catalogue.resize(2); // themes missing from the catalogue sort as empty
    build.catalogue[1].subThemes.resize(3);
    build.Into(level);
    // Into replaces the catalogue and drops the view sorted above from no catalogue; otherwise the
    // reads below would still find empty lists. The List call that follows sorts again.
    EXPECT_FALSE(level.HasSorted());
    const auto& list = level.List(enCellTheme::Suburb, enCellSubTheme::MegaRamp, 4);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], a); // authored order, shared records
    EXPECT_EQ(level.List(enCellTheme::Suburb, enCellSubTheme::MegaRamp, 0)[0], a);
    EXPECT_FALSE(level.Segments().has_value()); // released once sorted
    EXPECT_TRUE(level.List(enCellTheme::Tutorial, enCellSubTheme::MainTheme, 0).empty());
    EXPECT_TRUE(level.List(enCellTheme::Suburb, enCellSubTheme::PortalEntrance, 0).empty());
    EXPECT_EQ(level.SortedSegments().size(), 4u);
}

TEST(BuiltInTiles, EmptyTileCoinLayoutsRepeatInFours) {
    int counter = 0;
    const size_t expected[] = {14, 10, 10, 31, 14, 10};
    std::vector<std::vector<eng::Vec3>> layouts;
    for (size_t count : expected) {
        layouts.push_back(WFTile::GetEmptyCoinLocations(counter));
        EXPECT_EQ(layouts.back().size(), count);
    }
    // Six draws from a cycle of four leave the counter at 6 - 4 = 2.
    EXPECT_EQ(counter, 2);
    for (size_t i = 0; i < 10; ++i) { // the two weaves mirror each other
        EXPECT_EQ(layouts[1][i].x, -layouts[2][i].x);
        EXPECT_EQ(layouts[1][i].z, -18.5f + 4.0f * static_cast<float>(i));
    }
    EXPECT_EQ(layouts[1][2].x, -1.5f);
    EXPECT_EQ(layouts[3][15], eng::Vec3(0, 0.5f, -2.5f));
    EXPECT_EQ(layouts[3][30], eng::Vec3(0, 0.5f, 14.5f));
    for (const auto& layout : layouts)
        for (const auto& coin : layout) {
            EXPECT_EQ(coin.y, 0.5f);
            EXPECT_LE(std::abs(coin.x), 1.5f);
            EXPECT_LE(std::abs(coin.z), 19.995f);
        }

    // Neighbours in the cycle can be equal in size, as the two weaves of 10 are, so the size check
    // below depends on where the counter starts. From 0 the sizes are 14 and 10.
    counter = 0;
    const auto first = WFTile::StraightEmptyWithCoins(counter);
    const auto second = WFTile::StraightEmptyWithCoins(counter);
    EXPECT_NE(first, second);
    EXPECT_NE(first->CoinLocations.size(), second->CoinLocations.size());
    EXPECT_EQ(first->Name, "Straight empty w/coins");
    // The plain tile compares equal from call to call, while each of the two coin tiles above is a
    // record of its own.
    EXPECT_EQ(WFTile::StraightEmpty(), WFTile::StraightEmpty());
    EXPECT_EQ(WFTile::StraightEmptyTall()->Type, enCellType::Straight_Tall);
    const auto tutorial = WFTile::TutorialStartCoins();
    ASSERT_EQ(tutorial->CoinLocations.size(), 10u);
    EXPECT_EQ(tutorial->CoinLocations.back(), eng::Vec3(0, 0.5f, 18));
}

TEST(ObstacleKinds, NamesCoverEveryValueOnceInOrder) {
    const auto entries = eng::NamesOf<ZRObstacleType>().Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(kObstacleTypeCount));
    std::set<std::string_view> names;
    for (size_t i = 0; i < entries.size(); ++i) {
        // Values must run from 0 without gaps, in the order of the name table. A kind added in the
        // middle shifts the later numbers, which the fixed 106 below also catches.
        EXPECT_EQ(static_cast<size_t>(entries[i].value), i);
        EXPECT_TRUE(names.insert(entries[i].name).second) << entries[i].name;
    }
    EXPECT_EQ(eng::EnumName(ZRObstacleType::PLATFORM_1_INVISIBLE), "PLATFORM_1_INVISIBLE");
    EXPECT_EQ(static_cast<int>(ZRObstacleType::WATCHTOWER_COLLAPSE), 106);
}

TEST(ObstacleKinds, TypeIsParsedOnceFromItsNameAndFallsBackToTheFirstKind) {
    ZRObstacleDefinition obstacle;
    EXPECT_EQ(obstacle.Type(), ZRObstacleType::BARREL_ROLLING);
    obstacle.SetTypeString("block_generic"); // names match exactly
    EXPECT_EQ(obstacle.Type(), ZRObstacleType::BARREL_ROLLING);
    // Type() has already been read by now, so setting a new name must discard the kind found
    // earlier.
    obstacle.SetTypeString("SPRING");
    EXPECT_EQ(obstacle.Type(), ZRObstacleType::SPRING);
    obstacle.SetType(ZRObstacleType::VEHICLE_VAN_1);
    EXPECT_EQ(obstacle.TypeString(), "VEHICLE_VAN_1");
    EXPECT_EQ(obstacle.Type(), ZRObstacleType::VEHICLE_VAN_1);
}

// An empty behaviour, needed only as something to start the routine on.
struct Holder : eng::Behaviour {};

TEST(SegmentLock, LocksAtOnceAndUnlocksAfterItsTime) {
    eng::Engine engine;
    engine.Scenes().Register("main", [](eng::Scene&) {});
    eng::Scene* scene = engine.Scenes().LoadNow("main");
    engine.Scenes().SetActive(*scene);
    engine.Frame(0.1f);
    Holder& holder = scene->CreateObject("Menus").AddComponent<Holder>();
    auto segment = std::make_shared<WFSegment>();
    holder.StartRoutine(LockSegmentForTime(segment, 0.5f));
    // No frame has run since StartRoutine, so the routine must clear the flag before its first
    // wait.
    EXPECT_FALSE(segment->CanUseSegment);
    for (int i = 0; i < 4; ++i)
        engine.Frame(0.1f);
    EXPECT_FALSE(segment->CanUseSegment);
    // Four frames make 0.4 s, short of the 0.5 s lock; three more make 0.7 s. Stopping well to
    // either side keeps the test clear of float rounding and of the frame in which the wait
    // begins.
    for (int i = 0; i < 3; ++i)
        engine.Frame(0.1f);
    EXPECT_TRUE(segment->CanUseSegment);
}

} // namespace
} // namespace fq

namespace fq {
namespace {

// A sorted view put in place of the catalogue is the one read, not sorted over again.
TEST(UnpackedLevelData, ASortedViewPutInPlaceIsTheOneRead) {
    UnpackedLevelData data;
    data.SetSortedSegments(SortedSegmentView(1));
    EXPECT_TRUE(data.HasSorted());
    // Sorting would give four themes, so a size of 1 can only come from the view put in.
    EXPECT_EQ(data.SortedSegments().size(), 1u);
}

} // namespace
} // namespace fq
