/*
 * Builds the revive prompt's object tree and hands its parts to the REMenuResurrection component
 * that drives them. The component sits on an outer holder and the visible widgets on a child
 * panel, so hiding the panel leaves the component's own object active. Start subscribes through
 * the button refs filled in here, and a ref left empty gives a button that does nothing.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_layout_kit.h"
#include "editor/playtest/re_menu_resurrection.h"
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

REMenuResurrection& BuildREMenuResurrection(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "REMenuResurrectionScreen");
    REMenuResurrection& menu = holder.AddComponent<REMenuResurrection>();
    eng::Object& panel = Panel(holder, "REMenuResurrection");
    menu.world = &world;
    menu.Panel = panel;
    // ShowMenu reads this flag and pauses the music when the prompt comes up.
    menu.ShouldPlayMusic = false;
    Backdrop(panel, "Dim", eng::PackRgba(0x10, 0x16, 0x38, 0x90));

    // The prompt's body pops in; the way to decline stays under it.
    eng::Object& body = Card(panel);
    body.SetName("ScaleParent");
    // Measured from the panel's centre with y downwards, the card spans -205 to 125. The decline
    // button below spans 164 to 236, which leaves a gap of 39.
    Place(body, kCentre, kCentre, Vec2(0.0f, -40.0f), Vec2(440.0f, 330.0f));
    menu.ScaleParent = body;
    eng::ui::Text& title = Label(body, "SAVE ME!", 56.0f, Surface::Paper);
    title.settings.autoShrink = true;
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 20.0f), Vec2(400.0f, 66.0f));
    eng::ui::Text& note = Label(body, "Test runs revive for free", 24.0f, Surface::Paper);
    note.settings.autoShrink = true;
    Place(note.GetObject(), kTop, kTop, Vec2(0.0f, 90.0f), Vec2(400.0f, 32.0f));
    eng::ui::Slider& countdown = DisplayBar(body, "CountdownSlider", kWarn, 30.0f);
    Place(countdown.GetObject(), kTop, kTop, Vec2(0.0f, 140.0f), Vec2(360.0f, 30.0f));
    countdown.SetValue(1.0f, false);
    menu.CountdownSlider = countdown;
    eng::ui::Button& revive = BigButton(body, "ButtonRevive", kGo, "REVIVE", "recovery.svg", 40.0f);
    // In the 330-high card the button covers 206 to 306, clear of the countdown bar, which ends at
    // 170.
    Place(revive.GetObject(), kBottom, kBottom, Vec2(0.0f, -24.0f), Vec2(320.0f, 100.0f));
    menu.ButtonRevive = revive;

    // A child of the panel and not of the body, so it neither scales with the pop-in nor vanishes
    // when CountdownMenu switches ScaleParent off for a dialog.
    eng::ui::Button& skip = BigButton(panel, "TapToSkip", kNavigate, "NO THANKS", "", 28.0f);
    Place(skip.GetObject(), kCentre, kCentre, Vec2(0.0f, 200.0f), Vec2(240.0f, 72.0f));
    menu.TapToSkip = skip;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
