/*
 * Builds the supply-drop hub as a tree of scene objects and stores handles to its parts in the
 * MenuSupplyDropNew component, so that they can be reached later without searching the tree.
 * BuildMenuSupplyDropNew adds the component first, because the window builders write straight into
 * its fields. Small helpers place labels, pictures, rows and buttons at fixed offsets, and several
 * alternatives are stacked on the same spot. The panel, the odds window and the lesson end up
 * inactive, so a finished hub shows nothing yet.
 */
#include "shop/supply/supply_drop_new_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "shop/supply/menu_supply_drop_new.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;

constexpr float kWidth = 500.0f; // the windows' width, reference pixels
constexpr eng::Rgba8 kDim = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
constexpr eng::Rgba8 kRowFace = eng::PackRgba(0x1b, 0x23, 0x50, 0x14);

// Points as fractions of the parent, x from the left and y from the top down, so (1, 0) is the
// top-right corner. A positive y offset moves an item down; what hangs on the bottom edge
// therefore takes a negative one, such as -24.
const Vec2 kTop(0.5f, 0.0f), kCentre(0.5f), kLeft(0.0f, 0.5f), kRight(1.0f, 0.5f), kTopRight(1.0f, 0.0f);

// The result is dereferenced unchecked, so pass only buttons that have a Text beneath them.
eng::ui::Text& LabelOf(eng::ui::Button& button) {
    return *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

// The anchor doubles as the box's own reference point: with kRight and -14 the box's right edge
// lies 14 pixels inside the parent's, whatever its width. Text too long for the box shrinks, so
// longer wording keeps its place.
eng::ui::Text& PaperLabel(eng::Object& parent, const std::string& text, float size, Vec2 anchor,
                          Vec2 position, Vec2 box, eng::ui::HAlign align = eng::ui::HAlign::Center) {
    eng::ui::Text& label = Label(parent, text, size, Surface::Paper, align);
    label.settings.autoShrink = true;
    Place(label.GetObject(), anchor, anchor, position, box);
    return label;
}

eng::ui::Image& Picture(eng::Object& parent, const char* svg, Vec2 anchor, Vec2 position, float size) {
    eng::ui::Image& image = Icon(parent, svg);
    image.raycastTarget = false;
    Place(image.GetObject(), anchor, anchor, position, Vec2(size));
    return image;
}

// A red round close button in a card's top-right corner.
eng::ui::Button& CloseButton(eng::Object& card, const char* field) {
    eng::ui::Button& close = BigButton(card, field, kWarn, "", "hub_close.svg", 28.0f);
    Place(close.GetObject(), kTopRight, kTopRight, Vec2(-12.0f, 12.0f), Vec2(56.0f));
    return close;
}

// One crate of the purchase window: its picture, name and odds button, and the room at the right
// for its buttons.
eng::Object& CrateRow(eng::Object& card, const char* name, const char* svg, const char* title, float y,
                      const char* infoField, eng::Ref<eng::ui::Button>& info) {
    // The odds button goes out through info, straight into the hub's field, since the return value
    // is the row that the caller still has to put its own buttons in.
    eng::Object& row = Node(card, name);
    Place(row, kTop, kTop, Vec2(0.0f, y), Vec2(kWidth - 32.0f, 132.0f));
    eng::ui::Image& face = row.AddComponent<eng::ui::Image>();
    face.SetBox(SlotBox());
    face.color = kRowFace;
    Picture(row, svg, kLeft, Vec2(8.0f, 0.0f), 112.0f);
    // The width is what the row leaves: 468 - 124 - 170 - 12 = 162, so the heading ends at 286.
    // The 170 is RowButton's width of 156 plus its inset of 14 and must change along with them.
    eng::ui::Text& heading = PaperLabel(row, title, 28.0f, Vec2(0.0f, 0.0f), Vec2(124.0f, 16.0f),
                                        Vec2(kWidth - 32.0f - 124.0f - 170.0f - 12.0f, 44.0f),
                                        eng::ui::HAlign::Left); // a gap before the row's button
    // Kept to one line, so that a long name shrinks instead of running down into the odds button,
    // which starts 4 pixels below the heading's box.
    heading.settings.wrap = false;
    eng::ui::Button& odds = BigButton(row, infoField, kNavigate, "Odds", "help.svg", 22.0f);
    Place(odds.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(128.0f, -18.0f), Vec2(120.0f, 50.0f));
    info = odds;
    return row;
}

// A button at the right end of a crate row.
eng::ui::Button& RowButton(eng::Object& row, const char* field, eng::Rgba8 color, const char* label,
                           const char* icon) {
    eng::ui::Button& button = BigButton(row, field, color, label, icon, 30.0f);
    Place(button.GetObject(), kRight, kRight, Vec2(-14.0f, 0.0f), Vec2(156.0f, 80.0f));
    LabelOf(button).settings.autoShrink = true;
    return button;
}

// One line of the odds window: icon, name, amount and chance.
MenuSupplyDropNew::ItemInfo InfoRow(eng::Object& parent, const char* svg, const char* title, float y) {
    // The offset y counts from the parent's top, so the parent must be the card or a holder
    // stretched over it. A row is 42 high and callers step by 46, which leaves 4 between lines.
    eng::Object& row = Node(parent, title);
    Place(row, kTop, kTop, Vec2(0.0f, y), Vec2(kWidth - 48.0f, 42.0f));
    Picture(row, svg, kLeft, Vec2(0.0f), 36.0f);
    PaperLabel(row, title, 25.0f, kLeft, Vec2(46.0f, 0.0f), Vec2(190.0f, 38.0f), eng::ui::HAlign::Left);
    MenuSupplyDropNew::ItemInfo info;
    info.amountText =
        PaperLabel(row, "0", 25.0f, kRight, Vec2(-110.0f, 0.0f), Vec2(120.0f, 38.0f), eng::ui::HAlign::Right);
    eng::ui::Text& chance =
        PaperLabel(row, "0%", 25.0f, kRight, Vec2(0.0f), Vec2(96.0f, 38.0f), eng::ui::HAlign::Right);
    chance.color = kNavigate;
    info.chanceText = chance;
    return info;
}

// Three rows of 132 start at 88, 236 and 384, a step of 148 that leaves 16 between them. The last
// ends at 516 of the card's 560, so a fourth would need a taller card.
void BuildPurchaseWindow(eng::Object& panel, MenuSupplyDropNew& hub) {
    eng::Object& card = Card(panel);
    Place(card, kCentre, kCentre, Vec2(0.0f, 30.0f), Vec2(kWidth, 560.0f));
    hub.purchaseCratesWindow = card;
    PaperLabel(card, "Supply Drops", 44.0f, kTop, Vec2(0.0f, 18.0f), Vec2(340.0f, 54.0f));
    hub.closePurchaseWindow = CloseButton(card, "closePurchaseWindow");

    eng::Object& rare = CrateRow(card, "RareCrate", "crate_rare.svg", "Rare Crate", 88.0f,
                                 "rareCrateInfoButton", hub.rareCrateInfoButton);
    // The free button, the video button and the countdown all sit at the rare row's right end, so
    // they are alternatives: two active at once would be drawn over each other. All three are left
    // active here, and the hub's fields are the way to switch them.
    eng::ui::Button& free = RowButton(rare, "rareFreeCrateButton", kGo, "FREE", "");
    hub.rareFreeCrateButton = free;
    Badge(free.GetObject());
    eng::ui::Button& video = RowButton(rare, "rareVideoCrateButton", kVideo, "FREE", "video.svg");
    hub.rareVideoCrateButton = video;
    eng::ui::Text& countdown =
        PaperLabel(rare, "Refreshes in:\n00:00:00", 22.0f, kRight, Vec2(-14.0f, 0.0f), Vec2(170.0f, 70.0f));
    countdown.settings.lineSpacing = 1.1f;
    hub.rareCrateCountdownText = countdown;

    eng::Object& epic = CrateRow(card, "EpicCrate", "crate_epic.svg", "Epic Crate", 236.0f,
                                 "epicCrateInfoButton", hub.epicCrateInfoButton);
    eng::ui::Button& epicBuy = RowButton(epic, "epicCrateButton", kPay, "50", "gem.svg");
    hub.epicCrateButton = epicBuy;
    hub.epicCrateButtonText = LabelOf(epicBuy);

    eng::Object& legendary = CrateRow(card, "LegendaryCrate", "crate_legendary.svg", "Legendary Crate",
                                      384.0f, "legendaryCrateInfoButton", hub.legendaryCrateInfoButton);
    eng::ui::Button& legendaryBuy = RowButton(legendary, "legendaryCrateButton", kPay, "200", "gem.svg");
    hub.legendaryCrateButton = legendaryBuy;
    hub.legendaryCrateButtonText = LabelOf(legendaryBuy);
}

// From the top down: glow 80 to 310, small crates 316 to 356, countdown 362 to 432, buttons 446 to
// 576. The buttons and the lesson hang on the bottom edge, so a card lower than 600 pushes them up
// into the countdown.
void BuildQueueWindow(eng::Object& panel, MenuSupplyDropNew& hub) {
    eng::Object& card = Card(panel);
    Place(card, kCentre, kCentre, Vec2(0.0f, 30.0f), Vec2(kWidth, 600.0f));
    hub.queuedCrateWindow = card;
    PaperLabel(card, "Supply Drop", 44.0f, kTop, Vec2(0.0f, 18.0f), Vec2(340.0f, 54.0f));
    hub.closeQueueWindow = CloseButton(card, "closeQueueWindow");

    // The crate on a glow, and one small crate per crate waiting in the row.
    eng::Object& glow = Node(card, "Glow");
    Place(glow, kTop, kTop, Vec2(0.0f, 80.0f), Vec2(230.0f));
    eng::ui::Image& glowImage = glow.AddComponent<eng::ui::Image>();
    glowImage.SetBox(ButtonBox(eng::PackRgba(0xa9, 0x58, 0xf0, 0x40), 115.0f));
    glowImage.raycastTarget = false;
    Picture(glow, "crate_epic.svg", kCentre, Vec2(0.0f), 210.0f);
    eng::Object& waiting = Node(card, "queuedCrates");
    Place(waiting, kTop, kTop, Vec2(0.0f, 316.0f), Vec2(5 * 44.0f, 40.0f));
    eng::ui::RowLayout& line = waiting.AddComponent<eng::ui::RowLayout>();
    line.align = eng::ui::LayoutAlign::Center;
    line.spacing = 4.0f;
    for (int i = 0; i < 5; ++i) {
        eng::ui::Image& crate = Picture(waiting, "crate_epic.svg", kLeft, Vec2(0.0f), 40.0f);
        hub.queuedCrateImages.emplace_back(crate.GetObject());
    }

    eng::Object& countdown = Node(card, "queueCountdownHolder");
    Place(countdown, kTop, kTop, Vec2(0.0f, 362.0f), Vec2(kWidth - 40.0f, 70.0f));
    PaperLabel(countdown, "Unlock time", 22.0f, kTop, Vec2(0.0f, 0.0f), Vec2(300.0f, 28.0f));
    eng::ui::Text& timer =
        PaperLabel(countdown, "3H 0M", 40.0f, kTop, Vec2(0.0f, 26.0f), Vec2(300.0f, 46.0f));
    hub.queueTimerText = timer;
    hub.queueCountdownHolder = countdown;
    // A child of the card and not of the countdown holder, so hiding that holder does not hide
    // this text.
    eng::ui::Text& flash = Label(card, "-30m", 40.0f);
    flash.color = kVideo;
    Place(flash.GetObject(), kTop, kTop, Vec2(150.0f, 372.0f), Vec2(120.0f, 50.0f));
    hub.countdownTimeReductionText = flash;
    flash.GetObject().SetActive(false);

    eng::Object& buttons = Node(card, "queueButtonsHolder");
    Place(buttons, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(kWidth - 40.0f, 130.0f));
    hub.queueButtonsHolder = buttons;
    // The holder is 460 wide, so the halves cover 0 to 220 and 240 to 460. A lambda's deduced
    // return type drops references, so returning button itself would copy the component; std::ref
    // keeps the reference and converts back at the call.
    auto half = [&](const char* field, eng::Rgba8 color, const char* label, const char* icon, bool right) {
        eng::ui::Button& button = BigButton(buttons, field, color, label, icon, 32.0f);
        const Vec2 anchor = right ? Vec2(1.0f, 1.0f) : Vec2(0.0f, 1.0f);
        Place(button.GetObject(), anchor, anchor, Vec2(0.0f), Vec2(220.0f, 90.0f));
        LabelOf(button).settings.autoShrink = true;
        return std::ref(button);
    };
    // Centred, this covers 80 to 380 of the holder's 460 and overlaps both halves: a wide button
    // is an alternative to the pair, not an addition to it.
    auto wide = [&](const char* field, eng::Rgba8 color, const char* label, const char* icon) {
        eng::ui::Button& button = BigButton(buttons, field, color, label, icon, 36.0f);
        Place(button.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(300.0f, 90.0f));
        LabelOf(button).settings.autoShrink = true;
        return std::ref(button);
    };
    eng::ui::Button& begin = half("queueBeginUnlockButton", kGo, "Unlock", "", false);
    hub.queueBeginUnlockButton = begin;
    // Stands in the left half, where the unlock and video buttons also go. Raised by 10, its 70
    // pixel box is centred on their height of 90.
    eng::ui::Text& already = PaperLabel(buttons, "Another crate is unlocking", 24.0f, Vec2(0.0f, 1.0f),
                                        Vec2(0.0f, -10.0f), Vec2(220.0f, 70.0f));
    hub.queueAlreadyUnlockingObject = already.GetObject();
    eng::ui::Button& video = half("queueSkipVideoButton", kVideo, "-30m", "video.svg", false);
    hub.queueSkipVideoButton = video;
    hub.queueVideoButtonTimerText = LabelOf(video);
    eng::ui::Button& gems = half("queueSkipGemsButton", kPay, "20", "gem.svg", true);
    hub.queueSkipGemsButton = gems;
    hub.queueGemButtonText = LabelOf(gems);
    eng::ui::Button& gemsLarge = wide("queueSkipGemsLargeButton", kPay, "20", "gem.svg");
    hub.queueSkipGemsLargeButton = gemsLarge;
    hub.queueGemLargeButtonText = LabelOf(gemsLarge);
    eng::ui::Button& open = wide("queueOpenCrateButton", kGo, "OPEN", "");
    hub.queueOpenCrateButton = open;
    Badge(open.GetObject());
    eng::ui::Text& none = PaperLabel(buttons, "No crates waiting", 26.0f, Vec2(0.5f, 1.0f),
                                     Vec2(0.0f, -20.0f), Vec2(300.0f, 50.0f));
    hub.queueNoCratesAvailableText = none;

    // The onboarding's lesson: start the unlock, watch three seconds go, open.
    eng::Object& lesson = Node(card, "tutorialHolder");
    Place(lesson, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(kWidth - 40.0f, 220.0f));
    hub.tutorialHolder = lesson;
    // Each step fills the whole lesson area, so the steps lie on top of one another and just one
    // should be active at a time. They are built active; only their holder is switched off below.
    auto step = [&](const char* name, const char* message) {
        eng::Object& s = Node(lesson, name);
        eng::ui::RectTransform& rect = Stretch(s);
        (void)rect;
        PaperLabel(s, message, 28.0f, kTop, Vec2(0.0f, 0.0f), Vec2(kWidth - 60.0f, 40.0f));
        return std::ref(s);
    };
    eng::Object& one = step("tutorialStepOne", "Start unlocking your crate!");
    eng::ui::Button& start = BigButton(one, "tutorialStartUnlockButton", kGo, "Unlock", "", 40.0f);
    Place(start.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(300.0f, 100.0f));
    hub.tutorialStartUnlockButton = start;
    // 150 is half the button's width of 300, which puts the hand's middle on the button's right
    // edge. The picture takes no presses, so a tap on the hand still reaches the button.
    Picture(one, "hub_hand.svg", Vec2(0.5f, 1.0f), Vec2(150.0f, -10.0f), 64.0f).GetObject().SetName("Hand");
    hub.tutorialStepOne = one;
    eng::Object& two = step("tutorialStepTwo", "Unlocking...");
    eng::ui::Text& seconds =
        PaperLabel(two, "3<size=50%>s", 96.0f, kCentre, Vec2(0.0f, 30.0f), Vec2(300.0f, 120.0f));
    seconds.color = kNavigate;
    hub.tutorialQueueTimerText = seconds;
    hub.tutorialStepTwo = two;
    eng::Object& three = step("tutorialStepThree", "Your crate is ready!");
    eng::ui::Button& openNow = BigButton(three, "tutorialOpenButton", kGo, "OPEN", "", 44.0f);
    Place(openNow.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(300.0f, 100.0f));
    hub.tutorialOpenButton = openNow;
    Picture(three, "hub_hand.svg", Vec2(0.5f, 1.0f), Vec2(150.0f, -10.0f), 64.0f).GetObject().SetName("Hand");
    hub.tutorialStepThree = three;
    lesson.SetActive(false);
}

// Has its own dimming because the hub's background belongs to the panel and is hidden along with
// it. The first three lines are shared; the rest sit in three holders, one per crate, meant to
// show one at a time.
void BuildInfoWindow(eng::Object& parent, MenuSupplyDropNew& hub) {
    eng::Object& window = Panel(parent, "infoWindow");
    eng::ui::Image& dim = window.AddComponent<eng::ui::Image>();
    dim.color = kDim;
    hub.infoWindow = window;
    eng::Object& card = Card(window);
    Place(card, kCentre, kCentre, Vec2(0.0f, 30.0f), Vec2(kWidth, 560.0f));
    hub.infoWindowTitleText =
        PaperLabel(card, "Rare Crate", 40.0f, kTop, Vec2(0.0f, 18.0f), Vec2(340.0f, 50.0f));
    hub.closeInfoWindow = CloseButton(card, "closeInfoWindow");
    PaperLabel(card, "Contents and chances", 22.0f, kTop, Vec2(0.0f, 66.0f), Vec2(340.0f, 28.0f));

    // The item cards, in every crate.
    constexpr float kFirst = 104.0f, kStep = 46.0f;
    hub.commonCardInfo = InfoRow(card, "item_token.svg", "Common card", kFirst);
    hub.rareCardInfo = InfoRow(card, "item_token.svg", "Rare card", kFirst + kStep);
    hub.epicCardInfo = InfoRow(card, "item_token.svg", "Epic card", kFirst + 2 * kStep);
    auto holder = [&](const char* name) {
        eng::Object& h = Node(card, name);
        Stretch(h);
        return std::ref(h);
    };
    // 104 + 3 * 46 = 242, the line after the three cards. All three holders start here, so their
    // lists overlap. The longest, the rare one, has its fifth line at 426 and ends at 468 of 560.
    const float y = kFirst + 3 * kStep;
    eng::Object& rare = holder("rareInfoHolder");
    hub.rareCoinsInfo = InfoRow(rare, "coin.svg", "Coins", y);
    hub.rareGemsInfo = InfoRow(rare, "gem.svg", "Gems", y + kStep);
    hub.rareAmmoInfo = InfoRow(rare, "ammo.svg", "Ammo", y + 2 * kStep);
    hub.rareXpInfo = InfoRow(rare, "xp.svg", "XP", y + 3 * kStep);
    hub.rareConsumableInfo = InfoRow(rare, "hud_rocket.svg", "Boost", y + 4 * kStep);
    hub.rareInfoHolder = rare;
    eng::Object& epic = holder("epicInfoHolder");
    hub.epicCoinsInfo = InfoRow(epic, "coin.svg", "Coins", y);
    hub.epicAmmoInfo = InfoRow(epic, "ammo.svg", "Ammo", y + kStep);
    hub.epicXpInfo = InfoRow(epic, "xp.svg", "XP", y + 2 * kStep);
    hub.epicConsumablesInfo = InfoRow(epic, "hud_rocket.svg", "Boost", y + 3 * kStep);
    hub.epicInfoHolder = epic;
    eng::Object& legendary = holder("legendaryInfoHolder");
    hub.legendaryCoinsInfo = InfoRow(legendary, "coin.svg", "Coins", y);
    hub.legendaryConsumablesInfo = InfoRow(legendary, "hud_rocket.svg", "Boost", y + kStep);
    hub.legendaryXpInfo = InfoRow(legendary, "xp.svg", "XP", y + 2 * kStep);
    hub.legendaryInfoHolder = legendary;
    window.SetActive(false);
}

} // namespace

