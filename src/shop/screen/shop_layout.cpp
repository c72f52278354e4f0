/*
 * Builds the shop screen as a tree of UI objects in code and hands the parts that change at run
 * time to the `MenuShop` component through its fields. `BuildMenuShop` makes the holder, backdrop,
 * title and scrolling list, then appends the sections from top to bottom, so the order of its
 * blocks is the order on screen. Small helpers place texts, icons and price buttons; the card
 * builders combine them and fill one pack, deal or store item each. Nothing here attaches a click
 * handler or reads a price: many texts start empty or with a placeholder. Alternatives such as
 * "buy" and "sold out" share one rectangle, and visibility decides which one is seen.
 */
#include "shop/screen/shop_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/effects/effect_parts.h"
#include "menus/widgets/star_row.h"
#include "shop/screen/menu_shop.h"
#include "shop/screen/shop_layout_parts.h"
#include "shop/screen/special_offer_data.h"

#include <initializer_list>
#include <string>

namespace fq {

namespace shop_parts {

using namespace eng::ui::theme;
using eng::Vec2;

// Overrides three settings of the theme's label after it is made, so a caller that needs other
// behaviour can change them again on the returned text, as the crate countdown does with `wrap`.
eng::ui::Text& Text(eng::Object& parent, const std::string& text, float size, Surface surface,
                    eng::ui::HAlign align) {
    eng::ui::Text& label = Label(parent, text, size, surface, align);
    label.settings.autoShrink = true;
    // The floor scales with the font: a 20 px text may shrink to 9 px, a 34 px one to 15.3 px.
    label.settings.minSize = size * 0.45f;
    label.settings.wrap = false;
    return label;
}

// Hands back the text it was given, so that making and placing a fixed caption fits in one
// expression: `Put(Text(...), ...)`.
eng::ui::Text& Put(eng::ui::Text& text, Vec2 anchor, Vec2 pivot, Vec2 at, Vec2 size) {
    Place(text.GetObject(), anchor, pivot, at, size);
    return text;
}

// The pivot is the icon's middle, so `at` is where its centre goes, measured from the anchor.
// Offsets grow to the right and downwards; an icon hung on a right or bottom edge therefore needs
// a negative one to lie inside.
eng::ui::Image& PutIcon(eng::Object& parent, const std::string& svg, Vec2 anchor, Vec2 at, float size) {
    eng::ui::Image& icon = Icon(parent, svg);
    Place(icon.GetObject(), anchor, Vec2(0.5f), at, Vec2(size));
    return icon;
}

// The amount starts as "0" and its text is looked up among the new button's children, because
// `BigButton` returns only the button. Pass null for `label` when the text isn't needed; the
// lookup and the settings are then skipped.
eng::ui::Button& PriceButton(eng::Object& parent, const char* field, eng::Rgba8 colour,
                             const std::string& icon, eng::ui::Text** label, float fontSize) {
    eng::ui::Button& button = BigButton(parent, field, colour, "0", icon, fontSize);
    if (label)
        *label = button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
    // Two cases end here: the caller wanted no text, or the lookup found none. In the second the
    // caller's pointer is null, so it must not be dereferenced unchecked.
    if (label && *label) {
        (*label)->settings.autoShrink = true;
        (*label)->settings.minSize = fontSize * 0.45f;
        (*label)->settings.wrap = false;
    }
    return button;
}

} // namespace shop_parts

namespace {

using namespace eng::ui::theme;
using namespace shop_parts;
using eng::Vec2;
using eng::Vec4;

// Reference pixels.
constexpr float kTopBar = 72.0f;
// Height of the title strip under the top bar. The list starts at 72 + 76 = 148, while the title
// itself runs from 78 to 142, which leaves 6 px free above and below it.
constexpr float kHeader = 76.0f;
// The tint each deal card's frame is built with, whatever its rarity; `cardImage` is the handle
// for changing it later.
constexpr eng::Rgba8 kCommon = eng::PackRgba(0x5f, 0xd0, 0x38);

// A card of the list with a fixed height.
eng::Object& ListCard(eng::Object& list, const char* name, float height) {
    // Only the size counts in this placement, since the list's column layout positions its
    // children. The width survives because `BuildMenuShop` turns the column's `stretchWidth` off.
    eng::Object& card = Card(list);
    card.SetName(name);
    Place(card, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, height));
    return card;
}

// A section's title over the world, with an icon and an optional text at its right end.
eng::Object& Heading(eng::Object& list, const char* name, const std::string& icon, const std::string& title,
                     eng::ui::Text** right = nullptr) {
    // The 42 px icon is centred at 22, so it ends at 43 and the title starts at 50.
    eng::Object& o = Node(list, name);
    Place(o, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 50.0f));
    PutIcon(o, icon, Vec2(0.0f, 0.5f), Vec2(22.0f, 0.0f), 42.0f);
    eng::ui::Text& t = Text(o, title, 34.0f, Surface::World, eng::ui::HAlign::Left);
    // The insets are left, top, right and bottom. The right one keeps 190 px free for the second
    // text only when there is one; otherwise the title may use the full width.
    Stretch(t.GetObject(), Vec4(50.0f, 0.0f, right ? 190.0f : 0.0f, 0.0f));
    // `right` is both the request for a second text and the place its address is written to. The
    // text starts empty.
    if (right) {
        eng::ui::Text& r = Text(o, "", 24.0f, Surface::World, eng::ui::HAlign::Right);
        Place(r.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-6.0f, 0.0f), Vec2(190.0f, 40.0f));
        *right = &r;
    }
    return o;
}

