#include "engine/engine.h"

#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_manager.h"

namespace eng {

Engine::Engine(EngineConfig config)
    : timeSettings(config.time), random(config.seed),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      routines_(std::make_unique<RoutineRunner>()),
      renderer_(config.renderer ? std::move(config.renderer) : MakeNullRenderer()),
      assets_(std::make_unique<AssetStore>(AssetStoreSettings{config.assetRoot, 1})),
      meshes_(std::make_unique<MeshCache>(*renderer_)) {
    time.fixedDeltaTime = timeSettings.fixedStep;
    // Copies of models draw their meshes through one shared upload per mesh.
    assets_->makers.mesh = [this](Object& object, const ModelAsset& asset, size_t meshIndex) {
        object.AddComponent<MeshRenderer>(meshes_->Get(asset.Mesh(meshIndex)));
    };
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    scenes_.reset();
}

void Engine::Frame(float realSeconds) {
    time.Advance(realSeconds, timeSettings);
    clock_->Advance(time.unscaledDeltaTime);
    assets_->Update();
    scenes_->AdvanceLoads();

    const std::vector<Scene*> scenes = scenes_->All();
    for (Scene* s : scenes)
        s->RunStarts();
    for (Scene* s : scenes)
        s->RunUpdates();
    routines_->ResumeAfterUpdate(time);
    for (Scene* s : scenes)
        s->RunStarts();
    for (Scene* s : scenes)
        s->RunLateUpdates();
    routines_->ResumeAtEndOfFrame(time);
    scenes_->FinishFrame();
}

void Engine::ReportPause(bool paused) {
    for (Scene* s : scenes_->All())
        s->RunApplicationPause(paused);
}

void Engine::ReportFocus(bool focused) {
    for (Scene* s : scenes_->All())
        s->RunApplicationFocus(focused);
}

} // namespace eng
