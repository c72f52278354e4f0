/*
 * Drives the run controller through building, recycling and rerooting its list of track cells, and
 * checks the cells, their links and the run state left behind. A test queues tiles in
 * stream.TileSpawnList, places the runner through game.PlayerCurrentCell and runner.PlayerTimer,
 * and calls CreateNewCellsIfNeeded, which appends cells, fills the front ones and releases those
 * behind. The game data, stream state and random source last for a whole test, so looping cases
 * set them again before they build. The last three tests draw tiles from a local WFSegmentManager
 * through world.segments, a plain pointer that has to be cleared before the manager goes out of
 * scope.
 */
#include "../levels/level_builder.h"
#include "run/levels/segment_chooser.h"
#include "run/levels/unpacked_level_data.h"
#include "run/track/track_geometry.h"
#include "track_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fq {
namespace {

using test::TrackFixture;

// Indexes counted from kFirst hold only straight after Root({}): once cells are released at the
// front, the indexes of all later cells shift down.
struct TrackBuilderTest : TrackFixture {
    // Index of the first cell built from the tiles a test queues after Root: the root and the
    // five placeholder cells of the first refill come before it.
    static constexpr size_t kFirst = 6;
};

TEST_F(TrackBuilderTest, FirstCellsLineUpNorthAndTheLoopWaitsForTheFirstModel) {
    controller->GenerateStartingTheme();
    controller->CreateCells();
    ASSERT_GE(Cells().size(), 3u);
    EXPECT_EQ(Cell(0).CellType, enCellType::Straight_Tall);
    EXPECT_EQ(Cell(0).CellPosition, eng::Vec3(0.0f));
    for (size_t i = 1; i < Cells().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Cell(i).CellDirection, enCellDir::North);
        EXPECT_FLOAT_EQ(Cell(i).CellPosition.z, Cell(i - 1).CellPosition.z + kCellSpacing);
        EXPECT_EQ(Cell(i).NeighbourS, &Cell(i - 1));
        EXPECT_EQ(Cell(i - 1).NeighbourN, &Cell(i));
        EXPECT_EQ(Cell(i).Previous(), &Cell(i - 1));
    }
    // Only the front four get content.
    for (size_t i = 0; i < Cells().size(); ++i)
        EXPECT_EQ(Cell(i).HasInitialized, i < 4) << i;
    EXPECT_FALSE(game.LevelLoaded); // the first model's copy is still loading
    // Frame() updates the store before the scene's calls, so one call both finishes the load and
    // lets the controller act on it.
    Frame();
    EXPECT_TRUE(game.LevelLoaded);
}

TEST_F(TrackBuilderTest, WithoutModelTablesTheTrackStillGrowsAndTheRunStarts) {
    // Without the table no model copy is started, so the flag has to be set within CreateCells
    // itself; no Frame runs here that could set it later.
    world.trackAssets = nullptr;
    controller->GenerateStartingTheme();
    controller->CreateCells();
    EXPECT_TRUE(game.LevelLoaded); // nothing to wait for
    ASSERT_GE(Cells().size(), 3u);
    EXPECT_EQ(Cell(0).CellModel(), nullptr);
    EXPECT_TRUE(Cell(3).HasInitialized);
}

TEST_F(TrackBuilderTest, RecyclesBehindTheRunnerOnlyOncePastTheMiddleOfASecondCell) {
    Root({});
    const size_t count = Cells().size();
    // Held by pointer because a release shifts the indexes. The cells themselves stay put, as the
    // list owns them through unique_ptr.
    stCell* runnerCell = &Cell(2);
    game.PlayerCurrentCell = runnerCell;
    runner.PlayerTimer = 0.5f; // not past the middle: nothing due
    controller->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Cells().size(), count);

    // At 0.5 nothing happened, so the middle itself does not count as past it. At 0.6 one call
    // releases cells 0 and 1 together and the runner's cell moves from index 2 to index 0.
    runner.PlayerTimer = 0.6f;
    controller->CreateNewCellsIfNeeded(false);
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(Cells().front().get(), runnerCell);
    EXPECT_EQ(runnerCell->NeighbourS, nullptr); // the released cell is unlinked
    EXPECT_EQ(game.PlayerCurrentCell, runnerCell);

    // The runner's cell at index 0: nothing behind it, no build however far it has come.
    runner.PlayerTimer = 0.99f;
    const size_t now = Cells().size();
    controller->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(Cells().size(), now);
    EXPECT_EQ(Cells().front().get(), runnerCell);
}

