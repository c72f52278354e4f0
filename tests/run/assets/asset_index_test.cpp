// Reading the content build's indexes, and the tables over small hand-made ones: where a file
// is, what a missing slot does, how variations are kept in range, and a random pick with
// nothing left to pick.

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/assets/asset_index.h"
#include "run/assets/powerup_prefabs.h"
#include "run/assets/tile_prefabs.h"
#include "run/levels/log_capture.h"
#include "run/run_world.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fq {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using Theme = enCellTheme;

struct WarningCapture {
    std::vector<std::string> lines;
    eng::Subscription sub = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Warning)
            lines.push_back(m.text);
    });
};

// An asset folder of index files only: the tables never open a model.
struct IndexFolder : ::testing::Test {
    fs::path root;
    void SetUp() override {
        char pattern[] = "/tmp/fq_tables_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& folder, const std::string& json) {
        fs::create_directories(root / folder);
        std::ofstream(root / folder / "index.json") << json;
    }
};

TEST_F(IndexFolder, SlotsAreKeyPathsAndFilesLieBesideTheIndexUnlessNamedFromTheRoot) {
    Write("models/things", R"({
        "slots": {"van": ["van.glb"], "single": "one.glb", "empty": [], "odd": 3},
        "sets": {"forest": {"jumps": ["a.glb", "models/things/deep/b.glb", 7]}},
        "top": ["models/thingsmore/c.glb"]
    })");
    const AssetIndex index = AssetIndex::Read(root, "models/things");
    ASSERT_TRUE(index.Loaded());
    EXPECT_THAT(index.Files("slots/van"), ElementsAre("models/things/van.glb"));
    EXPECT_THAT(index.Files("slots/single"), ElementsAre("models/things/one.glb"));
    EXPECT_THAT(index.Files("sets/forest/jumps"),
                ElementsAre("models/things/a.glb", "models/things/deep/b.glb"));
    // Only the index's own folder counts as a path from the root, not a folder that starts alike.
    EXPECT_THAT(index.Files("top"), ElementsAre("models/things/models/thingsmore/c.glb"));
    EXPECT_TRUE(index.Files("slots/empty").empty());
    EXPECT_TRUE(index.Files("slots/odd").empty());
    EXPECT_TRUE(index.Files("van").empty());
    EXPECT_EQ(index.Slots().size(), 4u);
}

TEST_F(IndexFolder, AMissingOrBrokenIndexLogsOneErrorNamingTheFileAndReadsEmpty) {
    Write("models/broken", "{\"slots\": [");
    Write("models/list", "[\"a.glb\"]");
    for (const char* folder : {"models/absent", "models/broken", "models/list"}) {
        ErrorCapture errors;
        const AssetIndex index = AssetIndex::Read(root, folder);
        EXPECT_FALSE(index.Loaded());
        EXPECT_TRUE(index.Slots().empty());
        ASSERT_EQ(errors.errors.size(), 1u) << folder;
        EXPECT_THAT(errors.errors[0], HasSubstr(std::string(folder) + "/index.json"));
    }
}

// Each file gets a reference object of its own, even a file that two slots name; a slot that no
// source has, or that has too few files, is listed and warned about once.
TEST_F(IndexFolder, SlotReaderListsWhatIsMissingAndKeepsEachReferenceApart) {
    Write("models/a", R"({"slots": {"van": ["van.glb"], "car": ["van.glb"], "roofs": ["r.glb"]}})");
    Write("models/b", R"({"enemy": ["robot.glb"], "van": ["other.glb"]})");
    const AssetIndex a = AssetIndex::Read(root, "models/a"), b = AssetIndex::Read(root, "models/b");
    std::vector<std::string> missing;
    WarningCapture warnings;
    AssetSlotReader read("Table", {{&a, "slots/"}, {&b, ""}}, missing);
    const AssetReference van = read.Single("van"), car = read.Single("car");
    ASSERT_TRUE(van && car);
    EXPECT_EQ(van->path, "models/a/van.glb"); // the first source wins
    EXPECT_EQ(car->path, van->path);
    EXPECT_NE(car.get(), van.get());
    EXPECT_EQ(read.Single("enemy")->path, "models/b/robot.glb");
    EXPECT_EQ(read.Single("ghost"), nullptr);
    EXPECT_EQ(read.Array("roofs", 2).size(), 1u);
    EXPECT_TRUE(read.Array("nothing").empty());
    EXPECT_THAT(missing, ElementsAre("Table.ghost", "Table.roofs", "Table.nothing"));
    EXPECT_THAT(warnings.lines, ElementsAre("AssetTables:: No model for Table.ghost",
                                            "AssetTables:: Table.roofs has 1 models where 2 are needed",
                                            "AssetTables:: No model for Table.nothing"));
}

