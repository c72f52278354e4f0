#pragma once
// An asset reference as the game's tables hold it: one object per table entry. The asset-reference
// pools key on this object itself, not on the asset it names, so two reference objects naming the
// same file get two pools (and two counted loads).

#include "engine/io/assets/asset_ref.h"

#include <memory>
#include <string>

namespace fq {

using AssetReference = std::shared_ptr<const eng::AssetRef>;

inline AssetReference MakeAssetReference(eng::AssetRef ref) {
    return std::make_shared<const eng::AssetRef>(std::move(ref));
}

// The name callers use in their messages: the object inside the file, or the file's path.
inline std::string SubObjectName(const eng::AssetRef& ref) {
    return ref.object.empty() ? ref.path : ref.object;
}

} // namespace fq
