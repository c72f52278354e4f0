#pragma once
// The editor's two documents as wholes: the tile file ("TileDataFile", its "Tiles") and the
// segment file ("SegmentDataFile", its "Segments"). Writing indents the objects' text by the
// JSON writer (two blanks a level, one member a line, keys in the writers' order); reading
// takes every record it can and lists what it could not read.

#include "editor/model/re_segment_data.h"
#include "editor/model/re_tile_data.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

using RETileList = std::vector<std::shared_ptr<RETileData>>;

// What a read found wrong, one line each, naming the file, the tile or segment and the field.
struct REReadProblems {
    std::vector<std::string> lines;
    bool Empty() const { return lines.empty(); }
    // The first few lines and how many more there are.
    std::string Summary(size_t shown = 5) const;
};

struct RETileDocument {
    bool parsed = false; // the text was a tile document; false leaves `tiles` empty
    RETileList tiles;    // in file order; a second tile of a name is left out (and reported)
    REReadProblems problems;
};

struct RESegmentDocument {
    bool parsed = false;
    std::vector<RESegmentData> segments;
    REReadProblems problems;
};

std::string BuildTileDocument(const RETileList& tiles);
std::string BuildSegmentDocument(const std::vector<RESegmentData>& segments);

// `fileName` names the file in the problems. `arrayKey` is the array of records, "Tiles" or
// "Segments" for the files; an import's own text holds the same arrays.
RETileDocument ReadTileDocument(std::string_view text, std::string_view fileName);
RESegmentDocument ReadSegmentDocument(std::string_view text, std::string_view fileName);

// Re-indents compact JSON text as the files are written; empty when the text is not JSON.
std::string IndentDocument(std::string_view compact);

} // namespace fq
