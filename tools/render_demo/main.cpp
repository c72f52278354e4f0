// Draws a small test scene off screen to a PNG and reports how long a frame takes:
//   fernquill-render-demo [out.png] [--quality Poor|Low|Medium|High] [--frames N] [--size WxH]

#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment_settings.h"
#include "engine/render/instanced_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "offscreen.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

using namespace eng;

namespace {

// Builds a fixed street-like scene, draws it off screen and writes the last frame to a PNG along
// with one line of timing and counts. The command line picks the output, the quality level, the
// frame count and the size, and the renderer is configured before the engine takes it over.
// BuildScene runs when the engine loads the scene, and a RenderSystem then draws that scene. One
// untimed frame comes first, so that the measured loop holds only repeated work.
constexpr Rgba8 kInk = PackRgba(0x1b, 0x23, 0x50);
constexpr Rgba8 kPaper = PackRgba(0xff, 0xf8, 0xec);
constexpr Rgba8 kGreen = PackRgba(0x5f, 0xd0, 0x38);
constexpr Rgba8 kGold = PackRgba(0xff, 0xb8, 0x20);
constexpr Rgba8 kViolet = PackRgba(0xa9, 0x58, 0xf0);
constexpr Rgba8 kBlue = PackRgba(0x2f, 0x8c, 0xf0);
constexpr Rgba8 kRed = PackRgba(0xef, 0x3b, 0x4f);
constexpr Rgba8 kCyan = PackRgba(0x3f, 0xe0, 0xff);
constexpr Rgba8 kRoad = PackRgba(0x8a, 0x8f, 0xa8);

// Needs the renderer before the scene is filled, since each mesh is made through it. The scene
// owns the objects, so nothing has to be kept after the call.
void BuildScene(Scene& s, Renderer& r) {
    Object& env = s.CreateObject("environment");
    env.AddComponent<EnvironmentSettings>();

    Object& cam = s.CreateObject("camera");
    cam.SetPosition({0.0f, 3.2f, -6.0f});
    cam.SetRotation(EulerDegrees(14.0f, 0.0f, 0.0f));
    CameraSettings settings;
    settings.fieldOfView = 60.0f;
    settings.farClip = 200.0f;
    cam.AddComponent<Camera>(settings);

    // Captures by reference, which is fine because it is called only inside BuildScene. The mesh
    // comes in as a handle, so several objects can share one mesh.
    auto place = [&](const char* name, const MeshHandle& mesh, Vec3 at, Vec3 euler = Vec3{0.0f}) -> Object& {
        Object& o = s.CreateObject(name);
        o.SetPosition(at);
        o.SetEulerAngles(euler);
        o.AddComponent<MeshRenderer>(mesh);
        return o;
    };
    // The box is 0.4 high and centred at y = -0.2, so its top lies at y = 0 and the other things
    // stand on that level. Its length of 160 around z = 74 runs from -6, right under the camera,
    // to 154, within the far clip of 200.
    place("road", MakeMesh(r, MakeBevelBox({7.0f, 0.4f, 160.0f}, 0.15f, kRoad)), {0.0f, -0.2f, 74.0f});
    // Half the road (3.5) plus half a verge (6) gives 9.5, so the inner edges meet the road's
    // edges without a gap.
    place("verge left", MakeMesh(r, MakeBevelBox({12.0f, 0.6f, 160.0f}, 0.2f, kGreen)),
          {-9.5f, -0.2f, 74.0f});
    place("verge right", MakeMesh(r, MakeBevelBox({12.0f, 0.6f, 160.0f}, 0.2f, kGreen)),
          {9.5f, -0.2f, 74.0f});
    // One mesh serves all 40 stripes, which lie at z = 2, 8 and so on up to 116. Their tops stand
    // slightly above the road, so the two surfaces don't fight for the same depth.
    const MeshHandle stripe = MakeMesh(r, MakeBevelBox({0.25f, 0.05f, 2.0f}, 0.02f, kPaper));
    for (int i = 0; i < 20; ++i) {
        place("stripe", stripe, {-1.2f, 0.02f, 2.0f + 6.0f * static_cast<float>(i)});
        place("stripe", stripe, {1.2f, 0.02f, 2.0f + 6.0f * static_cast<float>(i)});
    }
    place("red block", MakeMesh(r, MakeBevelBox({1.8f, 1.2f, 1.2f}, 0.25f, kRed)), {-2.3f, 0.6f, 6.0f},
          {0, 12, 0});
    place("blue crate", MakeMesh(r, MakeBevelBox({1.6f, 2.4f, 1.6f}, 0.3f, kBlue)), {2.4f, 1.2f, 10.0f},
          {0, -20, 0});
    // The posts are 1.8 high and the slab's underside is at 1.5, so they reach into it and leave
    // no gap.
    place("violet slab", MakeMesh(r, MakeBevelBox({3.0f, 0.6f, 1.0f}, 0.2f, kViolet)), {0.0f, 1.8f, 16.0f});
    place("violet post", MakeMesh(r, MakeBevelBox({0.3f, 1.8f, 0.3f}, 0.1f, kInk)), {-1.3f, 0.9f, 16.0f});
    place("violet post", MakeMesh(r, MakeBevelBox({0.3f, 1.8f, 0.3f}, 0.1f, kInk)), {1.3f, 0.9f, 16.0f});
    place("card", MakeMesh(r, MakeBevelBox({1.4f, 1.4f, 1.4f}, 0.45f, kPaper)), {-2.6f, 0.7f, 22.0f},
          {0, 35, 0});
    place("cyan drum", MakeMesh(r, MakeCylinder(0.6f, 1.4f, kCyan, 24)), {2.5f, 0.7f, 28.0f});
    place("green ball", MakeMesh(r, MakeSphere(0.9f, kGreen)), {-6.0f, 0.9f, 12.0f});
    place("tree", MakeMesh(r, MakeSphere(1.6f, kGreen, 10, 6)), {6.5f, 2.5f, 18.0f});
    place("trunk", MakeMesh(r, MakeCylinder(0.25f, 1.6f, PackRgba(0x8b, 0x5a, 0x3c))), {6.5f, 0.8f, 18.0f});
    // The centre rises by half of what the height gains, which keeps every block on the ground:
    // for i = 2 the height is 3.6 and the centre 1.8. Odd blocks are red on the right, even ones
    // blue on the left.
    for (int i = 0; i < 8; ++i) {
        const float z = 40.0f + 14.0f * static_cast<float>(i);
        place("far block",
              MakeMesh(r, MakeBevelBox({1.6f, 1.6f + static_cast<float>(i % 3), 1.6f}, 0.3f,
                                       i % 2 ? kRed : kBlue)),
              {i % 2 ? 2.3f : -2.3f, 0.8f + 0.5f * static_cast<float>(i % 3), z});
    }

    Object& coins = s.CreateObject("coins");
    auto& inst = coins.AddComponent<InstancedRenderer>(MakeMesh(r, MakeCylinder(0.35f, 0.08f, kGold, 20)));
    inst.Material().emission = {0.12f, 0.08f, 0.0f};
    for (int i = 0; i < 12; ++i) {
        // The product turns the coin first and moves it afterwards, so the turn doesn't swing it
        // away from its place. The quarter turn stands the flat cylinder on its rim.
        const Mat4 m = glm::translate(Mat4{1.0f}, {0.0f, 0.7f, 3.0f + 2.0f * static_cast<float>(i)});
        inst.Instances().push_back(glm::rotate(m, kPi * 0.5f, kRight));
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "render_demo.png";
    std::string quality = "High";
    int frames = 20, width = 540, height = 960;
    // A flag takes the argument after it as its value; whatever isn't matched as a flag with a
    // value becomes the output path, and the last such argument wins. The frame count is at least
    // 1, because the time is divided by it and the PNG needs a drawn frame.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--quality" && i + 1 < argc)
            quality = argv[++i];
        else if (a == "--frames" && i + 1 < argc)
            frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else
            out = a;
    }
    EngineConfig config;
    if (!tools::UseOffscreenRenderer(config, "render-demo"))
        return 1;
    // An unknown name finds nothing and leaves the renderer at the quality it already has.
    if (const QualitySettings* q = FindQuality(quality))
        config.renderer->SetQuality(*q);
    // The renderer moves into the engine along with the config, so from here on it is reached
    // through the engine.
    Engine engine(std::move(config));
    Renderer& renderer = *engine.GetRenderer();
    engine.Scenes().Register("demo", [&](Scene& s) { BuildScene(s, renderer); });
    engine.Scenes().LoadNow("demo");
    RenderSystem system(renderer, engine.Scenes());

    // Reading the pixels back makes this frame finish before the clock starts, which keeps its
    // setup cost out of the average.
    system.Render(width, height); // first frame: buffers made
    (void)renderer.ReadPixels(0);
    const auto start = std::chrono::steady_clock::now();
    Image image;
    for (int i = 0; i < frames; ++i) {
        system.Render(width, height);
        image = renderer.ReadPixels(0); // waits for the frame to finish
    }
    // The average covers drawing and reading back: 20 frames in 100 ms give 5.00 ms.
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    if (!WritePng(image, out))
        return 1;
    std::printf("%s %dx%d quality %s: %.2f ms a frame (%d draw calls, %d triangles, %d culled) -> %s\n",
                renderer.Draws() ? "drawn" : "not drawn", width, height, renderer.Quality().name.c_str(), ms,
                renderer.Stats().drawCalls, renderer.Stats().triangles, system.LastReport().culled,
                out.c_str());
    return 0;
}
