/*
 * Checks the readers that turn tile and segment JSON into level content, and the errors they log
 * on the way. Tiles are read first into a dictionary by name; segments then look up their tiles
 * there and are listed by theme, sub-theme and band. The first tests load whole fixture files
 * through LoadLevelContent, while the later ones feed small documents to each loader's LoadText.
 * An ErrorCapture has to exist before the load whose messages it should collect. The rule tested
 * throughout is that a bad value costs only itself: it is reported by file, record and field, and
 * the rest of the record is kept.
 */
#include "engine/core/log.h"
#include "run/levels/level_content_loader.h"
#include "run/levels/log_capture.h"
#include "run/levels/segment_loader.h"
#include "run/levels/tile_loader.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace fq {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The build has to define FQ_RUN_FIXTURES as the folder that holds the fixture files.
const std::filesystem::path kFixtures = FQ_RUN_FIXTURES;

// The level can't be const here, because List may have to sort the catalogue on the first read.
const SegmentList& Band(UnpackedLevelData& level, enCellTheme t, enCellSubTheme s, int band) {
    return level.List(t, s, band);
}

// Keeps the order of the list, so comparing the result with a vector checks the authored order as
// well as the content.
std::vector<std::string> Names(const SegmentList& list) {
    std::vector<std::string> names;
    for (const auto& s : list)
        names.push_back(s->Name);
    return names;
}

