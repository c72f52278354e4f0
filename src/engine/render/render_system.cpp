/*
 * Draws a frame: it walks the scenes for drawables, cameras and environments, then lets each
 * camera in order of depth collect what its layers and frustum admit and hands the view to the
 * renderer. Debug lines follow over the last camera that drew to the screen, and overlays come on
 * top of everything. SkipDrawing keeps the parts of a frame that other code depends on when
 * nothing is to be drawn. The gathered lists hold plain pointers and are rebuilt by each Render.
 */
#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_rules.h"
#include "engine/render/drawable.h"
#include "engine/render/environment_settings.h"
#include "engine/render/frustum.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <typeinfo>

namespace eng {
namespace {
[[maybe_unused]] const bool kCopyable = (Scene::RegisterCopyable<EnvironmentSettings>(), true);
} // namespace

RenderSystem::RenderSystem(Renderer& renderer, SceneManager& scenes) : renderer_(renderer), scenes_(scenes) {}

// The renderer is called here, so it must outlive this object if any lines were drawn.
RenderSystem::~RenderSystem() {
    if (lineMesh_ != 0)
        renderer_.DestroyMesh(lineMesh_);
}

// The overlay is held by plain pointer, so it must stay alive until its entry is removed. Overlays
// of equal order keep the order in which they were added: orders 5, 0, 5 run as the second, the
// first, the third.
Subscription RenderSystem::AddOverlay(OverlaySource& overlay, int order) {
    const uint64_t id = ++nextOverlay_;
    overlays_->push_back({id, order, &overlay});
    std::stable_sort(overlays_->begin(), overlays_->end(),
                     [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    // The weak pointer lets the removal run harmlessly after the render system has gone.
    std::weak_ptr<std::vector<OverlayEntry>> weak = overlays_;
    return Subscription([weak, id] {
        if (auto list = weak.lock())
            std::erase_if(*list, [id](const OverlayEntry& e) { return e.id == id; });
    });
}

// An inactive object ends the walk for its whole subtree. Parents come before children, which also
// settles the order of drawables and of cameras with equal depth.
void RenderSystem::Walk(Object& object) {
    if (!object.ActiveSelf())
        return;
    for (size_t i = 0; i < object.BehaviourCount(); ++i) {
        Behaviour* b = object.BehaviourAt(i);
        if (!b || !b->Enabled() || !b->IsActiveAndEnabled())
            continue;
        if (auto* d = dynamic_cast<Drawable*>(b))
            drawables_.push_back(d);
        else if (auto* c = dynamic_cast<Camera*>(b))
            cameras_.push_back(c);
        else if (auto* e = dynamic_cast<EnvironmentSettings*>(b)) {
            // The first environment found anywhere serves as a fallback; the first one in the
            // active scene is kept apart, and Render prefers it.
            if (!environment_)
                environment_ = e;
            if (!activeEnvironment_ && &object.GetScene() == scenes_.Active())
                activeEnvironment_ = e;
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Walk(*object.Child(i));
}

void RenderSystem::Gather() {
    drawables_.clear();
    cameras_.clear();
    environment_ = nullptr;
    activeEnvironment_ = nullptr;
    for (Scene* scene : scenes_.All())
        for (size_t i = 0; i < scene->RootCount(); ++i)
            Walk(*scene->Root(i));
    std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) {
        return a->Settings().depth < b->Settings().depth;
    });
}

void RenderSystem::AddCamera(Camera& camera) {
    enabledCameras_.push_back(Ref<Camera>(camera));
}

void RenderSystem::RemoveCamera(Camera& camera) {
    const Ref<Camera> ref(camera);
    // References whose camera has gone are swept out in the same pass.
    std::erase_if(enabledCameras_, [&](const Ref<Camera>& c) { return c == ref || !c; });
}

glm::ivec2 RenderSystem::TargetSize(const Camera& camera, int width, int height) const {
    const TextureId target = camera.Settings().target;
    return target != 0 ? renderer_.TextureSize(target) : glm::ivec2{width, height};
}

template <class F> void RenderSystem::ForEachOverlay(F&& call) {
    // A copy: an overlay may remove itself (or add another) while it builds.
    const std::vector<OverlayEntry> overlays = *overlays_;
    for (const OverlayEntry& entry : overlays) {
        // The copy may name overlays that an earlier call has just removed, so each id is looked
        // up in the live list before its pointer is used. Overlays added meanwhile wait for the
        // next round.
        const bool stillThere = std::any_of(overlays_->begin(), overlays_->end(),
                                            [&](const OverlayEntry& e) { return e.id == entry.id; });
        if (!stillThere)
            continue;
        // An overlay that throws is logged, and the ones after it still get their turn.
        try {
            call(*entry.source);
        } catch (const std::exception& e) {
            Log::Exception(fmt::format("RenderSystem:: overlay failed: {}", e.what()));
        }
    }
}

// Cameras still learn their target size, postRender still fires and overlays are still laid out,
// so code relying on these works on without a picture. The registered cameras are used here, which
// saves walking the scenes.
void RenderSystem::SkipDrawing(int width, int height) {
    report_ = {};
    for (const Ref<Camera>& ref : enabledCameras_) {
        Camera* camera = ref.Get();
        if (!camera)
            continue;
        const glm::ivec2 size = TargetSize(*camera, width, height);
        if (size.x > 0 && size.y > 0)
            camera->SetTargetSize(size);
    }
    postRender.Raise();
    // Lines are dropped even though none were drawn; otherwise they would pile up until the next
    // Render.
    lines_.clear();
    ForEachOverlay([&](OverlaySource& overlay) { overlay.LayOutOverlay(width, height); });
}

void RenderSystem::Render(int width, int height) {
    report_ = {};
    Gather();
    const Environment environment = activeEnvironment_ ? activeEnvironment_->Settings()
                                    : environment_     ? environment_->Settings()
                                                       : Environment{};
    renderer_.BeginFrame(width, height);
    // Cameras run by rising depth, so this ends as the view of the deepest one that drew to the
    // screen. It stays empty if all of them drew into textures, and then no lines are drawn.
    std::optional<CameraView> screenCamera;
    for (Camera* camera : cameras_) {
        const CameraSettings& settings = camera->Settings();
        const glm::ivec2 size = TargetSize(*camera, width, height);
        if (size.x <= 0 || size.y <= 0)
            continue;
        camera->SetTargetSize(size);
        view_.camera = camera->MakeView();
        view_.environment = environment;
        // The sky needs the consent of both the environment and the camera.
        view_.environment.drawSky = environment.drawSky && settings.clearFlags == ClearFlags::Sky;
        view_.items.clear();
        view_.instanced.clear();
        // The projection stands on the left because points pass through the view matrix first.
        const Frustum frustum = Frustum::FromMatrix(view_.camera.projection * view_.camera.view);
        for (Drawable* d : drawables_)
            if (LayerVisible(settings.layerMask, d->GetObject().Layer()))
                report_.culled += d->Collect(frustum, view_);
        // An instanced draw counts once here however many copies it holds, whereas culled counts
        // its copies one by one.
        report_.drawn += static_cast<int>(view_.items.size() + view_.instanced.size());
        report_.cameras += 1;
        renderer_.DrawScene(view_);
        if (settings.target == 0)
            screenCamera = view_.camera;
    }
    // Raised before the lines are drawn, so that listeners can still add lines to this frame.
    postRender.Raise();
    if (screenCamera && !lines_.empty())
        DrawLines(*screenCamera);
    lines_.clear();
    ForEachOverlay([&](OverlaySource& overlay) {
        if (const UiBatch* batch = overlay.BuildOverlay(width, height))
            renderer_.DrawUi(*batch, 0);
    });
    renderer_.EndFrame();
}

void RenderSystem::DrawLine(Vec3 from, Vec3 to, Vec4 color) {
    lines_.push_back({from, to, color});
}

void RenderSystem::DrawLines(const CameraView& camera) {
    // Each segment is a strip facing the camera, as wide at each end as about two pixels are
    // at that end's distance (for a camera of roughly 60 degrees over a thousand pixels).
    constexpr float kWidthPerMetre = 0.0022f;
    lineData_.vertices.clear();
    lineData_.indices.clear();
    bool transparent = false;
    for (const Line& line : lines_) {
        const Vec3 along = line.to - line.from;
        // A segment shorter than a millionth of a unit has no usable direction; the limit is
        // squared to match the dot product.
        if (glm::dot(along, along) < 1e-12f)
            continue;
        const Vec3 middle = (line.from + line.to) * 0.5f;
        Vec3 side = glm::cross(along, camera.position - middle);
        // When the camera looks straight along the segment the cross product vanishes, and
        // normalizing it would divide by zero.
        if (glm::dot(side, side) < 1e-12f)
            continue;
        side = glm::normalize(side);
        // The half width on either side: at a distance of 10 this is 10 * 0.0022 * 0.5 = 0.011, so
        // the strip is 0.022 wide there.
        const float wFrom = glm::length(camera.position - line.from) * kWidthPerMetre * 0.5f;
        const float wTo = glm::length(camera.position - line.to) * kWidthPerMetre * 0.5f;
        // Clamping comes before packing, since a channel above 1 would not fit into its byte.
        const Vec4 c = glm::clamp(line.color, Vec4{0.0f}, Vec4{1.0f});
        // All lines share one draw, so a single translucent one makes the whole batch transparent
        // and turns off its depth writes.
        transparent = transparent || c.a < 1.0f;
        const Rgba8 rgba = PackRgba(
            static_cast<uint8_t>(std::lround(c.r * 255.0f)), static_cast<uint8_t>(std::lround(c.g * 255.0f)),
            static_cast<uint8_t>(std::lround(c.b * 255.0f)), static_cast<uint8_t>(std::lround(c.a * 255.0f)));
        const auto base = static_cast<uint32_t>(lineData_.vertices.size());
        for (const Vec3& p : {line.from - side * wFrom, line.from + side * wFrom, line.to + side * wTo,
                              line.to - side * wTo}) {
            Vertex v;
            v.position = p;
            v.color = rgba;
            lineData_.vertices.push_back(v);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            lineData_.indices.push_back(base + i);
    }
    if (lineData_.indices.empty())
        return;
    lineData_.ComputeBounds();
    // One mesh is created at the first need and refilled afterwards, instead of a new one for each
    // frame.
    if (lineMesh_ == 0)
        lineMesh_ = renderer_.CreateMesh(lineData_);
    else
        renderer_.UpdateMesh(lineMesh_, lineData_);
    SceneView view;
    // Clearing and sky are switched off because this second pass goes over a picture that is
    // already finished.
    view.camera = camera;
    view.camera.clearColor = false;
    view.camera.clearDepth = false;
    view.environment.drawSky = false;
    DrawItem item;
    item.mesh = lineMesh_;
    item.material.unlit = true;
    item.material.doubleSided = true;
    item.material.fog = false;
    item.material.transparent = transparent;
    item.material.depthWrite = !transparent;
    view.items.push_back(item);
    renderer_.DrawScene(view);
}

} // namespace eng
