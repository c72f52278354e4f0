/*
 * Reads and writes the tile and segment documents and checks that a load followed by a save loses
 * nothing, and that bad values are reported without stopping the load. Reading returns the
 * records, a parsed flag and a list of problems; building turns records back into text. The tests
 * feed in the level files from the content folder or short JSON texts, then look at the records,
 * the rebuilt text and the problem lines. A problem line is expected to name the file, the record
 * and the field, so the tests search for those words together.
 */
#include "editor/model/re_level_documents.h"
#include "engine/io/file_io.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// The folder comes in as a macro from the build, so the test does not depend on the working
// directory.
const std::filesystem::path kLevels = FQ_CONTENT_LEVELS;

std::string Read(const std::filesystem::path& path) {
    std::string text;
    // A failed read is recorded but does not stop the test; the callers' check of the parsed flag
    // does that.
    EXPECT_TRUE(eng::ReadFile(path, text).Ok()) << path;
    return text;
}

// The words must all stand in one line, in any order. Words spread over several problems do not
// count as a match.
bool Mentions(const REReadProblems& problems, std::initializer_list<std::string_view> words) {
    for (const std::string& line : problems.lines) {
        bool all = true;
        for (std::string_view word : words)
            all = all && line.find(word) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

TEST(RELevelDocuments, TheShippedCatalogueSurvivesALoadAndASaveUnchanged) {
    const std::string tileText = Read(kLevels / "tempeditorfile_tiles.json");
    const std::string segmentText = Read(kLevels / "tempeditorfile_segments.json");
    const RETileDocument tiles = ReadTileDocument(tileText, "tiles");
    const RESegmentDocument segments = ReadSegmentDocument(segmentText, "segments");
    ASSERT_TRUE(tiles.parsed);
    ASSERT_TRUE(segments.parsed);
    EXPECT_TRUE(tiles.problems.Empty()) << tiles.problems.Summary();
    EXPECT_TRUE(segments.problems.Empty()) << segments.problems.Summary();
    // The texts are compared as a whole, so key order, indentation and number format have to match
    // as well as the values.
    EXPECT_EQ(BuildSegmentDocument(segments.segments), segmentText);
    EXPECT_EQ(BuildTileDocument(tiles.tiles), tileText);
    EXPECT_EQ(tileText.back(), '}'); // nothing after the document
}

TEST(RELevelDocuments, AnEmptyTileIsWrittenWithEmptyArrays) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = "Blank";
    // The raw string is compared character by character, so its indentation is part of the
    // expected text. An unset type is written as StartTile, and the variation is written as text
    // and not as a number.
    EXPECT_EQ(BuildTileDocument({tile}), R"({
  "FileName": "TileDataFile",
  "Version": 1,
  "Tiles": [
    {
      "Name": "Blank",
      "Type": "StartTile",
      "typeVariation": "0",
      "Powerups": [],
      "Obstacles": [],
      "DynamicSwitches": [],
      "CoinLocations": [],
      "CoinSetData": [],
      "CoinCurveData": [],
      "CameraEffect": ""
    }
  ]
})");
    // An empty list is written as [] on the key's own line, and the level name is filled in as
    // "default".
    EXPECT_EQ(BuildSegmentDocument({}),
              "{\n  \"FileName\": \"SegmentDataFile\",\n  \"Version\": 1,\n  \"Level\": "
              "\"default\",\n  \"Segments\": []\n}");
}