// A row of stars `top` pixels below the parent's top edge, the grey ones behind the gold ones.
void ItemStars(eng::Object& parent, float size, float top, std::vector<eng::Ref<eng::Object>>& back,
               std::vector<eng::Ref<eng::Object>>& front) {
    // The two lists from `Stars` are moved into the caller's vectors and replace whatever those
    // held, so this is meant to run once per card.
    StarRow row = fq::Stars(parent, top, {.size = size, .gap = 2.0f, .emptySlots = false});
    back = std::move(row.backs);
    front = std::move(row.filled);
}

// A sticker in a corner: a red disc with a short text.
eng::ui::Text& Sticker(eng::Object& parent, Vec2 at) {
    // `at` is the disc's centre, measured from the parent's top right corner. With the (-24, 20)
    // both pack builders use, the 39 px radius makes it stick out 15 px to the right and 19 px
    // above the card.
    eng::Object& o = Node(parent, "Sticker");
    Place(o, Vec2(1.0f, 0.0f), Vec2(0.5f), at, Vec2(78.0f, 78.0f));
    eng::ui::Image& disc = o.AddComponent<eng::ui::Image>();
    eng::ui::BoxStyle b;
    // Half of the 78 px side, which turns the box into a circle. Change both together.
    b.radius = 39.0f;
    b.outline = 3.0f;
    b.face = kWarn;
    b.band = Shade(kWarn, 1.2f);
    b.bandHeight = 14.0f;
    b.outlineColor = kInk;
    disc.SetBox(b);
    // Decoration must not take the touches meant for what lies under it; the same goes for the
    // pictures and clocks below that turn this off.
    disc.raycastTarget = false;
    eng::ui::Text& t = Label(o, "", 24.0f);
    // Made with `Label` rather than `Text`, so wrapping keeps the label's own setting and the
    // smallest size is a fixed 10 px.
    t.settings.autoShrink = true;
    t.settings.minSize = 10.0f;
    Stretch(t.GetObject(), Vec4(8.0f, 10.0f, 8.0f, 10.0f));
    return t;
}

// One amount of a pack: an icon with "x N" under it.
void Amount(eng::Object& parent, Vec2 at, float size, eng::Ref<eng::ui::Image>& icon,
            eng::Ref<eng::ui::Text>& text, const std::string& svg) {
    // `at` is the icon's centre and the text hangs from the icon's bottom edge. For size 58 at
    // (200, 80) the icon covers y 51 to 109, and the text gets a box of 92.8 by 29 px starting at
    // 109, with a 24.36 px font. The picture in `svg` is just the one shown at first, since `icon`
    // gives the pack access to the image.
    eng::ui::Image& i = PutIcon(parent, svg, Vec2(0.0f, 0.0f), at, size);
    icon = &i;
    eng::ui::Text& t = Text(parent, "", size * 0.42f, Surface::Paper);
    Place(t.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.5f, 0.0f), at + Vec2(0.0f, size * 0.5f),
          Vec2(size * 1.6f, size * 0.5f));
    text = &t;
}

// Fills `pack` with the parts of one card in either of two layouts. The large one uses fixed
// coordinates made for a card `kWidth` wide and doesn't read `width`; the small one derives its
// positions from it. `timer` may be null, in which case the card gets neither clock nor countdown.
void BuildConsumablePack(eng::Object& card, MenuShop::ConsumablePack& pack, const char* button, float width,
                         bool large, eng::Ref<eng::ui::Text>* timer) {
    // Large: the pack's picture at the left, the amounts beside it. Small: the picture above the
    // amounts, both centred.
    eng::ui::Image& art =
        large ? PutIcon(card, "offer_pack.svg", Vec2(0.0f, 0.0f), Vec2(80.0f, 100.0f), 116.0f)
              : PutIcon(card, "offer_pack.svg", Vec2(0.0f, 0.0f), Vec2(width * 0.5f, 76.0f), 60.0f);
    art.raycastTarget = false;
    eng::ui::Text& name = Text(card, "", large ? 34.0f : 24.0f, Surface::Paper);
    // On a small card 248 px wide the name gets 164 px and ends at 178, while the sticker's disc
    // begins at 248 - 24 - 39 = 185.
    if (large)
        Put(name, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(150.0f, 16.0f), Vec2(250.0f, 40.0f));
    else
        // Clear of the sticker on the right.
        Put(name, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(14.0f, 12.0f), Vec2(width - 84.0f, 34.0f));
    pack.packNameText = &name;
    const float size = large ? 58.0f : 40.0f;
    // The small card's shares, 0.32 and 0.68, are mirror images about the middle: at 248 px wide
    // the icons are centred at about 79 and 169, each some 45 px from the centre line.
    const Vec2 one = large ? Vec2(200.0f, 80.0f) : Vec2(width * 0.32f, 130.0f);
    const Vec2 two = large ? Vec2(290.0f, 80.0f) : Vec2(width * 0.68f, 130.0f);
    Amount(card, one, size, pack.consumableOneIcon, pack.consumableOneAmountText, "gem.svg");
    Amount(card, two, size, pack.consumableTwoIcon, pack.consumableTwoAmountText, "crate_epic.svg");
    pack.stickerLabelText = &Sticker(card, Vec2(-24.0f, 20.0f));
    eng::ui::Text* price = nullptr;
    eng::ui::Button& buy = PriceButton(card, button, kGo, "", &price, large ? 30.0f : 24.0f);
    if (large)
        Place(buy.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -16.0f), Vec2(150.0f, 68.0f));
    else
        Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -12.0f),
              Vec2(width - 36.0f, 58.0f));
    pack.purchaseButton = &buy;
    pack.priceText = price;
    if (large)
        AddShine(buy, Vec2(150.0f, 68.0f)); // the day's big offer
    // Clock and countdown are both centred 40 px above the card's bottom edge. The text runs from
    // x 190 to 320 and so stays clear of the buy button, which begins at 508 - 16 - 150 = 342.
    if (timer) {
        eng::ui::Image& clock = PutIcon(card, "hud_timer.svg", Vec2(0.0f, 1.0f), Vec2(170.0f, -40.0f), 30.0f);
        clock.raycastTarget = false;
        eng::ui::Text& t = Text(card, "", 24.0f, Surface::Paper, eng::ui::HAlign::Left);
        Put(t, Vec2(0.0f, 1.0f), Vec2(0.0f, 0.5f), Vec2(190.0f, -40.0f), Vec2(130.0f, 30.0f));
        *timer = &t;
    }
}

