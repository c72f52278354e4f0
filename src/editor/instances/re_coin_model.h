#pragma once
// The editor's coin model: copies of the named resource "Misc/Coin", made at once (no
// asynchronous load), each ready to be clicked in the 3D view.

#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng {
class AssetStore;
class Object;
} // namespace eng

namespace fq {

class REBaseInstance;

// The coin models of a coin set or curve, one slot per coin position; none while not placed.
// A slot reads empty once its model is gone (with the parent's model, say).
using RECoinMeshes = std::optional<std::vector<eng::Ref<eng::Object>>>;

class RECoinModel {
public:
    static constexpr const char* ResourceName = "Misc/Coin";
    static constexpr const char* ModelPath = "models/items/coin.glb";

    // Loads the coin under its resource name; false (with the load's error logged) when it cannot.
    static bool RegisterResources(eng::AssetStore& assets);

    // A copy of the coin under `parent` (the scene root when none) in the live editor's scene,
    // with mesh colliders, click selectors for `owner` and the editor's plain materials (see
    // REMaterialManager::SetAllChildRenderersBasic). Without the resource the copy is an empty
    // object, so the layout still has its slots. nullptr without a live editor.
    static eng::Object* Create(eng::Object* parent, const std::shared_ptr<REBaseInstance>& owner, bool alpha,
                               bool semiTransparent);
    // Destroys a copy made by Create (nothing for nullptr).
    static void Destroy(eng::Object* coin);

    // --- rows of coins (coin sets and curves) ---
    // Replaces `meshes` with `count` new coins under `parent`, basic and opaque; returns the
    // polygon count the editor books for them: four times one coin's triangles (0 for none).
    static int CreateRow(RECoinMeshes& meshes, size_t count, eng::Object* parent,
                         const std::shared_ptr<REBaseInstance>& owner);
    // Puts the coin of slot i at positions[i] (local to its parent), where both exist.
    static void PlaceRow(const RECoinMeshes& meshes, const std::vector<eng::Vec3>& positions);
    // Destroys every coin left and forgets the row.
    static void DestroyRow(RECoinMeshes& meshes);
    // Moves every coin left under `parent`, keeping its place in the world.
    static void ReParentRow(const RECoinMeshes& meshes, eng::Object* parent);
    // The world positions of the coins left, summed and divided by the number of slots; none
    // without a row or for an empty one.
    static std::optional<eng::Vec3> RowCentre(const RECoinMeshes& meshes);
};

} // namespace fq
