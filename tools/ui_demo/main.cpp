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
#include "engine/ui/theme/backdrop.h"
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

int main(int argc, char** argv) {
    std::string out = "ui_demo.png";
    int width = 540, height = 960;
    std::string press;
    // Options that take a value consume the next argument, and the bound check keeps that read
    // inside argv. Anything else is the output path, the last one given winning. A size that does
    // not parse leaves the defaults in place.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--press" && i + 1 < argc)
            press = argv[++i];
        else
            out = a;
    }

    demo::OffscreenDemo demo = demo::MakeOffscreenDemo("ui-demo", FQ_UI_DEMO_ICONS);
    // The engine and the resources are set together or not at all, so this one test covers both
    // references below. The reason for a failure has already been printed.
    if (!demo.engine)
        return 1;
    Engine& engine = *demo.engine;
    Renderer& renderer = *engine.GetRenderer();
    UiResources& resources = *demo.resources;

    // Declared after the demo, so the scene is destroyed while the engine and resources still
    // exist.
    Scene scene(engine, "ui-demo");
    Object& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>(resources);
    root.AddComponent<RectTransform>();

    // Backdrop.
    Object& back = Panel(root, "Backdrop");
    RawImage& rays = back.AddComponent<RawImage>();
    rays.texture = renderer.CreateTexture(RaysBackdrop(width, height), true);
    // The backdrop takes no pointer hits, leaving them to the widgets.
    rays.raycastTarget = false;

    demo::BuildWidgetScreen(root);

    const Vec2 window(static_cast<float>(width), static_cast<float>(height));
    // Layout has to come before the press, which aims at the centre of the button's laid-out
    // rectangle. Only a Down is sent, with no release, so the picture shows the button held. An
    // unknown name presses nothing and the screen is still drawn.
    canvas.Layout(window);
    if (!press.empty())
        if (Button* b = canvas.FindButton(press))
            canvas.HandlePointer({0, b->GetRect()->ScreenRect().Center(), PointerPhase::Down});

    UiBatch batch;
    // Built after the press so that the batch includes its effect.
    canvas.Build(window, batch);
    renderer.BeginFrame(width, height);
    renderer.DrawUi(batch);
    renderer.EndFrame();
    // Pixels are read once the frame has ended, when the batch has been drawn.
    const eng::Image image = renderer.ReadPixels(0);
    if (!WritePng(image, out))
        return 1;
    std::printf("ui-demo: %s, %zu commands, %zu triangles, buttons:", out.c_str(), batch.commands.size(),
                batch.indices.size() / 3);
    // Lists the field names of the buttons found on the canvas.
    for (const ButtonInfo& b : canvas.FindButtons())
        std::printf(" %s", b.fieldName.c_str());
    std::printf("\n");
    return 0;
}
