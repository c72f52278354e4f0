// Draws the message box over a menu backdrop, off screen, and writes a PNG:
//   fernquill-msgbox-demo [out.png] [--size WxH] [--form yesno|ok|reward|long|huge] [--frames N]
//   [--collect N]: then clicks the reward's getButton and runs N frames more

#include "demo_screen.h"
#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/render/gl_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/raw_image.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

using namespace eng;
using namespace eng::ui;
using namespace eng::ui::theme;

// Exits with 1 when the demo engine cannot be made or the PNG cannot be written, and with 0
// otherwise. A bare argument names the output file, and the last one given wins.
int main(int argc, char** argv) {
    std::string out = "msgbox.png", form = "yesno";
    // A negative collect means no click at all, while --collect 0 still clicks but runs no frames
    // afterwards.
    int width = 540, height = 960, frames = 40, collect = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The i + 1 < argc test comes before ++i, so a flag never reads past the last argument.
        if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (a == "--form" && i + 1 < argc)
            form = argv[++i];
        else if (a == "--collect" && i + 1 < argc)
            collect = std::atoi(argv[++i]);
        else if (a == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else
            out = a;
    }

    demo::OffscreenDemo demo = demo::MakeOffscreenDemo("msgbox-demo", FQ_UI_DEMO_ICONS);
    if (!demo.engine)
        return 1;
    Engine& engine = *demo.engine;
    Renderer& renderer = *engine.GetRenderer();
    UiResources& resources = *demo.resources;

    // The scene's setup function is empty because the objects are added by hand below. The name
    // has to be registered before LoadNow can find it.
    engine.Scenes().Register("demo", [](Scene&) {});
    Scene& scene = *engine.Scenes().LoadNow("demo");
    engine.Scenes().SetActive(scene);
    Object& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>(resources);
    root.AddComponent<RectTransform>();

    Object& back = Panel(root, "Backdrop");
    RawImage& rays = back.AddComponent<RawImage>();
    rays.texture = renderer.CreateTexture(RaysBackdrop(width, height), true);
    rays.raycastTarget = false;
    Place(Pill(root, "coin.svg", "12,345"), Vec2(0.0f), Vec2(0.0f), Vec2(14.0f, 14.0f), Vec2(152.0f, 44.0f));
    Button& play = BigButton(root, "playButton", kGo, "PLAY", "", 52.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -40.0f), Vec2(300.0f, 90.0f));

    // The box has to exist before one of the Show calls below fills it. It is built under the same
    // root after the backdrop, pill and play button, so it comes later among the root's children.
    fq::BuildMsgBox(root);
    // A form that matches none of the names falls through to the last branch, the same yes/no
    // question as the default.
    if (form == "ok")
        fq::WFMsgBox::Show("An Error Occurred", "Something went wrong, please try again later");
    else if (form == "long")
        fq::WFMsgBox::Show("Are you sure you want to leave the event lobby?",
                           "You will lose your place in this week's skydiving event and your current "
                           "time will not be posted to the leaderboard. Your tokens, coins and gems stay "
                           "with you, and you can join the next event whenever it opens.",
                           fq::WFMsgBoxType::YES_NO);
    else if (form == "huge") {
        std::string text;
        // Twelve copies of a 78-character sentence give 936 characters, enough to strain the box's
        // text layout.
        for (int i = 0; i < 12; ++i)
            text += "This is a very long notice that keeps going to see how the box copes with it. ";
        fq::WFMsgBox::Show("Notice", text, fq::WFMsgBoxType::OK);
    } else if (form == "reward")
        fq::WFMsgBox::ShowReward("Daily Reward", "coin.svg", 250.0f, {});
    else
        fq::WFMsgBox::Show("Having Fun?", "Would you like to rate this game 5 stars?",
                           fq::WFMsgBoxType::YES_NO);

    // Laid out each frame, as the game's loop does.
    const Vec2 window(static_cast<float>(width), static_cast<float>(height));
    // The step is a fixed sixtieth of a second whatever the real speed, so the default 40 frames
    // advance the box by about 0.67 s before it is drawn.
    for (int i = 0; i < frames; ++i) {
        canvas.Layout(window);
        engine.Frame(1.0f / 60.0f);
    }

    if (collect >= 0) {
        canvas.Layout(window);
        // Only a form that has this button gets the click; when the lookup gives null the extra
        // frames still run.
        if (Button* get = canvas.FindButton("getButton"))
            get->Click();
        // These frames let whatever the click started play on, so --collect 30 draws the screen
        // half a second after it.
        for (int i = 0; i < collect; ++i) {
            canvas.Layout(window);
            engine.Frame(1.0f / 60.0f);
        }
    }
    // The canvas is gathered into one batch, drawn between BeginFrame and EndFrame, and only then
    // read back as pixels for the PNG.
    UiBatch batch;
    canvas.Build(window, batch);
    renderer.BeginFrame(width, height);
    renderer.DrawUi(batch);
    renderer.EndFrame();
    if (!WritePng(renderer.ReadPixels(0), out))
        return 1;
    // With MSGBOX_DEBUG set to anything, prints each named part's corner and size as "x,y WxH",
    // skipping names that are not found or have no RectTransform.
    if (getenv("MSGBOX_DEBUG"))
        for (const char* n : {"Stack", "Card", "Label", "Header", "Buttons"})
            if (Object* o = root.FindDeep(n))
                if (auto* r = o->GetComponent<RectTransform>())
                    std::printf("%s: %.0f,%.0f %.0fx%.0f\n", n, r->LayoutRect().min.x, r->LayoutRect().min.y,
                                r->LayoutRect().size.x, r->LayoutRect().size.y);
    std::printf("msgbox-demo: %s, buttons:", out.c_str());
    for (const ButtonInfo& b : canvas.FindButtons())
        std::printf(" %s", b.fieldName.c_str());
    std::printf("\n");
    return 0;
}
