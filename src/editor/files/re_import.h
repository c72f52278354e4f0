#pragma once
// Importing tiles or segments from another tile or segment file. The chosen entries are read
// in full and checked before any of them is applied: an import with values that can't be read
// applies nothing and says which. Then, entry by entry, a segment that names a tile the editor
// lacks is refused, and an entry whose name exists replaces it only with overwrite.

#include "editor/model/re_level_documents.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace fq {

enum class REImportKind { None, Segments, Tiles };

struct REImportFile {
    REImportKind kind = REImportKind::None;
    std::string text;
    std::string error; // set when there is nothing to import
};

// Reads the chosen file and tells its kind by the marker it contains anywhere
// ("SegmentDataFile" before "TileDataFile").
REImportFile ReadImportFile(const std::filesystem::path& path);
REImportKind DetectImportKind(std::string_view text);

struct REImportOutcome {
    bool applied = false; // the lists changed: save and reload them
    int imported = 0;
    int failedMissingTiles = 0;
    int failedOverwrite = 0;
    std::string message; // for the confirmation dialog; empty when all went in
};

// `text` is the import dialog's document ("Segments" or "Tiles" with the chosen entries).
REImportOutcome ImportSegments(std::string_view text, bool overwrite, const RETileList& masterTiles,
                               std::vector<RESegmentData>& masterSegments);
REImportOutcome ImportTiles(std::string_view text, bool overwrite, RETileList& masterTiles);

} // namespace fq