// The world must outlive the hub, as only its address is kept.
MenuSupplyDropNew& BuildMenuSupplyDropNew(eng::Object& layer, MenuWorld& world) {
    // The holder stays active so that the screen's routines run while its panel is hidden.
    eng::Object& holder = Panel(layer, "MenuSupplyDropNew");
    MenuSupplyDropNew& hub = holder.AddComponent<MenuSupplyDropNew>();
    eng::Object& panel = Panel(holder, "Panel");
    hub.world = &world;
    hub.topBar = world.topBar;
    hub.Panel = panel;
    hub.showTopBar = true;

    // The screen below shows through, dimmed; a press on the dimming closes the hub.
    eng::Object& background = Node(panel, "backgroundCloseButton");
    Stretch(background);
    background.AddComponent<eng::ui::Image>().color = kDim;
    eng::ui::Button& close = background.AddComponent<eng::ui::Button>();
    close.fieldName = "backgroundCloseButton";
    hub.backgroundCloseButton = close;

    // Built after the background, since later siblings are drawn over earlier ones: the other way
    // round the dimming would cover the cards.
    BuildPurchaseWindow(panel, hub);
    BuildQueueWindow(panel, hub);
    // The odds window sits beside the panel, not in it: the shop opens it over itself while the
    // hub stays hidden.
    BuildInfoWindow(holder, hub);
    // Both cards are still active inside the panel and share its centre, so showing the panel also
    // means choosing one of them.
    panel.SetActive(false);
    return hub;
}

} // namespace fq