TEST_F(IndexFolder, TileVariationsStayInTheirKindsRangeAndMissingKindsAreListed) {
    Write("models/tiles", R"({
        "forest": {"straight": ["f_s0.glb", "f_s1.glb"], "TurnRight": ["f_r0.glb", "f_r1.glb", "f_r2.glb"],
                   "TurnLeft": ["f_l0.glb"], "megaRampHill": ["f_hill.glb"]},
        "armyBase": {"straight": ["a_s0.glb", "a_s1.glb", "a_s2.glb", "a_s3.glb"]},
        "suburb": {"startTile": ["start.glb"]}
    })");
    TilePrefabs tiles;
    const std::vector<std::string> missing = tiles.LoadFromAssets(root);
    EXPECT_THAT(missing, ::testing::Contains("TilePrefabs.forest.exit"));
    EXPECT_THAT(missing, ::testing::Contains("TilePrefabs.suburb.megaRampEnd"));
    EXPECT_THAT(missing, ::testing::Not(::testing::Contains("TilePrefabs.armyBase.megaRampHill")));
    EXPECT_THAT(missing, ::testing::Not(::testing::Contains("TilePrefabs.forest.straight")));

    auto path = [](const AssetReference& r) { return r ? r->path : std::string("none"); };
    EXPECT_EQ(path(tiles.GetTurnRightTile(Theme::Forest, 7)), "models/tiles/f_r2.glb");
    EXPECT_EQ(path(tiles.GetTurnRightTile(Theme::Forest, -1)), "models/tiles/f_r0.glb");
    EXPECT_EQ(path(tiles.GetTurnRightTile(Theme::Forest, 1)), "models/tiles/f_r1.glb");
    // The clamp is by the kind's own array, not by another kind's length.
    EXPECT_EQ(path(tiles.GetTurnLeftTile(Theme::Forest, 2)), "models/tiles/f_l0.glb");
    EXPECT_EQ(path(tiles.GetStraightTile(Theme::Tutorial, enCellSubTheme::MegaRamp, 2)),
              "models/tiles/a_s2.glb");
    // A kind with no models in the theme gives none.
    EXPECT_EQ(tiles.GetExitTile(Theme::Forest, 0), nullptr);
    EXPECT_EQ(path(tiles.GetMegaRampHillTile(Theme::Forest)), "models/tiles/f_hill.glb");
    EXPECT_EQ(path(tiles.GetMegaRampHillTile(Theme::ArmyBase)), "models/tiles/a_s0.glb");
    EXPECT_EQ(path(tiles.startTile), "models/tiles/start.glb");

    EXPECT_EQ(tiles.GetTileAmount(Theme::Forest, enCellSubTheme::MainTheme, enCellType::Junction_Turn_Right),
              3);
    EXPECT_EQ(tiles.GetTileAmount(Theme::Tutorial, enCellSubTheme::MainTheme, enCellType::Run), 4);
    EXPECT_EQ(tiles.GetTileAmount(Theme::Suburb, enCellSubTheme::MainTheme, enCellType::StartTile), 1);
    EXPECT_EQ(tiles.GetTileAmount(Theme::Forest, enCellSubTheme::MainTheme, enCellType::Mega_Ramp_Hill), 1);
    EXPECT_EQ(tiles.GetTileAmount(Theme::Forest, enCellSubTheme::MainTheme, static_cast<enCellType>(40)), 1);
    // A kind with no models counts none.
    EXPECT_EQ(tiles.GetTileAmount(Theme::Forest, enCellSubTheme::MainTheme, enCellType::Exit), 0);
}

TEST(PowerupPick, AnExclusionListThatLeavesNothingGivesNoPowerUpInsteadOfDrawingForEver) {
    eng::Random random(9);
    RunWorld world;
    world.random = &random;
    PowerupPrefabs table(world);
    for (int type = 0; type < 16; ++type)
        table.excludeTheseFromRandomSpawn.push_back(static_cast<PowerUpType>(type));
    ErrorCapture errors;
    EXPECT_EQ(table.GetRandomPowerupIndexFromArray(), PowerUpType::Random);
    EXPECT_EQ(table.GetPowerupGameObject(PowerUpType::Random), nullptr);
    EXPECT_EQ(errors.errors.size(), 2u);

    // One type left allowed: every pick is that type.
    std::erase(table.excludeTheseFromRandomSpawn, PowerUpType::Shield);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(table.GetRandomPowerupIndexFromArray(), PowerUpType::Shield);
    // An empty list still never yields Random itself.
    table.excludeTheseFromRandomSpawn.clear();
    std::set<PowerUpType> seen;
    for (int i = 0; i < 800; ++i)
        seen.insert(table.GetRandomPowerupIndexFromArray());
    EXPECT_EQ(seen.size(), 15u);
    EXPECT_FALSE(seen.count(PowerUpType::Random));
}

} // namespace
} // namespace fq
