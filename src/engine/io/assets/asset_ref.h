#pragma once
// Names an asset: its file's path under the asset root ("models/coin.glb") and, optionally, one
// object inside it (a node name: "Coin" in "models/pickups.glb").

#include <string>

namespace eng {

struct AssetRef {
    std::string path;
    std::string object; // empty: the whole file

    AssetRef() = default;
    AssetRef(const char* p) : path(p) {}
    AssetRef(std::string p, std::string o = {}) : path(std::move(p)), object(std::move(o)) {}

    // "models/coin.glb" or "models/pickups.glb#Coin", for messages and keys.
    std::string Text() const { return object.empty() ? path : path + "#" + object; }
    bool operator==(const AssetRef&) const = default;
};

} // namespace eng
