/*
 * Builds the whole heads-up display of a run as a tree of scene objects and hands its parts to a
 * MenuPlay component. Small helpers create one labelled, placed piece at a time (text, picture,
 * pill, card, bar, star row, buy window), and BuildMenuPlay joins them into sections. Wherever
 * MenuPlay needs a piece later, the builder stores a reference in one of its fields, so the tree
 * and those fields must be changed together. Parts tied to a moment of the run are built at once
 * but switched off, ready to be shown. Siblings are created from back to front, so moving a block
 * can change what covers what.
 */
#include "menus/hud/menu_play_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/effects/flash_sprite.h"
#include "menus/hud/menu_play.h"

#include <string>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;
using eng::ui::HAlign;

// Anchors of the screen's corners and edges.
constexpr Vec2 kTopLeft(0.0f, 1.0f), kTop(0.5f, 1.0f), kTopRight(1.0f, 1.0f), kLeft(0.0f, 0.5f),
    kCentre(0.5f, 0.5f), kRight(1.0f, 0.5f), kBottomLeft(0.0f, 0.0f), kBottom(0.5f, 0.0f),
    kBottomRight(1.0f, 0.0f);
// Where the call to shoot the boss stands: 36% of the way down the screen.
constexpr Vec2 kShootCall(0.5f, 0.64f);

// Places with y measured upwards and anchors named as seen (top is y 1); the canvas counts y
// downwards from the top.
eng::ui::RectTransform& At(eng::Object& object, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    // Anchor and pivot are flipped with 1 - y and the offset is negated, so the three agree. For
    // example, anchor (0, 1) with position (0, -64) becomes anchor (0, 0) with position (0, 64):
    // 64 units below the top left corner. The size has no direction and passes through unchanged.
    return Place(object, Vec2(anchor.x, 1.0f - anchor.y), Vec2(pivot.x, 1.0f - pivot.y),
                 Vec2(position.x, -position.y), size);
}

eng::Object& Group(eng::Object& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    // The object is created under its parent first, then placed, because the anchors are fractions
    // of the parent's rectangle. The other helpers follow the same order, so a child's numbers can
    // be read against the size given to its parent.
    eng::Object& o = Node(parent, name);
    At(o, anchor, pivot, position, size);
    return o;
}

eng::ui::Text& Text(eng::Object& parent, const std::string& value, float size, Vec2 anchor, Vec2 pivot,
                    Vec2 position, Vec2 box, HAlign align = HAlign::Center,
                    Surface surface = Surface::World) {
    // Value and look are set by Label, the place by At. The defaults suit centred text over the
    // running game; text on a paper card has to pass Surface::Paper itself.
    eng::ui::Text& t = Label(parent, value, size, surface, align);
    At(t.GetObject(), anchor, pivot, position, box);
    // Captions lie on top of buttons and the play area, so they are taken out of touch detection;
    // otherwise they could catch a touch meant for what is behind them.
    t.raycastTarget = false;
    return t;
}

eng::ui::Image& Picture(eng::Object& parent, const std::string& svg, Vec2 anchor, Vec2 pivot, Vec2 position,
                        float size) {
    eng::ui::Image& i = Icon(parent, svg);
    // The box is a square of the given size, so a drawing that is taller than wide, or the
    // reverse, is fitted inside it instead of being stretched.
    i.preserveAspect = true;
    i.raycastTarget = false;
    At(i.GetObject(), anchor, pivot, position, Vec2(size));
    return i;
}

eng::Object& Backing(eng::Object& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                     Vec2 size) {
    eng::Object& o = Group(parent, name, anchor, pivot, position, size);
    eng::ui::Image& back = o.AddComponent<eng::ui::Image>();
    // The pill's shape is made from the height, so the box follows the size passed in. Resizing
    // the object afterwards would leave the shape made for the old height.
    back.SetBox(PillBox(size.y));
    back.raycastTarget = false;
    return o;
}

eng::Object& PaperCard(eng::Object& parent, const char* name, Vec2 anchor, Vec2 pivot, Vec2 position,
                       Vec2 size) {
    eng::Object& card = Card(parent);
    // Card takes no name, so the object is renamed here to make it recognisable in the scene tree.
    card.SetName(name);
    At(card, anchor, pivot, position, size);
    return card;
}

// A bar that only shows a value: a track and a fill, no handle, no touches.
eng::ui::Slider& DisplayBar(eng::Object& parent, const char* name, eng::Rgba8 color, float height) {
    // The bar is returned without a place: the caller must follow with At or Stretch, and the
    // height it gives should equal the height passed here, since the track and fill shapes are
    // made for it.
    eng::Object& o = Node(parent, name);
    eng::ui::Image& track = o.AddComponent<eng::ui::Image>();
    track.SetBox(TrackBox(height));
    track.raycastTarget = false;
    eng::ui::Slider& slider = o.AddComponent<eng::ui::Slider>();
    slider.interactable = false;
    eng::Object& area = Node(o, "FillArea");
    // The fill area is inset by 3 units on each side, which is why the fill's shape is made 6
    // units lower than the track. A bar 24 high gets a fill 18 high, and the thinnest one in this
    // HUD, 10 high, gets a fill of 4.
    Stretch(area, Vec4(3.0f));
    eng::Object& fill = Node(area, "Fill");
    eng::ui::Image& fillImage = fill.AddComponent<eng::ui::Image>();
    fillImage.SetBox(FillBox(color, height - 6.0f));
    fillImage.raycastTarget = false;
    eng::ui::RectTransform& fillRect = *fill.GetComponent<eng::ui::RectTransform>();
    // The fill has no extra size of its own, so its extent comes from its anchors alone; the pivot
    // in the middle of its left edge makes that edge the fixed one.
    fillRect.sizeDelta = Vec2(0.0f);
    fillRect.pivot = Vec2(0.0f, 0.5f);
    slider.fill = eng::Ref<eng::ui::RectTransform>(fillRect);
    slider.SetValue(0.0f, false);
    return slider;
}

// Builds a row of stars, each a faint one with a bright one exactly over it, and returns the
// bright ones from left to right. Hiding a returned star uncovers the faint one, so the caller
// shows a result by switching the returned objects. They are left switched on here.
std::vector<eng::Ref<eng::Object>> StarRow(eng::Object& parent, const char* name, Vec2 anchor, Vec2 position,
                                           float size, int count) {
    eng::Object& row =
        Group(parent, name, anchor, Vec2(0.5f), position, Vec2(size * count + 8.0f * (count - 1), size));
    std::vector<eng::Ref<eng::Object>> stars;
    for (int i = 0; i < count; ++i) {
        eng::Object& slot = Slot(row);
        At(slot, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(i * (size + 8.0f), 0.0f), Vec2(size));
        // A faint star marks the place of one not yet won.
        Picture(slot, "star.svg", kCentre, Vec2(0.5f), Vec2(0.0f), size - 6.0f).color =
            eng::PackRgba(255, 255, 255, 70);
        // The bright star must come after the faint one to be drawn over it, and must have the
        // same size, or the faint edge would show around it.
        eng::ui::Image& star = Picture(slot, "star.svg", kCentre, Vec2(0.5f), Vec2(0.0f), size - 6.0f);
        stars.emplace_back(star.GetObject());
    }
    return stars;
}

