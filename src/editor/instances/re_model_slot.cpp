/*
 * Loads a model asynchronously and ties its copy and its asset's count together. A generation
 * number in shared state decides whether an arriving load still matters: Load and Release both
 * raise it, and the callback compares it with the number it captured.
 */
#include "editor/instances/re_model_slot.h"

#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace fq {

REModelSlot::~REModelSlot() {
    Release();
}

void REModelSlot::Load(eng::Engine* engine, const AssetReference& reference, eng::Object* parent,
                       Ready ready) {
    Release();
    if (!engine || !reference)
        return;
    m_Engine = engine;
    const uint64_t generation = ++m_State->generation;
    m_State->loading = true;
    std::weak_ptr<State> state = m_State;
    eng::Ref<eng::Object> parentRef(parent);
    eng::AssetStore& assets = engine->Assets();
    assets.LoadAsync(*reference, [this, state, generation, parentRef, reference, engine,
                                  ready = std::move(ready), &assets](eng::ModelAsset* asset) {
        // The weak pointer is tested before any member is touched, because `this` may be gone. If
        // B is requested while A is loading, A arrives with an older generation and is given back.
        const std::shared_ptr<State> live = state.lock();
        if (!live || live->generation != generation) {
            // Nobody waits for this one any more: give the asset back.
            if (asset)
                assets.Release(asset);
            return;
        }
        live->loading = false;
        if (!asset)
            return;
        eng::Scene* scene = parentRef ? &parentRef->GetScene() : engine->Scenes().Active();
        if (!scene) {
            assets.Release(asset);
            return;
        }
        eng::Object& model = assets.Instantiate(*asset, *scene, parentRef.Get());
        // Model and reference are set before `ready` runs, so it can already use Model().
        m_Model = &model;
        m_Reference = reference;
        if (ready)
            ready(model);
    });
}

eng::Object* REModelSlot::Model() const {
    return m_Model.Get();
}

// Can be called repeatedly: the reference is set only once a copy exists and is cleared here, so
// one copy gives back one count.
void REModelSlot::Release() {
    ++m_State->generation;
    m_State->loading = false;
    if (eng::Object* model = m_Model.Get())
        model->GetScene().Destroy(*model);
    m_Model.Reset();
    if (m_Engine && m_Reference)
        m_Engine->Assets().Release(*m_Reference);
    m_Reference.reset();
}

} // namespace fq
