/*
 * Makes, places, moves and destroys the editor's coin models, singly or as a row held in an
 * optional list of handles. Create is the base for both: it copies the loaded resource into the
 * scene, then adds colliders, selectors and materials, and CreateRow calls it once per slot. The
 * row functions keep no state of their own, so the caller holds the list and passes it to each of
 * them. RegisterResources has to run before Create for the copies to show the coin model.
 */
#include "editor/instances/re_coin_model.h"

#include "editor/core/re_main.h"
#include "editor/core/re_material_manager.h"
#include "editor/core/re_utility.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace fq {

bool RECoinModel::RegisterResources(eng::AssetStore& assets) {
    return assets.AddResource(ResourceName, {ModelPath, ""});
}

eng::Object* RECoinModel::Create(eng::Object* parent, const std::shared_ptr<REBaseInstance>& owner,
                                 bool alpha, bool semiTransparent) {
    REMain* editor = REMain::Instance;
    if (!editor)
        return nullptr;
    eng::Scene& scene = parent ? parent->GetScene() : editor->GetScene();
    eng::AssetStore& assets = editor->GetEngine().Assets();
    eng::Object* coin = nullptr;
    if (const eng::ModelAsset* asset = assets.Resource(ResourceName))
        coin = &assets.Instantiate(*asset, scene, parent);
    else
        coin = &scene.CreateObject("Coin", parent);
    REUtility::ApplyMeshCollidersToGameObject(coin);
    if (owner)
        REUtility::ApplyMouseSelectorsToGameObject(coin, owner);
    REMaterialManager::SetAllChildRenderersBasic(coin, alpha, semiTransparent);
    return coin;
}

void RECoinModel::Destroy(eng::Object* coin) {
    // An object already waiting to be destroyed is left alone, so a coin is not handed to the
    // scene's Destroy twice.
    if (coin && !coin->PendingDestroy())
        coin->GetScene().Destroy(*coin);
}

int RECoinModel::CreateRow(RECoinMeshes& meshes, size_t count, eng::Object* parent,
                           const std::shared_ptr<REBaseInstance>& owner) {
    // The old coins go first: emplace below replaces the list of handles, and coins still in the
    // scene would then have nothing here pointing to them.
    DestroyRow(meshes);
    // The list is made even when `count` is 0, so an empty row still counts as placed, unlike a
    // row that was destroyed.
    meshes.emplace();
    meshes->reserve(count);
    for (size_t i = 0; i < count; ++i)
        meshes->emplace_back(Create(parent, owner, false, false));
    if (meshes->empty())
        return 0;
    // One coin is measured because the row's coins are copies of the same resource. With 200
    // triangles per coin the result is 800, whether the row has 3 coins or 30.
    return 4 * REUtility::CalculateObjectTriangleCount(meshes->front().Get());
}

void RECoinModel::PlaceRow(const RECoinMeshes& meshes, const std::vector<eng::Vec3>& positions) {
    if (!meshes)
        return;
    // The shorter of the two lists sets the end, so coins without a position stay where they are.
    for (size_t i = 0; i < positions.size() && i < meshes->size(); ++i)
        if (eng::Object* coin = (*meshes)[i].Get())
            coin->SetLocalPosition(positions[i]);
}

void RECoinModel::DestroyRow(RECoinMeshes& meshes) {
    if (meshes)
        for (const eng::Ref<eng::Object>& coin : *meshes)
            Destroy(coin.Get());
    meshes.reset();
}

void RECoinModel::ReParentRow(const RECoinMeshes& meshes, eng::Object* parent) {
    if (!meshes)
        return;
    for (const eng::Ref<eng::Object>& coin : *meshes)
        if (eng::Object* object = coin.Get())
            object->SetParent(parent, true);
}

std::optional<eng::Vec3> RECoinModel::RowCentre(const RECoinMeshes& meshes) {
    if (!meshes || meshes->empty())
        return std::nullopt;
    eng::Vec3 sum(0.0f);
    for (const eng::Ref<eng::Object>& coin : *meshes)
        if (const eng::Object* object = coin.Get())
            sum += object->Position();
    return sum / static_cast<float>(meshes->size());
}

} // namespace fq