// A key cap: the key's name on a small dark pill, beside a gesture hint.
void KeyCap(eng::Object& parent, const std::string& keys, Vec2 anchor, Vec2 pivot, Vec2 position,
            float width = 170.0f) {
    // The cap is 40 high whatever the text; only the width can vary. The text box is 12 narrower,
    // which leaves 6 units free at either end, so a longer key name needs a wider cap from the
    // caller.
    eng::Object& cap = Backing(parent, "Keys", anchor, pivot, position, Vec2(width, 40.0f));
    eng::ui::Text& t = Text(cap, keys, 22.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(width - 12.0f, 36.0f));
    t.outlineWidth = 0.0f;
}

// Makes one timer row, an icon with a bar to its right, and returns the references MenuPlay keeps
// for it. The magnet is just a starting picture; the icon is handed over so that it can be changed
// to suit the power-up.
MenuPlay::PowerFill PowerBarRow(eng::Object& column, int index) {
    MenuPlay::PowerFill bar;
    eng::Object& holder =
        Group(column, "PowerBar", kTopLeft, kTopLeft, Vec2(0.0f, -index * 46.0f), Vec2(170.0f, 40.0f));
    eng::ui::Image& icon = Picture(holder, "hud_magnet.svg", kLeft, kLeft, Vec2(0.0f), 40.0f);
    eng::Object& track = Group(holder, "Timer", kLeft, kLeft, Vec2(46.0f, 0.0f), Vec2(120.0f, 22.0f));
    eng::ui::Image& fill = ProgressBar(track, kGo, 1.0f);
    // ProgressBar returns the fill, not the bar around it, so the bar is reached as the first
    // child. This relies on the track having no children before the call.
    Stretch(*track.Child(0));
    bar.holder = eng::Ref<eng::Object>(holder);
    bar.powerImg = eng::Ref<eng::ui::Image>(icon);
    bar.powerBar = eng::Ref<eng::ui::Image>(fill);
    holder.SetActive(false);
    return bar;
}

// Makes one booster button with its count tag and returns the three references together. The tag
// is a child of the button, so hiding the button object hides the count as well.
MenuPlay::Powerup BoosterButton(eng::Object& parent, const char* field, eng::Rgba8 color,
                                const std::string& icon, const std::string& caption, Vec2 anchor, Vec2 pivot,
                                Vec2 position) {
    MenuPlay::Powerup p;
    eng::ui::Button& button = IconButton(parent, field, color, icon, caption);
    At(button.GetObject(), anchor, pivot, position, Vec2(104.0f, 112.0f));
    // The count (or BUY / FREE) on a gold tag below the button's face.
    eng::Object& tag =
        Backing(button.GetObject(), "Count", kBottom, kTop, Vec2(0.0f, -2.0f), Vec2(84.0f, 34.0f));
    eng::ui::Text& amount = Text(tag, "0", 22.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(80.0f, 30.0f));
    p.PowerupButtonObject = eng::Ref<eng::Object>(button.GetObject());
    p.PowerupButton = eng::Ref<eng::ui::Button>(button);
    p.PowerupAmount = eng::Ref<eng::ui::Text>(amount);
    button.GetObject().SetActive(false);
    return p;
}

// A buy window: title, the player's coins, what is owned, the price on the buy button, close.
struct BuyWindow {
    // These are plain pointers used only to carry the parts from MakeBuyWindow to the builder,
    // which turns them into references straight away. The objects themselves belong to the scene
    // tree.
    eng::Object* window = nullptr;
    eng::ui::Text* coins = nullptr;
    eng::ui::Text* owned = nullptr;
    eng::ui::Text* cost = nullptr;
    eng::ui::Button* buy = nullptr;
    eng::ui::Button* close = nullptr;
};

// Builds one complete purchase window and leaves it hidden. Both windows come from here, so a
// change to the layout reaches both. The texts are placeholders: coins, owned amount and price are
// returned so that they can be filled in before the window is seen.
BuyWindow MakeBuyWindow(eng::Object& parent, const char* name, const std::string& title,
                        const std::string& icon, const char* buyField, const char* closeField) {
    BuyWindow w;
    eng::Object& window = Panel(parent, name);
    // The dimming layer is the window's first child, so the card and title are drawn over it. Its
    // colour has an alpha of 0x90, or 144 of 255, which leaves the game faintly visible behind the
    // window.
    eng::Object& dim = Panel(window, "Dim");
    dim.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    eng::Object& card =
        PaperCard(window, "Card", kCentre, Vec2(0.5f), Vec2(0.0f, 20.0f), Vec2(420.0f, 400.0f));
    // The title belongs to the window, not the card, because it stands above the card. The card's
    // centre is at 20 and its half height is 200, so its top is at 220; the title covers 232 to
    // 292 and clears it by 12.
    Text(window, title, 44.0f, kCentre, Vec2(0.5f), Vec2(0.0f, 262.0f), Vec2(440.0f, 60.0f));
    // Down the card, which is 400 high, the icon takes 24 to 134, the coins 150 to 194, the owned
    // amount 212 to 252, and the buy button 288 to 372. Enlarging one of them means moving those
    // below it.
    Picture(card, icon, kTop, kTop, Vec2(0.0f, -24.0f), 110.0f);
    eng::Object& coins = Pill(card, "coin.svg", "0");
    At(coins, kTop, kTop, Vec2(0.0f, -150.0f), Vec2(220.0f, 44.0f));
    // Pill returns the pill's object, so its label has to be looked up among the children. The
    // same is done for the price on the buy button below.
    w.coins = coins.GetComponentInChildren<eng::ui::Text>();
    w.owned = &Text(card, "You have: 0", 28.0f, kTop, kTop, Vec2(0.0f, -212.0f), Vec2(380.0f, 40.0f),
                    HAlign::Center, Surface::Paper);
    eng::ui::Button& buy = BigButton(card, buyField, kPay, "2,000", "coin.svg", 36.0f);
    At(buy.GetObject(), kBottom, kBottom, Vec2(0.0f, 28.0f), Vec2(300.0f, 84.0f));
    w.cost = buy.GetObject().GetComponentInChildren<eng::ui::Text>();
    eng::ui::Button& close = CloseButton(card, closeField);
    // The button is centred 6 units in from the card's corner, so with a size of 64 it sticks out
    // by 26 at the top and at the right.
    At(close.GetObject(), kTopRight, Vec2(0.5f), Vec2(-6.0f, -6.0f), Vec2(64.0f));
    w.window = &window;
    w.buy = &buy;
    w.close = &close;
    window.SetActive(false);
    return w;
}

// Lets the compiler work out the type, which keeps the many field assignments below short. It
// takes an lvalue reference, so a temporary cannot be passed.
template <class T> eng::Ref<T> R(T& value) {
    return eng::Ref<T>(value);
}

} // namespace

