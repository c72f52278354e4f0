// Draws the theme's widgets on a portrait screen off screen and writes a PNG:
//   fernquill-ui-demo [out.png] [--size WxH] [--press FIELD]

#include "demo_screen.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace eng;
using namespace eng::ui;
using namespace eng::ui::theme;

namespace {

// Blue sun rays behind the interface, like a menu's backdrop.
eng::Image Rays(int w, int h) {
    eng::Image image(w, h);
    const Vec2 centre(w * 0.5f, h * 0.22f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Vec2 d = Vec2(x + 0.5f, y + 0.5f) - centre;
            const float angle = std::atan2(d.y, d.x);
            const float ray = std::sin(angle * 9.0f) > 0.0f ? 1.0f : 0.0f;
            const float fall = std::clamp(1.0f - glm::length(d) / (h * 0.9f), 0.0f, 1.0f);
            const Vec3 deep(0.13f, 0.36f, 0.85f), light(0.27f, 0.58f, 0.98f);
            Vec3 c = glm::mix(deep, light, fall * fall);
            c = glm::mix(c, c * 1.1f + Vec3(0.02f), ray * 0.55f);
            uint8_t* p = image.At(x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    std::string out = "ui_demo.png";
    int width = 540, height = 960;
    std::string press;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--press" && i + 1 < argc)
            press = argv[++i];
        else
            out = a;
    }

    std::string error;
    EngineConfig config;
    config.renderer = MakeOffscreenGlRenderer(error);
    if (!config.renderer) {
        std::fprintf(stderr, "ui-demo: %s\n", error.c_str());
        return 1;
    }
    Engine engine(std::move(config));
    Renderer& renderer = *engine.GetRenderer();
    UiResourceSettings settings;
    settings.assetRoot = FQ_UI_DEMO_ICONS;
    UiResources resources(renderer, settings);

    Scene scene(engine, "ui-demo");
    Object& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>(resources);
    root.AddComponent<RectTransform>();

    // Backdrop.
    Object& back = Panel(root, "Backdrop");
    RawImage& rays = back.AddComponent<RawImage>();
    rays.texture = renderer.CreateTexture(Rays(width, height), true);
    rays.raycastTarget = false;

    demo::BuildWidgetScreen(root);

    const Vec2 window(static_cast<float>(width), static_cast<float>(height));
    canvas.Layout(window);
    if (!press.empty())
        if (Button* b = canvas.FindButton(press))
            canvas.HandlePointer({0, b->GetRect()->ScreenRect().Center(), PointerPhase::Down});

    UiBatch batch;
    canvas.Build(window, batch);
    renderer.BeginFrame(width, height);
    renderer.DrawUi(batch);
    renderer.EndFrame();
    const eng::Image image = renderer.ReadPixels(0);
    if (!WritePng(image, out))
        return 1;
    std::printf("ui-demo: %s, %zu commands, %zu triangles, buttons:", out.c_str(), batch.commands.size(),
                batch.indices.size() / 3);
    for (const ButtonInfo& b : canvas.FindButtons())
        std::printf(" %s", b.fieldName.c_str());
    std::printf("\n");
    return 0;
}
