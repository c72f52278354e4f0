/*
 * Reads an import file, tells its kind, and merges its segments or tiles by name into the editor's
 * master lists. Both imports parse the whole text first and return before touching a list if
 * anything in it was unreadable. After that each entry stands alone: refused ones are counted and
 * the rest still go in, so an outcome can be applied and carry a failure message at once. Writing
 * the changed lists to disk is left to the caller.
 */
#include "editor/files/re_import.h"

#include "editor/files/wf_file.h"
#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {
namespace {

constexpr std::string_view kImportName = "the import";

std::string Refused(const REReadProblems& problems) {
    return "Nothing was imported: the file holds values that can't be read. Check \"LOGS\" for more "
           "details.\n" +
           problems.Summary(3);
}

} // namespace

REImportKind DetectImportKind(std::string_view text) {
    if (text.find("SegmentDataFile") != std::string_view::npos)
        return REImportKind::Segments;
    if (text.find("TileDataFile") != std::string_view::npos)
        return REImportKind::Tiles;
    return REImportKind::None;
}

REImportFile ReadImportFile(const std::filesystem::path& path) {
    REImportFile file;
    if (path.empty()) {
        file.error = "No Valid File Or Path Given";
        return file;
    }
    // A failed read returns here with the reader's message and is not logged by this function;
    // only an unrecognised kind reaches the log call below.
    if (eng::FileStatus read = WFFile::ReadAllText(path, file.text); !read.Ok()) {
        file.error = read.message;
        return file;
    }
    file.kind = DetectImportKind(file.text);
    if (file.kind == REImportKind::None)
        file.error = "Cannot import data file! File must contain data type!";
    if (!file.error.empty())
        eng::Log::Error("REMain:: {}", file.error);
    return file;
}

REImportOutcome ImportSegments(std::string_view text, bool overwrite, const RETileList& masterTiles,
                               std::vector<RESegmentData>& masterSegments) {
    REImportOutcome outcome;
    RESegmentDocument document = ReadSegmentDocument(text, kImportName);
    if (!document.parsed || !document.problems.Empty()) {
        outcome.message = Refused(document.problems);
        return outcome;
    }
    const auto hasTile = [&](const std::string& name) {
        return std::any_of(masterTiles.begin(), masterTiles.end(),
                           [&](const auto& t) { return t->Name == name; });
    };
    for (RESegmentData& segment : document.segments) {
        // A segment with no tile names passes, as there is nothing to miss. This check comes
        // before the name check, so a segment that would fail both counts only as missing tiles.
        if (!std::all_of(segment.TileNames.begin(), segment.TileNames.end(), hasTile)) {
            ++outcome.failedMissingTiles;
            continue;
        }
        // The search covers entries added earlier in this same import, so a name that occurs twice
        // in the file needs overwrite for its second entry, which then replaces the first.
        const auto existing = std::find_if(masterSegments.begin(), masterSegments.end(),
                                           [&](const RESegmentData& s) { return s.Name == segment.Name; });
        segment.IsDirty = false;
        // A new segment is added with its medals and editor-only flag as read; only a replacement
        // has them adjusted.
        if (existing == masterSegments.end()) {
            masterSegments.push_back(std::move(segment));
        } else if (overwrite) {
            // The replacing segment takes three medals and is never editor-only.
            segment.MedalData.resize(RESegmentData::kMedalCount, 0.0f);
            segment.IsEditorDev = false;
            *existing = std::move(segment);
        } else {
            ++outcome.failedOverwrite;
            continue;
        }
        ++outcome.imported;
    }
    outcome.applied = outcome.imported > 0;
    // Of ten segments with two lacking tiles and one refused as existing, seven are imported and
    // three reported as failed.
    const int failed = outcome.failedMissingTiles + outcome.failedOverwrite;
    if (failed > 0) {
        eng::Log::Error(
            "REMain:: Import failed on {0} segments.\n{1} segments failed due to not finding tiles in "
            "current tile list.\n{2} segments failed because overwrite was not enabled in import window",
            failed, outcome.failedMissingTiles, outcome.failedOverwrite);
        outcome.message =
            fmt::format("Could not import {} segments. Check \"LOGS\" for more details.", failed);
    }
    return outcome;
}

REImportOutcome ImportTiles(std::string_view text, bool overwrite, RETileList& masterTiles) {
    REImportOutcome outcome;
    RETileDocument document = ReadTileDocument(text, kImportName);
    if (!document.parsed || !document.problems.Empty()) {
        outcome.message = Refused(document.problems);
        return outcome;
    }
    for (auto& tile : document.tiles) {
        // Names are compared exactly. A replacement takes over the old tile's slot, so the order
        // of the list is kept.
        const auto existing = std::find_if(masterTiles.begin(), masterTiles.end(),
                                           [&](const auto& t) { return t->Name == tile->Name; });
        if (existing == masterTiles.end()) {
            masterTiles.push_back(std::move(tile));
        } else if (overwrite) {
            *existing = std::move(tile);
        } else {
            ++outcome.failedOverwrite;
            continue;
        }
        ++outcome.imported;
    }
    outcome.applied = outcome.imported > 0;
    if (outcome.failedOverwrite > 0)
        outcome.message = fmt::format("Could not import {} tiles. Try enabling overwrite and try again.",
                                      outcome.failedOverwrite);
    return outcome;
}

} // namespace fq
