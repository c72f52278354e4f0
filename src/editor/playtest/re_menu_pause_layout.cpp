/*
 * Builds the pause menu's widgets and hands each one the code needs to the REMenuPause behaviour.
 * The behaviour sits on an outer holder and the widgets on a panel inside it, so the panel can be
 * switched off without switching off the behaviour. The menu is returned hidden, and showing it is
 * left to the caller.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_layout_kit.h"
#include "editor/playtest/re_menu_pause.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"

namespace fq {

using namespace eng::ui::theme;
using namespace playtest;
using eng::Vec2;

REMenuPause& BuildREMenuPause(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "REMenuPauseScreen");
    REMenuPause& menu = holder.AddComponent<REMenuPause>();
    eng::Object& panel = Panel(holder, "REMenuPause");
    menu.world = &world;
    menu.Panel = panel;
    menu.ShouldPlayMusic = false;

    // The frozen run shows through, darkened; the toggle clears the darkening to look at it.
    menu.backgroundImage = Backdrop(panel, "Background", eng::PackRgba(0x10, 0x16, 0x38, 0xA8));

    eng::ui::Text& title =
        PlacedLabel(panel, "PAUSED", 84.0f, kTop, Vec2(0.0f, 150.0f), Vec2(460.0f, 100.0f));
    menu.titleText = title.GetObject();
    eng::ui::Text& small = PlacedLabel(panel, "PAUSED", 34.0f, kTopLeft, Vec2(18.0f, 22.0f),
                                       Vec2(200.0f, 44.0f), eng::ui::HAlign::Left);
    // Starts hidden to match uiShowing, which starts true; the two titles then swap on each
    // toggle.
    small.GetObject().SetActive(false);
    menu.titleTextSmall = small.GetObject();

    // Resume is the main action, at the foot; the ways out above it.
    eng::ui::Button& resume = BigButton(panel, "ResumeButton", kGo, "RESUME", "", 42.0f);
    // Negative y moves up from the foot. Resume fills 60 to 160, the start menu button 184 to 268
    // and the editor button 290 to 374, which leaves gaps of 24 and 22.
    Place(resume.GetObject(), kBottom, kBottom, Vec2(0.0f, -60.0f), Vec2(360.0f, 100.0f));
    menu.ResumeButton = resume;
    eng::ui::Button& home = BigButton(panel, "HomeButton", kNavigate, "START MENU", "back.svg", 30.0f);
    Place(home.GetObject(), kBottom, kBottom, Vec2(0.0f, -184.0f), Vec2(360.0f, 84.0f));
    menu.HomeButton = home;
    eng::ui::Button& editor =
        BigButton(panel, "SettingsButton", kNavigate, "LEVEL EDITOR", "hub_gear.svg", 30.0f);
    Place(editor.GetObject(), kBottom, kBottom, Vec2(0.0f, -290.0f), Vec2(360.0f, 84.0f));
    menu.SettingsButton = editor;
    // These two captions share their button with an icon, so they may shrink to fit.
    for (eng::ui::Button* button : {&home, &editor})
        if (auto* caption = button->GetObject().GetComponentInChildren<eng::ui::Text>(true))
            caption->settings.autoShrink = true;

    eng::ui::Button& toggle = IconButton(panel, "toggleUIButton", kNavigate, "info.svg", "VIEW");
    Place(toggle.GetObject(), kTopRight, kTopRight, Vec2(-16.0f, 16.0f), Vec2(84.0f, 88.0f));
    menu.toggleUIButton = toggle;

    // Only the panel is switched off; the holder with the behaviour stays active.
    panel.SetActive(false);
    return menu;
}

} // namespace fq
