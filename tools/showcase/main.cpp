// fernquill-showcase: the engine's test scene in a real window (or off screen): an animated
// character running past sparkling coins, under every themed widget.
//   fernquill-showcase [--offscreen] [--frames N] [--shot FILE] [--size 540x960]

#include "demo_screen.h"
#include "engine/animation/clip_player.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/environment_settings.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sdl_window.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

using namespace eng;

// Sets up a lit road scene with a running character, coins, particles and a widget canvas, and
// plays it in a window or off screen. Main makes the renderer first, hands it to the engine,
// readies the UI and then loads the scene, which calls BuildShowcase; that order matters because
// the builder uses the engine's renderer, assets and UI resources. The loop then feeds window
// input and size to the engine, advances one frame and shows it, until the frame limit or a
// request to quit.
void BuildShowcase(Scene& scene) {
    Engine& engine = scene.GetEngine();
    Renderer& renderer = *engine.GetRenderer();
    scene.CreateObject("Environment").AddComponent<EnvironmentSettings>();
    Object& camera = scene.CreateObject("Camera");
    camera.SetPosition({0.0f, 2.4f, -4.2f});
    camera.SetRotation(EulerDegrees(16.0f, 0.0f, 0.0f));
    CameraSettings settings;
    settings.fieldOfView = 55.0f;
    camera.AddComponent<Camera>(settings);

    scene.CreateObject("Road").AddComponent<MeshRenderer>(
        MakeMesh(renderer, MakeBevelBox({4.6f, 0.4f, 120.0f}, 0.1f, PackRgba(0x8a, 0x8f, 0xa8))));
    // AddComponent gives back the component rather than the object, so the road is looked up by
    // name to be placed. Its top ends up at y = 0.
    scene.Find("Road")->SetPosition({0.0f, -0.2f, 50.0f});
    // Each verge is 7.4 wide and centred 6 from the middle, so its inner edge is at 2.3, exactly
    // half the road's 4.6. Its top is level with the road.
    for (int side : {-1, 1}) {
        Object& verge = scene.CreateObject("Verge");
        verge.SetPosition({side * 6.0f, -0.25f, 50.0f});
        verge.AddComponent<MeshRenderer>(
            MakeMesh(renderer, MakeBevelBox({7.4f, 0.5f, 120.0f}, 0.15f, PackRgba(0x6c, 0xc0, 0x4a))));
    }
    const MeshHandle coin = MakeMesh(renderer, MakeCylinder(0.3f, 0.07f, PackRgba(0xff, 0xc2, 0x1a), 20));
    for (int i = 0; i < 8; ++i) {
        Object& c = scene.CreateObject("Coin");
        c.SetPosition({0.0f, 0.6f, 2.5f + 1.6f * static_cast<float>(i)});
        // The right-hand rotation applies first: the coin turns about its own upright axis, 30
        // degrees more for each one, and is then tipped by 90 degrees onto its rim.
        c.SetRotation(EulerDegrees(0.0f, 0.0f, 90.0f) *
                      EulerDegrees(0.0f, 30.0f * static_cast<float>(i), 0.0f));
        c.AddComponent<MeshRenderer>(coin).Material().emission = {0.15f, 0.1f, 0.0f};
    }
    Object& sparkle = scene.CreateObject("Sparkle");
    sparkle.SetPosition({0.0f, 0.6f, 6.0f});
    ParticleSettings p;
    p.rate = 40.0f;
    p.lifetimeMin = 0.4f, p.lifetimeMax = 0.9f;
    p.speedMin = 0.6f, p.speedMax = 1.4f;
    p.coneAngle = 70.0f;
    p.sizeMin = 0.06f, p.sizeMax = 0.14f;
    p.gravity = {0.0f, -1.0f, 0.0f};
    sparkle.AddComponent<ParticleSystem>(p);

    // When the model can't be loaded, the scene is simply built without the runner.
    if (ModelAsset* runner = engine.Assets().Load({"models/characters/chad.glb", ""})) {
        Object& copy = engine.Assets().Instantiate(*runner, scene);
        copy.SetPosition({0.0f, 0.0f, 0.6f});
        copy.AddComponent<ClipPlayer>().Play("Run");
    }

    // The canvas and its rectangle are on the root before the widgets are built under it.
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<ui::Canvas>(engine.Ui().Resources());
    root.AddComponent<ui::RectTransform>();
    demo::BuildWidgetScreen(root);
}

