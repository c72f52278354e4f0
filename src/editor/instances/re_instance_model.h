#pragma once
// The model of one editor object: a copy of an asset, instantiated asynchronously and released
// through the asset it came from. A load that completes after the object has gone, or after a
// newer load or a release of the same holder, is dropped (its copy is never made and its count
// is given back), so an object has at most one model in the scene.

#include "services/pools/asset_reference.h"

#include <functional>
#include <memory>

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class REInstanceModel {
public:
    using Loaded = std::function<void(eng::Object& model)>;

    REInstanceModel();
    ~REInstanceModel();
    REInstanceModel(const REInstanceModel&) = delete;
    REInstanceModel& operator=(const REInstanceModel&) = delete;

    // Releases the current model, then begins loading `reference` into `scene`, with no parent.
    // `loaded` runs on the main thread once the copy exists, unless this holder went away or
    // loaded or released again meanwhile. An empty reference only releases.
    void Load(eng::Scene& scene, const AssetReference& reference, Loaded loaded);
    // Destroys the copy (and everything under it) and gives back its asset's count; a load in
    // flight is forgotten.
    void Release();

    // The copy, or nullptr (none yet, released, or destroyed with its parent).
    eng::Object* Object() const;
    const AssetReference& Reference() const { return m_Reference; }
    bool Loading() const;

private:
    struct Token;
    std::shared_ptr<Token> m_Token; // replaced by every Load and Release
    AssetReference m_Reference;
};

} // namespace fq
