/*
 * Builds the engine's services and drives them through one frame at a time. The constructor joins
 * them up: two callbacks on the asset store give model copies their renderers and colliders, and
 * colliders reach physics through their own engine. Frame takes the scenes through its stages in a
 * fixed order, finishing a stage in all of them before the next begins. The two interfaces are
 * made on first use.
 */
#include "engine/engine.h"

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_mesh_cache.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/imgui/imgui_layer.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <chrono>

namespace eng {

// Members are initialised in the order the header declares them, so renderer_ exists before
// meshes_ borrows it. assetRoot_ is copied rather than moved because assets_ reads
// config.assetRoot afterwards.
Engine::Engine(EngineConfig config)
    : timeSettings(config.time), random(config.seed),
      clock_(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      assetRoot_(config.assetRoot), routines_(std::make_unique<RoutineRunner>()),
      renderer_(config.renderer ? std::move(config.renderer) : MakeNullRenderer()),
      audio_(config.audio ? std::move(config.audio) : MakeSilentAudioDevice()),
      input_(std::make_unique<Input>()),
      assets_(std::make_unique<AssetStore>(AssetStoreSettings{config.assetRoot, 1})),
      meshes_(std::make_unique<MeshCache>(*renderer_)), physics_(std::make_unique<PhysicsWorld>()),
      collisionMeshes_(std::make_unique<CollisionMeshCache>()), countUndrawn_(config.countUndrawn) {
    // The lambda captures nothing and goes by the collider's own engine, so it serves several
    // engines alike.
    Collider::SetWorldLocator([](const Behaviour& c) { return &c.GetEngine().Physics(); });
    time.fixedDeltaTime = timeSettings.fixedStep;
    // Copies of models draw their meshes through one shared upload per mesh.
    assets_->makers.mesh = [this](Object& object, const ModelAsset& asset, size_t meshIndex) {
        MaterialParams material;
        const ModelMesh& mesh = asset.GetModel().meshes[meshIndex];
        material.emission = mesh.emission;
        // A see-through surface must not write depth, or it would hide things behind it that are
        // drawn later.
        if (mesh.opacity < 1.0f) {
            material.tint.a = mesh.opacity;
            material.transparent = true;
            material.depthWrite = false;
        }
        if (mesh.blendShapes.empty()) {
            object.AddComponent<MeshRenderer>(meshes_->Get(asset.Mesh(meshIndex)), material);
            return;
        }
        // The shape list is copied for each object made, so the component does not point into the
        // asset's model for it.
        object.AddComponent<BlendShapeRenderer>(
            meshes_->Get(asset.Mesh(meshIndex)), asset.Mesh(meshIndex),
            std::make_shared<const std::vector<BlendShape>>(mesh.blendShapes), material);
    };
    // ...and collide through the volumes their extras describe.
    assets_->makers.collider = [this](Object& object, const ModelAsset& asset, const ColliderDesc& desc,
                                      int meshIndex) {
        Collider* collider = nullptr;
        switch (desc.shape) {
        case ColliderShape::Box:
            collider = &object.AddComponent<BoxCollider>(desc.size, desc.center);
            break;
        case ColliderShape::Sphere:
            collider = &object.AddComponent<SphereCollider>(desc.radius, desc.center);
            break;
        case ColliderShape::Mesh:
            // A negative index means the collider has no mesh. Returning here also keeps the null
            // `collider` away from SetTrigger below.
            if (meshIndex < 0) {
                Log::Error("AssetStore:: {} asks for a mesh collider without a mesh", object.Name());
                return;
            }
            collider = &object.AddComponent<MeshCollider>(
                collisionMeshes_->Get(asset.Mesh(static_cast<size_t>(meshIndex))));
            break;
        }
        collider->SetTrigger(desc.trigger);
    };
    scenes_ = std::make_unique<SceneManager>(*this);
    rendering_ = std::make_unique<RenderSystem>(*renderer_, *scenes_);
}

Engine::~Engine() {
    // Scenes go first: their canvases and renderers hold resources of the others.
    scenes_.reset();
    // The subscription came from rendering_ and concerns *gui_, so it ends while both still exist.
    guiOverlay_.Reset();
    gui_.reset();
    ui_.reset();
    // The other members follow in reverse order of declaration, which frees meshes_ before the
    // renderer_ it refers to.
    rendering_.reset();
}

ui::UiSystem& Engine::Ui() {
    if (!ui_) {
        ui::UiResourceSettings settings;
        // An empty root stays empty; with the suffix it would become "/icons", a path from the top
        // of the file system.
        settings.assetRoot = assetRoot_.empty() ? std::string() : assetRoot_ + "/icons";
        ui_ = std::make_unique<ui::UiSystem>(*this, settings);
    }
    return *ui_;
}

gui::ImGuiLayer& Engine::Gui() {
    if (!gui_) {
        gui_ = std::make_unique<gui::ImGuiLayer>(*renderer_);
        guiOverlay_ = rendering_->AddOverlay(*gui_, 1000); // over the retained interface too
    }
    return *gui_;
}

void Engine::SetFrameSize(int width, int height) {
    frameWidth_ = std::max(width, 0);
    frameHeight_ = std::max(height, 0);
}

void Engine::Frame(float realSeconds) {
    // Comes first because the clock, input and interface below use the capped times: by default a
    // 3 s stall reaches them as 0.1 s.
    time.Advance(realSeconds, timeSettings);
    clock_->Advance(time.unscaledDeltaTime);
    input_->BeginFrame(time.unscaledTime);
    const std::vector<Scene*> guiScenes = scenes_->All();
    const bool immediateGui =
        std::any_of(guiScenes.begin(), guiScenes.end(), [](const Scene* s) { return s->UsesImmediateGui(); });
    // One scene that asks is enough to create the layer and open its frame; a layer that already
    // exists but is not wanted now idles.
    if (immediateGui) {
        // Without a frame size (nothing drawn) the interface lays itself out at the editor's size.
        Gui().BeginFrame(*input_, time.unscaledDeltaTime, frameWidth_ > 0 ? frameWidth_ : 1280,
                         frameHeight_ > 0 ? frameHeight_ : 800);
    } else if (gui_) {
        gui_->Idle();
    }
    if (ui_)
        ui_->Route(*input_);
    assets_->Update();
    scenes_->AdvanceLoads();

    // Taken again after AdvanceLoads and kept as a copy, so the stages down to late updates walk
    // the same list even if game code changes the set of scenes.
    const std::vector<Scene*> scenes = scenes_->All();
    for (Scene* s : scenes)
        s->RunStarts();
    for (Scene* s : scenes)
        s->RunUpdates();
    routines_->ResumeAfterUpdate(time);
    // A second round, so that what updates and routines have just added can start before late
    // updates.
    for (Scene* s : scenes)
        s->RunStarts();
    for (Scene* s : scenes)
        s->RunLateUpdates();
    // Having a layer is not enough: game code may have made it during this frame, after the point
    // where BeginFrame is called.
    if (gui_ && gui_->InFrame()) {
        for (Scene* s : scenes_->All())
            s->RunGui();
        gui_->EndFrame();
    }
    // An undrawn frame reports 0 rather than the time of an earlier one.
    lastRenderMs_ = 0.0;
    // Without a frame size neither branch runs. With one, a renderer that does not draw takes the
    // short path unless countUndrawn_ asks for the full one.
    if (frameWidth_ > 0 && frameHeight_ > 0 && !renderer_->Draws() && !countUndrawn_) {
        rendering_->SkipDrawing(frameWidth_, frameHeight_);
    } else if (frameWidth_ > 0 && frameHeight_ > 0) {
        const auto start = std::chrono::steady_clock::now();
        rendering_->Render(frameWidth_, frameHeight_);
        lastRenderMs_ =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    audio_->Update(time.unscaledDeltaTime); // sound runs on real time, whatever the time scale
    routines_->ResumeAtEndOfFrame(time);
    // Stays last, so that end-of-frame routines run before destruction and the activation of
    // finished loads.
    scenes_->FinishFrame();
}

void Engine::ReportPause(bool paused) {
    // Audio changes state before the scenes are told, so their handlers run with the new state
    // already set.
    audio_->SetAllPaused(paused);
    for (Scene* s : scenes_->All())
        s->RunApplicationPause(paused);
}

void Engine::ReportFocus(bool focused) {
    // Unlike a pause, a change of focus leaves the audio alone.
    for (Scene* s : scenes_->All())
        s->RunApplicationFocus(focused);
}

} // namespace eng
