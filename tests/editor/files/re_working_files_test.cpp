/*
 * Exercises the editor's working files on disk: first start, load, save, export and wipe, and the
 * small file helpers. Tiles and segments form a pair, and the object that handles them remembers
 * how the last load went. After a failed load it refuses to save, so that empty lists can't
 * replace damaged but recoverable files, until a load succeeds or the wipe sets the old files
 * aside. Each test works in a temporary folder of its own.
 */
#include "editor/files/re_tuning_file.h"
#include "editor/files/re_working_files.h"
#include "editor/files/wf_file.h"
#include "engine/io/file_io.h"
#include "platform/process_launcher.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fq {
namespace {

namespace fs = std::filesystem;

// The folder of the shipped levels, handed in by the build as a macro. The tests only read from
// it.
const fs::path kLevels = FQ_CONTENT_LEVELS;

// A failed read is recorded but doesn't stop the test, which goes on with whatever text there is.
std::string Read(const fs::path& path) {
    std::string text;
    EXPECT_TRUE(eng::ReadFile(path, text).Ok()) << path;
    return text;
}

// ASSERT leaves only this helper, not the test that called it. After a failed write the test is
// marked as failed but still runs on.
void Write(const fs::path& path, std::string_view text) {
    ASSERT_TRUE(eng::WriteFileAtomically(path, text).Ok());
}

// Sorted because the order of a directory iterator is not specified. Every entry is included, so
// leftover temporary files show up as well.
std::vector<fs::path> Listing(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

constexpr std::string_view kTiles = R"({"FileName":"TileDataFile","Tiles":[{"Name":"A","Type":"Run"}]})";
constexpr std::string_view kSegments =
    R"({"FileName":"SegmentDataFile","Segments":[{"Name":"S","location":"True-False-False-False","Tiles":["A"]}]})";

// A data folder of its own for each test.
class WorkingFiles : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("fq_editor_files_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    // The first two folders are the same here, and the third holds the shipped levels. Each call
    // makes a fresh object with no memory of earlier loads, as a new start of the editor would.
    // The launcher is borrowed and has to outlive the result.
    REWorkingFiles Files(ProcessLauncher* launcher = nullptr) {
        return REWorkingFiles({root / "data", root / "data", kLevels}, launcher);
    }

    fs::path root;
};

TEST_F(WorkingFiles, TheFirstStartCopiesTheShippedCatalogueAndATuningFile) {
    REWorkingFiles files = Files();
    ASSERT_TRUE(files.PrepareFirstStart().ok);
    EXPECT_EQ(Read(files.TileFile()), Read(kLevels / "tempeditorfile_tiles.json"));
    EXPECT_EQ(Read(files.SegmentFile()), Read(kLevels / "tempeditorfile_segments.json"));
    EXPECT_TRUE(fs::exists(files.TuningFile()));

    // Later starts keep the working files as they are.
    Write(files.TileFile(), kTiles);
    Write(files.SegmentFile(), kSegments);
    ASSERT_TRUE(files.PrepareFirstStart().ok);
    // The small test text is still there, so the shipped catalogue was not copied over it a second
    // time.
    EXPECT_EQ(Read(files.TileFile()), kTiles);

    const RELoadResult loaded = files.Load();
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(loaded.tiles.size(), 1u);
}

// A tile or segment file that can't be read leaves the lists alone, is named in the message,
// and nothing is written over either file.
TEST_F(WorkingFiles, ADamagedFileLeavesTheWorkingFilesUntouched) {
    for (const bool damageTiles : {true, false}) {
        SCOPED_TRACE(damageTiles ? "tiles" : "segments");
        REWorkingFiles files = Files();
        // One file of the pair is broken in each round: the tiles by text that stops halfway, the
        // segments by valid JSON with a number where the array belongs.
        const std::string badTiles = damageTiles ? R"({"Tiles": [ {"Name": "A", )" : std::string(kTiles);
        const std::string badSegments =
            damageTiles ? std::string(kSegments) : R"({"FileName":"SegmentDataFile","Segments":7})";
        Write(files.TileFile(), badTiles);
        Write(files.SegmentFile(), badSegments);

        const RELoadResult loaded = files.Load();
        EXPECT_FALSE(loaded.ok);
        EXPECT_TRUE(loaded.tiles.empty());
        const std::string file = damageTiles ? "tempeditorfile_tiles.json" : "tempeditorfile_segments.json";
        EXPECT_NE(loaded.message.find(file), std::string::npos) << loaded.message;

        // The next automatic save, with the empty lists a start would have, is refused.
        const REFileResult saved = files.Save({}, {});
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.message.find(file), std::string::npos) << saved.message;
        EXPECT_EQ(Read(files.TileFile()), badTiles);
        EXPECT_EQ(Read(files.SegmentFile()), badSegments);
        // Just the two files: the refused save has left neither a temporary file nor a copy set
        // aside.
        EXPECT_EQ(Listing(root / "data"),
                  (std::vector<fs::path>{"tempeditorfile_segments.json", "tempeditorfile_tiles.json"}));

        // Once mended, a load succeeds and saves go through again.
        Write(files.TileFile(), kTiles);
        Write(files.SegmentFile(), kSegments);
        // The same object is used again on purpose, because the refusal is part of its state and
        // this load is what lifts it.
        const RELoadResult mended = files.Load();
        ASSERT_TRUE(mended.ok) << mended.message;
        EXPECT_TRUE(files.Save(mended.tiles, mended.segments).ok);
        // The second round needs an empty folder, or its listing could include files from the
        // first.
        fs::remove_all(root / "data");
        fs::create_directories(root / "data");
    }
}

// A file that loads with a value that can't be read is set aside whole before it is written
// over, so the damaged value is not lost.
TEST_F(WorkingFiles, AFileWithADamagedValueIsKeptAsideAtTheNextSave) {
    REWorkingFiles files = Files();
    // Sound JSON whose obstacle speed is a word. That is milder than a broken file: the tile
    // loads, the load succeeds, and the message names the field by its path.
    const std::string damaged =
        R"({"FileName":"TileDataFile","Tiles":[{"Name":"A","Type":"Run","Obstacles":[{"type":"SPRING","speed":"quick"}]}]})";
    Write(files.TileFile(), damaged);
    Write(files.SegmentFile(), kSegments);
    const RELoadResult loaded = files.Load();
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(loaded.tiles.size(), 1u);
    EXPECT_NE(loaded.message.find("tempeditorfile_tiles.json: tile 0 \"A\": field \"Obstacles[0].speed\""),
              std::string::npos)
        << loaded.message;

    ASSERT_TRUE(files.Save(loaded.tiles, loaded.segments).ok);
    // The copy must match the old text byte for byte. The segment file had no bad value, so it
    // gets no such copy.
    EXPECT_EQ(Read(root / "data" / "tempeditorfile_tiles.json.damaged-1"), damaged);
    EXPECT_FALSE(fs::exists(root / "data" / "tempeditorfile_segments.json.damaged-1"));
    // Set aside once: the next save writes over the file it wrote itself.
    ASSERT_TRUE(files.Save(loaded.tiles, loaded.segments).ok);
    EXPECT_FALSE(fs::exists(root / "data" / "tempeditorfile_tiles.json.damaged-2"));
}

TEST_F(WorkingFiles, SegmentsNamingAMissingTileKeepTheNameAndAreReported) {
    REWorkingFiles files = Files();
    Write(files.TileFile(), kTiles);
    Write(files.SegmentFile(),
          R"({"FileName":"SegmentDataFile","Segments":[{"Name":"S","Tiles":["Gone","A","Lost"]}]})");
    const RELoadResult loaded = files.Load();
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.segments.at(0).TileNames, (std::vector<std::string>{"Gone", "A", "Lost"}));
    EXPECT_NE(loaded.message.find("\"Gone\" names no tile; the name is kept"), std::string::npos)
        << loaded.message;