// What the editor itself does not use is carried through a load and a save.
TEST(RELevelDocuments, ValuesTheEditorDoesNotSetAreCarriedThrough) {
    const std::string tiles = R"({"FileName":"TileDataFile","Tiles":[{"Name":"Odd \"one\"","Type":"Run",
        "CameraEffect":"Shake","Obstacles":[{"type":"spring","wrapMode":"PingPong",
        "locationNodes":["1.00,0.00,2.00","3.00,0.00,4.00"],"CoinLocations":["9.00,1.00,9.00"]}],
        "CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00","1.50,0.50,3.00"],
        "CoinSetData":[{"Position":"0.00,0.50,0.00"}]}]})";
    // The text mixes what the reader must accept: a lower-case obstacle type, escaped quotes in a
    // name, and coins listed both singly and through a set.
    const RETileDocument read = ReadTileDocument(tiles, "tiles");
    ASSERT_TRUE(read.parsed);
    EXPECT_TRUE(read.problems.Empty()) << read.problems.Summary();
    ASSERT_EQ(read.tiles.size(), 1u);
    const RETileData& tile = *read.tiles[0];
    EXPECT_EQ(tile.Name, "Odd \"one\"");
    EXPECT_EQ(tile.CameraEffect, "Shake");
    // The set at z = 0 makes coins at 0, 2.67, 5.33 and 8, which match the first four locations.
    // The fifth, at 1.50,0.50,3.00, belongs to no set and is kept as a single coin.
    ASSERT_EQ(tile.CoinData.size(), 1u); // the coin that no set makes
    const REObstacleData& obstacle = *tile.Obstacles.at(0);
    EXPECT_EQ(obstacle.ObsType(), ZRObstacleType::SPRING);
    EXPECT_EQ(obstacle.WrapMode, "PingPong");
    // With two location nodes given, the mid and end positions come out the same.
    EXPECT_EQ(obstacle.EndPosition(), obstacle.MidPosition());

    const nlohmann::json written = nlohmann::json::parse(BuildTileDocument(read.tiles));
    const nlohmann::json& object = written["Tiles"][0];
    EXPECT_EQ(object["Name"], "Odd \"one\"");
    EXPECT_EQ(object["CameraEffect"], "Shake");
    EXPECT_EQ(object["CoinLocations"].size(), 5u);
    // The set's four coins are written first and the single coin after them, which gives five
    // entries again and puts the single one at index 4.
    EXPECT_EQ(object["CoinLocations"][4], "1.50,0.50,3.00");
    EXPECT_EQ(object["Obstacles"][0]["wrapMode"], "PingPong");
    // The obstacle has its own coin list, carried separately from the tile's.
    EXPECT_EQ(object["Obstacles"][0]["CoinLocations"][0], "9.00,1.00,9.00");

    const std::string segments = R"({"FileName":"SegmentDataFile","Segments":[{"Name":"S",
        "location":"False-True","TimeUntilNextAllowed":"12.5","Tiles":["Odd \"one\""]}]})";
    const RESegmentDocument segmentsRead = ReadSegmentDocument(segments, "segments");
    ASSERT_EQ(segmentsRead.segments.size(), 1u);
    EXPECT_TRUE(segmentsRead.problems.Empty()) << segmentsRead.problems.Summary();
    const nlohmann::json segment = nlohmann::json::parse(segmentsRead.segments[0].ConstructJSONString());
    EXPECT_EQ(segment["location"], "False-True-False-False"); // padded to four flags
    EXPECT_EQ(segment["TimeUntilNextAllowed"], "12.5");
}

