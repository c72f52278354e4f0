#pragma once
// Draws the loaded scenes once a frame: finds the cameras, meshes and environment on active
// objects, culls each camera's meshes against its view, hands the views to the renderer in
// camera depth order, and then draws the overlays (interface canvases) that were added here.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {

class SceneManager;
class Camera;
class Drawable;
class EnvironmentSettings;
class Object;

// Something that draws interface batches over the scenes (the interface module's canvases).
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    // The batch for a frame of width x height pixels, or nullptr for nothing this frame. The
    // batch must stay unchanged until the call returns to the render system.
    virtual const UiBatch* BuildOverlay(int width, int height) = 0;
    // In a frame that draws nothing: what building would leave behind for the game to see
    // (layout, touch targets), without the batch.
    virtual void LayOutOverlay(int /*width*/, int /*height*/) {}
};

struct RenderReport {
    int cameras = 0; // that drew this frame
    int drawn = 0;   // mesh draws handed to the renderer, over all cameras
    int culled = 0;  // mesh draws (and instanced copies) left out by the view volume
};

class RenderSystem {
public:
    RenderSystem(Renderer& renderer, SceneManager& scenes);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Overlays draw in ascending `order`, ties in the order they were added. Dropping the
    // subscription removes the overlay.
    [[nodiscard]] Subscription AddOverlay(OverlaySource& overlay, int order = 0);

    // One whole frame of width x height pixels (the drawable size): BeginFrame, every camera,
    // every overlay, EndFrame. Presenting it (a window's Swap) is the caller's.
    void Render(int width, int height);
    // A frame of width x height pixels that draws nothing (a renderer that does not draw): what
    // Render leaves behind for the game (the cameras' target sizes, the overlays' layout, the
    // post-render call) without gathering, culling or handing over anything to draw.
    void SkipDrawing(int width, int height);

    // The cameras tell the system when they become active and enabled, and when they stop.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

    const RenderReport& LastReport() const { return report_; }

    // Raised each frame after the cameras have drawn the scene and before the overlays. Lines
    // given to DrawLine until then are drawn over the scene, seen by the last camera that drew
    // to the screen, in this frame only.
    Event<> postRender;
    // One coloured segment between two world points (colour 0..1, alpha blends), about two
    // pixels wide.
    void DrawLine(Vec3 from, Vec3 to, Vec4 color);
    size_t PendingLines() const { return lines_.size(); }

private:
    struct OverlayEntry {
        uint64_t id;
        int order;
        OverlaySource* source;
    };
    struct Line {
        Vec3 from, to;
        Vec4 color;
    };
    void Gather();
    void Walk(Object& object);
    void DrawLines(const CameraView& camera);
    // The size a camera draws into in a frame of width x height; 0 x 0 when it has no target.
    glm::ivec2 TargetSize(const Camera& camera, int width, int height) const;
    template <class F> void ForEachOverlay(F&& call);

    Renderer& renderer_;
    SceneManager& scenes_;
    std::shared_ptr<std::vector<OverlayEntry>> overlays_ = std::make_shared<std::vector<OverlayEntry>>();
    uint64_t nextOverlay_ = 0;
    RenderReport report_;
    // Scratch of one frame, kept for its capacity.
    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::vector<Ref<Camera>> enabledCameras_; // every active and enabled camera, in no order
    EnvironmentSettings* environment_ = nullptr;
    EnvironmentSettings* activeEnvironment_ = nullptr;
    SceneView view_;
    std::vector<Line> lines_;
    MeshId lineMesh_ = 0;
    MeshData lineData_;
};

} // namespace eng
