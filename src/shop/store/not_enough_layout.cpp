/*
 * Creates the widgets of the two popups and stores references to them in the fields that
 * MenuNotEnoughCurrency works with. Each public function adds a holder with the popup component,
 * sets the pack icons and leaves the rest to Build, which both share. The texts for the amounts
 * and the shortfall start empty and are filled in when the popup is shown. The popup is returned
 * hidden.
 */
#include "shop/store/not_enough_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "shop/store/menu_not_enough_currency.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Rows lie 112 + 12 = 124 units apart, at 0, 124 and 248. The three rows with their two gaps take
// 360, which is the height of the list.
constexpr float kCardWidth = 470.0f;
constexpr float kRowHeight = 112.0f;
constexpr float kRowGap = 12.0f;

// One pack: its picture and amount at the left, a gold price button at the right.
MenuNotEnoughCurrency::IAPPanel PackRow(eng::Object& list, int index, const char* buttonName) {
    MenuNotEnoughCurrency::IAPPanel slot;
    eng::Object& row = eng::ui::theme::Slot(list);
    row.SetName("IAPPanel" + std::to_string(index));
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, index * (kRowHeight + kRowGap)),
          Vec2(kCardWidth - 40.0f, kRowHeight));
    slot.panel = row;
    // A starting picture for both currencies; SetupIAPData replaces it with the icon of the pack
    // on offer.
    eng::ui::Image& icon = Icon(row, "coin.svg");
    icon.preserveAspect = true;
    Place(icon.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(10.0f, 0.0f), Vec2(88.0f));
    slot.icon = icon;
    eng::ui::Text& amount = Label(row, "", 32.0f, Surface::World, eng::ui::HAlign::Left);
    amount.settings.autoShrink = true;
    // The insets keep the text clear of its neighbours: the icon ends at 10 + 88 = 98, inside the
    // 106 on the left, and the button takes 10 + 170 = 180 of the 190 on the right.
    Stretch(amount.GetObject(), Vec4(106.0f, 12.0f, 190.0f, 12.0f));
    slot.amountText = amount;
    eng::ui::Button& buy = BigButton(row, buttonName, kPay, "Buy", "", 32.0f);
    Place(buy.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-10.0f, 0.0f), Vec2(170.0f, 84.0f));
    slot.buyButton = buy;
    // The price is written on the button's own label, which has to be looked up among its
    // children. If there is none, priceText stays unset.
    eng::ui::Text* price = buy.GetObject().GetComponentInChildren<eng::ui::Text>(true);
    if (price != nullptr) {
        price->settings.autoShrink = true;
        slot.priceText = *price;
    }
    return slot;
}

