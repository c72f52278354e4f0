/*
 * Builds the currency bar: a holder with the REMenuTopBar component, a panel that is switched on
 * and off, and inside it the bar that slides. CurrencyPill makes each amount and registers its
 * plus button, so SetShouldShow can toggle those buttons together.
 */
#include "editor/playtest/playtest_layout.h"
#include "editor/playtest/re_menu_top_bar.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;

namespace {

constexpr float kBarHeight = 56.0f;
constexpr float kPillWidth = 170.0f;

// A currency pill with its plus button at the right end (the play-test sells nothing: the
// button is only shown as the game's bar shows it).
eng::ui::Text& CurrencyPill(eng::Object& bar, const char* icon, float x, REMenuTopBar& topBar) {
    eng::Object& pill = Pill(bar, icon, "0");
    Place(pill, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(x, 0.0f), Vec2(kPillWidth, 44.0f));
    eng::Object& plus = Node(pill, "Plus");
    eng::ui::Image& plusIcon = Icon(plus, "plus.svg");
    plusIcon.raycastTarget = false;
    Stretch(plusIcon.GetObject());
    Place(plus, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-4.0f, 0.0f), Vec2(34.0f));
    topBar.plusBtns.emplace_back(plus);
    // Dereferenced at once, so Pill must give the object a Text child.
    eng::ui::Text& amount = *pill.GetComponentInChildren<eng::ui::Text>();
    // The plus covers 132 to 166 of the pill's 170, and the text stops at 126.
    Stretch(amount.GetObject(), eng::Vec4(46.0f, 0.0f, 44.0f, 0.0f)); // clear of the plus
    return amount;
}

} // namespace

REMenuTopBar& BuildREMenuTopBar(eng::Object& layer) {
    eng::Object& holder = Panel(layer, "REMenuTopBar");
    REMenuTopBar& topBar = holder.AddComponent<REMenuTopBar>();
    eng::Object& panel = Panel(holder, "Panel");
    eng::Object& bar = Node(panel, "Bar");
    Place(bar, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 14.0f), Vec2(380.0f, kBarHeight));
    topBar.panel = panel;
    topBar.bar = bar;
    // Must equal the position given to Place above, because AnimatedShow slides the bar to this
    // value.
    topBar.origBarPos = Vec2(0.0f, 14.0f);
    topBar.coinsText = CurrencyPill(bar, "coin.svg", 10.0f, topBar);
    // The pills span 10 to 180 and 200 to 370, which leaves 10 at either end of the 380-wide bar.
    // A wider kPillWidth needs new x values here.
    topBar.gemsText = CurrencyPill(bar, "gem.svg", 200.0f, topBar);
    // Starting inactive lets the first SetShouldShow take the slide-in branch.
    panel.SetActive(false);
    return topBar;
}

} // namespace fq