TEST_F(TrackBuilderTest, EarlyJunctionBecomesAStraightWithoutTouchingTheSharedRecord) {
    auto junction = Tile("J", enCellType::Junction);
    junction->CoinLocations = {{0, 1, 0}, {0, 1, 5}};
    Root({});
    // The fixture starts at a distance of 100, where a junction stays a junction; at 19 the run is
    // still too young for one.
    game.DistanceThisRun = 19;
    stream.TileSpawnList.push_back(junction);
    controller->CreateNewCellsIfNeeded(true);
    ASSERT_GT(Cells().size(), kFirst);
    // The queue holds shared pointers to the tile records, so the builder has to change a copy.
    // The cell's TileDefinition loses its coins, while the queued record must keep its type and
    // both coin places.
    stCell& made = Cell(kFirst);
    EXPECT_EQ(made.CellType, enCellType::Run);
    EXPECT_EQ(made.CellDirectionSecondary, enCellDir::None);
    EXPECT_TRUE(made.TileDefinition->CoinLocations.empty());
    // The level content keeps its junction for later runs.
    EXPECT_EQ(junction->Type, enCellType::Junction);
    EXPECT_EQ(junction->CoinLocations.size(), 2u);
}

TEST_F(TrackBuilderTest, AJunctionMadeAStraightByTheBoostFollowsTheFlightLikeAnyStraight) {
    Root({});
    game.PlayerCurrentCell = &Cell(2);
    runner.PlayerTimer = 0.6f;
    controller->CreateNewCellsIfNeeded(false); // the cells before the junction have their models
    stream.TileSpawnList.push_front(Tile("J", enCellType::Junction));
    controller->CreateNewCellsIfNeeded(true);
    // Root gives six cells and the call above released two, which leaves indexes 0 to 3. The
    // junction therefore lands at 4, just outside the front four, and is placed but has no content
    // yet.
    const size_t at = 4;
    ASSERT_GT(Cells().size(), at);
    stCell& junction = Cell(at);
    ASSERT_EQ(junction.CellType, enCellType::Junction);
    ASSERT_FALSE(junction.HasInitialized);
    // The boost and its flight start before the junction comes into the front cells.
    game.SpawnBoostTiles = game.SpawnFlightTiles = true;
    // Moving the runner from index 0 to 1 releases one cell, so the junction goes from index 4 to
    // 3, the last of the front four, and is filled with the boost already on.
    game.PlayerCurrentCell = &Cell(1);
    controller->CreateNewCellsIfNeeded(false);
    ASSERT_TRUE(junction.HasInitialized);
    // The type was settled when the cell was placed and has to be settled again when it is filled.
    // As a straight it must have no branch sets, or the track would wait at it for a choice.
    EXPECT_EQ(junction.CellType, enCellType::Run);
    EXPECT_TRUE(junction.CellSets.empty());
    EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::GliderOrBoost);
}

