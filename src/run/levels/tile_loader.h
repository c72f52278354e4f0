#pragma once
// Reads the level editor's tile document into tiles by name. The document is one object whose
// "Tiles" array holds one object per tile with its obstacles, switches, power-ups, coins and coin
// arcs. Values are read as the field reader says: a bad value logs an error naming the file,
// the tile and the field, takes its default and the rest is read on. A tile without a name, or
// with a name already read, is left out (the first of a name wins).

#include "run/levels/level_fields.h"
#include "run/levels/obstacle_definition.h"
#include "run/levels/unpacked_level_data.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fq {

class WFTileLoader {
public:
    // Clears the dictionary and fills it from the document. A document that cannot be read
    // (missing, truncated, not JSON, no "Tiles" array) logs one error and leaves it empty.
    static LevelReadReport LoadFile(const std::filesystem::path& file, TileDictionary& tiles);
    static LevelReadReport LoadText(std::string_view text, std::string_view fileName, TileDictionary& tiles);

    // The empty text gives Once; otherwise the mode of that name.
    static std::optional<NodeWrapMode> GetWrapModeFromName(std::string_view text);
};

} // namespace fq