TEST(LevelFixtures, LoadWithoutErrorsAndMapEveryField) {
    // Declared ahead of the load so that it catches every message; its text is also printed when
    // an expectation on the report fails.
    ErrorCapture log;
    UnpackedLevelData level;
    const LevelContentReport report =
        LoadLevelContent(kFixtures / "level_tiles.json", kFixtures / "level_segments.json", level);
    EXPECT_TRUE(report.Ok()) << log.All();
    EXPECT_TRUE(log.errors.empty()) << log.All();
    EXPECT_EQ(report.tiles.records, 3);
    EXPECT_EQ(report.segments.records, 4); // the editor-only segment is skipped

    // at() throws if the name is missing, which ends the test here instead of reading a tile that
    // isn't there.
    const WFTile& tile = *level.tilesDictionary.at("Crate Run");
    EXPECT_EQ(tile.Type, enCellType::Run);
    EXPECT_EQ(tile.variation, 2); // a whole number as text
    EXPECT_EQ(tile.CameraEffect, "Shake");
    ASSERT_EQ(tile.CoinLocations.size(), 2u);
    EXPECT_FLOAT_EQ(tile.CoinLocations[1].z, 2.67f);

    ASSERT_EQ(tile.Powerups.size(), 2u);
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::Magnet);
    EXPECT_EQ(tile.Powerups[0].Chance, 100.0f);    // empty chance
    EXPECT_TRUE(tile.Powerups[0].UseGlobalChance); // empty flag
    EXPECT_EQ(tile.Powerups[0].Position, eng::Vec3(0, 0.5f, 4));
    EXPECT_EQ(tile.Powerups[1].Chance, 62.5f);
    EXPECT_FALSE(tile.Powerups[1].UseGlobalChance);

    ASSERT_EQ(tile.Obstacles.size(), 1u);
    ZRObstacleDefinition obstacle = tile.Obstacles[0];
    EXPECT_EQ(obstacle.Type(), ZRObstacleType::SLIDING_DOOR);
    ASSERT_EQ(obstacle.PositionNodes.size(), 3u);
    EXPECT_EQ(obstacle.PositionNodes[1], eng::Vec3(1.5f, 0, 10));
    EXPECT_EQ(obstacle.RotationNodes[0], eng::Vec3(0, 90, 0));
    EXPECT_TRUE(obstacle.enableOnActivationDistance);
    EXPECT_FALSE(obstacle.disableOnActivationDistance);
    EXPECT_FALSE(obstacle.animateOnActivationDistance); // "false" in lower case
    EXPECT_TRUE(obstacle.linkedObstacle);
    EXPECT_EQ(obstacle.MovementActivationDistance, 30.0f); // bare number
    EXPECT_EQ(obstacle.RotationActivationDistance, 12.5f); // quoted number
    EXPECT_EQ(obstacle.nodeWrapMode, NodeWrapMode::Once);  // empty mode
    EXPECT_EQ(obstacle.MovementSpeed, 2.5f);
    EXPECT_EQ(obstacle.RotationSpeed, 3.0f);
    EXPECT_EQ(obstacle.animationToPlay, ZRObstacleDefinition::AnimationType::HIT_MOVING);
    EXPECT_EQ(obstacle.hitSoundToPlay, ZRObstacleDefinition::HitSound::HIT_METAL);
    EXPECT_EQ(obstacle.movementSoundToPlay, ZRObstacleDefinition::MovementSound::NONE);
    EXPECT_EQ(obstacle.CoinLocations.size(), 1u);

    ASSERT_EQ(tile.DynamicSwitches.size(), 1u);
    EXPECT_EQ(tile.DynamicSwitches[0].position, eng::Vec3(0, 0, -5));
    EXPECT_EQ(tile.DynamicSwitches[0].rotation, eng::Vec3(0, 180, 0));

    ASSERT_EQ(tile.CoinCurves.size(), 1u);
    // An empty MinCoins gives the default of 6 and not 0.
    EXPECT_EQ(tile.CoinCurves[0].MinCoins, 6); // empty
    EXPECT_EQ(tile.CoinCurves[0].MaxCoins, 12);
    EXPECT_EQ(tile.CoinCurves[0].JumpType, CoinJumpType::SPRING);
    EXPECT_TRUE(tile.CoinCurves[0].FromCenter);

    // Segments: themes by location, sub-themes, bands, shared records.
    const auto& armyMain = Band(level, enCellTheme::ArmyBase, enCellSubTheme::MainTheme, 0);
    // The whole list is compared, so this also shows that no other fixture segment gets into
    // ArmyBase at band 0.
    EXPECT_EQ(Names(armyMain), std::vector<std::string>{"RUN-EVERYWHERE"});
    const auto& run = armyMain.front();
    ASSERT_EQ(run->Definitions.size(), 2u);
    EXPECT_EQ(run->Definitions[0], level.tilesDictionary.at("Crate Run"));
    // Naming a tile twice in a segment gives the same record twice, not two copies, so a change to
    // the tile would show in both places.
    EXPECT_EQ(run->Definitions[0], run->Definitions[1]);

    // "False-True-True-False", empty sub-theme, limits 0.45 (quoted, so not band 0.45) to 0.6.
    for (enCellTheme theme : {enCellTheme::ArmyBase, enCellTheme::Tutorial})
        EXPECT_THAT(Names(Band(level, theme, enCellSubTheme::MainTheme, 1)),
                    ::testing::Not(::testing::Contains("SUBURB-AND-FOREST")));
    // The four location flags stand for ArmyBase, Suburb, Forest and Tutorial in that order, so
    // only the middle two themes list this segment. Its lower limit of 0.45 is strict and shuts
    // out band 0, while the upper limit of 0.6 is inclusive and lets in band 3. From band 4 on,
    // only RUN-EVERYWHERE is left.
    for (enCellTheme theme : {enCellTheme::Suburb, enCellTheme::Forest}) {
        EXPECT_EQ(Names(Band(level, theme, enCellSubTheme::MainTheme, 0)),
                  std::vector<std::string>{"RUN-EVERYWHERE"});
        for (int band = 1; band <= 3; ++band)
            EXPECT_EQ(Names(Band(level, theme, enCellSubTheme::MainTheme, band)),
                      (std::vector<std::string>{"RUN-EVERYWHERE", "SUBURB-AND-FOREST"}))
                << band;
        EXPECT_EQ(Band(level, theme, enCellSubTheme::MainTheme, 4).size(), 1u);
    }
    const auto& suburb = Band(level, enCellTheme::Suburb, enCellSubTheme::MainTheme, 1);
    // Index 1, because RUN-EVERYWHERE comes first in the authored order.
    EXPECT_EQ(suburb[1]->TimeUntilNextAllowed, 12.5f);
    EXPECT_EQ(suburb[1]->subTheme, enCellSubTheme::MainTheme);

    // An exit from 0.5 (bare) with no upper limit: bands 2 to 7.
    EXPECT_TRUE(Band(level, enCellTheme::Forest, enCellSubTheme::MainThemeExit, 1).empty());
    for (int band = 2; band < 8; ++band)
        EXPECT_EQ(Band(level, enCellTheme::Forest, enCellSubTheme::MainThemeExit, band).size(), 1u);

    const auto& race = Band(level, enCellTheme::Suburb, enCellSubTheme::RacingPortal, 5);
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(race[0]->medalData, (std::vector<float>{45, 50, 60}));
    EXPECT_EQ(race[0]->medalDifficulty, PortalDifficulty::Medium);
    EXPECT_TRUE(Band(level, enCellTheme::Forest, enCellSubTheme::RacingPortal, 5).empty());
    // count() looks without touching the dictionary, whereas operator[] would add an entry for the
    // missing name.
    EXPECT_EQ(level.tilesDictionary.count("No Such Tile"), 0u);
}