TEST(RELevelDocuments, OneBadValueDropsNoLaterOneAndIsReportedByFileRecordAndField) {
    // The unknown subLocation stands in the middle of the record, so the fields after it show that
    // reading goes on. MaxPolyCount is a bare number while other numbers are quoted, and both
    // forms are read.
    const std::string segments = R"({"FileName":"SegmentDataFile","Segments":[{"Name":"Portal",
        "MaxPolyCount":7,"ShouldTest":"True","location":"True-False-False-False","subLocation":"Nowhere",
        "EditorDev":"True","medalData":"30:40:50","portalDifficulty":"Hard","MinSpawnDistance":"2",
        "MaxSpawnDistance":"9","Tiles":["A"]}]})";
    const RESegmentDocument read = ReadSegmentDocument(segments, "seg.json");
    ASSERT_EQ(read.segments.size(), 1u);
    const RESegmentData& segment = read.segments[0];
    // The unknown name leaves the field at MainTheme, and the problem line below quotes the
    // rejected text.
    EXPECT_EQ(segment.SubLocation, SegmentSpawnLocSub::MainTheme);
    EXPECT_EQ(segment.MaxPolyCount, 7);
    EXPECT_TRUE(segment.ShouldTest);
    EXPECT_TRUE(segment.IsEditorDev);
    // The three numbers are split at the colons and keep their order.
    EXPECT_EQ(segment.MedalData, (std::vector<float>{30, 40, 50}));
    EXPECT_EQ(segment.MedalDifficulty, PortalDifficulty::Hard);
    EXPECT_EQ(segment.MaxSpawn, 9.0f);
    EXPECT_TRUE(Mentions(read.problems, {"seg.json", "segment 0 \"Portal\"", "subLocation", "Nowhere"}))
        << read.problems.Summary();

    // Two fields are bad here, hitSound and speed, and each is followed by a good one that must
    // still be read.
    const std::string tiles = R"({"Tiles":[{"Name":"T","Obstacles":[{"type":"SPRING","hitSound":"BONG",
        "idleSound":"CAR","speed":"fast","rotationSpeed":"2"}]}]})";
    const RETileDocument tileRead = ReadTileDocument(tiles, "tiles.json");
    const REObstacleData& obstacle = *tileRead.tiles.at(0)->Obstacles.at(0);
    EXPECT_EQ(obstacle.IdleSound(), ObstacleIdleSound::CAR);
    EXPECT_EQ(obstacle.RotationSpeed(), 2.0f);
    // A field inside a list is named by its path with the index, so the obstacle can be found in
    // the file.
    EXPECT_TRUE(Mentions(tileRead.problems, {"tiles.json", "tile 0 \"T\"", "Obstacles[0].speed"}))
        << tileRead.problems.Summary();
    EXPECT_TRUE(Mentions(tileRead.problems, {"Obstacles[0].hitSound"}));

    const RETileDocument unknown =
        ReadTileDocument(R"({"Tiles":[{"Name":"U","Obstacles":[{"type":"WOBBLY"}]}]})", "tiles.json");
    // An obstacle of unknown type is kept as BLOCK_GENERIC and not dropped, so the tile still has
    // its obstacle.
    EXPECT_EQ(unknown.tiles.at(0)->Obstacles.at(0)->ObsType(), ZRObstacleType::BLOCK_GENERIC);
    EXPECT_TRUE(Mentions(unknown.problems, {"Cannot find Obstacle Type \"WOBBLY\" on tile \"U\""}));

    const RETileDocument unknownPowerup = ReadTileDocument(
        R"({"Tiles":[{"Name":"P","Powerups":[{"type":"Jetpack2","chance":"0.5"}]}]})", "tiles.json");
    // An unknown power-up type becomes Random, and the chance that follows it is kept.
    EXPECT_EQ(unknownPowerup.tiles.at(0)->Powerups.at(0)->PowType(), PowerUpType::Random);
    EXPECT_EQ(unknownPowerup.tiles.at(0)->Powerups.at(0)->SpawnChance(), 0.5f);
    EXPECT_TRUE(Mentions(unknownPowerup.problems, {"Powerups[0].type", "Can't parse node Jetpack2"}))
        << unknownPowerup.problems.Summary();
}