// Counterpart of the large consumable pack for an offer with an item to unlock: the item with its
// stars in a slot at the left, three amounts beside it, and an "Owned" mark that can take the buy
// button's place. The countdown is required here, hence the reference instead of a pointer.
void BuildUnlockPack(eng::Object& card, MenuShop::UnlockPack& pack, eng::Ref<eng::ui::Text>& timer) {
    eng::Object& spot = Slot(card);
    Place(spot, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(16.0f, 16.0f), Vec2(150.0f, 150.0f));
    // Raised by 8 px to make room for the stars. In the 150 px slot the icon covers y 12 to 122,
    // and the star row takes 124 to 144.
    eng::ui::Image& item = PutIcon(spot, "character.svg", Vec2(0.5f), Vec2(0.0f, -8.0f), 110.0f);
    pack.unlockItemImage = &item;
    ItemStars(spot, 20.0f, 124.0f, pack.starsBack, pack.starsFront);
    eng::ui::Text& name = Text(card, "", 32.0f, Surface::Paper);
    Put(name, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(180.0f, 16.0f), Vec2(220.0f, 40.0f));
    pack.packNameText = &name;
    // The three amounts stand 80 px apart. Their text boxes are 44 * 1.6 = 70.4 px wide, so
    // neighbours keep about 10 px between them; a larger size needs a wider step.
    Amount(card, Vec2(210.0f, 68.0f), 44.0f, pack.consumableOneImage, pack.consumableOneAmountText,
           "character.svg");
    Amount(card, Vec2(290.0f, 68.0f), 44.0f, pack.consumableTwoImage, pack.consumableTwoAmountText,
           "gem.svg");
    Amount(card, Vec2(370.0f, 68.0f), 44.0f, pack.consumableThreeImage, pack.consumableThreeAmountText,
           "crate_epic.svg");
    pack.stickerLabelText = &Sticker(card, Vec2(-24.0f, 20.0f));
    eng::ui::Text* price = nullptr;
    eng::ui::Button& buy = PriceButton(card, "unlockPackButton", kGo, "", &price, 30.0f);
    Place(buy.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -16.0f), Vec2(150.0f, 68.0f));
    // The shine is given the size the button was just placed with. Keep the two equal when
    // resizing the button.
    AddShine(buy, Vec2(150.0f, 68.0f));
    pack.purchaseButton = &buy;
    pack.priceText = price;
    // Occupies exactly the buy button's rectangle, so the two are alternatives: whoever activates
    // this mark must also hide the button. It starts hidden.
    eng::Object& owned = Node(card, "AlreadyUnlocked");
    Place(owned, Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -16.0f), Vec2(150.0f, 68.0f));
    PutIcon(owned, "check.svg", Vec2(0.0f, 0.5f), Vec2(24.0f, 0.0f), 40.0f);
    Put(Text(owned, "Owned", 28.0f, Surface::Paper), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(48.0f, 0.0f),
        Vec2(100.0f, 40.0f));
    owned.SetActive(false);
    pack.itemAlreadyUnlockedHolder = &owned;
    eng::ui::Image& clock = PutIcon(card, "hud_timer.svg", Vec2(0.0f, 1.0f), Vec2(196.0f, -40.0f), 30.0f);
    clock.raycastTarget = false;
    eng::ui::Text& t = Text(card, "", 24.0f, Surface::Paper, eng::ui::HAlign::Left);
    Put(t, Vec2(0.0f, 1.0f), Vec2(0.0f, 0.5f), Vec2(216.0f, -40.0f), Vec2(120.0f, 30.0f));
    timer = &t;
}

