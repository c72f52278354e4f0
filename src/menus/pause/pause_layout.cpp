#include "menus/pause/pause_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/layout_adjusters.h"
#include "menus/pause/menu_pause.h"
#include "progression/tasks/daily_task_panel.h"
#include "progression/tasks/tasks_layout.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {
// The title, the list and the buttons' card at the foot share the height so that the day's five
// tasks show whole on the shortest canvas (960).
constexpr float kTitleTop = 20.0f, kTitleHeight = 76.0f;
constexpr float kListTop = kTitleTop + kTitleHeight + 8.0f;
constexpr float kCardHeight = 132.0f, kCardMargin = 12.0f, kCardGap = 8.0f;
constexpr float kTaskSpacing = 8.0f;
} // namespace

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

    // The title at the top, the day's tasks below it, the way out at the foot.
    eng::ui::Text& title = Label(panel, "Paused", 64.0f);
    title.settings.wrap = false;
    title.settings.autoShrink = true;
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kTitleTop),
          Vec2(460.0f, kTitleHeight));

    eng::ui::ScrollView& list = List(panel);
    list.GetObject().AddComponent<ResetScrollView>(); // back at the top each time it closes
    Stretch(list.GetObject(), Vec4(0.0f, kListTop, 0.0f, kCardHeight + kCardMargin + kCardGap));
    eng::Object& content = list.content.Get()->GetObject();
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        column->stretchWidth = false;
        column->padding = Vec4(0.0f, 4.0f, 0.0f, 4.0f);
    }
    menu.dailyTaskPanel = &BuildDailyTaskPanel(content, 480.0f);
    if (auto* tasks = menu.dailyTaskPanel->GetObject().GetComponent<eng::ui::ColumnLayout>())
        tasks->spacing = kTaskSpacing;

    eng::Object& card = Card(panel);
    Place(card, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -kCardMargin), Vec2(480.0f, kCardHeight));
    menu.card = card;

    eng::ui::Button& resume = BigButton(card, "resumeButton", kGo, "RESUME", "", 40.0f);
    Place(resume.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-20.0f, 0.0f), Vec2(216.0f, 92.0f));
    menu.resumeButton = resume;

    eng::ui::Button& home = BigButton(card, "homeButton", kNavigate, "Main Menu", "back.svg", 26.0f);
    Place(home.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(20.0f, 0.0f), Vec2(208.0f, 92.0f));
    if (auto* caption = home.GetObject().GetComponentInChildren<eng::ui::Text>(true))
        caption->settings.autoShrink = true;
    menu.homeButton = home;

    panel.SetActive(false);
    return menu;
}

} // namespace fq