// A flag never fails: texts other than "True" and "False" read as true, empty text as false, and
// a missing key as the field's default. Nothing is reported, and the later values still read.
TEST(RELevelDocuments, FlagsReadTrueFromAnyTextButFalseAndEmpty) {
    struct Case {
        const char* value; // the JSON value of the flags
        bool expected;
    };
    // The first six values carry their own quotes and are JSON strings; the last three are bare
    // values. "false" in lower case shows that case is ignored, while "0" is a text like "yes" and
    // reads as true, although one might expect false.
    for (const Case& c : {Case{"\"True\"", true}, Case{"\"false\"", false}, Case{"\" TRUE \"", true},
                          Case{"\"yes\"", true}, Case{"\"0\"", true}, Case{"\"\"", false}, Case{"true", true},
                          Case{"false", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.value);
        const std::string v = c.value;
        // The value is put into the JSON as it stands, so its quotes decide whether a string or a
        // bare value is read. Fields placed after the flags show that the reader went on.
        const RESegmentDocument segments =
            ReadSegmentDocument(R"({"Segments":[{"Name":"S","ShouldTest":)" + v + R"(,"EditorDev":)" + v +
                                    R"(,"portalDifficulty":"Hard","MaxSpawnDistance":"9"}]})",
                                "seg.json");
        const RESegmentData& segment = segments.segments.at(0);
        EXPECT_EQ(segment.ShouldTest, c.expected);
        EXPECT_EQ(segment.IsEditorDev, c.expected);
        EXPECT_EQ(segment.MedalDifficulty, PortalDifficulty::Hard);
        EXPECT_EQ(segment.MaxSpawn, 9.0f);
        const RETileDocument tiles = ReadTileDocument(
            R"({"Tiles":[{"Name":"T","Obstacles":[{"type":"SPRING","linkedObstacle":)" + v +
                R"(,"speed":"3"}],"Powerups":[{"type":"Random","UseGlobalChance":)" + v + "}]}]}",
            "tiles.json");
        EXPECT_EQ(tiles.tiles.at(0)->Obstacles.at(0)->LinkedObstacle(), c.expected);
        EXPECT_EQ(tiles.tiles.at(0)->Obstacles.at(0)->Speed(), 3.0f);
        EXPECT_EQ(tiles.tiles.at(0)->Powerups.at(0)->UseGlobalChance(), c.expected);
        EXPECT_TRUE(segments.problems.Empty()) << segments.problems.Summary();
        EXPECT_TRUE(tiles.problems.Empty()) << tiles.problems.Summary();
    }
    const RETileDocument missing =
        ReadTileDocument(R"({"Tiles":[{"Name":"T","Powerups":[{}]}]})", "tiles.json");
    // The power-up is an empty object. The missing key gives true, whereas an empty text gives
    // false, so the two cases must be kept apart.
    EXPECT_TRUE(missing.tiles.at(0)->Powerups.at(0)->UseGlobalChance());
}

// Another writer may round a set's coin the other way; it is still the set's coin, not a second one.
TEST(RELevelDocuments, ASetsCoinRoundedTheOtherWayIsNotTakenForASingleCoin) {
    // The set's second coin lies at 8 / 3 = 2.6667. This module writes that as 2.67, but the text
    // here has 2.66, so matching needs room for a difference in the last decimal.
    const RETileDocument read = ReadTileDocument(
        R"({"Tiles":[{"Name":"R","CoinSetData":[{"Position":"0.00,0.50,0.00"}],
        "CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.66","0.00,0.50,5.33","0.00,0.50,8.00"]}]})",
        "tiles.json");
    EXPECT_TRUE(read.problems.Empty()) << read.problems.Summary();
    EXPECT_TRUE(read.tiles.at(0)->CoinData.empty());
}

// The first tile with a name wins, so the type stays Run. The report counts records from zero,
// which makes the dropped one tile 1.
TEST(RELevelDocuments, ASecondTileOfANameIsLeftOutAndReported) {
    const RETileDocument read =
        ReadTileDocument(R"({"Tiles":[{"Name":"A","Type":"Run"},{"Name":"A","Type":"Exit"}]})", "tiles.json");
    ASSERT_EQ(read.tiles.size(), 1u);
    EXPECT_EQ(read.tiles[0]->Type(), enCellType::Run);
    EXPECT_TRUE(Mentions(read.problems, {"tile 1 \"A\"", "Name"}));
}

TEST(RELevelDocuments, AnUnreadableDocumentIsNotParsed) {
    // The text breaks off inside a record. The parsed flag is what tells this case from a document
    // that has no tiles, and the problem gives the line where reading stopped.
    const RETileDocument read = ReadTileDocument("{\"Tiles\": [ {\"Name\": ", "tiles.json");
    EXPECT_FALSE(read.parsed);
    EXPECT_TRUE(Mentions(read.problems, {"tiles.json", "line 1"})) << read.problems.Summary();
}

} // namespace
} // namespace fq