// The last argument of LoadLevelContent switches play testing on. RUN-EVERYWHERE isn't marked and
// drops out of its list, going from 1 to 0, while the marked exit stays listed in both modes.
TEST(LevelFixtures, PlayTestListsOnlyTheMarkedSegments) {
    for (bool testing : {false, true}) {
        UnpackedLevelData level;
        LoadLevelContent(kFixtures / "level_tiles.json", kFixtures / "level_segments.json", level, testing);
        // Band 0 is used because RUN-EVERYWHERE is alone there; in bands 1 to 3 a second segment
        // would change the count.
        const size_t runs = Band(level, enCellTheme::Suburb, enCellSubTheme::MainTheme, 0).size();
        const size_t exits = Band(level, enCellTheme::Suburb, enCellSubTheme::MainThemeExit, 7).size();
        EXPECT_EQ(runs, testing ? 0u : 1u);
        EXPECT_EQ(exits, 1u);
    }
}

// A tile document with one tile object, the rest of the keys the editor writes left out.
std::string TileDoc(const std::string& members) {
    // The members are pasted in after a comma, so they must not be empty or end in a comma, or the
    // document would no longer be valid JSON.
    return R"({"FileName":"TileDataFile","Version":1,"Tiles":[{"Name":"T","Type":"Run",)" + members + "}]}";
}

