#include "menus/pause/pause_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/pause/menu_pause.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;

MenuPause& BuildMenuPause(eng::Object& layer, MenuWorld& world) {
    // The holder stays active so that the screen's routines run while its panel is hidden.
    eng::Object& holder = Panel(layer, "MenuPause");
    MenuPause& menu = holder.AddComponent<MenuPause>();
    eng::Object& panel = Panel(holder, "Panel");
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;

    // The frozen run shows through, darkened; the dimming also takes the touches.
    eng::ui::Image& dim = panel.AddComponent<eng::ui::Image>();
    dim.color = eng::PackRgba(0x10, 0x16, 0x38, 0xA8);

    eng::ui::Text& title = Label(panel, "Paused", 84.0f);
    Place(title.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -250.0f), Vec2(460.0f, 110.0f));

    eng::Object& card = Card(panel);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(400.0f, 300.0f));
    menu.card = card;

    eng::ui::Button& resume = BigButton(card, "resumeButton", kGo, "RESUME", "", 48.0f);
    Place(resume.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 34.0f), Vec2(320.0f, 104.0f));
    menu.resumeButton = resume;

    eng::ui::Button& home = BigButton(card, "homeButton", kNavigate, "Main Menu", "back.svg", 34.0f);
    Place(home.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -34.0f), Vec2(320.0f, 84.0f));
    menu.homeButton = home;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
