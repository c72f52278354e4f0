#pragma once
// The editor's working files: the tile and segment documents it saves its master lists to and
// loads them from, their export copies, and the first start's copy of the shipped catalogue.
//
// Nothing is lost to a bad file. A load reads both documents in full before the caller
// replaces anything; when either cannot be read, the lists stay as they are and no save writes
// over the files until a load succeeds (or the user wipes everything). A file that loaded with
// damaged values is set aside (renamed "<file>.damaged-N") before it is first written over.
// Every write goes to a temporary file that is flushed and renamed into place.

#include "editor/model/re_level_documents.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

class ProcessLauncher;

inline constexpr std::string_view kTempFileName = "tempeditorfile";
inline constexpr std::string_view kLevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
inline constexpr std::string_view kExportFolderName = "EditorExportData";

struct REFileFolders {
    std::filesystem::path workingFolder; // the working files and the tuning file (the data folder)
    std::filesystem::path exportParent;  // holds the export folder
    std::filesystem::path shippedLevels; // the shipped catalogue, copied on the first start
};

struct REFileResult {
    bool ok = true;
    std::string message; // for the user: what failed, in which file, and what was kept
};

struct RELoadResult {
    bool ok = false; // both documents were read; only then replace the lists
    RETileList tiles;
    std::vector<RESegmentData> segments;
    REReadProblems problems; // values that could not be read, also when ok
    std::string message;     // empty when there is nothing to tell
};

class REWorkingFiles {
public:
    // `launcher` opens the export folder in the file manager (none: it is not opened).
    explicit REWorkingFiles(REFileFolders folders, ProcessLauncher* launcher = nullptr);

    std::filesystem::path TileFile(std::string_view baseName = kTempFileName) const;
    std::filesystem::path SegmentFile(std::string_view baseName = kTempFileName) const;
    std::filesystem::path ExportFolder() const;
    std::filesystem::path TuningFile() const;

    // When neither working file exists, copies the shipped catalogue's two documents; writes
    // the default tuning file when there is none.
    REFileResult PrepareFirstStart();

    // Reads both working files.
    RELoadResult Load();

    // Writes both documents under `baseName` (segments first); with `exportData` also into the
    // export folder, which every save creates when missing. Refused while the last load failed.
    REFileResult Save(const RETileList& tiles, const std::vector<RESegmentData>& segments,
                      std::string_view baseName = kTempFileName, bool exportData = false);
    // Saves with the export copies, then shows the export folder in the file manager.
    REFileResult Export(const RETileList& tiles, const std::vector<RESegmentData>& segments,
                        std::string_view baseName = kTempFileName);
    // The confirmed wipe: sets both working files aside and writes empty documents. It also
    // ends the refusal after a failed load, since the user chose to start again.
    REFileResult Nuke();

    // Saves are refused: the working files did not load, so the lists don't hold them.
    bool SavesRefused() const { return refused_; }
    const std::string& RefusalReason() const { return refusal_; }

private:
    enum class Kept { Written, SetAsideFirst };
    REFileResult Write(const std::filesystem::path& file, const std::string& document, Kept& kept);

    REFileFolders folders_;
    ProcessLauncher* launcher_;
    bool refused_ = false;
    std::string refusal_;
    Kept tileFile_ = Kept::Written;
    Kept segmentFile_ = Kept::Written;
};

} // namespace fq