TEST_F(TrackBuilderTest, JunctionHoldsTheTrackUntilTheRunnerChoosesThenSplicesThatBranch) {
    Root({});
    // Bring the junction among the front cells so that it gets its model and branches.
    game.PlayerCurrentCell = &Cell(kFirst - 2);
    // With the runner on index 4 and past the middle, cells 0 to 3 are released and two
    // placeholders remain. The junction follows at index 2, so the same call that places it can
    // also fill it.
    runner.PlayerTimer = 0.6f;
    for (const char* name : {"J", "A", "B", "C"})
        stream.TileSpawnList.push_back(Tile(name, name[0] == 'J' ? enCellType::Junction : enCellType::Run));
    controller->CreateNewCellsIfNeeded(false);

    // The junction is the last cell although tiles were queued after it: two of them went into its
    // branches and the track itself stops here.
    stCell& junction = Cell(Cells().size() - 1);
    ASSERT_EQ(junction.CellType, enCellType::Junction);
    EXPECT_EQ(junction.CellDirection, enCellDir::West);
    EXPECT_EQ(junction.CellDirectionSecondary, enCellDir::East);
    ASSERT_TRUE(junction.HasInitialized);
    ASSERT_EQ(junction.CellSets.size(), 2u);
    // Copied before the choice is made, because the splice empties junction.CellSets. The pointers
    // stay good, since the same cells move into the track instead of being built anew.
    const std::vector<stCell*> right = junction.CellSets[1]->Cells();
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[0]->CellPosition, junction.CellPosition + eng::Vec3(kCellSpacing, 0, 0));
    EXPECT_EQ(right[1]->CellPosition, junction.CellPosition + eng::Vec3(2 * kCellSpacing, 0, 0));
    EXPECT_EQ(junction.NeighbourE, right[0]);
    EXPECT_EQ(right[1]->NeighbourW, right[0]);
    EXPECT_EQ(stream.TileSpawnList.size(), 1u); // "C" waits

    // Not yet visited: nothing is built past it.
    const size_t held = Cells().size();
    controller->CreateNewCellsIfNeeded(true);
    EXPECT_EQ(Cells().size(), held);

    // The set type names the branch to splice, East replaces the West the junction was built with,
    // and the visit lifts the hold on building.
    junction.InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
    junction.CellDirection = enCellDir::East;
    junction.SetVisited(true);
    controller->CreateNewCellsIfNeeded(true);
    // Three more cells at least: the two of the chosen branch and then the waiting tile "C", one
    // spacing east of the second.
    ASSERT_GE(Cells().size(), held + 3);
    EXPECT_EQ(&Cell(held), right[0]);
    EXPECT_EQ(&Cell(held + 1), right[1]);
    EXPECT_TRUE(junction.CellSets.empty());
    stCell& after = Cell(held + 2);
    EXPECT_EQ(after.TileDefinition->Name, "C");
    EXPECT_EQ(after.CellDirection, enCellDir::East);
    EXPECT_EQ(after.CellPosition, right[1]->CellPosition + eng::Vec3(kCellSpacing, 0, 0));
}

TEST_F(TrackBuilderTest, TurnsAndLinksFollowThePreviousDirection) {
    struct Case {
        enCellType type;
        enCellDir from, to;
    };
    // A right turn goes one step clockwise and a left turn one step back, and both are tried
    // across North, where the heading has to wrap. A plain tile keeps its heading, even South.
    const Case cases[] = {
        {enCellType::Junction_Turn_Right, enCellDir::North, enCellDir::East},
        {enCellType::Junction_Turn_Right, enCellDir::West, enCellDir::North},
        {enCellType::Junction_Turn_Left, enCellDir::North, enCellDir::West},
        {enCellType::Junction_Turn_Left, enCellDir::East, enCellDir::North},
        {enCellType::Run, enCellDir::South, enCellDir::South},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.type));
        Root({});
        stCell& last = Cell(Cells().size() - 1);
        // Writing the heading onto the last cell is enough, since the next cell takes its place,
        // links and direction from the cell before it. Root in each pass keeps the turn of one
        // case out of the next.
        last.CellDirection = c.from;
        stream.TileSpawnList.push_back(Tile("T", c.type));
        controller->CreateNewCellsIfNeeded(true);
        stCell& made = Cell(Cells().size() - 1);
        EXPECT_EQ(made.CellDirection, c.to);
        // The step uses the old heading and only the direction turns. A right turn coming from
        // North lies north of the last cell, and it is the cell after the turn that goes east.
        EXPECT_EQ(made.CellPosition, last.CellPosition + DirectionVector(c.from) * kCellSpacing);
        EXPECT_EQ(made.Previous(), &last);
        EXPECT_EQ(last.GetNextCell(), &made);
    }
}