// Builds one cell of the deals grid, 160 by 248 px. From the top: frame 8 to 112, name 114 to 140,
// progress bar 142 to 166, and the button from 184 to 240. A taller part has only the 18 px above
// the button to grow into. `index` serves only to name the object.
void BuildDealCard(eng::Object& grid, MenuShop::DealCard& card, Rarity rarity, int levelToUnlock, int index) {
    eng::Object& root = Card(grid);
    root.SetName("DealCard" + std::to_string(index));
    card.dealRoot = &root;
    // The rarity and the unlock level are fixed per card position and stored here for the shop's
    // code; neither changes the look of the frame at this point.
    card.cardRarity = rarity;
    card.LevelDealUnlocks = levelToUnlock;
    // The frame's band takes the colour of the rarity on sale.
    eng::Object& band = Node(root, "Frame");
    Place(band, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f), Vec2(140.0f, 104.0f));
    eng::ui::Image& frame = band.AddComponent<eng::ui::Image>();
    // A white face, so that the tint is the rarity's own colour.
    eng::ui::BoxStyle face;
    face.radius = 14.0f;
    face.outline = 3.0f;
    face.outlineColor = kInk;
    frame.SetBox(face);
    frame.color = kCommon;
    frame.raycastTarget = false;
    card.cardImage = &frame;
    eng::ui::Image& icon = PutIcon(band, "gun.svg", Vec2(0.5f), Vec2(0.0f, -6.0f), 72.0f);
    card.itemIcon = &icon;
    // "x5" is a placeholder that stands until the text is set through `amountText`.
    eng::ui::Text& amount = Text(band, "x5", 22.0f, Surface::World, eng::ui::HAlign::Right);
    Put(amount, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-6.0f, 4.0f), Vec2(50.0f, 26.0f));
    card.amountText = &amount;
    eng::ui::Text& level = Text(band, "", 20.0f, Surface::World, eng::ui::HAlign::Left);
    Put(level, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(6.0f, 4.0f), Vec2(70.0f, 26.0f));
    card.itemLevelText = &level;
    // The frame is 104 px high and the icon ends at y 82, so 14 px stars starting at 84 end at 98,
    // inside the frame.
    ItemStars(band, 14.0f, 84.0f, card.starsBack, card.starsFront);

    eng::ui::Text& name = Text(root, "", 20.0f, Surface::Paper);
    Put(name, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 114.0f), Vec2(140.0f, 26.0f));
    card.itemNameText = &name;
    eng::Object& bar = Node(root, "Progress");
    Place(bar, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 142.0f), Vec2(136.0f, 24.0f));
    // `ProgressBar` returns the fill, not the bar around it. The stretch therefore goes to the
    // fill's parent and leaves the fill's own rectangle alone; the fill itself is stretched only
    // if it has no parent. The bar starts empty.
    eng::ui::Image& fill = ProgressBar(bar, kGo, 0.0f);
    Stretch(fill.GetObject().Parent() ? *fill.GetObject().Parent() : fill.GetObject());
    card.itemProgressFill = &fill;
    // Added after the bar, since later siblings are drawn over earlier ones and the figures have
    // to stay readable on top of the fill.
    eng::ui::Text& progress = Text(bar, "", 16.0f, Surface::World);
    Stretch(progress.GetObject());
    card.itemProgressText = &progress;
    // Enough tokens for the next level: a mark at the bar's end.
    eng::Object& ready = Badge(bar, "!");
    Place(ready, Vec2(1.0f, 0.5f), Vec2(0.5f), Vec2(-4.0f, 0.0f), Vec2(30.0f));
    ready.SetActive(false);
    card.cardUpgradeReadyObject = &ready;

    eng::ui::Text* cost = nullptr;
    eng::ui::Button& buy = PriceButton(root, "dealBuyButton", kPay, "gem.svg", &cost, 26.0f);
    Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f), Vec2(136.0f, 56.0f));
    card.buyButton = &buy;
    card.costText = cost;
    // Same rectangle as the buy button, and starting hidden. The two must be switched together, or
    // one would lie over the other.
    eng::Object& soldOut = Node(root, "SoldOut");
    Place(soldOut, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f), Vec2(136.0f, 56.0f));
    Stretch(Text(soldOut, "Sold Out", 26.0f, Surface::Paper).GetObject());
    soldOut.SetActive(false);
    card.soldOutMark = &soldOut;

    // A Locked card: a veil over the whole card, which also takes its touches.
    eng::Object& veil = Node(root, "Locked");
    Stretch(veil);
    eng::ui::Image& dim = veil.AddComponent<eng::ui::Image>();
    // The same box as a card, so the veil follows the card's rounded shape. The alpha of 0xC8, 200
    // of 255, lets the deal show through faintly.
    dim.SetBox(CardBox());
    dim.color = eng::PackRgba(0x1b, 0x23, 0x50, 0xC8);
    PutIcon(veil, "lock.svg", Vec2(0.5f), Vec2(0.0f, -20.0f), 64.0f);
    // Written once from `levelToUnlock`, and no reference to it is kept in `card`. Changing
    // `LevelDealUnlocks` later would not change this text.
    eng::ui::Text& unlocks = Text(veil, "Level " + std::to_string(levelToUnlock), 22.0f, Surface::World);
    Put(unlocks, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 36.0f), Vec2(130.0f, 30.0f));
    veil.SetActive(false);
    card.lockedOverlay = &veil;
}

// One consumable: icon, owned count, price button.
eng::ui::Button& BuildConsumable(eng::Object& row, const char* field, const char* icon, const char* name,
                                 eng::Ref<eng::ui::Text>* count, eng::Ref<eng::ui::Text>& cost) {
    // `name` is both the object's name and the caption the player reads, so renaming one renames
    // the other. In the 190 px tile the icon ends at y 86, the caption at 116, and the button
    // starts at 128.
    eng::Object& tile = Node(row, name);
    Place(tile, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(150.0f, 190.0f));
    PutIcon(tile, icon, Vec2(0.5f, 0.0f), Vec2(0.0f, 48.0f), 76.0f);
    Put(Text(tile, name, 20.0f, Surface::Paper), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 90.0f),
        Vec2(146.0f, 26.0f));
    // A null `count` makes a tile without an owned count, as for the mystery box.
    if (count) {
        eng::ui::Text& c = Text(tile, "", 16.0f, Surface::World, eng::ui::HAlign::Left);
        Put(c, Vec2(0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(34.0f, 4.0f), Vec2(44.0f, 34.0f));
        *count = &c;
    }
    // `PriceButton` writes to a plain pointer while `cost` is a `Ref`, so the address goes through
    // a local and is copied over afterwards. The other price buttons do the same.
    eng::ui::Text* price = nullptr;
    eng::ui::Button& buy = PriceButton(tile, field, kPay, "coin.svg", &price, 24.0f);
    Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -4.0f), Vec2(146.0f, 58.0f));
    cost = price;
    return buy;
}

