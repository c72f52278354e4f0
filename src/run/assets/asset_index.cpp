/*
 * Reads index files into a flat map from slot path to model files, and turns slots into asset
 * references for the tables. Read loads the text and hands it to Parse, which flattens the JSON
 * through Collect; on failure both log and return an index that holds only its folder name.
 * AssetSlotReader then searches one or more indexes in order and records each shortfall in a list
 * owned by its caller. Nothing here throws on bad content: a missing slot becomes an empty
 * reference or a short list.
 */
#include "run/assets/asset_index.h"

#include "engine/core/log.h"
#include "engine/io/file_io.h"

#include <nlohmann/json.hpp>

namespace fq {

namespace {

// Files and Find return references, so the empty answer has to be an object that outlives the
// call.
const std::vector<std::string> kNoFiles;

// In "models/obstacles", "boost_pad.glb" becomes "models/obstacles/boost_pad.glb". The slash test
// keeps a folder whose name merely begins the same from counting as this one, and the size test
// before it keeps the index in range.
std::string UnderRoot(const std::string& folder, const std::string& file) {
    if (file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
        file[folder.size()] == '/')
        return file;
    return folder + "/" + file;
}

// Walks objects depth first; a text or an array of texts is one slot.
void Collect(const nlohmann::json& node, const std::string& path, const std::string& folder,
             std::map<std::string, std::vector<std::string>, std::less<>>& out) {
    if (node.is_object()) {
        for (const auto& [key, child] : node.items())
            Collect(child, path.empty() ? key : std::string(path).append("/").append(key), folder, out);
        return;
    }
    std::vector<std::string> files;
    if (node.is_string()) {
        files.push_back(UnderRoot(folder, node.get<std::string>()));
    } else if (node.is_array()) {
        // Array items that are not texts are skipped, and the rest keep their order.
        for (const auto& item : node)
            if (item.is_string())
                files.push_back(UnderRoot(folder, item.get<std::string>()));
    }
    // An empty array, a number or a null makes no slot, so it later counts as missing.
    if (!files.empty() && !path.empty())
        out[path] = std::move(files);
}

} // namespace

AssetIndex AssetIndex::Read(const std::filesystem::path& assetsRoot, std::string_view folder) {
    const std::filesystem::path file = assetsRoot / folder / "index.json";
    std::string text;
    const eng::FileStatus status = eng::ReadFile(file, text);
    if (!status.Ok()) {
        eng::Log::Error("AssetIndex:: Cannot read {0}: {1}", file.string(), status.message);
        AssetIndex empty;
        empty.folder_ = std::string(folder);
        return empty;
    }
    return Parse(text, folder, file.string());
}

AssetIndex AssetIndex::Parse(std::string_view text, std::string_view folder, std::string_view source) {
    AssetIndex index;
    index.folder_ = std::string(folder);
    // With exceptions off, broken text gives a discarded value, which is no object and so takes
    // the same error branch as a wrong root type.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        eng::Log::Error("AssetIndex:: {0} is not a JSON object of slots", source);
        return index;
    }
    Collect(root, "", index.folder_, index.slots_);
    index.loaded_ = true;
    return index;
}

const std::vector<std::string>& AssetIndex::Files(std::string_view slot) const {
    const auto it = slots_.find(slot);
    return it == slots_.end() ? kNoFiles : it->second;
}

// The reader keeps only a reference to `missing` and pointers to the indexes, so all of them must
// outlive it. Copies of a reader add to the same list.
AssetSlotReader::AssetSlotReader(std::string label, std::vector<AssetSource> sources,
                                 std::vector<std::string>& missing)
    : label_(std::move(label)), sources_(std::move(sources)), missing_(missing) {}

const std::vector<std::string>& AssetSlotReader::Find(std::string_view slot) const {
    // The first source with files wins outright; lists from several sources are never merged.
    for (const AssetSource& source : sources_) {
        if (!source.index)
            continue;
        const std::vector<std::string>& files = source.index->Files(source.prefix + std::string(slot));
        if (!files.empty())
            return files;
    }
    return kNoFiles;
}

void AssetSlotReader::Missing(std::string_view slot, size_t have, size_t need) {
    const std::string name = label_ + "." + std::string(slot);
    if (have == 0)
        eng::Log::Warning("AssetTables:: No model for {0}", name);
    else
        eng::Log::Warning("AssetTables:: {0} has {1} models where {2} are needed", name, have, need);
    missing_.push_back(name);
}

AssetReference AssetSlotReader::Single(std::string_view slot) {
    const std::vector<std::string>& files = Find(slot);
    if (files.empty()) {
        Missing(slot, 0, 1);
        return nullptr;
    }
    return MakeAssetReference(eng::AssetRef(files.front()));
}

std::vector<AssetReference> AssetSlotReader::Array(std::string_view slot, size_t minimum) {
    const std::vector<std::string>& files = Find(slot);
    // A short list is reported but still returned, so callers that index into it must check its
    // size themselves.
    if (files.size() < minimum)
        Missing(slot, files.size(), minimum);
    std::vector<AssetReference> out;
    out.reserve(files.size());
    for (const std::string& file : files)
        out.push_back(MakeAssetReference(eng::AssetRef(file)));
    return out;
}

} // namespace fq