    // The editor's segment shows only the tile it has, yet the save writes every name back in
    // its place; nothing was lost, so nothing is set aside.
    std::vector<RESegmentData> shown = loaded.segments;
    // Does what the editor does after a load: names the test rejects leave the visible list but
    // are remembered with their places. With "A" alone known, "Gone" before it and "Lost" after it
    // are put aside.
    shown[0].SetAsideUnknownTiles([](const std::string& name) { return name == "A"; });
    EXPECT_EQ(shown[0].TileNames, (std::vector<std::string>{"A"}));
    ASSERT_TRUE(files.Save(loaded.tiles, shown).ok);
    const nlohmann::json saved = nlohmann::json::parse(Read(files.SegmentFile()));
    EXPECT_EQ(saved["Segments"][0]["Tiles"], nlohmann::json({"Gone", "A", "Lost"}));
    EXPECT_FALSE(fs::exists(root / "data" / "tempeditorfile_segments.json.damaged-1"));
}

TEST_F(WorkingFiles, SavingEmptyListsWritesEmptyArraysAndExportOpensTheFolderByArgumentVector) {
    RecordingProcessLauncher launcher;
    REWorkingFiles files = Files(&launcher);
    // The launcher only records what it is asked to start, so no file manager opens during the
    // test.
    ASSERT_TRUE(files.Export({}, {}).ok);
    EXPECT_NE(Read(files.TileFile()).find("\"Tiles\": []"), std::string::npos);
    EXPECT_NE(Read(files.SegmentFile()).find("\"Segments\": []"), std::string::npos);
    // Export also saves the working files, and the exported copy has to equal them.
    EXPECT_EQ(Read(files.ExportFolder() / "tempeditorfile_tiles.json"), Read(files.TileFile()));
    ASSERT_EQ(launcher.spawned.size(), 1u);
    // Program and folder are separate arguments, so a space or quote in the path needs no
    // escaping.
    EXPECT_EQ(launcher.spawned[0], (std::vector<std::string>{"xdg-open", files.ExportFolder().string()}));
}