// A supply crate tile: the crate, its name, an info button and what opens it.
eng::Object& CrateTile(eng::Object& row, const char* name, const char* icon, const char* title,
                       const char* info, eng::Ref<eng::ui::Button>& infoButton) {
    // Fills only the upper part: the title ends at y 136 of 210. The caller adds the bottom, from
    // y 148 down, to the returned tile: a price button, or the free crate's buttons and countdown.
    eng::Object& tile = Node(row, name);
    Place(tile, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(156.0f, 210.0f));
    PutIcon(tile, icon, Vec2(0.5f, 0.0f), Vec2(0.0f, 56.0f), 96.0f);
    Put(Text(tile, title, 22.0f, Surface::Paper), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 108.0f),
        Vec2(150.0f, 28.0f));
    eng::ui::Button& i = IconButton(tile, info, kNavigate, "info.svg", "");
    // Sets the icon's margin to 7 px on each side to suit this small 48 px button. If the button
    // has no "Content" child or no image inside it, the picture keeps the layout `IconButton` gave
    // it.
    if (eng::Object* face = i.GetObject().Find("Content"))
        if (auto* picture = face->GetComponentInChildren<eng::ui::Image>(true))
            Stretch(picture->GetObject(), Vec4(7.0f));
    Place(i.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(48.0f));
    infoButton = &i;
    return tile;
}

// A grid of store packs under a header.
void StorePacks(eng::Object& list, const char* name, MenuShop& shop, std::initializer_list<IAPType> types,
                const char* const* icons) {
    // Makes one tile per type and appends a matching entry to `shop.InAppItems`. Successive calls
    // add to the same list, so coins come before gems there. `icons` is read by position without a
    // check and must have at least as many entries as `types`.
    eng::Object& grid = Node(list, name);
    Place(grid, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 100.0f));
    auto& layout = grid.AddComponent<eng::ui::GridLayout>();
    // Three cells and two gaps fill the list exactly: 3 * 160 + 2 * 14 = 508, which is `kWidth`.
    layout.cellSize = Vec2(160.0f, 200.0f);
    layout.cellSpacing = Vec2(14.0f, 14.0f);
    layout.columns = 3;
    // Replaces the provisional height of 100 with that of the rows. Four visible packs need two
    // rows, 2 * 200 + 14 = 414 px; three need 200 px. The width must stay fixed, so only the
    // height is fitted.
    auto& fit = grid.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitWidth = false;
    fit.fitHeight = true;
    int i = 0;
    for (IAPType type : types) {
        MenuShop::InAppItem item;
        item.type = type;
        eng::Object& tile = Card(grid);
        tile.SetName(std::string(name) + std::to_string(i));
        item.iapHolder = &tile;
        // Bigger packs get bigger pictures: 66, 72, 78 and 84 px for positions 0 to 3. The types
        // must therefore be listed from the smallest pack to the largest.
        PutIcon(tile, icons[i], Vec2(0.5f, 0.0f), Vec2(0.0f, 52.0f),
                84.0f - 6.0f * static_cast<float>(3 - i));
        eng::ui::Text& title = Text(tile, "", 22.0f, Surface::Paper);
        Put(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 96.0f), Vec2(148.0f, 30.0f));
        item.nameText = &title;
        eng::ui::Text* price = nullptr;
        eng::ui::Button& buy = PriceButton(tile, "iapBuyButton", kGo, "", &price, 24.0f);
        Place(buy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f), Vec2(144.0f, 58.0f));
        item.buyButton = &buy;
        item.priceText = price;
        // Hidden until the store lists its product.
        tile.SetActive(false);
        // Moves the finished entry into the shop's list. The tile itself remains a child of the
        // grid; the entry holds only references to its parts.
        shop.InAppItems.push_back(std::move(item));
        ++i;
    }
}

// The 12 px insets at top and bottom set the card heights the callers need: 236 leaves 212 px for
// crate tiles of 210, and 214 leaves exactly the 190 px of a consumable tile. Across, 488 px
// remain, enough for three crates with two gaps, 3 * 156 + 2 * 6 = 480.
eng::Object& Row(eng::Object& card, const char* name, float spacing) {
    eng::Object& row = Node(card, name);
    Stretch(row, Vec4(10.0f, 12.0f, 10.0f, 12.0f));
    auto& layout = row.AddComponent<eng::ui::RowLayout>();
    layout.spacing = spacing;
    layout.align = eng::ui::LayoutAlign::Center;
    return row;
}

} // namespace