TEST(TileReader, BadValuesNameFileTileAndFieldAndKeepTheRest) {
    // An empty field means that the document must load without any error. Otherwise it is the path
    // of a field that must be reported, with array positions counted from 0.
    struct Case {
        std::string members;
        std::string field; // as the message names it
        std::function<void(const WFTile&)> check;
    };
    // Each case pairs a fault with good neighbours, so that check can show the neighbours were
    // still read. A switch linked to obstacle 3 when the tile has only one is reported, yet the
    // switch itself stays in the list.
    const std::vector<Case> cases = {
        {R"("typeVariation":"two","CameraEffect":"Fog")", "typeVariation",
         [](const WFTile& t) {
             EXPECT_EQ(t.variation, 0);
             EXPECT_EQ(t.CameraEffect, "Fog");
         }},
        {R"("CoinLocations":["1,2,3","1;2;3","4,5,6"])", "CoinLocations[1]",
         [](const WFTile& t) {
             // A location that can't be read is left out, not replaced by zeros, so the later ones
             // move up. The [1] in the message is the position in the document, where \"4,5,6\" is
             // still at 2.
             EXPECT_EQ(t.CoinLocations, (std::vector<eng::Vec3>{{1, 2, 3}, {4, 5, 6}}));
         }},
        {R"("Obstacles":[{"type":"BLOCK_GENRIC","speed":"4"}])", "Obstacles[0].type",
         [](const WFTile& t) {
             ZRObstacleDefinition o = t.Obstacles.at(0);
             // The misspelt name is kept as written, while Type() falls back to the first kind.
             // The error in the log is thus what tells a typing mistake from a real
             // BARREL_ROLLING.
             EXPECT_EQ(o.TypeString(), "BLOCK_GENRIC");
             EXPECT_EQ(o.Type(), ZRObstacleType::BARREL_ROLLING);
             EXPECT_EQ(o.MovementSpeed, 4.0f);
         }},
        {R"("Obstacles":[{"type":"SPRING","speed":"fast","hitSound":"BOOM","rotationActivationDistance":7}])",
         "Obstacles[0].speed",
         [](const WFTile& t) {
             // A speed that is present but not a number becomes 0, while the rotation speed, whose
             // key is absent, becomes 1.
             EXPECT_EQ(t.Obstacles.at(0).MovementSpeed, 0.0f);
             EXPECT_EQ(t.Obstacles.at(0).RotationActivationDistance, 7.0f);
             EXPECT_EQ(t.Obstacles.at(0).RotationSpeed, 1.0f); // no key: 1
         }},
        {R"("Obstacles":[{"type":"SPRING","wrapMode":"Bounce","locationNodes":["1,0,0","oops"]}])",
         "Obstacles[0].wrapMode",
         [](const WFTile& t) {
             EXPECT_EQ(t.Obstacles.at(0).nodeWrapMode, NodeWrapMode::Once);
             // The bad node is dropped from the path and the good one stays, as with coin
             // locations.
             EXPECT_EQ(t.Obstacles.at(0).PositionNodes.size(), 1u);
         }},
        {R"("Powerups":[{"type":"Magnt","chance":"5"},{"type":"Gun","location":"1,2"}])", "Powerups[0].type",
         [](const WFTile& t) {
             // An unknown power-up type becomes Random but keeps its own chance, and the short
             // location of the second power-up doesn't cost it its type.
             EXPECT_EQ(t.Powerups.at(0).Type, PowerUpType::Random);
             EXPECT_EQ(t.Powerups.at(0).Chance, 5.0f);
             EXPECT_EQ(t.Powerups.at(1).Type, PowerUpType::Gun);
         }},
        {R"("Powerups":[{"type":"Gun","location":"1,2","UseGlobalChance":"yes"}])", "Powerups[0].location",
         [](const WFTile& t) { EXPECT_EQ(t.Powerups.at(0).Position, eng::Vec3(0)); }},
        {R"("Obstacles":[{"type":"SPRING"}],"DynamicSwitches":[{"linkedObstacleIndex":3}])",
         "DynamicSwitches[0].linkedObstacleIndex",
         [](const WFTile& t) { EXPECT_EQ(t.DynamicSwitches.size(), 1u); }},
        {R"("CoinCurveData":[{"JumpType":"HOP","MinCoins":"2.9"}])", "CoinCurveData[0].JumpType",
         [](const WFTile& t) {
             EXPECT_EQ(t.CoinCurves.at(0).JumpType, CoinJumpType::STANDARD);
             // The unknown jump type falls back to STANDARD, \"2.9\" is cut to 2 and not rounded
             // to 3, and MaxCoins, whose key is absent, takes its default of 10.
             EXPECT_EQ(t.CoinCurves.at(0).MinCoins, 2); // a real truncates
             EXPECT_EQ(t.CoinCurves.at(0).MaxCoins, 10);
         }},
        {R"("Obstacles":[{"type":"RAMP_LOW","wrapMode":"PingPong","linkedObstacle":true}])", "",
         [](const WFTile& t) {
             EXPECT_EQ(t.Obstacles.at(0).nodeWrapMode, NodeWrapMode::PingPong);
             // The flag is a bare JSON true here; the fixture file covers flags written as text.
             EXPECT_TRUE(t.Obstacles.at(0).linkedObstacle);
         }},
        // An empty coin-location array still lets the tile's arcs be laid; no array does not.
        {R"("CoinLocations":[],"CoinCurveData":[{"JumpType":"RAMP"}])", "",
         [](const WFTile& t) {
             EXPECT_TRUE(t.HasCoinLocations);
             EXPECT_EQ(t.CoinCurves.size(), 1u);
         }},
        {R"("CoinCurveData":[{"JumpType":"RAMP"}])", "",
         [](const WFTile& t) { EXPECT_FALSE(t.HasCoinLocations); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        ErrorCapture log;
        TileDictionary tiles;
        const LevelReadReport report = WFTileLoader::LoadText(TileDoc(c.members), "tiles.json", tiles);
        // An ASSERT, because at(\"T\") on the next line would throw if the faulty field had cost
        // the whole tile.
        ASSERT_EQ(tiles.count("T"), 1u);
        c.check(*tiles.at("T"));
        if (c.field.empty()) {
            EXPECT_TRUE(report.Ok()) << log.All();
            continue;
        }
        // parsed says that the document could be read at all, while Ok also requires that no error
        // was reported. A bad field therefore leaves parsed true and makes Ok false.
        EXPECT_TRUE(report.parsed);
        EXPECT_FALSE(report.Ok());
        // Contains is used and not an exact list, since some cases hold several bad values and
        // name only one of them, such as \"fast\" next to \"BOOM\".
        EXPECT_THAT(log.errors, Contains(HasSubstr("WFTileLoader:: tiles.json: tile 0 \"T\": field \"" +
                                                   c.field + "\"")));
    }
}

TEST(TileReader, TilesWithoutANameOrWithAnEarlierNameAreLeftOut) {
    ErrorCapture log;
    TileDictionary tiles;
    tiles["Stale"] = std::make_shared<WFTile>();
    const auto report = WFTileLoader::LoadText(
        R"({"Tiles":[{"Name":"A","Type":"Run","typeVariation":1},{"Type":"Exit"},{"Name":"A","Type":"Exit"},{"Name":"B","Type":"Exit"}]})",
        "tiles.json", tiles);
    // Of four tiles, number 1 has no name and number 2 repeats \"A\", which leaves 2 records and 2
    // errors. The first \"A\" wins, so its type stays Run and doesn't become Exit, and \"B\" is
    // still read after both errors.
    EXPECT_EQ(report.records, 2);
    EXPECT_EQ(report.errors, 2);
    EXPECT_EQ(tiles.count("Stale"), 0u); // the dictionary is cleared first
    EXPECT_EQ(tiles.at("A")->Type, enCellType::Run);
    EXPECT_EQ(tiles.at("B")->Type, enCellType::Exit);
    ASSERT_EQ(log.errors.size(), 2u);
    // Tiles are numbered by their place in the document, so those left out still count.
    EXPECT_THAT(log.errors[0], HasSubstr("tile 1: field \"Name\""));
    EXPECT_THAT(log.errors[1], HasSubstr("tile 2 \"A\": has the name of an earlier tile"));
}

TEST(LevelReaders, UnreadableDocumentsLogOneErrorNamingTheFile) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", "the document is empty"},
        {R"({"Tiles":[{"Name":"A","Type":"Run")", "not readable at line 1"},
        {"{\"Tiles\":\n[{\"Name\":\"A\",,}]}", "not readable at line 2"},
        {R"({"FileName":"TileDataFile"})", "no \"Tiles\" array"},
        {R"([1,2])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ErrorCapture log;
        TileDictionary tiles;
        const auto report = WFTileLoader::LoadText(c.text, "broken_tiles.json", tiles);
        EXPECT_FALSE(report.parsed);
        EXPECT_TRUE(tiles.empty());
        // Exactly one error: a broken document is reported once as a whole, with no further
        // messages about tiles or fields.
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_THAT(log.errors[0], HasSubstr("WFTileLoader:: broken_tiles.json: "));
        EXPECT_THAT(log.errors[0], HasSubstr(c.expected));
    }
    ErrorCapture log;
    // With no tile file the dictionary has nothing for the segments to find, so the fault shows up
    // a second time as unknown tile names. The tile file's own message is the one that gives the
    // cause.
    UnpackedLevelData level;
    const auto report =
        LoadLevelContent(kFixtures / "missing_tiles.json", kFixtures / "level_segments.json", level);
    EXPECT_FALSE(report.tiles.parsed);
    EXPECT_THAT(log.All(), HasSubstr("missing_tiles.json"));
    // The segments still read; their tiles are missing, which each names.
    EXPECT_THAT(log.All(),
                HasSubstr("segment 0 \"RUN-EVERYWHERE\": field \"Tiles[0]\": \"Crate Run\" names no tile"));
}

// Each document made here uses tile \"A\", so the dictionary passed along must hold that name, or
// an unknown tile would be reported too. As in TileDoc, members must not be empty.
std::string SegmentDoc(const std::string& members) {
    return R"({"Segments":[{"Name":"S","Tiles":["A"],)" + members + "}]}";
}

TEST(SegmentReader, BadValuesNameFileSegmentAndFieldAndKeepTheRest) {
    TileDictionary tiles;
    tiles["A"] = std::make_shared<WFTile>();
    struct Case {
        std::string members;
        std::string field;
        std::function<void(UnpackedLevelData&)> check;
    };
    // Looks in band 0 alone, so a segment has to allow speed 0.45 to be found. Null means that it
    // isn't listed there. The pointer doesn't own the segment and is good only while the level
    // keeps it.
    const auto first = [](UnpackedLevelData& level, enCellTheme t, enCellSubTheme s) -> const WFSegment* {
        const auto& list = level.List(t, s, 0);
        return list.empty() ? nullptr : list[0].get();
    };
    const std::vector<Case> cases = {
        // A short location is padded with false.
        {R"("location":"True","subLocation":"MegaRamp")", "",
         [&](UnpackedLevelData& l) {
             EXPECT_NE(first(l, enCellTheme::ArmyBase, enCellSubTheme::MegaRamp), nullptr);
             EXPECT_EQ(first(l, enCellTheme::Suburb, enCellSubTheme::MegaRamp), nullptr);
         }},
        {R"("location":"True-Maybe-True-False","subLocation":"RacingPortal","medalData":"1:2:3")", "location",
         [&](UnpackedLevelData& l) {
             // \"Maybe\" counts as false for Suburb alone; the flag after it is still read, so the
             // segment is listed under Forest.
             EXPECT_EQ(first(l, enCellTheme::Suburb, enCellSubTheme::RacingPortal), nullptr);
             const WFSegment* s = first(l, enCellTheme::Forest, enCellSubTheme::RacingPortal);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->medalData, (std::vector<float>{1, 2, 3}));
         }},
        {R"("location":"True-False-False-False","subLocation":"Lobby","MinSpawnDistance":"0.2")",
         "subLocation",
         [&](UnpackedLevelData& l) {
             // An unknown sub-theme falls back to MainTheme. The minimum of 0.2 lies below 0.45,
             // so band 0 still lists the segment.
             EXPECT_EQ(first(l, enCellTheme::ArmyBase, enCellSubTheme::MainTheme)->MinSpawnDistance, 0.2f);
         }},
        {R"("location":"True-False-False-False","medalData":"45;50","portalDifficulty":"Hard")", "medalData",
         [&](UnpackedLevelData& l) {
             const WFSegment* s = first(l, enCellTheme::ArmyBase, enCellSubTheme::MainTheme);
             // The separator is a colon, so \"45;50\" can't be read and all three medal values
             // become 0; the 45 isn't saved on its own.
             EXPECT_EQ(s->medalData, (std::vector<float>{0, 0, 0}));
             EXPECT_EQ(s->medalDifficulty, PortalDifficulty::Hard);
         }},
        {R"("location":"True-False-False-False","medalData":"45:50","portalDifficulty":"Insane")",
         "portalDifficulty",
         [&](UnpackedLevelData& l) {
             const WFSegment* s = first(l, enCellTheme::ArmyBase, enCellSubTheme::MainTheme);
             // Two readable values are kept and the third is filled with 0, so the list has three
             // entries however many were written.
             EXPECT_EQ(s->medalData, (std::vector<float>{45, 50, 0}));
             EXPECT_EQ(s->medalDifficulty, PortalDifficulty::Easy);
         }},
        {R"("location":"True-False-False-False","MaxSpawnDistance":"lots","TimeUntilNextAllowed":"3")",
         "MaxSpawnDistance",
         [&](UnpackedLevelData& l) {
             const WFSegment* s = first(l, enCellTheme::ArmyBase, enCellSubTheme::MainTheme);
             // The fallback of 10 lies above the fastest band, 0.8, so a segment with an
             // unreadable maximum is in effect not limited upwards.
             EXPECT_EQ(s->MaxSpawnDistance, 10.0f);
             EXPECT_EQ(s->TimeUntilNextAllowed, 3.0f);
         }},
        {R"("ShouldTest":"True")", "location",
         [&](UnpackedLevelData& l) {
             // With no location there is no theme to list the segment under. It still counts as a
             // record, which the loop below expects of every case.
             EXPECT_EQ(first(l, enCellTheme::ArmyBase, enCellSubTheme::MainTheme), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        ErrorCapture log;
        // A new level for each case, so that a segment listed by one case can't satisfy the check
        // of the next.
        UnpackedLevelData level;
        const auto report =
            WFSegmentLoader::LoadText(SegmentDoc(c.members), "segments.json", tiles, level, false);
        EXPECT_TRUE(report.parsed);
        EXPECT_EQ(report.records, 1);
        c.check(level);
        if (c.field.empty()) {
            EXPECT_TRUE(log.errors.empty()) << log.All();
            continue;
        }
        EXPECT_THAT(log.errors,
                    Contains(HasSubstr("WFSegmentLoader:: segments.json: segment 0 \"S\": field \"" +
                                       c.field + "\"")));
    }
}

TEST(SegmentReader, AnUnreadableDocumentLeavesTheContentAsItWas) {
    TileDictionary tiles;
    tiles["A"] = std::make_shared<WFTile>();
    UnpackedLevelData level;
    WFSegmentLoader::LoadText(SegmentDoc(R"("location":"True-True-True-True")"), "good.json", tiles, level,
                              false);
    // This read sorts the catalogue, so the failed load below meets content that is already sorted
    // and must leave it alone.
    ASSERT_EQ(level.List(enCellTheme::Forest, enCellSubTheme::MainTheme, 3).size(), 1u);
    // Created only after the good load, so that the single error expected at the end belongs to
    // cut.json.
    ErrorCapture log;
    const auto report =
        WFSegmentLoader::LoadText(R"({"Segments":[{"Name":"S",)", "cut.json", tiles, level, false);
    EXPECT_FALSE(report.parsed);
    // Still one segment: the reader has to find the document readable before it replaces what the
    // level holds.
    EXPECT_EQ(level.List(enCellTheme::Forest, enCellSubTheme::MainTheme, 3).size(), 1u);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_THAT(log.errors[0], HasSubstr("WFSegmentLoader:: cut.json: not readable"));
}

} // namespace
} // namespace fq
