#pragma once
// The content build writes, beside each topic's models, an index.json that maps the slot names
// of the game's tables to model files. The tables fill themselves from these indexes when the
// scene is built, so no file name is written twice.
//
// An index is any nesting of JSON objects whose leaves are a file name or an array of them. A
// slot is named by its path of keys joined with "/" ("sets/forestGenerics/jumpObstacles").
// A file that starts with the index's own folder ("models/tiles/suburb/straight_0.glb") is
// already under the asset root; any other ("boost_pad.glb") is beside the index.

#include "services/pools/asset_reference.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fq {

class AssetIndex {
public:
    AssetIndex() = default;

    // Reads <assetsRoot>/<folder>/index.json (`folder` as "models/obstacles"). A missing or
    // broken file logs one error naming it and gives an empty index.
    static AssetIndex Read(const std::filesystem::path& assetsRoot, std::string_view folder);
    // The same from text; `source` names it in the error.
    static AssetIndex Parse(std::string_view text, std::string_view folder, std::string_view source);

    bool Loaded() const { return loaded_; }
    const std::string& Folder() const { return folder_; }
    // The slot's files as paths under the asset root, in index order; empty when it has none.
    const std::vector<std::string>& Files(std::string_view slot) const;
    const std::map<std::string, std::vector<std::string>, std::less<>>& Slots() const { return slots_; }

private:
    std::string folder_;
    bool loaded_ = false;
    std::map<std::string, std::vector<std::string>, std::less<>> slots_;
};

// Where a table looks for its slots: an index and the path of keys above them ("slots/",
// "sets/forestGenerics/", "suburb/", or "" at the top).
struct AssetSource {
    const AssetIndex* index = nullptr;
    std::string prefix;
};

// Turns a table's slot names into asset references, one new reference object per file (the
// asset pools key on that object). Each slot is looked for in the sources in order; one that no
// source has, or that has fewer files than the table needs, is logged once and listed.
class AssetSlotReader {
public:
    // `label` names the table (and set) in the log and in the list: "ObstaclePrefabs.forestGenerics".
    AssetSlotReader(std::string label, std::vector<AssetSource> sources, std::vector<std::string>& missing);

    // The slot's first file; none when it is missing.
    AssetReference Single(std::string_view slot);
    // Every file of the slot; `minimum` is the count the table's lookups rely on.
    std::vector<AssetReference> Array(std::string_view slot, size_t minimum = 1);

private:
    const std::vector<std::string>& Find(std::string_view slot) const;
    void Missing(std::string_view slot, size_t have, size_t need);

    std::string label_;
    std::vector<AssetSource> sources_;
    std::vector<std::string>& missing_;
};

} // namespace fq
