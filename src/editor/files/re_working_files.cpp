/*
 * Keeps the tile and segment documents on disk in step with the editor's lists. Load decides what
 * a later Save may do: it sets the refusal that blocks saving, and marks for each file whether it
 * must be set aside before it is overwritten. Save, Export and Nuke all write the pair through
 * Write, which acts on those marks. PrepareFirstStart stands apart from this state and only puts
 * starting files in place.
 */
#include "editor/files/re_working_files.h"

#include "editor/files/re_tuning_file.h"
#include "editor/files/wf_file.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"
#include "platform/process_launcher.h"

#include <cerrno>
#include <fmt/format.h>
#include <set>

namespace fq {
namespace {

namespace fs = std::filesystem;

// Handed to MoveAside as the tag for the name a damaged file is renamed to.
constexpr std::string_view kDamagedTag = ".damaged";

std::string ReadProblemsMessage(std::string_view what, const REReadProblems& problems) {
    return fmt::format("{}:\n{}", what, problems.Summary());
}

bool Exists(const fs::path& path) {
    return WFFile::Exists(path);
}

} // namespace

REWorkingFiles::REWorkingFiles(REFileFolders folders, ProcessLauncher* launcher)
    : folders_(std::move(folders)), launcher_(launcher) {}

// The base name may hold folders: "tempeditorfile" gives tempeditorfile_tiles.json directly in the
// working folder, while "a/b" gives b_tiles.json in its subfolder a.
fs::path REWorkingFiles::TileFile(std::string_view baseName) const {
    return folders_.workingFolder / (std::string(baseName) + "_tiles.json");
}

fs::path REWorkingFiles::SegmentFile(std::string_view baseName) const {
    return folders_.workingFolder / (std::string(baseName) + "_segments.json");
}

fs::path REWorkingFiles::ExportFolder() const {
    return folders_.exportParent / kExportFolderName;
}

fs::path REWorkingFiles::TuningFile() const {
    return folders_.workingFolder / kTuningFileName;
}

// Later steps still run after a failed copy, and the first failure is the one returned. Only a
// working folder that cannot be created ends the call at once.
REFileResult REWorkingFiles::PrepareFirstStart() {
    REFileResult result;
    if (eng::FileStatus made = WFFile::CreateDirectory(folders_.workingFolder); !made.Ok())
        return {false, made.message};
    // One existing file is enough to skip the copy, so a user's tiles are never paired with
    // shipped segments or the other way round.
    if (!Exists(TileFile()) && !Exists(SegmentFile())) {
        for (const auto& [from, to] :
             {std::pair{folders_.shippedLevels / TileFile().filename(), TileFile()},
              std::pair{folders_.shippedLevels / SegmentFile().filename(), SegmentFile()}}) {
            std::string bytes;
            eng::FileStatus status = WFFile::ReadAllText(from, bytes);
            if (status.Ok())
                status = WFFile::WriteAllText(to, bytes);
            if (!status.Ok()) {
                result = {false, "The shipped levels could not be copied: " + status.message};
                break;
            }
        }
    }
    // Written even when the copy above failed, but its own failure does not replace the earlier
    // message.
    if (!Exists(TuningFile())) {
        const eng::FileStatus status = WFFile::WriteAllText(TuningFile(), DefaultTuningDocument());
        if (!status.Ok() && result.ok)
            result = {false, "The tuning file could not be written: " + status.message};
    }
    if (!result.ok)
        eng::Log::Error("REMain:: {}", result.message);
    return result;
}

// Has three outcomes: nothing saved yet (ok with empty lists), refused (not ok, saves blocked), or
// loaded, perhaps with problems to tell. The member state changes only at the point where the
// outcome is known.
RELoadResult REWorkingFiles::Load() {
    RELoadResult result;
    std::string tileText, segmentText;
    const eng::FileStatus tileRead = WFFile::ReadAllText(TileFile(), tileText);
    const eng::FileStatus segmentRead = WFFile::ReadAllText(SegmentFile(), segmentText);
    // Both files must be missing. If just one is, the other may hold work, so this is not treated
    // as a fresh start.
    if (tileRead.error == ENOENT && segmentRead.error == ENOENT) {
        // Nothing has been saved here yet, so nothing can be lost: start with empty lists.
        refused_ = false;
        refusal_.clear();
        tileFile_ = segmentFile_ = Kept::Written;
        result.ok = true;
        return result;
    }
    RETileDocument tiles;
    RESegmentDocument segments;
    // The reader logs what it cannot read; a file that cannot be read at all is logged here.
    if (tileRead.Ok())
        tiles = ReadTileDocument(tileText, TileFile().filename().string());
    else
        tiles.problems.lines.push_back(tileRead.message);
    if (segmentRead.Ok())
        segments = ReadSegmentDocument(segmentText, SegmentFile().filename().string());
    else
        segments.problems.lines.push_back(segmentRead.message);
    for (const eng::FileStatus* read : {&tileRead, &segmentRead})
        if (!read->Ok())
            eng::Log::Error("REMain:: {}", read->message);

    result.problems = tiles.problems;
    result.problems.lines.insert(result.problems.lines.end(), segments.problems.lines.begin(),
                                 segments.problems.lines.end());
    // One unparsed document rejects both, because the lists belong together. The result keeps ok
    // false and its lists empty, so the caller must not put them in place of its own.
    if (!tiles.parsed || !segments.parsed) {
        refused_ = true;
        refusal_ = ReadProblemsMessage(
            "The level files could not be loaded, so nothing was changed and nothing will "
            "be saved over them until they load (mend the file, then Load)",
            result.problems);
        result.message = refusal_;
        // The reader has logged each reason with its file and line; this says what follows.
        eng::Log::Warning("REMain:: The level files were not loaded: the lists are as they were, and "
                          "nothing will be saved over the files until they load");
        return result;
    }

    // A segment may name a tile that the tile file lacks. The editor shows no tile for it, but
    // the segment keeps the name in its place (RESegmentData::UnknownTiles), so saving loses
    // nothing; it is only told.
    std::set<std::string> names;
    // Collected once into a set, so that each tile name of a segment is a lookup and not a walk
    // through the tiles.
    for (const auto& tile : tiles.tiles)
        names.insert(tile->Name);
    std::vector<std::string> unknown;
    // The index in the message counts from 0, so the first segment is reported as segment 0.
    for (size_t i = 0; i < segments.segments.size(); ++i)
        for (const std::string& name : segments.segments[i].TileNames)
            if (!names.contains(name)) {
                unknown.push_back(fmt::format("{}: segment {} \"{}\": field \"Tiles\": \"{}\" names no tile; "
                                              "the name is kept",
                                              SegmentFile().filename().string(), i, segments.segments[i].Name,
                                              name));
                eng::Log::Warning("REMain:: {}", unknown.back());
            }

    refused_ = false;
    refusal_.clear();
    // Judged for each file on its own: with clean tiles and one bad segment value, only the
    // segment file is set aside at the next save.
    tileFile_ = tiles.problems.Empty() ? Kept::Written : Kept::SetAsideFirst;
    segmentFile_ = segments.problems.Empty() ? Kept::Written : Kept::SetAsideFirst;
    if (!result.problems.Empty()) {
        result.message =
            ReadProblemsMessage("Some values of the level files could not be read; they have their "
                                "defaults, and the files will be kept aside (\".damaged\") at the next "
                                "save",
                                result.problems);
        eng::Log::Warning("REMain:: Some values of the level files could not be read; they have their "
                          "defaults, and the files will be kept aside (\".damaged\") at the next save");
    }
    // Unknown names go into the message but not into the problems, so they do not cause a file to
    // be set aside.
    if (!unknown.empty()) {
        if (!result.message.empty())
            result.message += "\n";
        result.message += ReadProblemsMessage(
            "Segments name tiles that the tile file lacks; they keep the names", REReadProblems{unknown});
    }
    result.ok = true;
    // Moved out last, since the name check above still reads both lists.
    result.tiles = std::move(tiles.tiles);
    result.segments = std::move(segments.segments);
    return result;
}

// The mark is cleared only after the new document is written. If the file was moved aside but the
// write then failed, the mark stays; the next try finds no file to move and goes straight to
// writing.
REFileResult REWorkingFiles::Write(const fs::path& file, const std::string& document, Kept& kept) {
    if (kept == Kept::SetAsideFirst && Exists(file)) {
        eng::FileStatus moved;
        const fs::path aside = eng::MoveAside(file, kDamagedTag, &moved);
        if (aside.empty())
            return {false, "Not saved: the damaged " + file.filename().string() +
                               " could not be kept aside: " + moved.message};
        eng::Log::Warning("REMain:: {} was kept aside as {}", file.filename().string(),
                          aside.filename().string());
    }
    // Needed for base names with folders in them, whose parent folder may not exist yet.
    eng::FileStatus written = WFFile::CreateDirectory(file.parent_path());
    if (written.Ok())
        written = WFFile::WriteAllText(file, document);
    if (!written.Ok())
        return {false, "Not saved: " + written.message};
    kept = Kept::Written;
    return {};
}

// On success both files are written. The refusal is checked before anything on disk is touched,
// because after a failed load the lists do not hold what the files hold.
REFileResult REWorkingFiles::Save(const RETileList& tiles, const std::vector<RESegmentData>& segments,
                                  std::string_view baseName, bool exportData) {
    if (refused_) {
        eng::Log::Error("REMain:: Not saved: {}", refusal_);
        return {false, "Not saved. " + refusal_};
    }
    // Only a warning, since the working files do not depend on this folder.
    if (eng::FileStatus made = WFFile::CreateDirectory(ExportFolder()); !made.Ok())
        eng::Log::Warning("REMain:: {}", made.message);
    // Both documents are built before either file is written, so a list that cannot be turned into
    // JSON leaves both files as they were.
    const std::string segmentDocument = BuildSegmentDocument(segments);
    const std::string tileDocument = BuildTileDocument(tiles);
    if (segmentDocument.empty() || tileDocument.empty())
        return {false, "Not saved: the documents could not be written as JSON"};

    // The marks describe the working pair alone. Any other base name gets throwaway marks that
    // start as Written, so its existing files are replaced without being set aside and the working
    // pair's marks stay untouched.
    const bool working = baseName == kTempFileName;
    Kept otherSegments = Kept::Written, otherTiles = Kept::Written;
    Kept& segmentKept = working ? segmentFile_ : otherSegments;
    Kept& tileKept = working ? tileFile_ : otherTiles;
    if (REFileResult r = Write(SegmentFile(baseName), segmentDocument, segmentKept); !r.ok)
        return r;
    if (REFileResult r = Write(TileFile(baseName), tileDocument, tileKept); !r.ok)
        return r;
    if (exportData) {
        const std::string base(baseName);
        // The pairs carry pointers, so the documents are not copied. A failure here returns ok
        // false although the files under the base name are already written, which is why the
        // message says so.
        for (const auto& [name, document] : {std::pair{base + "_segments.json", &segmentDocument},
                                             std::pair{base + "_tiles.json", &tileDocument}})
            if (eng::FileStatus written = WFFile::WriteAllText(ExportFolder() / name, *document);
                !written.Ok())
                return {false, "Saved, but not exported: " + written.message};
    }
    return {};
}

// Opening the file manager is an extra: when it fails, the export still counts as done and only
// the log tells of it.
REFileResult REWorkingFiles::Export(const RETileList& tiles, const std::vector<RESegmentData>& segments,
                                    std::string_view baseName) {
    REFileResult result = Save(tiles, segments, baseName, true);
    if (!result.ok)
        return result;
    const fs::path exported = ExportFolder() / (std::string(baseName) + "_tiles.json");
    eng::Log::Info("REMain:: Export path = {}", exported.string());
    // The file manager opens the folder that holds the copies; by argument vector, no shell.
    if (launcher_ && !launcher_->Spawn({"xdg-open", ExportFolder().string()}))
        eng::Log::Warning("REMain:: the file manager could not be opened on {}", ExportFolder().string());
    return result;
}

// The refusal and marks are reset only after both moves succeed. If the segments move and the
// tiles do not, saves stay refused if they were, and a second call skips the missing segment file
// and tries the tiles again.
REFileResult REWorkingFiles::Nuke() {
    for (const fs::path& file : {SegmentFile(), TileFile()}) {
        if (!Exists(file))
            continue;
        eng::FileStatus moved;
        if (eng::MoveAside(file, ".nuked", &moved).empty())
            return {false,
                    "Not wiped: " + file.filename().string() + " could not be kept aside: " + moved.message};
    }
    // Has to come before the Save below, which would otherwise refuse to write the empty
    // documents.
    refused_ = false;
    refusal_.clear();
    tileFile_ = segmentFile_ = Kept::Written;
    return Save({}, {});
}

} // namespace fq
