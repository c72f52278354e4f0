/*
 * Checks how the text of an import file is recognised and merged into the lists of tiles and
 * segments. The kind is told from a marker in the text, and the matching import call then changes
 * the caller's list in place and returns an outcome with counts and a message. Existing names are
 * protected unless overwriting is asked for, and a value that can't be read stops the import
 * before anything is changed.
 */
#include "editor/files/re_import.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

RETileList Tiles(std::initializer_list<const char*> names) {
    RETileList tiles;
    for (const char* name : names) {
        tiles.push_back(std::make_shared<RETileData>());
        tiles.back()->Name = name;
    }
    return tiles;
}

RESegmentData Segment(const char* name, std::vector<std::string> tiles) {
    RESegmentData segment;
    segment.Name = name;
    segment.TileNames = std::move(tiles);
    return segment;
}

TEST(REImport, TheFileKindIsToldByItsMarkerSegmentsFirst) {
    // The text holds both markers, with the tile marker in the proper field. Segments still win,
    // so the order of the two searches matters.
    EXPECT_EQ(DetectImportKind(R"({"FileName":"TileDataFile","x":"SegmentDataFile"})"),
              REImportKind::Segments);
    EXPECT_EQ(DetectImportKind(R"({"FileName":"TileDataFile"})"), REImportKind::Tiles);
    EXPECT_EQ(DetectImportKind("{}"), REImportKind::None);
    EXPECT_EQ(ReadImportFile({}).error, "No Valid File Or Path Given");
}

TEST(REImport, SegmentsNeedTheirTilesAndOverwriteToReplace) {
    const RETileList tiles = Tiles({"A", "B"});
    std::vector<RESegmentData> segments = {Segment("Old", {"A"})};
    const std::string text =
        R"({"Segments":[{"Name":"New","Tiles":["A","B"]},{"Name":"Lacking","Tiles":["A","C"]},
        {"Name":"Old","Tiles":["B"],"EditorDev":"True","medalData":"1:2:3:4"}]})";

    // Of three segments, "New" finds both its tiles, "Lacking" needs the unknown "C", and "Old"
    // exists already without leave to replace it: one imported, two refused.
    REImportOutcome outcome = ImportSegments(text, false, tiles, segments);
    EXPECT_EQ(outcome.imported, 1);
    EXPECT_EQ(outcome.failedMissingTiles, 1);
    EXPECT_EQ(outcome.failedOverwrite, 1);
    EXPECT_EQ(outcome.message, "Could not import 2 segments. Check \"LOGS\" for more details.");
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].TileNames, (std::vector<std::string>{"A"})); // left as it was
    EXPECT_EQ(segments[1].Name, "New");

    outcome = ImportSegments(text, true, tiles, segments);
    EXPECT_EQ(segments[0].TileNames, (std::vector<std::string>{"B"})); // replaced in place
    // The file says "True", but an import doesn't carry the developer mark over.
    EXPECT_FALSE(segments[0].IsEditorDev);
    // Four medal values are given and three are kept.
    EXPECT_EQ(segments[0].MedalData.size(), 3u);
}

TEST(REImport, AnExistingTileIsReplacedOnlyWithOverwrite) {
    RETileList tiles = Tiles({"A"});
    const auto original = tiles[0];
    const std::string text = R"({"Tiles":[{"Name":"A","Type":"Exit"},{"Name":"B"}]})";
    REImportOutcome outcome = ImportTiles(text, false, tiles);
    EXPECT_EQ(outcome.message, "Could not import 1 tiles. Try enabling overwrite and try again.");
    ASSERT_EQ(tiles.size(), 2u);
    // Compares the pointers, so the tile must be the very same object and not an equal copy.
    EXPECT_EQ(tiles[0], original);
    outcome = ImportTiles(text, true, tiles);
    EXPECT_EQ(tiles[0]->Type(), enCellType::Exit);
    EXPECT_TRUE(outcome.message.empty());
}

TEST(REImport, AnImportWithAValueThatCantBeReadAppliesNothing) {
    RETileList tiles = Tiles({"A"});
    const REImportOutcome outcome =
        ImportTiles(R"({"Tiles":[{"Name":"B"},{"Name":"C","typeVariation":"two"}]})", true, tiles);
    // "B" is fine by itself, yet it isn't added either. The message counts tiles from 0, so "C" is
    // tile 1.
    EXPECT_FALSE(outcome.applied);
    EXPECT_EQ(tiles.size(), 1u);
    EXPECT_NE(outcome.message.find("tile 1 \"C\": field \"typeVariation\""), std::string::npos)
        << outcome.message;

    std::vector<RESegmentData> segments;
    EXPECT_FALSE(ImportSegments(R"({"Segments": 3})", true, tiles, segments).applied);
    EXPECT_TRUE(segments.empty());
}

} // namespace
} // namespace fq
