/*
 * Builds the platform's small panels from theme widgets and hands each behaviour the parts it
 * drives. Shared helpers make the dimmed card with its text and icon; the rating panel uses none
 * of them. The rating and offline panels put their behaviour on a holder that stays active and
 * hide a separate child, while the update notice has both on one object. The world's address is
 * stored, so it must outlive the panels.
 */
#include "menus/panels/panels_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/panels/no_internet_popup.h"
#include "menus/panels/rate_me_panel.h"
#include "menus/panels/update_available_panel.h"
#include "menus/widgets/loading_sweep.h"
#include "platform/review_sheet.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// A dimmed screen with a paper card in its middle; returns the card.
eng::Object& DimmedCard(eng::Object& screen, Vec2 size) {
    // Keeps the ink's lower three bytes and sets the top one, the opacity, to 0xC8: 200 of 255, or
    // about 78 percent, so the screen behind shows through.
    screen.AddComponent<eng::ui::Image>().color = (kInk & 0x00FFFFFFu) | 0xC8000000u;
    eng::Object& card = Card(screen);
    Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), size);
    return card;
}

// Hangs a label from the middle of the card's top edge, `top` units down. Its box is 400 wide,
// which leaves 30 units on each side of the 460 card and 20 on the 440 one. Long text wraps and
// may shrink to size 14 to fit the height.
eng::ui::Text& CardText(eng::Object& card, const std::string& text, float size, float top, float height) {
    eng::ui::Text& label = Label(card, text, size, Surface::Paper);
    label.settings.wrap = true;
    label.settings.autoShrink = true;
    label.settings.minSize = 14.0f;
    Place(label.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, top), Vec2(400.0f, height));
    return label;
}

// The icon takes up 24 to 120 units from the card's top, so text below it has to start after 120;
// the callers use 130 and 136.
eng::ui::Image& CardIcon(eng::Object& card, const char* svg) {
    eng::ui::Image& icon = Icon(card, svg);
    icon.preserveAspect = true;
    Place(icon.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(96.0f));
    return icon;
}

} // namespace

RateMePanel& BuildRateMePanel(eng::Object& layer, eng::Object& overlays, MenuWorld& world) {
    eng::Object& holder = Node(layer, "RateMePanel");
    Stretch(holder);
    RateMePanel& panel = holder.AddComponent<RateMePanel>();
    panel.world = &world;
    eng::Object& face = Panel(holder, "Panel");
    // Only the face is hidden; the holder with the behaviour stays active.
    face.SetActive(false);
    panel.Panel = eng::Ref<eng::Object>(face);

    eng::Object& sheet = Node(overlays, "ReviewSheet");
    Stretch(sheet);
    // The panel's constructor creates reviewManager, so it can be dereferenced as soon as the
    // component has been added.
    sheet.AddComponent<ReviewSheet>(*panel.reviewManager);
    return panel;
}

UpdateAvailablePanel& BuildUpdateAvailablePanel(eng::Object& popups, MenuWorld& world) {
    eng::Object& screen = Panel(popups, "UpdateReadyPanel");
    eng::Object& card = DimmedCard(screen, Vec2(460.0f, 470.0f));
    CardIcon(card, "update.svg");
    CardText(card, "A new version is ready!", 40.0f, 130.0f, 100.0f);
    // Starts empty and is handed to the panel as updateSubText, to be filled later.
    eng::ui::Text& sub = CardText(card, "", 26.0f, 232.0f, 60.0f);
    eng::ui::Button& update = BigButton(card, "updateButton", kGo, "Update", "update.svg", 38.0f);
    // Measured up from the bottom edge: on the 470 card the button spans 354 to 442, clear of the
    // sub-text, which ends at 292.
    Place(update.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -28.0f), Vec2(300.0f, 88.0f));
    eng::ui::Button& close = CloseButton(card);
    // The button's centre lies 14 units inside the top right corner; at 64 wide it reaches 18
    // units beyond the card's edges.
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-14.0f, 14.0f), Vec2(64.0f));

    UpdateAvailablePanel& panel = screen.AddComponent<UpdateAvailablePanel>();
    panel.world = &world;
    panel.closeButton = close;
    panel.updateButton = update;
    panel.updateSubText = sub;
    // The behaviour is on this same object, so it is switched off too until something activates
    // the screen.
    screen.SetActive(false);
    return panel;
}

NoInternetPopup& BuildNoInternetPopup(eng::Object& popups, MenuWorld& world) {
    eng::Object& holder = Node(popups, "NoInternetPopup");
    Stretch(holder);
    NoInternetPopup& popup = holder.AddComponent<NoInternetPopup>();
    popup.world = &world;

    eng::Object& screen = Panel(holder, "Popup");
    eng::Object& card = DimmedCard(screen, Vec2(440.0f, 420.0f));
    CardIcon(card, "wifi_off.svg");
    eng::ui::Text& text = CardText(card, "No internet found, try again.", 32.0f, 136.0f, 96.0f);
    eng::Object& loading = Node(card, "Loading");
    Place(loading, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 236.0f), Vec2(200.0f, 40.0f));
    eng::ui::Image& sweep = ProgressBar(loading, kVideo, 0.0f);
    // The returned image is the bar's moving fill, so its parent is what gets stretched over the
    // 200 by 40 node.
    Stretch(*sweep.GetObject().Parent());
    // The sweep sits on the node that the popup switches on for a retry and off again in Show.
    loading.AddComponent<LoadingSweep>().fill = sweep;
    eng::ui::Button& retry = BigButton(card, "retryButton", kVideo, "Retry", "video.svg", 36.0f);
    Place(retry.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -26.0f), Vec2(280.0f, 84.0f));
    eng::ui::Button& close = CloseButton(card);
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-14.0f, 14.0f), Vec2(64.0f));

    popup.popup = eng::Ref<eng::Object>(screen);
    popup.closeButton = close;
    popup.retryButton = retry;
    popup.loadingAdObject = eng::Ref<eng::Object>(loading);
    popup.noInternetText = text;
    // The holder stays active so that the popup's behaviour can run its routines. The loading bar
    // and close button need no first state here, because Show sets both.
    screen.SetActive(false);
    return popup;
}

} // namespace fq
