/*
 * Builds the popup's objects under `popups` and hands the parts to the component that drives them.
 * The component sits on a holder that stays active, while the dark screen below it is what gets
 * shown and hidden.
 */
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/widgets/loading_sweep.h"
#include "online/events/event_hub_layout.h"
#include "online/events/event_no_internet_popup.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

EventNoInternetPopup& BuildEventNoInternetPopup(eng::Object& popups, MenuWorld& world) {
    eng::Object& holder = Node(popups, "EventNoInternetPopup");
    Stretch(holder);
    EventNoInternetPopup& popup = holder.AddComponent<EventNoInternetPopup>();
    popup.isOnline = world.isOnline;

    eng::Object& screen = Panel(holder, "Popup");
    // The mask drops the ink colour's own top byte and puts 0xC8 there, 200 of 255, so the scene
    // still shows through.
    screen.AddComponent<eng::ui::Image>().color = (kInk & 0x00FFFFFFu) | 0xC8000000u;
    eng::Object& card = Card(screen);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(440.0f, 430.0f));
    eng::ui::Image& icon = Icon(card, "wifi_off.svg");
    icon.preserveAspect = true;
    Place(icon.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(96.0f));
    eng::ui::Text& text = Label(card, EventNoInternetPopup::kDefaultText, 28.0f, Surface::Paper);
    text.settings.wrap = true;
    text.settings.autoShrink = true;
    text.settings.minSize = 14.0f;
    Place(text.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 132.0f), Vec2(390.0f, 110.0f));
    eng::Object& retrying = Node(card, "Retrying");
    Place(retrying, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 250.0f), Vec2(200.0f, 28.0f));
    eng::ui::Image& sweep = ProgressBar(retrying, kXp, 0.0f);
    // ProgressBar returns the moving fill, so its parent, the whole bar, is what must be stretched
    // over the node.
    Stretch(*sweep.GetObject().Parent());
    retrying.AddComponent<LoadingSweep>().fill = sweep;
    eng::ui::Button& retry = BigButton(card, "retryButton", kNavigate, "Retry", "reload.svg", 36.0f);
    Place(retry.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -26.0f), Vec2(280.0f, 84.0f));
    eng::ui::Button& close = CloseButton(card);
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-14.0f, 14.0f), Vec2(64.0f));

    // The component's methods work through these handles; the retrying bar and the close button
    // need no hiding here, because Show() sets both.
    popup.panel = screen;
    popup.retryObject = retrying;
    popup.closeButton = close;
    popup.retryButton = retry;
    popup.noInternetText = text;
    // Hidden from the start, so Showing() is false until the first Show().
    screen.SetActive(false);
    return popup;
}

} // namespace fq