TEST_F(TrackBuilderTest, CornerHasNoBranchCellsAndTheTrackGoesOnRoundIt) {
    stCell& corner =
        BuildIntoFront({Tile("corner", enCellType::Junction_Turn_Right), Tile("after", enCellType::Run)});
    ASSERT_TRUE(corner.HasInitialized);
    EXPECT_EQ(corner.CellDirection, enCellDir::East);
    // A corner gets a set as a junction does, but with no cells in it. There is nothing to choose
    // or splice, so the tile after it is built without SetVisited having been called.
    ASSERT_EQ(corner.CellSets.size(), 1u);
    corner.InsertionCellSetType = stCell::CellSetType::JUNCTION_RIGHT;
    EXPECT_TRUE(corner.GetInsertionCellSet().empty());
    stCell& after = Cell(static_cast<size_t>(controller->cellsList().size() - 1));
    EXPECT_EQ(after.TileDefinition->Name, "after");
    EXPECT_EQ(after.CellPosition, corner.CellPosition + eng::Vec3(kCellSpacing, 0, 0));
    EXPECT_EQ(corner.NeighbourE, &after);
}

TEST_F(TrackBuilderTest, EachCellAsksForCloudsInSixSlotsOneCellAhead) {
    // Cleared first so that front() below is the root's own request. The fixture's SpawnCloud only
    // records the call and returns null, so the build also has to cope with getting no cloud.
    assets.cloudRequests.clear();
    controller->CreateResurrectionCells(enCellTheme::Suburb);
    ASSERT_FALSE(assets.cloudRequests.empty());
    for (const auto& [position, slot] : assets.cloudRequests) {
        EXPECT_GE(slot, 0);
        EXPECT_LT(slot, 6);
    }
    // The root at the origin asks at (0, 0, 39.99), whatever its direction.
    EXPECT_EQ(assets.cloudRequests.front().first, eng::Vec3(0, 0, kCellSpacing));
}

TEST_F(TrackBuilderTest, EachMegaRampLowersTheCellAfterIt) {
    Root({});
    // Read after Root so that the difference measures the two hills alone.
    const float before = game.tileOffsetY;
    for (auto type : {enCellType::Mega_Ramp_Hill, enCellType::Mega_Ramp_Hill, enCellType::Run})
        stream.TileSpawnList.push_back(Tile("R", type));
    controller->CreateNewCellsIfNeeded(true);
    // A hill lowers the track only after it has been placed itself: the first stays at 0, the
    // second takes the first one's drop of 10, and the plain tile takes both, 20 in all.
    ASSERT_EQ(Cells().size(), kFirst + 3);
    EXPECT_FLOAT_EQ(Cell(kFirst).CellPosition.y, 0);
    EXPECT_FLOAT_EQ(Cell(kFirst + 1).CellPosition.y, -10);
    EXPECT_FLOAT_EQ(Cell(kFirst + 2).CellPosition.y, -20);
    EXPECT_FLOAT_EQ(game.tileOffsetY, before - 20);
}

TEST_F(TrackBuilderTest, RebuildsRootAtTheOriginAndKeepTheRunnerOnTheTrack) {
    Root({});
    // The resurrection root takes its direction from the runner, which is why the next cell lies
    // along x. The portal sub-theme is set so that its return to the main theme can be seen.
    runner.PlayerDirection = enCellDir::East;
    stream.CurrentSubTheme = enCellSubTheme::RacingPortal;
    controller->CreateResurrectionCells(enCellTheme::Forest);
    ASSERT_FALSE(Cells().empty());
    EXPECT_EQ(game.PlayerCurrentCell, &Cell(0));
    EXPECT_EQ(Cell(0).CellPosition, eng::Vec3(0.0f));
    EXPECT_EQ(Cell(0).CellDirection, enCellDir::East);
    EXPECT_EQ(Cell(0).CellTheme, enCellTheme::Forest);
    EXPECT_EQ(Cell(1).CellPosition, eng::Vec3(kCellSpacing, 0, 0));
    EXPECT_EQ(stream.CurrentSubTheme, enCellSubTheme::MainTheme);

    // The shield save keeps only the runner's cell and builds on from it.
    game.PlayerCurrentCell = &Cell(1);
    stCell* kept = game.PlayerCurrentCell;
    // Unlike the rebuild above, this one does not go back to the origin: the kept cell is one
    // spacing along x, so its new neighbour is at two.
    controller->DestroyAndCreate(true);
    EXPECT_EQ(Cells().front().get(), kept);
    EXPECT_EQ(Cell(1).CellPosition, kept->CellPosition + eng::Vec3(kCellSpacing, 0, 0));

    // The runner still faces East here, yet the new root faces North: a reroot does not take the
    // runner's direction.
    controller->DestroyAndReRoot(2);
    EXPECT_EQ(game.PlayerCurrentCell, &Cell(0));
    EXPECT_EQ(Cell(0).CellType, enCellType::Straight_Tall);
    EXPECT_EQ(Cell(0).CellDirection, enCellDir::North);

    // PlayerCurrentCell points at a cell the list owns, so it has to be cleared along with the
    // list or it would dangle.
    controller->DestroyAllCells();
    EXPECT_TRUE(Cells().empty());
    EXPECT_EQ(game.PlayerCurrentCell, nullptr);
    EXPECT_TRUE(stream.TileSpawnList.empty());
}