TEST_F(WorkingFiles, NoWorkingFilesAtAllStartEmptyButOneMissingFileIsAFailedLoad) {
    REWorkingFiles files = Files();
    const RELoadResult none = files.Load();
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.tiles.empty());
    // With neither file there, an empty start is normal and saving is allowed. This save creates
    // both files, which sets up the next part.
    EXPECT_TRUE(files.Save({}, {}).ok);

    // Half a pair points to a loss and not to a first start. The load therefore fails, and the
    // save after it must leave the remaining tile file as it is.
    fs::remove(files.SegmentFile());
    Write(files.TileFile(), kTiles);
    EXPECT_FALSE(files.Load().ok);
    EXPECT_FALSE(files.Save({}, {}).ok);
    EXPECT_EQ(Read(files.TileFile()), kTiles);
}

TEST_F(WorkingFiles, TheWipeKeepsTheOldFilesAsideAndEndsARefusal) {
    REWorkingFiles files = Files();
    Write(files.TileFile(), "not json");
    Write(files.SegmentFile(), kSegments);
    ASSERT_FALSE(files.Load().ok);
    ASSERT_TRUE(files.SavesRefused());
    // The wipe works even while saves are refused. It moves the unreadable text to a numbered name
    // instead of deleting it.
    ASSERT_TRUE(files.Nuke().ok);
    EXPECT_EQ(Read(root / "data" / "tempeditorfile_tiles.json.nuked-1"), "not json");
    const RELoadResult loaded = files.Load();
    // A successful load after the wipe shows that the refusal has ended, with both lists empty.
    ASSERT_TRUE(loaded.ok) << loaded.message;
    EXPECT_TRUE(loaded.tiles.empty());
    EXPECT_TRUE(loaded.segments.empty());
}

// The file helpers the working files write through: whole texts, lines, folders, reads.
TEST_F(WorkingFiles, TheFileHelpersWriteWholeFilesAndLeaveNoTemporaryOnes) {
    // Two levels that don't exist yet, so the helper has to create the parents as well.
    const fs::path folder = root / "data" / "deep" / "er";
    ASSERT_TRUE(WFFile::CreateDirectory(folder).Ok());
    ASSERT_TRUE(WFFile::CreateDirectory(folder).Ok()) << "an existing folder is fine";
    EXPECT_FALSE(WFFile::Exists(folder)) << "a folder is no file";
    ASSERT_TRUE(WFFile::WriteAllText(folder / "a.json", "{}").Ok());
    // The second write replaces the longer or shorter old text completely. The listing below then
    // shows that no temporary file stayed behind.
    ASSERT_TRUE(WFFile::WriteAllText(folder / "a.json", "[1]").Ok());
    ASSERT_TRUE(WFFile::WriteAllLines(folder / "b.txt", "one\ntwo").Ok());
    EXPECT_EQ(Listing(folder), (std::vector<fs::path>{"a.json", "b.txt"}));
    std::string text;
    ASSERT_TRUE(WFFile::ReadAllText(folder / "a.json", text).Ok());
    EXPECT_EQ(text, "[1]");
    // WriteAllLines ends the last line with a line break too, though the text given had none
    // there.
    EXPECT_EQ(Read(folder / "b.txt"), "one\ntwo\n");
    EXPECT_TRUE(WFFile::Exists(folder / "a.json"));
    // The error field holds the system's errno value, so callers can tell an absent file from
    // other failures.
    EXPECT_EQ(WFFile::ReadAllText(folder / "none.json", text).error, ENOENT);
}

} // namespace
} // namespace fq
