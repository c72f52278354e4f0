/*
 * Builds the end-of-run screen's objects and wires them into the REMenuDeath component. The
 * component sits on an outer holder, with everything visible under an inner panel that is switched
 * off at the end. What is placed here becomes the resting layout that the menu's slides start from
 * and return to.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/playtest_layout_kit.h"
#include "editor/playtest/re_menu_death.h"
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

REMenuDeath& BuildREMenuDeath(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "REMenuDeathScreen");
    REMenuDeath& menu = holder.AddComponent<REMenuDeath>();
    eng::Object& panel = Panel(holder, "REMenuDeath");
    menu.world = &world;
    menu.Panel = panel;
    menu.showTopBar = true;
    menu.showPlusButtons = false;
    // A light veil over the stopped world; it fades in as the panels arrive.
    menu.backgroundImage = Backdrop(panel, "Background", eng::PackRgba(0xff, 0xff, 0xff, 0));

    eng::Object& main = Card(panel);
    main.SetName("MainPanelParent");
    // The canvas's y grows downwards, so -80 puts the card above the centre.
    Place(main, kCentre, kCentre, Vec2(0.0f, -80.0f), Vec2(440.0f, 230.0f));
    menu.MainPanelParent = *main.GetComponent<eng::ui::RectTransform>();
    eng::ui::Text& title = Label(main, "TEST RUN OVER", 48.0f, Surface::Paper);
    title.settings.autoShrink = true;
    // The rows are measured down from the card's top: title 22 to 82, caption 100 to 134, coin
    // pill 150 to 194, inside a height of 230.
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 22.0f), Vec2(400.0f, 60.0f));
    eng::ui::Text& caption = Label(main, "Coins collected", 26.0f, Surface::Paper);
    Place(caption.GetObject(), kTop, kTop, Vec2(0.0f, 100.0f), Vec2(400.0f, 34.0f));
    eng::Object& coins = Pill(main, "coin.svg", "0");
    Place(coins, kTop, kTop, Vec2(0.0f, 150.0f), Vec2(260.0f, 44.0f));
    // The pill's own text is what the tally rewrites, so the pill has to contain a text widget.
    menu.CoinsValue = *coins.GetComponentInChildren<eng::ui::Text>();

    eng::Object& buttons = Node(panel, "ButtonPanel");
    // The width is both buttons plus a gap: 280 + 190 + 22 = 492, with one button held to each
    // end.
    Place(buttons, kBottom, kBottom, Vec2(0.0f, -40.0f), Vec2(492.0f, 100.0f));
    menu.ButtonPanel = *buttons.GetComponent<eng::ui::RectTransform>();
    eng::ui::Button& play = BigButton(buttons, "PlayButton", kGo, "PLAY AGAIN", "", 36.0f);
    Place(play.GetObject(), kRight, kRight, Vec2(0.0f), Vec2(280.0f, 100.0f));
    menu.PlayButton = play;
    eng::ui::Button& home = BigButton(buttons, "HomeButton", kNavigate, "HOME", "back.svg", 30.0f);
    Place(home.GetObject(), kLeft, kLeft, Vec2(0.0f), Vec2(190.0f, 100.0f));
    menu.HomeButton = home;

    // Agrees with the menu's initial hidden = true, without which its Show would return early.
    panel.SetActive(false);
    return menu;
}

} // namespace fq