// Returns the component on the new holder under `layer`. `world.topBar` has to be set before the
// call because it is copied here, and `world` must outlive the shop, which keeps its address.
MenuShop& BuildMenuShop(eng::Object& layer, MenuWorld& world) {
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::ui::UiResources* resources = canvas ? &canvas->Resources() : nullptr;

    // The holder stays active so that the screen's routines run while its panel is hidden.
    eng::Object& holder = Panel(layer, "MenuShop");
    holder.AddComponent<SpecialOfferData>();
    MenuShop& shop = holder.AddComponent<MenuShop>();
    shop.world = &world;
    shop.topBar = world.topBar;
    shop.showTopBar = true;
    shop.showPlusButtons = false;
    eng::Object& panel = Panel(holder, "Panel");
    shop.Panel = &panel;

    eng::Object& backdrop = Panel(panel, "Backdrop");
    eng::ui::Image& rays = backdrop.AddComponent<eng::ui::Image>();
    // The backdrop is generated at build time, 135 by 240 px, and needs the canvas's sprites to be
    // stored in. If `layer` has no canvas above it, the image goes without a sprite and the rest
    // of the screen is still built.
    if (resources)
        rays.SetSprite(resources->Sprites().Add(RaysBackdrop(135, 240, 0.18f)));
    rays.raycastTarget = false;

    // The title and the list both hang from this object, so changing its rectangle through
    // `adHolder` moves or shrinks them together. The backdrop lies outside and keeps covering the
    // whole panel.
    eng::Object& safe = Panel(panel, "Safe");
    shop.adHolder = eng::Ref<eng::ui::RectTransform>(*safe.GetComponent<eng::ui::RectTransform>());

    // The title with the way back.
    eng::Object& title = Node(safe, "Title");
    Place(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kTopBar + 6.0f),
          Vec2(kWidth, kHeader - 12.0f));
    eng::ui::Button& back = IconButton(title, "backButton", kNavigate, "back.svg", "");
    if (eng::Object* content = back.GetObject().Find("Content"))
        if (auto* icon = content->GetComponentInChildren<eng::ui::Image>(true))
            Stretch(icon->GetObject(), Vec4(10.0f));
    // The picture's 10 px margin above goes with this 64 px size.
    Place(back.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(64.0f));
    shop.backButton = &back;
    PutIcon(title, "shop.svg", Vec2(0.5f), Vec2(-72.0f, 0.0f), 56.0f);
    eng::ui::Text& heading = Text(title, "Shop", 54.0f, Surface::World);
    Put(heading, Vec2(0.5f), Vec2(0.5f), Vec2(20.0f, 0.0f), Vec2(160.0f, 64.0f));

    eng::ui::ScrollView& list = List(safe);
    Stretch(list.GetObject(), Vec4(0.0f, kTopBar + kHeader, 0.0f, 0.0f));
    shop.InAppScrollArea = &list;
    // Each section from here on becomes a child of the list's content. The column stacks children
    // in the order they are made, so moving a block of code moves its section on screen.
    eng::Object& content = list.content.Get()->GetObject();
    shop.IAPScrollContentRect = list.content;
    // Without stretching, cards and headings keep their 508 px width on wider screens. The padding
    // leaves 4 px above the first section and 40 px below the last, so the final card can be
    // scrolled clear of the bottom edge.
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        column->stretchWidth = false;
        column->padding = Vec4(0.0f, 4.0f, 0.0f, 40.0f);
        column->spacing = 12.0f;
    }

    // Special offers.
    shop.specialOfferHeading = &Heading(content, "OffersHeader", "offer_pack.svg", "Special Offers");
    eng::Object& unlock = ListCard(content, "UnlockPack", 200.0f);
    BuildUnlockPack(unlock, shop.itemUnlockPack, shop.unlockPackTimerText);
    shop.specialOfferLargeUnlockHolder = &unlock;
    eng::Object& large = ListCard(content, "LargePack", 200.0f);
    BuildConsumablePack(large, shop.largeConsumablePack, "largePackButton", kWidth, true,
                        &shop.largeConsumablePackTimerText);
    shop.specialOfferLargeConsumableHolder = &large;
    eng::Object& smalls = Node(content, "SmallPacks");
    Place(smalls, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 250.0f));
    auto& smallRow = smalls.AddComponent<eng::ui::RowLayout>();
    smallRow.spacing = 12.0f;
    smallRow.align = eng::ui::LayoutAlign::Center;
    // Two cards and the 12 px gap fill the row: 2 * 248 + 12 = 508.
    const float smallWidth = (kWidth - 12.0f) * 0.5f;
    eng::Object& smallOne = Card(smalls);
    Place(smallOne, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(smallWidth, 250.0f));
    // Both small packs pass the same button name, so a search by name can't tell them apart; use
    // the `purchaseButton` of each pack.
    BuildConsumablePack(smallOne, shop.smallConsumablePackOne, "smallPackButton", smallWidth, false, nullptr);
    eng::Object& smallTwo = Card(smalls);
    Place(smallTwo, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(smallWidth, 250.0f));
    BuildConsumablePack(smallTwo, shop.smallConsumablePackTwo, "smallPackButton", smallWidth, false, nullptr);
    shop.specialOfferSmallConsumableHolder = &smalls;

    // Daily deals and the free gift.
    eng::ui::Text* dealTimer = nullptr;
    Heading(content, "DealsHeader", "hud_timer.svg", "Daily Deals", &dealTimer);
    shop.dailyDealCountdownText = dealTimer;
    eng::Object& gift = ListCard(content, "FreeGift", 130.0f);
    shop.freeDealHolder = &gift;
    PutIcon(gift, "hub_gift.svg", Vec2(0.0f, 0.5f), Vec2(70.0f, 0.0f), 96.0f);
    Put(Text(gift, "Free Gift", 24.0f, Surface::Paper, eng::ui::HAlign::Left), Vec2(0.0f, 0.0f),
        Vec2(0.0f, 0.0f), Vec2(132.0f, 18.0f), Vec2(200.0f, 30.0f));
    eng::ui::Text& reward = Text(gift, "", 32.0f, Surface::Paper, eng::ui::HAlign::Left);
    Put(reward, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(132.0f, 56.0f), Vec2(200.0f, 44.0f));
    shop.freeDealRewardText = &reward;
    eng::ui::Button& claim = BigButton(gift, "freeDealFreeButton", kGo, "FREE", "", 32.0f);
    Place(claim.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-16.0f, 0.0f), Vec2(150.0f, 76.0f));
    AddShine(claim, Vec2(150.0f, 76.0f));
    shop.freeDealFreeButton = &claim;
    // Placed on the same rectangle as the "FREE" button, and so is the "Claimed" mark after it.
    // They stand for three states of the gift, of which one should show at a time. Only the mark
    // is hidden here; choosing between the buttons is left to the shop's code.
    eng::ui::Button& again = BigButton(gift, "freeDealVideoButton", kVideo, "Again", "video.svg", 28.0f);
    Place(again.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-16.0f, 0.0f), Vec2(150.0f, 76.0f));
    shop.freeDealVideoButton = &again;
    eng::Object& claimed = Node(gift, "Claimed");
    Place(claimed, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-16.0f, 0.0f), Vec2(150.0f, 76.0f));
    PutIcon(claimed, "check.svg", Vec2(0.0f, 0.5f), Vec2(26.0f, 0.0f), 44.0f);
    Put(Text(claimed, "Claimed", 26.0f, Surface::Paper), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
        Vec2(50.0f, 0.0f), Vec2(100.0f, 40.0f));
    claimed.SetActive(false);
    shop.freeDealClaimedOverlay = &claimed;

    eng::Object& deals = Node(content, "DealCards");
    // The height is provisional again: five cards in three columns make two rows, and the fit
    // below sets 2 * 248 + 14 = 510 px.
    Place(deals, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 100.0f));
    auto& grid = deals.AddComponent<eng::ui::GridLayout>();
    grid.cellSize = Vec2(160.0f, 248.0f);
    grid.cellSpacing = Vec2(14.0f, 14.0f);
    grid.columns = 3;
    auto& fitDeals = deals.AddComponent<eng::ui::ContentSizeFit>();
    fitDeals.fitWidth = false;
    fitDeals.fitHeight = true;
    // Four gun or hoverboard cards by rarity, each from its level on, and the character card.
    const Rarity rarities[] = {Rarity::COMMON, Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::COMMON};
    const int levels[] = {1, 3, 6, 10, 1};
    for (int i = 0; i < MenuShop::kDealCardCount; ++i)
        BuildDealCard(deals, shop.dealCards[static_cast<size_t>(i)], rarities[i], levels[i], i);

    // Supply crates.
    Heading(content, "CratesHeader", "crate_rare.svg", "Supply Drops");
    eng::Object& crates = ListCard(content, "Crates", 236.0f);
    eng::Object& crateRow = Row(crates, "CrateRow", 6.0f);
    eng::Object& rare = CrateTile(crateRow, "RareCrate", "crate_rare.svg", "Rare", "freeCrateInfoButton",
                                  shop.freeCrateInfoButton);
    // The countdown lies under the buttons: a crate to claim covers it.
    eng::ui::Text& crateTimer = Text(rare, "", 16.0f, Surface::Paper);
    Put(crateTimer, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -8.0f), Vec2(150.0f, 46.0f));
    // Turns wrapping back on, which `Text` switches off; the 46 px high box has room for two lines
    // at this font size.
    crateTimer.settings.wrap = true;
    shop.freeCrateTimerText = &crateTimer;
    eng::ui::Button& freeCrate = BigButton(rare, "freeCrateButton", kGo, "FREE", "", 26.0f);
    Place(freeCrate.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -4.0f), Vec2(150.0f, 58.0f));
    AddShine(freeCrate, Vec2(150.0f, 58.0f));
    shop.freeCrateButton = &freeCrate;
    // Shares the free button's rectangle, and both start active. Being made later, it is drawn on
    // top when both are visible, so the one that doesn't apply has to be hidden.
    eng::ui::Button& videoCrate = BigButton(rare, "freeVideoCrateButton", kVideo, "FREE", "video.svg", 24.0f);
    Place(videoCrate.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -4.0f), Vec2(150.0f, 58.0f));
    shop.freeVideoCrateButton = &videoCrate;
    eng::Object& epic = CrateTile(crateRow, "EpicCrate", "crate_epic.svg", "Epic", "epicCrateInfoButton",
                                  shop.epicCrateInfoButton);
    eng::ui::Text* epicCost = nullptr;
    eng::ui::Button& epicBuy = PriceButton(epic, "epicCrateButton", kPay, "gem.svg", &epicCost, 26.0f);
    Place(epicBuy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -4.0f), Vec2(150.0f, 58.0f));
    shop.epicCrateButton = &epicBuy;
    shop.epicCrateCostText = epicCost;
    eng::Object& legendary = CrateTile(crateRow, "LegendaryCrate", "crate_legendary.svg", "Legendary",
                                       "legendaryCrateInfoButton", shop.legendaryCrateInfoButton);
    eng::ui::Text* legendaryCost = nullptr;
    eng::ui::Button& legendaryBuy =
        PriceButton(legendary, "legendaryCrateButton", kPay, "gem.svg", &legendaryCost, 26.0f);
    Place(legendaryBuy.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -4.0f),
          Vec2(150.0f, 58.0f));
    shop.legendaryCrateButton = &legendaryBuy;
    shop.legendaryCrateCostText = legendaryCost;

    // Power-ups: an accordion of one row each, one open at a time.
    Heading(content, "PowerupsHeader", "hud_rocket.svg", "Power-Ups");
    // Adds its rows to the same content, so the call has to stay between the heading and the
    // consumables card to keep them in that order.
    BuildPowerupAccordion(content, shop);
    eng::Object& consumables = ListCard(content, "Consumables", 214.0f);
    eng::Object& consumableRow = Row(consumables, "ConsumableRow", 8.0f);
    shop.superboostBuyButton =
        &BuildConsumable(consumableRow, "superboostBuyButton", "speed.svg", "Super Boost",
                         &shop.superboostAmountText, shop.superboostCostText);
    shop.scoreMultiplierBuyButton =
        &BuildConsumable(consumableRow, "scoreMultiplierBuyButton", "score_doubler.svg", "Score Multiplier",
                         &shop.scoreMultiplierAmountText, shop.scoreMultiplierCostText);
    shop.mysteryBoxBuyButton = &BuildConsumable(consumableRow, "mysteryBoxBuyButton", "mystery_box.svg",
                                                "Mystery Box", nullptr, shop.mysteryBoxCostText);

    // The store: coins, gems, free coins and the restore.
    eng::Object& coinsHeader = Heading(content, "CoinsHeader", "coin.svg", "Coins");
    // The rectangles of the coin and gem headings are kept along with that of the scroll content,
    // so the place of either section in the list can be worked out from them.
    shop.IAPCoinsHeader = coinsHeader.GetComponent<eng::ui::RectTransform>();
    // Matched by position with the types passed below: the first picture belongs to
    // `HandfulCoins`, the last to `CrateCoins`. A new pack needs an entry in both lists at the
    // same position.
    static const char* const coinIcons[] = {"coin.svg", "coin_pouch.svg", "coin_bag.svg", "coin_crate.svg"};
    StorePacks(content, "CoinPacks", shop,
               {IAPType::HandfulCoins, IAPType::PouchCoins, IAPType::BagCoins, IAPType::CrateCoins},
               coinIcons);
    eng::Object& coins = ListCard(content, "FreeCoins", 110.0f);
    PutIcon(coins, "video.svg", Vec2(0.0f, 0.5f), Vec2(56.0f, 0.0f), 64.0f);
    Put(Text(coins, "Watch a video", 22.0f, Surface::Paper, eng::ui::HAlign::Left), Vec2(0.0f, 0.5f),
        Vec2(0.0f, 0.5f), Vec2(100.0f, -18.0f), Vec2(210.0f, 30.0f));
    // The amount is fixed text here, in the panel shown after the video and on its "+500 More"
    // button. None of them follows the actual reward, so a change to it means editing all three.
    Put(Text(coins, "+500 Coins", 30.0f, Surface::Paper, eng::ui::HAlign::Left), Vec2(0.0f, 0.5f),
        Vec2(0.0f, 0.5f), Vec2(100.0f, 16.0f), Vec2(210.0f, 38.0f));
    eng::ui::Button& freeCoins = BigButton(coins, "freeCoinsButton", kVideo, "FREE", "video.svg", 28.0f);
    Place(freeCoins.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-16.0f, 0.0f), Vec2(160.0f, 76.0f));
    shop.freeCoinsButton = &freeCoins;
    eng::Object& gemsHeader = Heading(content, "GemsHeader", "gem.svg", "Gems");
    shop.IAPGemsHeader = gemsHeader.GetComponent<eng::ui::RectTransform>();
    static const char* const gemIcons[] = {"gem_pouch.svg", "gem_bag.svg", "gem_crate.svg"};
    StorePacks(content, "GemPacks", shop, {IAPType::PouchGems, IAPType::BagGems, IAPType::CrateGems},
               gemIcons);
    eng::Object& restoreCard = ListCard(content, "Restore", 100.0f);
    eng::ui::Button& restore =
        BigButton(restoreCard, "restorePurchaseButton", kNavigate, "Restore Purchases", "restore.svg", 28.0f);
    Place(restore.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(360.0f, 72.0f));
    shop.restorePurchaseButton = &restore;

    // The panel after a free-coins video, over the whole screen.
    eng::Object& coinsPanel = Panel(panel, "FreeCoinsPanel");
    eng::ui::Image& dim = coinsPanel.AddComponent<eng::ui::Image>();
    dim.color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
    eng::Object& coinsCard = Card(coinsPanel);
    Place(coinsCard, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(420.0f, 380.0f));
    PutIcon(coinsCard, "coin.svg", Vec2(0.5f, 0.0f), Vec2(0.0f, 80.0f), 110.0f);
    Put(Text(coinsCard, "+500 Coins", 44.0f, Surface::Paper), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f),
        Vec2(0.0f, 140.0f), Vec2(380.0f, 56.0f));
    eng::ui::Button& doubleUp =
        BigButton(coinsCard, "freeCoinsDoubleUpButton", kVideo, "+500 More", "video.svg", 28.0f);
    Place(doubleUp.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -104.0f), Vec2(300.0f, 70.0f));
    shop.freeCoinsDoubleUpButton = &doubleUp;
    // Takes the double-up button's rectangle once the bonus has been claimed; the button must be
    // hidden when this is shown. Both sit 104 px above the card's bottom edge, 10 px clear of the
    // "Continue" button, whose top is at 20 + 74 = 94.
    eng::Object& bonus = Node(coinsCard, "BonusClaimed");
    Place(bonus, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -104.0f), Vec2(300.0f, 70.0f));
    PutIcon(bonus, "check.svg", Vec2(0.0f, 0.5f), Vec2(40.0f, 0.0f), 44.0f);
    Put(Text(bonus, "Bonus Claimed", 28.0f, Surface::Paper), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
        Vec2(70.0f, 0.0f), Vec2(220.0f, 40.0f));
    bonus.SetActive(false);
    shop.bonusClaimedObject = &bonus;
    eng::ui::Button& cont = BigButton(coinsCard, "freeCoinsContinueButton", kGo, "Continue", "", 32.0f);
    Place(cont.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -20.0f), Vec2(300.0f, 74.0f));
    shop.freeCoinsContinueButton = &cont;
    // Hidden on its own account, so that activating the shop's panel doesn't bring it up as well.
    coinsPanel.SetActive(false);
    shop.freeCoinsPanel = &coinsPanel;

    // Hides the whole screen but not the holder that carries `MenuShop`. Activate `shop.Panel` to
    // show the shop; the parts hidden one by one above stay hidden until they are switched on
    // themselves.
    panel.SetActive(false);
    return shop;
}

} // namespace fq