TEST_F(TrackBuilderTest, RobotBaseComesOnceAtSpeedAndNeverBelowIt) {
    struct Case {
        float speed;
        bool seen;
        bool robotBase;
    };
    // 0.55 is the lowest speed that brings the base and 0.54 falls just short. In the third case
    // the speed is high enough, but the base has already been seen in this run.
    const Case cases[] = {{0.55f, false, true}, {0.54f, false, false}, {0.8f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        game.PlayerRunSpeed = c.speed;
        // Set in each case because GenerateNewTheme raises the flag itself when it picks the base;
        // the first case would otherwise leak into the second.
        game.hasSeenArmyBaseThisRun = c.seen;
        const enCellTheme next = controller->GenerateNewTheme(enCellTheme::Suburb);
        if (c.robotBase) {
            EXPECT_EQ(next, enCellTheme::ArmyBase);
            EXPECT_TRUE(game.hasSeenArmyBaseThisRun);
        } else if (c.speed < 0.55f) {
            EXPECT_EQ(next, enCellTheme::Forest); // neither the current theme, nor the base
        } else {
            EXPECT_NE(next, enCellTheme::Suburb);
            EXPECT_NE(next, enCellTheme::Tutorial);
        }
    }
}

TEST_F(TrackBuilderTest, RunsAfterTheTutorialStartInSuburbForestThenRobotBase) {
    // The fourth entry checks that the order starts over after the base. The place in the order
    // has to survive DestroyAllCells, which runs before each start.
    const enCellTheme expected[] = {enCellTheme::Suburb, enCellTheme::Forest, enCellTheme::ArmyBase,
                                    enCellTheme::Suburb};
    for (enCellTheme theme : expected) {
        controller->DestroyAllCells();
        controller->GenerateStartingTheme();
        EXPECT_EQ(stream.CurrentTheme, theme);
        controller->CreateCells();
    }
    // An unfinished tutorial takes precedence over the order, whatever theme would be next in it.
    SaveData::SetCompletedTutorial(false);
    controller->GenerateStartingTheme();
    EXPECT_EQ(stream.CurrentTheme, enCellTheme::Tutorial);
}

TEST_F(TrackBuilderTest, ThemeChangeAtAnExitQueuesOneOrTwoCoinStraightsBySpeed) {
    struct Case {
        float speed;
        size_t straights;
    };
    // The bound lies just above 0.6: that speed still gives one coin straight, and 0.61 gives two.
    for (const Case& c : {Case{0.6f, 1}, Case{0.61f, 2}}) {
        SCOPED_TRACE(c.speed);
        Root({});
        game.PlayerRunSpeed = c.speed;
        // Both speeds are over the 0.55 at which the robot base would be picked, so it is marked
        // as seen to leave the choice to the draw.
        game.hasSeenArmyBaseThisRun = true;
        // The runner on index 3 leaves three cells after the release, so the exit comes in at
        // index 3, within the front four, and is filled in the same call. That is where the theme
        // changes.
        game.PlayerCurrentCell = &Cell(kFirst - 3);
        runner.PlayerTimer = 0.6f;
        auto exit = Tile("Exit", enCellType::Exit);
        exit->subTheme = enCellSubTheme::MainThemeExit;
        stream.TileSpawnList.push_back(exit);
        controller->CreateNewCellsIfNeeded(false);

        ASSERT_EQ(stream.CurrentTheme, enCellTheme::Forest); // the seed draws the forest
        // Looked up by type, since the release has shifted the indexes.
        size_t exitIndex = 0;
        while (exitIndex < Cells().size() && Cell(exitIndex).CellType != enCellType::Exit)
            ++exitIndex;
        ASSERT_LT(exitIndex + c.straights, Cells().size());
        for (size_t i = 1; i <= c.straights; ++i)
            EXPECT_EQ(Cell(exitIndex + i).TileDefinition->CoinLocations.empty(), false) << i;
        EXPECT_EQ(Cell(exitIndex + 1).CellTheme, stream.CurrentTheme);
        // The cell past the coin straights may not be built yet. When it is there it must have no
        // coins, which catches one straight too many.
        if (exitIndex + c.straights + 1 < Cells().size()) {
            EXPECT_TRUE(Cell(exitIndex + c.straights + 1).TileDefinition->CoinLocations.empty());
        }
        // Back to the starting theme, so that the second case again has Forest as a change.
        stream.CurrentTheme = enCellTheme::Suburb;
    }
}

TEST_F(TrackBuilderTest, OneSeedGivesOneTrack) {
    LevelBuilder builder;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        builder.Add(enCellTheme::Suburb, enCellSubTheme::MainTheme, name);
    UnpackedLevelData level;
    builder.Into(level);
    // The runner walks 40 cells in; the track it meets is written down.
    auto walk = [&](uint64_t seed) {
        // Seeded before the manager and the cells are made, so that no draw of the walk comes from
        // the state an earlier walk left.
        random.Seed(seed);
        WFSegmentManager segments(game, stream, level, random);
        world.segments = &segments;
        controller->DestroyAllCells();
        stream.CurrentTheme = enCellTheme::Suburb;
        controller->GenerateStartingTheme();
        // Set again because GenerateStartingTheme moves on from run to run, to Forest or the robot
        // base, while this level has content for Suburb only.
        stream.CurrentTheme = enCellTheme::Suburb;
        controller->CreateCells();
        std::vector<std::string> met;
        game.PlayerCurrentCell = &Cell(0);
        for (int step = 0; step < 40; ++step) {
            stCell* next = game.PlayerCurrentCell->GetNextCell();
            // A track that ends early just shortens the list; the check for 40 names then fails.
            if (next == nullptr)
                break;
            game.PlayerCurrentCell = next;
            // Names are kept instead of cells, because the call below releases the cells behind
            // the runner.
            met.push_back(next->TileDefinition ? next->TileDefinition->Name : "");
            runner.PlayerTimer = 0.6f;
            controller->CreateNewCellsIfNeeded(false);
        }
        // The manager lives in this lambda, so the world must let go of it before the lambda
        // returns.
        world.segments = nullptr;
        controller->DestroyAllCells();
        return met;
    };
    const std::vector<std::string> first = walk(11);
    EXPECT_EQ(first.size(), 40u);
    EXPECT_EQ(walk(11), first);
    EXPECT_NE(walk(12), first); // and the chance is the seed's
}

// A gate that comes due while the track is being built for a flight (the ramp on its way, or
// the flight on) waits for the flight to end, then comes whole: its road, then its portal.
TEST_F(TrackBuilderTest, AGateDueDuringAFlightComesWholeOnceTheFlightIsOver) {
    LevelBuilder builder;
    builder.Add(enCellTheme::Suburb, enCellSubTheme::MainTheme, "street");
    builder.Add(enCellTheme::Suburb, enCellSubTheme::GliderOrBoost, "flight")->Definitions[0]->Type =
        enCellType::During_Glide;
    std::shared_ptr<WFSegment> gate =
        builder.Add(enCellTheme::Suburb, enCellSubTheme::PortalEntrance, "road");
    auto portalTile = Tile("portal", enCellType::Run);
    ZRObstacleDefinition portal;
    portal.SetType(ZRObstacleType::PORTAL_ALL_LANES);
    portalTile->Obstacles = {portal};
    // The gate segment now has two tiles, the road and then the portal; the checks at the end rely
    // on this order.
    gate->Definitions.push_back(portalTile);
    UnpackedLevelData level;
    builder.Into(level);
    WFSegmentManager segments(game, stream, level, random);
    world.segments = &segments;
    // The fixture has no model for an obstacle kind without an entry, so the portal needs this one
    // for its obstacle to be built.
    assets.obstacles = {{ZRObstacleType::PORTAL_ALL_LANES, assets.obstacle}};
    game.LevelLoaded = true;
    game.GameState = GameState::Playing;

    // The runner goes on cell by cell; the names of the tiles it meets are written down.
    std::vector<std::string> met;
    size_t portalsWithoutPortal = 0;
    auto walk = [&](int cells) {
        for (int step = 0; step < cells; ++step) {
            stCell* next = game.PlayerCurrentCell->GetNextCell();
            // A failed ASSERT leaves only the lambda, which is why it returns nothing and hands
            // its results over through met.
            ASSERT_NE(next, nullptr);
            game.PlayerCurrentCell = next;
            met.push_back(next->TileDefinition ? next->TileDefinition->Name : "");
            if (met.back() == "portal" && next->m_ObstacleList.empty())
                ++portalsWithoutPortal;
            runner.PlayerTimer = 0.6f;
            controller->CreateNewCellsIfNeeded(false);
        }
    };
    // Frames of the run's loop, without the runner's own step.
    auto frames = [&](int count) {
        // Put back right after the frames, since the next walk's building reads the runner's timer
        // through the world.
        world.player = nullptr;
        Frame(count);
        world.player = &runner;
    };

    struct Case {
        const char* name;
        bool rampAhead; // else the flight is on already
    };
    for (const Case c : {Case{"the flight on", false}, Case{"a mega ramp ahead", true}}) {
        SCOPED_TRACE(c.name);
        met.clear();
        portalsWithoutPortal = 0;
        // The flag and the sub-theme go back before Root, which builds cells from them at once.
        game.SpawnFlightTiles = false;
        stream.CurrentSubTheme = enCellSubTheme::MainTheme;
        Root({});
        game.PlayerCurrentCell = &Cell(0);
        if (c.rampAhead) {
            for (auto type : {enCellType::Mega_Ramp_Start, enCellType::Mega_Ramp_Hill, enCellType::Mega_Ramp})
                stream.TileSpawnList.push_back(Tile("ramp", type));
            controller->CreateNewCellsIfNeeded(true);
        } else {
            game.SpawnFlightTiles = true; // as a ramp's last cell sets it, the track ahead rebuilt
            controller->ClearUninitilized(true);
        }
        // Asked for with the flight on or its ramp ahead, so the gate has to be held back instead
        // of being queued here.
        controller->CreatePortalGateCell();
        walk(12);
        // In the ramp case the test never raises this flag itself, so it also shows that the ramp
        // did its work.
        EXPECT_TRUE(game.SpawnFlightTiles);
        // The flight ends, as the glider ends it.
        game.SpawnFlightTiles = false;
        // The flag is lowered first, so that what is rebuilt in place of the unfilled cells is no
        // longer flight track. The frame after it gives the run's loop its turn to place the held
        // gate.
        controller->ClearUninitilized(true);
        frames(1);
        walk(12);

        std::string names;
        for (const std::string& name : met)
            names += name + ", ";
        SCOPED_TRACE(names);
        const auto road = std::find(met.begin(), met.end(), "road tile");
        ASSERT_NE(road, met.end());
        // Checked before road + 1 is read, as the walk could end on the road.
        ASSERT_NE(road + 1, met.end());
        EXPECT_EQ(*(road + 1), "portal");
        EXPECT_EQ(std::count(met.begin(), met.end(), "portal"), 1);
        EXPECT_EQ(std::count(met.begin(), met.end(), "road tile"), 1);
        EXPECT_EQ(portalsWithoutPortal, 0u);
        // The flight's tiles all come before the gate.
        EXPECT_EQ(std::find(road, met.end(), "flight tile"), met.end());
    }
    // TearDown still calls the controller after this function's locals are gone, so the pointer to
    // the manager must not outlast them.
    world.segments = nullptr;
}

// A gate held through a flight is let go when, by the flight's end, no gate may stand there: in
// the robot base, inside a portal, or with a boss due. It does not come later either, once the
// track is back where gates may stand.
TEST_F(TrackBuilderTest, AHeldGateIsLetGoWhereNoGateMayStandOnceTheFlightIsOver) {
    LevelBuilder builder;
    // Both themes need content, since the first case moves to the robot base while the gate is
    // held.
    for (enCellTheme theme : {enCellTheme::Suburb, enCellTheme::ArmyBase}) {
        builder.Add(theme, enCellSubTheme::MainTheme, "street");
        builder.Add(theme, enCellSubTheme::GliderOrBoost, "flight")->Definitions[0]->Type =
            enCellType::During_Glide;
        builder.Add(theme, enCellSubTheme::PortalEntrance, "road");
    }
    UnpackedLevelData level;
    builder.Into(level);
    WFSegmentManager segments(game, stream, level, random);
    world.segments = &segments;
    game.LevelLoaded = true;
    game.GameState = GameState::Playing;

    std::vector<std::string> met;
    auto walkAndRun = [&](int cells) {
        for (int step = 0; step < cells; ++step) {
            stCell* next = game.PlayerCurrentCell->GetNextCell();
            ASSERT_NE(next, nullptr);
            game.PlayerCurrentCell = next;
            met.push_back(next->TileDefinition ? next->TileDefinition->Name : "");
            runner.PlayerTimer = 0.6f;
            controller->CreateNewCellsIfNeeded(false);
            world.player = nullptr; // the run's loop without the runner's own step
            Frame();
            world.player = &runner;
        }
    };
    struct Case {
        const char* name;
        bool robotBase, inPortal, bossDue;
    };
    for (const Case c :
         {Case{"in the robot base", true, false, false}, Case{"inside a portal", false, true, false},
          Case{"a boss due", false, false, true}}) {
        SCOPED_TRACE(c.name);
        met.clear();
        stream.CurrentTheme = enCellTheme::Suburb;
        stream.CurrentSubTheme = enCellSubTheme::MainTheme;
        Root({});
        game.PlayerCurrentCell = &Cell(0);
        game.SpawnFlightTiles = true;
        controller->ClearUninitilized(true);
        controller->CreatePortalGateCell();
        // Without a gate held at this point the checks below would pass for a gate that was never
        // asked for.
        ASSERT_TRUE(controller->portalGateHeld);

        // While the flight lasts the run goes where no gate may stand.
        if (c.robotBase)
            stream.CurrentTheme = enCellTheme::ArmyBase;
        // The conditions are in place before the flight ends, because the gate's fate is decided
        // only once it is over.
        game.isInPortal = c.inPortal;
        game.LevelToSpawnBoss = c.bossDue;
        game.SpawnFlightTiles = false;
        stream.CurrentSubTheme = enCellSubTheme::MainTheme;
        controller->ClearUninitilized(true);
        walkAndRun(6);
        EXPECT_FALSE(controller->portalGateHeld);
        // Back where gates may stand: the gate let go stays gone.
        stream.CurrentTheme = enCellTheme::Suburb;
        game.isInPortal = false;
        game.LevelToSpawnBoss = false;
        walkAndRun(8);

        // Tiles still queued and cells not yet reached are added to those met, so that a gate
        // waiting ahead counts too. Some cells are counted twice, which does not matter to checks
        // for none and for more than none.
        for (const auto& tile : stream.TileSpawnList)
            met.push_back(tile->Name);
        for (const auto& cell : Cells())
            met.push_back(cell->TileDefinition ? cell->TileDefinition->Name : "");
        EXPECT_EQ(std::count(met.begin(), met.end(), "road tile"), 0);
        EXPECT_GT(std::count(met.begin(), met.end(), "street tile"), 0); // the run went on
    }
    world.segments = nullptr;
}

} // namespace
} // namespace fq