void Build(MenuNotEnoughCurrency& menu, eng::Object& holder, MenuWorld& world, const char* title,
           const char* currencyIcon, const char* videoLabel) {
    eng::Object& panel = Panel(holder, "Panel");
    // The popup keeps this pointer and reaches the analytics, the adverts and the manager through
    // it, so the world must outlive the popup.
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    // The screen below stays in view, dimmed; the backdrop takes every touch.
    panel.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);

    eng::Object& body = Node(panel, "ScaleParent");
    Place(body, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(kCardWidth, 650.0f));
    menu.ScaleParent = body;
    eng::Object& card = Card(body);
    Stretch(card);

    eng::ui::Image& badge = Icon(card, currencyIcon);
    badge.preserveAspect = true;
    // Centred on the card's top edge, so half of the 96 units stands above the card. The lower 48
    // end just before the heading at 52.
    Place(badge.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, 0.0f), Vec2(96.0f));
    eng::ui::Text& heading = Label(card, title, 44.0f, Surface::Paper);
    heading.settings.autoShrink = true;
    Place(heading.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 52.0f),
          Vec2(kCardWidth - 120.0f, 54.0f));
    eng::ui::Text& needMore = Label(card, "", 28.0f, Surface::Paper);
    needMore.settings.autoShrink = true;
    needMore.color = kWarn;
    Place(needMore.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 108.0f),
          Vec2(kCardWidth - 40.0f, 38.0f));
    menu.NeedMore = needMore;

    eng::Object& list = Node(card, "Packs");
    // The parts of the card are stacked by fixed numbers. The shortfall text ends at 108 + 38 =
    // 146, the list runs from 160 to 520, and the close button fills 544 to 624 of the 650. A
    // taller row or a fourth one would run into the button.
    Place(list, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 160.0f),
          Vec2(kCardWidth - 40.0f, 3 * kRowHeight + 2 * kRowGap));
    const char* names[] = {"buyButton", "buyButton1", "buyButton2"};
    for (int i = 0; i < 3; ++i)
        menu.iapPanels[static_cast<size_t>(i)] = PackRow(list, i, names[i]);

    // The video sits in the third row's place.
    eng::Object& video = eng::ui::theme::Slot(list);
    video.SetName("videoPanel");
    // The same offset as row 2, 2 * 124 = 248. SetUpPanels hides that row whenever it shows the
    // video, so the two never overlap on screen.
    Place(video, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 2 * (kRowHeight + kRowGap)),
          Vec2(kCardWidth - 40.0f, kRowHeight));
    eng::ui::Image& play = Icon(video, "video.svg");
    play.preserveAspect = true;
    Place(play.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(14.0f, 0.0f), Vec2(76.0f));
    eng::ui::Text& videoText = Label(video, videoLabel, 30.0f, Surface::World, eng::ui::HAlign::Left);
    videoText.settings.autoShrink = true;
    Stretch(videoText.GetObject(), Vec4(106.0f, 12.0f, 190.0f, 12.0f));
    eng::ui::Button& watch = BigButton(video, "watchVideoButton", kVideo, "Watch", "", 32.0f);
    Place(watch.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-10.0f, 0.0f), Vec2(170.0f, 84.0f));
    menu.watchVideoButton = watch;
    menu.videoPanel = video;

    eng::ui::Button& close = BigButton(card, "ButtonClose", Shade(kNavigate, 0.8f), "Close", "", 32.0f);
    Place(close.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -26.0f), Vec2(260.0f, 80.0f));
    menu.ButtonClose = close;

    // Only the inner panel is switched off; the holder with the popup component stays active.
    panel.SetActive(false);
}

} // namespace

MenuNotEnoughCoins& BuildMenuNotEnoughCoins(eng::Object& layer, MenuWorld& world) {
    // The holder stays active so that the popup's routines run while its panel is hidden.
    eng::Object& holder = Panel(layer, "MenuNotEnoughCoins");
    MenuNotEnoughCoins& menu = holder.AddComponent<MenuNotEnoughCoins>();
    // Icons go by the pack's position in the store list, not by row: when the first pack offered
    // is number 2, the top row shows coins_bag.svg.
    menu.coinSprites = {"coins_handful.svg", "coins_pouch.svg", "coins_bag.svg", "coins_crate.svg",
                        "coins_crate.svg"};
    // The video label is plain text and does not follow the amount paid, so it has to change
    // together with videoReward in MenuNotEnoughCoins::Kind.
    Build(menu, holder, world, "Not Enough Coins", "coin.svg", "+500 Coins");
    return menu;
}

// Follows the same steps as the coin popup, with the holder active for the same reason. The icons
// again follow the order of the pack list, here the gem packs.
MenuNotEnoughGems& BuildMenuNotEnoughGems(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuNotEnoughGems");
    MenuNotEnoughGems& menu = holder.AddComponent<MenuNotEnoughGems>();
    menu.gemSprites = {"gems_pouch.svg", "gems_bag.svg", "gems_crate.svg", "gems_crate.svg"};
    Build(menu, holder, world, "Not Enough Gems", "gem.svg", "+1 Gem");
    return menu;
}

} // namespace fq
