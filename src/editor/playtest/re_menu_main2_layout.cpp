#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_layout_kit.h"
#include "editor/playtest/re_menu_main2.h"
#include "editor/playtest/re_menu_top_bar.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"

namespace fq {

using namespace eng::ui::theme;
using namespace playtest;
using eng::Vec2;

REMenuMain2& BuildREMenuMain2(eng::Object& layer, eng::Object& overlays, MenuWorld& world,
                              eng::Object* startTile) {
    // The behaviour stays active while the panel is hidden: the run's start goes on behind the
    // fade after the menu has gone.
    eng::Object& holder = Panel(layer, "REMenuMain2Screen");
    REMenuMain2& menu = holder.AddComponent<REMenuMain2>();
    eng::Object& panel = Panel(holder, "REMenuMain2");
    menu.world = &world;
    menu.Panel = panel;
    menu.showTopBar = true;
    menu.showPlusButtons = false;
    if (startTile)
        menu.startTile = *startTile;

    // What is being tested, at the top under the currency bar.
    PlacedLabel(panel, "PLAY-TEST", 68.0f, kTop, Vec2(0.0f, 84.0f), Vec2(460.0f, 80.0f));
    eng::ui::Text& note = PlacedLabel(panel, "Your working tiles and segments, as the game plays them", 24.0f,
                                      kTop, Vec2(0.0f, 162.0f), Vec2(460.0f, 34.0f));
    note.color = eng::PackRgba(0xff, 0xf8, 0xec);

    // One main action, large and low; the way back to the editor beside it. No card behind them:
    // the start sequence switches the buttons off and nothing empty may stay behind.
    eng::Object& card = Node(panel, "Buttons");
    Place(card, kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(492.0f, 128.0f));
    eng::ui::Button& play = BigButton(card, "TapToPlay", kGo, "TAP TO PLAY", "", 40.0f);
    Place(play.GetObject(), kRight, kRight, Vec2(-18.0f, 0.0f), Vec2(300.0f, 92.0f));
    menu.TapToPlay = play;
    eng::ui::Button& editor = BigButton(card, "Settings", kNavigate, "EDITOR", "hub_gear.svg", 26.0f);
    Place(editor.GetObject(), kLeft, kLeft, Vec2(18.0f, 0.0f), Vec2(150.0f, 92.0f));
    menu.Settings = editor;

    // The first showing's loading bar, in the middle.
    eng::Object& preloader = Card(panel);
    preloader.SetName("Preloader");
    Place(preloader, kCentre, kCentre, Vec2(0.0f, 120.0f), Vec2(400.0f, 130.0f));
    menu.Preloader = preloader;
    eng::ui::Text& loading = Label(preloader, "Loading the test run...", 30.0f, Surface::Paper);
    loading.settings.autoShrink = true;
    Place(loading.GetObject(), kTop, kTop, Vec2(0.0f, 18.0f), Vec2(360.0f, 40.0f));
    menu.LoadingText = loading.GetObject();
    eng::ui::Slider& bar = DisplayBar(preloader, "LoadingBar", kXp, 30.0f);
    Place(bar.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(340.0f, 30.0f));
    menu.LoadingBar = bar;
    preloader.SetActive(false);

    // The white fade into the run covers everything, the currency bar too, and the whole window
    // where it is wider or taller than the canvas (the editor's landscape window): the canvas
    // keeps a portrait column in the middle, the fade reaches far past it on every side.
    eng::ui::Image& fade = Backdrop(overlays, "REMenuMain2Fade", eng::PackRgba(255, 255, 255, 0));
    constexpr float kPastTheCanvas = 4000.0f;
    Stretch(fade.GetObject(), eng::Vec4(-kPastTheCanvas));
    fade.GetObject().SetActive(false);
    menu.fadePanel = fade;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
