#pragma once
// One running engine: its time, calendar, chance, scenes and routines, and the services of the
// engine's modules. The program (or a test, or the driver) makes one and calls Frame.

#include "engine/audio/audio_device.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

#include <memory>
#include <string>

namespace eng {

class SceneManager;
class RoutineRunner;
class Input;
class PhysicsWorld;
class AssetStore;
class Input;
class MeshCache;
class RenderSystem;
namespace ui {
class UiSystem;
}
namespace gui {
class ImGuiLayer;
}
class PhysicsWorld;
class CollisionMeshCache;

struct EngineConfig {
    uint64_t seed = 1;
    TimeSettings time;
    std::unique_ptr<Clock> clock;       // default: the system clock
    std::unique_ptr<Renderer> renderer; // default: the null renderer (draws nothing)
    std::unique_ptr<AudioDevice> audio; // default: silent (keeps time, plays nothing)
    std::string assetRoot;              // folder that asset names are relative to
    // With a renderer that draws nothing, frames skip gathering and handing over their draws
    // (only what the game can see of drawing is kept: camera sizes, interface layout). Set this
    // to gather them all the same, so that the renderer's statistics count what would be drawn.
    bool countUndrawn = false;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Runs one frame of `realSeconds` (capped by the time settings): input (fed beforehand
    // through GetInput()), asset completions, loads, starts,
    // updates, routines, late updates, physics bookkeeping, drawing (or, with a renderer that
    // draws nothing, only its effects on the game), end-of-frame routines, destruction,
    // activation of finished loads.
    void Frame(float realSeconds);

    // Platform reports.
    void ReportPause(bool paused);
    void ReportFocus(bool focused);

    FrameTime time;
    TimeSettings timeSettings;
    Random random;

    Clock& GetClock() const { return *clock_; }
    SceneManager& Scenes() const { return *scenes_; }
    RoutineRunner& Routines() const { return *routines_; }
    // Never null: the null renderer when none was given.
    Renderer* GetRenderer() const { return renderer_.get(); }
    AssetStore& Assets() const { return *assets_; }
    Input& GetInput() const { return *input_; }
    RenderSystem& Rendering() const { return *rendering_; }
    // The interface: made on first use (fonts load then), drawn over the scenes from then on.
    ui::UiSystem& Ui();
    // The immediate-mode interface: made on first use; it runs a frame in every engine frame in
    // which a loaded scene uses it (Scene::SetUsesImmediateGui), and draws over everything.
    gui::ImGuiLayer& Gui();
    bool HasGui() const { return gui_ != nullptr; }
    PhysicsWorld& Physics() const { return *physics_; }
    // Pixels of the frame to draw (the window's drawable size); 0 x 0 draws nothing.
    void SetFrameSize(int width, int height);
    int FrameWidth() const { return frameWidth_; }
    int FrameHeight() const { return frameHeight_; }
    // Milliseconds the last frame spent drawing (inside Frame).
    double LastRenderMs() const { return lastRenderMs_; }
    AudioDevice& Audio() const { return *audio_; }

private:
    std::unique_ptr<Clock> clock_;
    std::string assetRoot_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<MeshCache> meshes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<CollisionMeshCache> collisionMeshes_;
    std::unique_ptr<RenderSystem> rendering_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<gui::ImGuiLayer> gui_;
    Subscription guiOverlay_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    double lastRenderMs_ = 0.0;
    bool countUndrawn_ = false;
    std::unique_ptr<SceneManager> scenes_; // last: its scenes' behaviours use the others
};

} // namespace eng