// Creates the tree section by section and fills the fields of the new MenuPlay as it goes. It is
// meant to run once for each HUD: the lists of crate icons and shooting ticks are appended to, not
// replaced. The returned reference points at a component held by an object under the given layer.
MenuPlay& BuildMenuPlay(eng::Object& layer, MenuWorld& world) {
    eng::Object& panel = Panel(layer, "MenuPlay");
    // The component sits on a sibling of the visible panel instead of the panel itself. The panel
    // can then be switched off as a whole while the object carrying the component stays active.
    eng::Object& holder = Panel(layer, "MenuPlayBehaviour");
    // The constructor runs here, before any of the references below are assigned, so it cannot use
    // them. They are complete only when this function returns.
    MenuPlay& hud = holder.AddComponent<MenuPlay>(world);
    hud.Panel = R(panel);
    hud.uiCanvas = R(*panel.GetComponent<eng::ui::RectTransform>());
    // These are the drawings MenuPlay can put into an icon at run time. The names must match
    // drawings that exist, as nothing here checks them.
    hud.magnetSprite = "hud_magnet.svg";
    hud.helmetSprite = "hud_shield.svg";
    hud.x2Sprite = "hud_x2.svg";
    hud.doubleJumpSprite = "hud_double_jump.svg";
    hud.doubleCoinsSprite = "hud_double_coins.svg";
    hud.exclamationRedSprite = "hud_warn_red.svg";
    hud.exclamationYellowSprite = "hud_warn_yellow.svg";

    // Inside the safe margins: everything but the dimming of the windows.
    eng::Object& safe = Panel(panel, "Safe");
    Stretch(safe, Vec4(14.0f, 16.0f, 14.0f, 16.0f));

    // --- score, coins, multiplier and pause: in every layout ---
    eng::Object& universal = Panel(safe, "universalItemsHolder");
    hud.universalItemsHolder = R(universal);
    hud.ScoreText = R(
        Text(universal, "0", 54.0f, kTopLeft, kTopLeft, Vec2(4.0f, 0.0f), Vec2(300.0f, 60.0f), HAlign::Left));
    // The left column is stacked by hand: the score takes 0 to 60, the coins 64 to 108, and the XP
    // bar starts at 116. A taller score line means moving the rest down.
    eng::Object& coins = Pill(universal, "coin.svg", "0");
    At(coins, kTopLeft, kTopLeft, Vec2(0.0f, -64.0f), Vec2(200.0f, 44.0f));
    hud.CoinText = R(*coins.GetComponentInChildren<eng::ui::Text>());
    // The multiplier starts at 208, which is the coin pill's width of 200 and a gap of 8. It ends
    // at 300, level with the right edge of the score box and of the XP bar.
    eng::Object& multiplier =
        Backing(universal, "Multiplier", kTopLeft, kTopLeft, Vec2(208.0f, -64.0f), Vec2(92.0f, 44.0f));
    eng::ui::Text& multiplierText =
        Text(multiplier, "x1", 28.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(84.0f, 40.0f));
    multiplierText.color = kPay;
    hud.ScoreMultiplierText = R(multiplierText);
    eng::ui::Button& pause = IconButton(universal, "PauseButton", kNavigate, "hud_pause.svg", "");
    At(pause.GetObject(), kTopRight, kTopRight, Vec2(0.0f), Vec2(76.0f, 80.0f));
    hud.PauseButton = R(pause);
    pause.GetObject().SetActive(false);

    // --- the ordinary run ---
    eng::Object& normal = Panel(safe, "normalRunHolder");
    hud.normalRunHolder = R(normal);

    eng::Object& xpBar =
        Group(normal, "xpBarHolder", kTopLeft, kTopLeft, Vec2(0.0f, -116.0f), Vec2(300.0f, 44.0f));
    hud.xpBarHolder = R(xpBar);
    // The visible bar is a child of the holder, not the holder itself, so that the XP message
    // below can share the holder without being part of the bar. Hiding the holder hides both.
    eng::Object& xpBack = Backing(xpBar, "Back", kLeft, kLeft, Vec2(0.0f), Vec2(300.0f, 44.0f));
    Picture(xpBack, "level.svg", kLeft, kLeft, Vec2(2.0f, 0.0f), 44.0f);
    // The level inside the star: three figures shrink to stay in its middle.
    eng::ui::Text& xpLevel =
        Text(xpBack, "1", 22.0f, kLeft, Vec2(0.5f), Vec2(24.0f, -1.0f), Vec2(28.0f, 24.0f));
    xpLevel.settings.autoShrink = true;
    xpLevel.settings.minSize = 10.0f;
    hud.xpLevelText = R(xpLevel);
    eng::Object& barArea = Group(xpBack, "Bar", kLeft, kLeft, Vec2(52.0f, 0.0f), Vec2(236.0f, 24.0f));
    // Two bars lie over each other in the same area: this lighter pre-fill behind and the XP
    // slider in front. Where the pre-fill is longer than the slider, its extra length shows as a
    // lighter stretch. Both are stretched over barArea, so equal fractions end at the same point.
    eng::ui::Image& preFill = ProgressBar(barArea, eng::PackRgba(0xb8, 0xf6, 0xff), 0.0f);
    Stretch(*barArea.Child(0));
    hud.xpBarPreFill = R(preFill);
    eng::ui::Slider& xpFill = DisplayBar(barArea, "xpBarFill", kXp, 24.0f);
    Stretch(xpFill.GetObject());
    xpFill.GetObject().GetComponent<eng::ui::Image>()->color = 0; // the pre-fill's track shows under it
    hud.xpBarFill = R(xpFill);
    eng::ui::Image& lock = Picture(xpBack, "hud_lock.svg", kRight, Vec2(0.5f), Vec2(-6.0f, 0.0f), 40.0f);
    hud.sliderLockObject = R(lock.GetObject());
    lock.GetObject().SetActive(false);
    // The message is centred 44 units below the middle of a bar 44 high, so it runs from 2 to 42
    // units under the bar. That puts its lower edge at 202 from the top, above the power-up column
    // at 214.
    eng::ui::Text& xpMessage =
        Text(xpBar, "+0XP", 30.0f, kLeft, kLeft, Vec2(60.0f, -44.0f), Vec2(240.0f, 40.0f), HAlign::Left);
    xpMessage.color = kXp;
    xpMessage.GetObject().SetActive(false);
    hud.xpMessage = R(xpMessage);

    // Power-up timers, largest first, under the XP bar.
    eng::Object& powers =
        Group(normal, "Powerups", kTopLeft, kTopLeft, Vec2(0.0f, -214.0f), Vec2(170.0f, 190.0f));
    // The index passed here sets only the row's place. All four rows start out alike and hidden,
    // so which power-up appears in which row is decided later.
    hud.powerBar1 = PowerBarRow(powers, 0);
    hud.powerBar2 = PowerBarRow(powers, 1);
    hud.powerBar3 = PowerBarRow(powers, 2);
    hud.powerBar4 = PowerBarRow(powers, 3);

    // Tokens and crates down the right side, under the pause button.
    eng::Object& redTokens =
        Backing(normal, "redExoTokensHolder", kTopRight, kTopRight, Vec2(0.0f, -96.0f), Vec2(150.0f, 44.0f));
    // The pill starts 96 units down, 16 below the pause button, which is 80 high. The icon holds
    // the left end and the count is aligned right, so the number grows towards the icon.
    Picture(redTokens, "hud_red_token.svg", kLeft, kLeft, Vec2(2.0f, 0.0f), 40.0f);
    hud.redExoTokensText = R(Text(redTokens, "0/100", 24.0f, kRight, kRight, Vec2(-14.0f, 0.0f),
                                  Vec2(100.0f, 36.0f), HAlign::Right));
    hud.redExoTokensHolder = R(redTokens);
    redTokens.SetActive(false);
    eng::Object& seasonal = Backing(normal, "seasonalEventTokenHolder", kTopRight, kTopRight,
                                    Vec2(0.0f, -148.0f), Vec2(150.0f, 44.0f));
    hud.seasonalEventTokenIcon =
        R(Picture(seasonal, "hud_seasonal_token.svg", kLeft, kLeft, Vec2(2.0f, 0.0f), 40.0f));
    hud.seasonalEventTokenCount =
        R(Text(seasonal, "0", 24.0f, kRight, kRight, Vec2(-14.0f, 0.0f), Vec2(100.0f, 36.0f), HAlign::Right));
    hud.seasonalEventTokenHolder = R(seasonal);
    seasonal.SetActive(false);
    eng::Object& seasonalLevel =
        PaperCard(normal, "seasonalLevelHolder", kTop, kTop, Vec2(0.0f, -200.0f), Vec2(300.0f, 80.0f));
    hud.seasonalLevelIcon =
        R(Picture(seasonalLevel, "hud_seasonal_token.svg", kLeft, kLeft, Vec2(10.0f, 0.0f), 56.0f));
    hud.seasonalLevelName = R(Text(seasonalLevel, "Event", 28.0f, kLeft, kLeft, Vec2(76.0f, 0.0f),
                                   Vec2(210.0f, 50.0f), HAlign::Left, Surface::Paper));
    hud.seasonalLevelHolder = R(seasonalLevel);
    seasonalLevel.SetActive(false);

    eng::Object& crates =
        Group(normal, "pickedUpCrateHolder", kTopRight, kTopRight, Vec2(0.0f, -152.0f), Vec2(242.0f, 46.0f));
    // Five slots of 46 with gaps of 3 fill the holder exactly: the last one starts at 4 * 49 = 196
    // and ends at 242. Changing the number of slots means changing the holder's width too.
    for (int i = 0; i < 5; ++i) {
        eng::Object& slot = Slot(crates);
        At(slot, kLeft, kLeft, Vec2(i * 49.0f, 0.0f), Vec2(46.0f));
        eng::ui::Image& icon = Picture(slot, "chest.svg", kCentre, Vec2(0.5f), Vec2(0.0f), 40.0f);
        icon.GetObject().SetActive(false);
        // Only the icon is stored, not its slot, so the slots stay in view with the holder while
        // the icons are switched one by one. Entry 0 is the slot furthest to the left.
        hud.pickedUpCrateIcons.emplace_back(icon.GetObject());
    }
    eng::ui::Image& crateImage = Picture(crates, "chest.svg", kCentre, Vec2(0.5f), Vec2(0.0f, -90.0f), 96.0f);
    crateImage.GetObject().SetActive(false);
    hud.pickeupUpCrateImage = R(crateImage);
    hud.pickedUpCrateHolder = R(crates);
    crates.SetActive(false);

    // The glider meter on the right, with its full mark.
    eng::Object& glider =
        Group(normal, "GliderBarObject", kRight, kRight, Vec2(-6.0f, -40.0f), Vec2(56.0f, 300.0f));
    eng::ui::Image& gliderTrack = glider.AddComponent<eng::ui::Image>();
    gliderTrack.SetBox(TrackBox(56.0f));
    gliderTrack.raycastTarget = false;
    // The mask is 6 units smaller than the track on all four sides: 44 of 56 across and 288 of 300
    // in height. RectMask cuts off what lies outside, which is what lets the column slide in from
    // below.
    eng::Object& gliderMask = Group(glider, "Fill", kBottom, kBottom, Vec2(0.0f, 6.0f), Vec2(44.0f, 288.0f));
    gliderMask.AddComponent<eng::ui::RectMask>();
    // The flames: a gold column topped by the rocket, which slides up out of the bottom as the
    // charge grows (its place is set by the HUD).
    eng::Object& flamesObject = Node(gliderMask, "gliderBarFlames");
    // Place is called directly here, so y counts downwards and an anchor y of 1 is the bottom. The
    // column is as large as the mask: at offset 0 it fills the meter, 144 units lower it fills
    // half, and 288 units lower it is out of sight.
    Place(flamesObject, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(44.0f, 288.0f));
    eng::ui::Image& column = flamesObject.AddComponent<eng::ui::Image>();
    column.SetBox(FillBox(kPay, 40.0f));
    column.raycastTarget = false;
    eng::ui::Image& flames = column;
    eng::ui::Image& rocket = Icon(flamesObject, "hud_rocket.svg");
    rocket.preserveAspect = true;
    rocket.raycastTarget = false;
    // In the same downward count, y 0 is the top, so the rocket sits 2 units below the column's
    // upper end. As a child of the column it moves along with the charge.
    Place(rocket.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 2.0f), Vec2(40.0f, 52.0f));
    // The field holds the rectangle and not the image, because what changes with the charge is the
    // column's position.
    hud.gliderBarFlames = R(*flames.GetObject().GetComponent<eng::ui::RectTransform>());
    // The label hangs on the glider object and not inside the mask. It stands 6 units above the
    // meter's top, where the mask would cut it away.
    eng::ui::Text& maxBoost =
        Text(glider, "MAX!", 30.0f, kTop, kBottom, Vec2(0.0f, 6.0f), Vec2(120.0f, 40.0f));
    maxBoost.color = kPay;
    hud.MaxBoostText = R(maxBoost.GetObject());
    maxBoost.GetObject().SetActive(false);
    hud.GliderBarObject = R(glider);
    glider.SetActive(false);

    // Ammunition at the bottom right; the reload bar above it.
    eng::Object& ammo =
        Backing(safe, "ammoBar", kBottomRight, kBottomRight, Vec2(0.0f, 150.0f), Vec2(170.0f, 52.0f));
    Picture(ammo, "hud_bullet.svg", kLeft, kLeft, Vec2(4.0f, 0.0f), 46.0f);
    // The size tag applies to what follows it, so the first number is drawn at full size and the
    // slash and second number at half. New text put in this field needs the same tag to keep that
    // look.
    hud.ammoClipCapacityText = R(Text(ammo, "0<size=50%>/0", 34.0f, kRight, kRight, Vec2(-14.0f, 0.0f),
                                      Vec2(110.0f, 46.0f), HAlign::Right));
    eng::ui::Image& warn =
        Picture(ammo, "hud_warn_yellow.svg", kTopLeft, Vec2(0.5f), Vec2(6.0f, -4.0f), 40.0f);
    warn.GetObject().SetActive(false);
    hud.ammoBarExclamationImage = R(warn);
    eng::ui::Slider& reload = DisplayBar(ammo, "ammoReloadSlider", kPay, 16.0f);
    // The reload bar stands 6 units above the pill but is its child, so it can be seen only while
    // the ammunition pill is shown as well.
    At(reload.GetObject(), kTop, kBottom, Vec2(0.0f, 6.0f), Vec2(150.0f, 16.0f));
    reload.GetObject().SetActive(false);
    hud.ammoReloadSlider = R(reload);
    hud.ammoBar = R(ammo);
    ammo.SetActive(false);

    // Glide prompts, in the middle of the screen.
    eng::Object& tap =
        Group(safe, "TapGliderCenter", kCentre, Vec2(0.5f), Vec2(0.0f, 60.0f), Vec2(360.0f, 200.0f));
    // The picture takes 0 to 100, the text 104 to 154 and the key cap 160 to 200, which fills the
    // group's height of 200. The steering prompt has the same centre and height, so the two would
    // overlap if shown together.
    Picture(tap, "hud_tap.svg", kTop, kTop, Vec2(0.0f), 100.0f);
    Text(tap, "TAP TO CHARGE!", 40.0f, kTop, kTop, Vec2(0.0f, -104.0f), Vec2(360.0f, 50.0f));
    KeyCap(tap, "SPACE / TAP", kBottom, kBottom, Vec2(0.0f));
    hud.TapGliderCenter = R(tap);
    tap.SetActive(false);
    eng::Object& tilt =
        Group(safe, "TiltGliderCenter", kCentre, Vec2(0.5f), Vec2(0.0f, 60.0f), Vec2(380.0f, 200.0f));
    Picture(tilt, "hud_arrow_left.svg", kTopLeft, kTopLeft, Vec2(40.0f, 0.0f), 90.0f);
    Picture(tilt, "hud_arrow_right.svg", kTopRight, kTopRight, Vec2(-40.0f, 0.0f), 90.0f);
    Text(tilt, "STEER!", 44.0f, kTop, kTop, Vec2(0.0f, -96.0f), Vec2(360.0f, 54.0f));
    // This cap names more keys than the tapping one, so it is widened from the default 170 to 230.
    KeyCap(tilt, "A D / LEFT RIGHT", kBottom, kBottom, Vec2(0.0f), 230.0f);
    hud.TiltGliderCenter = R(tilt);
    tilt.SetActive(false);

    // --- boosters, their windows and the closest task ---
    hud.SuperBoostPowerup = BoosterButton(safe, "SuperBoostButton", kNavigate, "hud_rocket.svg", "BOOST",
                                          kBottomLeft, kBottomLeft, Vec2(0.0f, 44.0f));
    hud.scoreMultiplierPowerup = BoosterButton(safe, "ScoreMultiplierButton", kPay, "hud_multiplier.svg",
                                               "+10 x", kBottomRight, kBottomRight, Vec2(0.0f, 44.0f));
    // The two amount fields are second references to the count texts already held by the boosters.
    // They must be copied after the boosters are built, or they would be empty; a change to the
    // text through either field shows in both.
    hud.SuperBoostAmount = hud.SuperBoostPowerup.PowerupAmount;
    hud.ScoreMultiplierAmount = hud.scoreMultiplierPowerup.PowerupAmount;
    eng::Object& mission =
        PaperCard(safe, "closestMissionPopup", kBottom, kBottom, Vec2(0.0f, 40.0f), Vec2(270.0f, 100.0f));
    hud.closestMissionName = R(Text(mission, "", 20.0f, kTop, kTop, Vec2(0.0f, -10.0f), Vec2(250.0f, 46.0f),
                                    HAlign::Center, Surface::Paper));
    // The task's name can be longer than the 250 units of its box, so it may break into lines. The
    // box ends 56 units down and the bar starts at 64, which limits how tall the text can grow.
    hud.closestMissionName->settings.wrap = true;
    eng::ui::Slider& missionBar = DisplayBar(mission, "closestMissionSlider", kGo, 22.0f);
    At(missionBar.GetObject(), kBottom, kBottom, Vec2(0.0f, 14.0f), Vec2(240.0f, 22.0f));
    hud.closestMissionSlider = R(missionBar);
    // The figures are a child of the bar, so they stay centred on it wherever the bar is moved,
    // and they are drawn over its fill.
    hud.closestMissionCompletion =
        R(Text(missionBar.GetObject(), "0/0", 16.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 20.0f)));
    hud.closestMissionPopup = R(mission);
    mission.SetActive(false);

    // The buy windows hang on the panel and not on the safe area, so their dimming reaches the
    // screen's edges. They also come after the safe area among the panel's children, so the pieces
    // added to the safe area further down are still drawn beneath them.
    BuyWindow boost = MakeBuyWindow(panel, "buyBoostWindow", "SUPER BOOST", "hud_rocket.svg",
                                    "buyBoostButton", "buyBoostCloseButton");
    hud.buyBoostWindow = R(*boost.window);
    hud.boostCoinsText = R(*boost.coins);
    hud.boostAmountText = R(*boost.owned);
    hud.boostCostText = R(*boost.cost);
    hud.buyBoostButton = R(*boost.buy);
    hud.buyBoostCloseButton = R(*boost.close);
    BuyWindow multi =
        MakeBuyWindow(panel, "buyScoreMultiplierWindow", "SCORE MULTIPLIER", "hud_multiplier.svg",
                      "buyScoreMultiplierButton", "buyScoreMultiplierCloseButton");
    hud.buyScoreMultiplierWindow = R(*multi.window);
    hud.scoreMultiplierCoinsText = R(*multi.coins);
    hud.scoreMultiplierAmountText = R(*multi.owned);
    hud.scoreMultiplierCostText = R(*multi.cost);
    hud.buyScoreMultiplierButton = R(*multi.buy);
    hud.buyScoreMultiplierCloseButton = R(*multi.close);

    // --- the boss fight ---
    eng::Object& incoming =
        Group(safe, "bossIncomingHolder", kTop, kTop, Vec2(0.0f, -190.0f), Vec2(440.0f, 70.0f));
    // The skull takes the left 60 units and the text the right 370, leaving a gap of 10 in a group
    // 440 wide.
    Picture(incoming, "hud_skull.svg", kLeft, kLeft, Vec2(0.0f), 60.0f);
    eng::ui::Text& incomingText =
        Text(incoming, "BOSS INCOMING!", 40.0f, kRight, kRight, Vec2(0.0f), Vec2(370.0f, 56.0f));
    incomingText.color = kWarn;
    hud.bossIncomingHolder = R(incoming);
    incoming.SetActive(false);
    eng::Object& introAnim =
        Group(safe, "bossIntroAnimHolder", kCentre, Vec2(0.5f), Vec2(0.0f, 120.0f), Vec2(460.0f, 160.0f));
    Picture(introAnim, "hud_skull.svg", kTop, kTop, Vec2(0.0f), 96.0f);
    Text(introAnim, "DEFEAT THE BOSS!", 40.0f, kBottom, kBottom, Vec2(0.0f), Vec2(460.0f, 54.0f));
    hud.bossIntroAnimHolder = R(introAnim);
    introAnim.SetActive(false);
    eng::Object& introPanel = Group(safe, "bossIntroPanel", kTop, kTop, Vec2(0.0f), Vec2(10.0f));
    hud.bossIntroPanel = R(introPanel);
    introPanel.SetActive(false);

    // The fight's bar along the top. The boss stands under it on a 9:16 screen, so the call to shoot
    // stands lower, over the empty road between the boss and the runner (nothing comes down it
    // while the shield is down); the call to dodge, when the boss is no target, stays under the bar.
    eng::Object& boss = Node(safe, "bossFightHolder");
    // The holder must cover the whole safe area, because the call to shoot is anchored to it as a
    // fraction of the height. In a smaller holder the 36% would be measured from the wrong
    // rectangle.
    Stretch(boss);
    eng::Object& bossTop = Group(boss, "Top", kTop, kTop, Vec2(0.0f, -120.0f), Vec2(500.0f, 150.0f));
    eng::Object& bossBack = Backing(bossTop, "Bar", kTop, kTop, Vec2(0.0f), Vec2(500.0f, 56.0f));
    Picture(bossBack, "hud_skull.svg", kLeft, kLeft, Vec2(2.0f, 0.0f), 52.0f);
    eng::ui::Slider& health = DisplayBar(bossBack, "bossFightHealthSlider", kWarn, 30.0f);
    // The health bar runs from 62 to 402 inside a pill 500 wide. The skull ends at 54 and the kill
    // count starts at 410, so there are 8 units free on both sides.
    At(health.GetObject(), kLeft, kLeft, Vec2(62.0f, 0.0f), Vec2(340.0f, 30.0f));
    hud.bossFightHealthSlider = R(health);
    hud.bossFightHealthPercentText =
        R(Text(health.GetObject(), "100%", 22.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(120.0f, 28.0f)));
    eng::ui::Slider& shield = DisplayBar(bossBack, "bossFightShieldSlider", kXp, 30.0f);
    // The shield bar has exactly the place and size of the health bar and is created later, so it
    // covers that bar while it is shown. It starts hidden, which leaves the health in view.
    At(shield.GetObject(), kLeft, kLeft, Vec2(62.0f, 0.0f), Vec2(340.0f, 30.0f));
    hud.bossFightShieldSlider = R(shield);
    shield.GetObject().SetActive(false);
    // A thin strip in the health bar's colour hangs 2 units under the shield bar. Being the
    // shield's child, it comes and goes with it. Its lower edge is 55 units down, just inside the
    // pill's height of 56.
    eng::ui::Slider& shieldHealth =
        DisplayBar(shield.GetObject(), "bossFightShieldHealthSlider", kWarn, 10.0f);
    At(shieldHealth.GetObject(), kBottom, kTop, Vec2(0.0f, -2.0f), Vec2(340.0f, 10.0f));
    hud.bossFightShieldHealthSlider = R(shieldHealth);
    eng::Object& kills = Group(bossBack, "Kills", kRight, kRight, Vec2(-10.0f, 0.0f), Vec2(80.0f, 44.0f));
    Picture(kills, "hud_target.svg", kLeft, kLeft, Vec2(0.0f), 34.0f);
    hud.bossGruntsKilledText =
        R(Text(kills, "0", 24.0f, kRight, kRight, Vec2(0.0f), Vec2(44.0f, 36.0f), HAlign::Right));
    // This call is a child of the full-size holder so that it can stand low on the screen. It
    // starts switched on, unlike the dodge hint, which matches the health bar showing and the
    // shield bar hidden.
    hud.bossFightHealthInstructions =
        R(Text(boss, "SHOOT THE BOSS!", 30.0f, kShootCall, Vec2(0.5f), Vec2(0.0f), Vec2(500.0f, 40.0f))
              .GetObject());
    // The hint starts 64 units down in the top group, 8 below the bar's pill, and moves with that
    // group.
    eng::ui::Text& shieldHint = Text(bossTop, "DODGE UNTIL THE SHIELD DROPS!", 26.0f, kTop, kTop,
                                     Vec2(0.0f, -64.0f), Vec2(500.0f, 40.0f));
    shieldHint.color = kXp;
    hud.bossFightShieldInstructions = R(shieldHint.GetObject());
    shieldHint.GetObject().SetActive(false);
    hud.bossFightHolder = R(boss);
    boss.SetActive(false);

    eng::Object& ended =
        PaperCard(safe, "bossFightEndedPanel", kCentre, Vec2(0.5f), Vec2(0.0f, 80.0f), Vec2(440.0f, 250.0f));
    // The card carries two alternative contents, escaped and defeated, with nothing of its own.
    // Both start hidden, so showing the card alone gives an empty one; one of the two must be
    // switched on with it.
    eng::Object& escaped = Panel(ended, "bossEndedEscapedHolder");
    Picture(escaped, "hud_skull.svg", kTop, kTop, Vec2(0.0f, -20.0f), 90.0f);
    Text(escaped, "THE BOSS GOT AWAY!", 34.0f, kBottom, kBottom, Vec2(0.0f, 70.0f), Vec2(420.0f, 46.0f),
         HAlign::Center, Surface::Paper);
    // This is a fixed caption with no field in MenuPlay, so it does not follow the award. If the
    // amount given changes, the text has to be edited here.
    Text(escaped, "+50 XP", 28.0f, kBottom, kBottom, Vec2(0.0f, 26.0f), Vec2(420.0f, 40.0f)).color = kXp;
    hud.bossEndedEscapedHolder = R(escaped);
    escaped.SetActive(false);
    eng::Object& defeated = Panel(ended, "bossEndedDefeatedHolder");
    Text(defeated, "BOSS DEFEATED!", 38.0f, kTop, kTop, Vec2(0.0f, -16.0f), Vec2(420.0f, 50.0f),
         HAlign::Center, Surface::Paper);
    std::vector<eng::Ref<eng::Object>> bossStars =
        StarRow(defeated, "Stars", kCentre, Vec2(0.0f, 10.0f), 64.0f, 3);
    // The row is asked for three stars, so indices 0 to 2 exist. A smaller count above would make
    // these reads run past the end of the list.
    hud.bossEndedDefeatedStarOne = bossStars[0];
    hud.bossEndedDefeatedStarTwo = bossStars[1];
    hud.bossEndedDefeatedStarThree = bossStars[2];
    eng::ui::Text& status = Text(defeated, "", 22.0f, kBottom, kBottom, Vec2(0.0f, 22.0f),
                                 Vec2(400.0f, 56.0f), HAlign::Center, Surface::Paper);
    status.settings.wrap = true;
    hud.bossFightEndStatusText = R(status);
    hud.bossEndedDefeatedHolder = R(defeated);
    defeated.SetActive(false);
    hud.bossFightEndedPanel = R(ended);
    ended.SetActive(false);

    // --- the racing section ---
    eng::Object& race = Panel(safe, "raceModeHolder");
    hud.raceModeHolder = R(race);
    eng::Object& raceIntro =
        PaperCard(race, "racingIntroHolder", kCentre, Vec2(0.5f), Vec2(0.0f, 120.0f), Vec2(440.0f, 240.0f));
    // The clock is centred on the card's top edge, so half of its 70 units stand above the card
    // and 35 reach into it. The level text starts at 40 to stay clear of that.
    Picture(raceIntro, "hud_timer.svg", kTop, Vec2(0.5f), Vec2(0.0f, 0.0f), 70.0f);
    hud.racingIntroLevelText = R(Text(raceIntro, "", 34.0f, kTop, kTop, Vec2(0.0f, -40.0f),
                                      Vec2(410.0f, 46.0f), HAlign::Center, Surface::Paper));
    Text(raceIntro, "BEAT THE CLOCK!", 26.0f, kTop, kTop, Vec2(0.0f, -88.0f), Vec2(410.0f, 36.0f),
         HAlign::Center, Surface::Paper);
    // The position is the middle of the row, so stars of 56 at a height of 58 cover 30 to 86 units
    // above the card's bottom. The row is 3 * 56 + 2 * 8 = 184 wide.
    hud.racingIntroStars = StarRow(raceIntro, "racingIntroStars", kBottom, Vec2(0.0f, 58.0f), 56.0f, 3);
    hud.racingIntroHolder = R(raceIntro);

    eng::Object& raceMain = Panel(race, "racingMainHolder");
    eng::Object& clock = Backing(raceMain, "Clock", kTop, kTop, Vec2(0.0f, -126.0f), Vec2(220.0f, 64.0f));
    Picture(clock, "hud_timer.svg", kLeft, kLeft, Vec2(4.0f, 0.0f), 56.0f);
    hud.raceModeCurrentTime = R(Text(clock, "0.00<size=50%>s", 40.0f, kRight, kRight, Vec2(-14.0f, 0.0f),
                                     Vec2(150.0f, 56.0f), HAlign::Right));
    eng::Object& medals = Group(raceMain, "Medals", kTop, kTop, Vec2(0.0f, -198.0f), Vec2(330.0f, 40.0f));
    // The colours go gold, silver, bronze. The pointer table below must keep that order, because
    // one index picks both the colour and the field. The shooting section uses the same table
    // again, read backwards.
    const eng::Rgba8 medalColours[] = {kPay, eng::PackRgba(0xd8, 0xdc, 0xe8),
                                       eng::PackRgba(0xe0, 0x8a, 0x4a)};
    eng::Ref<eng::ui::Text>* raceMedals[] = {&hud.raceModeGoldTime, &hud.raceModeSilverTime,
                                             &hud.raceModeBronzeTime};
    for (int i = 0; i < 3; ++i) {
        // Medals are 104 wide and 112 apart, so the third one ends at 2 * 112 + 104 = 328, within
        // the group's 330.
        eng::Object& medal =
            Backing(medals, "Medal", kLeft, kLeft, Vec2(i * 112.0f, 0.0f), Vec2(104.0f, 40.0f));
        eng::ui::Text& t =
            Text(medal, "0<size=50%>s", 24.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(96.0f, 36.0f));
        t.color = medalColours[i];
        *raceMedals[i] = R(t);
    }
    eng::Object& nitroBar =
        Group(raceMain, "racingNitroFillBar", kBottom, kBottom, Vec2(0.0f, 60.0f), Vec2(300.0f, 34.0f));
    eng::ui::Image& nitroFill = ProgressBar(nitroBar, kXp, 0.0f);
    Stretch(*nitroBar.Child(0));
    // The caption is added after the bar so that it is drawn on top, and so that the bar is still
    // the first child when it is stretched.
    Text(nitroBar, "NITRO", 22.0f, kCentre, Vec2(0.5f), Vec2(0.0f), Vec2(200.0f, 30.0f));
    hud.racingNitroFill = R(nitroFill);
    hud.racingNitroFillBar = R(nitroBar);
    // The nitro button covers 40 to 124 units above the bottom and is as wide as the fill bar,
    // which covers 60 to 94. When shown it therefore lies over the whole bar and takes its place.
    eng::Object& nitroHolder =
        Group(raceMain, "racingUseNitroHolder", kBottom, kBottom, Vec2(0.0f, 40.0f), Vec2(300.0f, 84.0f));
    eng::ui::Button& nitroButton =
        BigButton(nitroHolder, "racingUseNitroButton", kXp, "NITRO!", "hud_rocket.svg", 34.0f);
    Stretch(nitroButton.GetObject());
    hud.racingUseNitroButton = R(nitroButton);
    hud.racingUseNitroHolder = R(nitroHolder);
    nitroHolder.SetActive(false);
    hud.racingMainHolder = R(raceMain);
    raceMain.SetActive(false);

    eng::Object& raceExit =
        PaperCard(race, "racingExitHolder", kCentre, Vec2(0.5f), Vec2(0.0f, 120.0f), Vec2(440.0f, 200.0f));
    hud.racingExitLevelText = R(Text(raceExit, "", 34.0f, kTop, kTop, Vec2(0.0f, -20.0f), Vec2(410.0f, 46.0f),
                                     HAlign::Center, Surface::Paper));
    hud.racingExitStars = StarRow(raceExit, "racingExitStars", kBottom, Vec2(0.0f, 62.0f), 70.0f, 3);
    hud.racingExitHolder = R(raceExit);
    raceExit.SetActive(false);
    race.SetActive(false);

    // --- the shooting section ---
    eng::Object& shoot = Panel(safe, "shootingModeHolder");
    hud.shootingModeHolder = R(shoot);
    eng::Object& shootIntro = PaperCard(shoot, "shootingIntroHolder", kCentre, Vec2(0.5f), Vec2(0.0f, 120.0f),
                                        Vec2(440.0f, 240.0f));
    Picture(shootIntro, "hud_target.svg", kTop, Vec2(0.5f), Vec2(0.0f), 70.0f);
    hud.shootingIntroLevelText = R(Text(shootIntro, "", 34.0f, kTop, kTop, Vec2(0.0f, -40.0f),
                                        Vec2(410.0f, 46.0f), HAlign::Center, Surface::Paper));
    // The race has a fixed slogan on this line; here the text is left empty and stored, since the
    // target has to be filled in for the level being played.
    hud.shootingIntroTargetText = R(Text(shootIntro, "", 26.0f, kTop, kTop, Vec2(0.0f, -88.0f),
                                         Vec2(410.0f, 36.0f), HAlign::Center, Surface::Paper));
    hud.shootingIntroStars = StarRow(shootIntro, "shootingIntroStars", kBottom, Vec2(0.0f, 58.0f), 56.0f, 3);
    hud.shootingIntroHolder = R(shootIntro);

    eng::Object& shootMain = Panel(shoot, "shootingMainHolder");
    eng::Object& killBack = Backing(shootMain, "Kills", kTop, kTop, Vec2(0.0f, -126.0f), Vec2(400.0f, 64.0f));
    Picture(killBack, "hud_target.svg", kLeft, kLeft, Vec2(4.0f, 0.0f), 56.0f);
    hud.shootingModeCurrentKills =
        R(Text(killBack, "0", 38.0f, kLeft, kLeft, Vec2(64.0f, 0.0f), Vec2(60.0f, 56.0f)));
    eng::ui::Slider& killSlider = DisplayBar(killBack, "shootingCurrentKillsSlider", kWarn, 26.0f);
    // The bar runs from 136 to 386 in a pill 400 wide, which leaves 12 units after the kill count
    // that ends at 124. Its width of 250 is used again for the marks below, so the two numbers
    // must be changed together.
    At(killSlider.GetObject(), kRight, kRight, Vec2(-14.0f, 0.0f), Vec2(250.0f, 26.0f));
    hud.shootingCurrentKillsSlider = R(killSlider);
    eng::Ref<eng::ui::Text>* shootMedals[] = {&hud.shootingModeGoldKills, &hud.shootingModeSilverKills,
                                              &hud.shootingModeBronzeKills};
    // Ticks at the ends of the thirds: bronze, silver, gold; each with its target under it.
    for (int j = 0; j < 3; ++j) {
        // The marks land at about 83.3, 166.7 and 250, the last one on the bar's right end. The
        // product is already a float, so the thirds are not cut to whole numbers. The spacing is
        // equal whatever target numbers are shown.
        const float x = 250.0f * (j + 1) / 3.0f;
        eng::Object& mark =
            Group(killSlider.GetObject(), "Mark", kLeft, Vec2(0.5f), Vec2(x, 0.0f), Vec2(34.0f));
        eng::ui::Image& tick = Picture(mark, "check.svg", kCentre, Vec2(0.5f), Vec2(0.0f), 30.0f);
        tick.GetObject().SetActive(false);
        // Ticks are stored in the order of the loop, so entry 0 is bronze and entry 2 is gold.
        // That is the reverse of the order in the medal tables.
        hud.shootingMainTicks.emplace_back(tick.GetObject());
        eng::ui::Text& target = Text(mark, "0", 20.0f, kBottom, kTop, Vec2(0.0f, -10.0f), Vec2(60.0f, 26.0f));
        // The marks run from bronze to gold while the tables run from gold to bronze, so the index
        // is turned round: j = 0 gives entry 2, bronze, and j = 2 gives entry 0, gold. The field
        // below uses the same index, which keeps colour and number together.
        target.color = medalColours[2 - j];
        *shootMedals[2 - j] = R(target);
    }
    hud.shootingMainHolder = R(shootMain);
    shootMain.SetActive(false);
    eng::Object& shootExit =
        PaperCard(shoot, "shootingExitHolder", kCentre, Vec2(0.5f), Vec2(0.0f, 120.0f), Vec2(440.0f, 200.0f));
    hud.shootingExitLevelText = R(Text(shootExit, "", 34.0f, kTop, kTop, Vec2(0.0f, -20.0f),
                                       Vec2(410.0f, 46.0f), HAlign::Center, Surface::Paper));
    hud.shootingExitStars = StarRow(shootExit, "shootingExitStars", kBottom, Vec2(0.0f, 62.0f), 70.0f, 3);
    hud.shootingExitHolder = R(shootExit);
    shootExit.SetActive(false);
    shoot.SetActive(false);

    // --- the first run's lessons: the swipe and its keys ---
    eng::Object& lesson =
        Group(safe, "tutorial", kCentre, Vec2(0.5f), Vec2(0.0f, 170.0f), Vec2(500.0f, 300.0f));
    eng::ui::Text& lessonText = Text(lesson, "", 38.0f, kTop, kTop, Vec2(0.0f), Vec2(500.0f, 110.0f));
    lessonText.settings.wrap = true;
    hud.tutorialText = R(lessonText);
    struct Arrow {
        const char* name;
        const char* icon;
        const char* keys;
        // Points at the MenuPlay field that receives the finished hint, so that one loop can fill
        // four separate fields. The pointers are used only within this function.
        eng::Ref<eng::Object>* field;
        Vec2 step; // the way the swipe goes
    };
    const Arrow arrows[] = {
        {"TutorialLeftArrow", "hud_arrow_left.svg", "A / LEFT", &hud.TutorialLeftArrow, Vec2(-1.0f, 0.0f)},
        {"TutorialRightArrow", "hud_arrow_right.svg", "D / RIGHT", &hud.TutorialRightArrow, Vec2(1.0f, 0.0f)},
        {"TutorialUpArrow", "hud_arrow_up.svg", "W / UP", &hud.TutorialUpArrow, Vec2(0.0f, -1.0f)},
        {"TutorialDownArrow", "hud_arrow_down.svg", "S / DOWN", &hud.TutorialDownArrow, Vec2(0.0f, 1.0f)},
    };
    for (const Arrow& a : arrows) {
        // The four hints and the tapping hand further down share this place and size, so showing
        // two at once would draw them over each other. They also need the lesson object around
        // them to be active.
        eng::Object& hint = Group(lesson, a.name, kBottom, kBottom, Vec2(0.0f), Vec2(300.0f, 190.0f));
        // The arrow jumps between two places along the swipe, so it shows the way to go.
        constexpr float kStride = 13.0f;
        eng::ui::Image& from = Picture(hint, a.icon, kTop, kTop, -a.step * kStride, 130.0f);
        eng::ui::Image& to = Picture(hint, a.icon, kTop, kTop, a.step * kStride, 130.0f);
        FlashSprite& flash = hint.AddComponent<FlashSprite>();
        // Both pictures are children of the hint, so hiding the hint hides the pair however the
        // flashing left them.
        flash.ButtonsToFlashBetween = {eng::Ref<eng::Object>(from.GetObject()),
                                       eng::Ref<eng::Object>(to.GetObject())};
        flash.TimeBetweenFlashes = 0.4f;
        Text(hint, "SWIPE", 26.0f, kBottom, kBottom, Vec2(-80.0f, 6.0f), Vec2(120.0f, 36.0f));
        KeyCap(hint, a.keys, kBottom, kBottom, Vec2(60.0f, 4.0f));
        hint.SetActive(false);
        *a.field = R(hint);
    }
    // The shooting lesson: the tapping hand with the key that shoots written under it.
    eng::Object& finger = Group(lesson, "FingerTap", kBottom, kBottom, Vec2(0.0f), Vec2(300.0f, 190.0f));
    Picture(finger, "hud_tap.svg", kTop, kTop, Vec2(0.0f), 130.0f);
    KeyCap(finger, "SPACE / TAP", kBottom, kBottom, Vec2(0.0f, 4.0f));
    finger.SetActive(false);
    hud.FingerTap = R(finger);
    hud.tutorial = R(lesson);
    lesson.SetActive(false);

    // --- the resume countdown ---
    eng::ui::Text& resume =
        Text(safe, "GET READY!", 44.0f, kCentre, Vec2(0.5f), Vec2(0.0f, 196.0f), Vec2(460.0f, 60.0f));
    resume.GetObject().SetActive(false);
    hud.ResumeLabel = R(resume);
    // The number is 150 high around 40, so it ends 115 units above the centre, and the label over
    // it starts at 166. Both are added to the safe area after the cards and prompts, so they are
    // drawn over those.
    eng::ui::Text& countdown =
        Text(safe, "3", 120.0f, kCentre, Vec2(0.5f), Vec2(0.0f, 40.0f), Vec2(200.0f, 150.0f));
    countdown.color = kPay;
    countdown.GetObject().SetActive(false);
    hud.ResumeCountdownLabel = R(countdown);

    // --- the developer overlay ---
    eng::Object& testing =
        Group(safe, "testingBox", kBottomLeft, kBottomLeft, Vec2(0.0f, 160.0f), Vec2(260.0f, 240.0f));
    testing.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    // The order of this array ties three things together: the name given in the loop, the line's
    // place from top to bottom, and the field assigned after it. A new line needs an entry in
    // each, and a larger array.
    eng::ui::Text* overlay[4] = {};
    const char* overlayNames[] = {"segmentName", "previousSegmentName", "tileName", "speedText"};
    for (int i = 0; i < 4; ++i) {
        // Lines are 54 high and 56 apart, starting 6 units down: they begin at 6, 62, 118 and 174.
        // The last one ends at 228, inside the box of 240.
        overlay[i] = &Text(testing, "", 18.0f, kTopLeft, kTopLeft, Vec2(8.0f, -6.0f - i * 56.0f),
                           Vec2(244.0f, 54.0f), HAlign::Left);
        overlay[i]->outlineWidth = 0.0f;
        overlay[i]->GetObject().SetName(overlayNames[i]);
    }
    hud.segmentName = R(*overlay[0]);
    hud.previousSegmentName = R(*overlay[1]);
    hud.tileName = R(*overlay[2]);
    hud.speedText = R(*overlay[3]);
    hud.testingBox = R(testing);
    testing.SetActive(false);

    // The panel is switched off as the last step, so the HUD stays out of sight until it is asked
    // for. Activating the panel brings back the parts that were left on; those hidden one by one
    // above stay hidden.
    panel.SetActive(false);
    return hud;
}

} // namespace fq