// Goes two levels up from the running program, so /opt/demo/bin/showcase gives /opt/demo/assets.
// If the link can't be resolved, the path stays empty and the result is the relative folder
// "assets".
std::string AssetRoot() {
    std::error_code ec;
    return (std::filesystem::canonical("/proc/self/exe", ec).parent_path().parent_path() / "assets").string();
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"The engine's test scene"};
    bool offscreen = false;
    int frames = 0;
    std::string shot;
    std::string size = "540x960";
    cli.add_flag("--offscreen", offscreen, "Draw off screen instead of in a window");
    cli.add_option("--frames", frames, "Stop after this many frames (0: run until closed)");
    cli.add_option("--shot", shot, "Write the last frame to this PNG");
    cli.add_option("--size", size, "Window size WxH");
    // Returns from main by itself after a help request or a bad argument.
    CLI11_PARSE(cli, argc, argv);
    int width = 540, height = 960;
    std::sscanf(size.c_str(), "%dx%d", &width, &height);

    std::string error;
    // Declared before the engine, so it is destroyed after it, and the window outlives the
    // renderer that draws into it.
    std::unique_ptr<SdlWindow> window;
    EngineConfig config;
    config.assetRoot = AssetRoot();
    if (offscreen) {
        config.renderer = MakeOffscreenGlRenderer(error);
    } else {
        window = SdlWindow::Create({"Fernquill showcase", width, height, true, true}, error);
        // A failed window or context leaves the renderer null, and the single check below reports
        // either failure, or that of the off-screen path, through the same error text.
        if (window)
            if (auto context = window->CreateGlContext(error))
                config.renderer = MakeGlRenderer(std::move(context), error);
    }
    if (!config.renderer) {
        std::fprintf(stderr, "showcase: %s\n", error.c_str());
        return 1;
    }
    Engine engine(std::move(config));
    engine.SetFrameSize(width, height);
    ui::UiResourceSettings icons;
    engine.Ui(); // fonts and atlases before the scene builds its widgets
    engine.Scenes().Register("showcase", BuildShowcase);
    engine.Scenes().LoadNow("showcase");
    (void)icons;

    // Taken after loading, so the time spent building the scene doesn't show up as one huge first
    // step.
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; frames == 0 || frame < frames; ++frame) {
        const auto now = std::chrono::steady_clock::now();
        // Off screen each frame advances by a fixed 1/60 s, so 120 frames always cover two seconds
        // of animation however slowly they draw. In a window the step follows the real clock.
        const float dt = offscreen ? 1.0f / 60.0f : std::chrono::duration<float>(now - last).count();
        last = now;
        if (window) {
            // Events come in before the frame, so the engine handles them in the same pass.
            PumpSdlEvents(engine.GetInput(), window->Native());
            if (engine.GetInput().QuitRequested())
                break;
            // Asked for on every pass, so a resized window is drawn at its current size in pixels.
            const glm::ivec2 px = window->DrawableSize();
            engine.SetFrameSize(px.x, px.y);
        }
        engine.Frame(dt);
        // Only a run with a frame limit has a known last frame: with 30 frames it is number 29.
        // The pixels are read before the swap, after which the back buffer's content is no longer
        // defined.
        if (!shot.empty() && frames != 0 && frame == frames - 1)
            WritePng(engine.GetRenderer()->ReadPixels(0), shot);
        if (window) {
            window->Swap();
            // The short pause gives up the processor between frames, so the loop doesn't spin at
            // full speed when the swap doesn't wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    return 0;
}
