/*
 * Builds the whole item screen once, in code, and hands each widget to the MenuItemSelect
 * component that drives it. The builder works from back to front, since later siblings draw over
 * earlier ones: backdrop, title and tabs, model preview with its carousel, variant buttons, paper
 * card, bottom row, lessons and help. Positions are in reference pixels with y growing downwards,
 * so offsets from a bottom anchor are negative. The bottom areas are stacked from shared
 * constants, and the lessons repeat those sums to lie exactly over the real widgets. Two small
 * behaviours adjust the preview and the variant stars while the screen runs.
 */
#include "menus/items/menu_item_select_layout.h"

#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image/sprite_atlas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/backdrop.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/menu_item_select_stage.h"
#include "menus/widgets/star_row.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

// Reference pixels.
constexpr float kTopBar = 72.0f;       // the shared top bar's room
// This height, kMargin and kCardHeight also fix where the model area, the variants, the crates and
// the lessons stand, so a change here moves them together.
constexpr float kButtonHeight = 84.0f; // the bottom row
constexpr float kMargin = 16.0f;
constexpr float kCardHeight = 262.0f;
// The four ability rows end at 206 and this 36-high row ends at 248, inside the card's 262.
constexpr float kProgressTop = 212.0f; // the card's tokens row, under the abilities
constexpr float kVariantRow = 64.0f;
// A variant button, its picture (a square that stands out over the button's top edge) and its
// stars, and the gap between buttons: three fit beside the crates at 540 wide.
constexpr float kVariantWidth = 136.0f, kVariantHeight = 56.0f, kVariantGap = 8.0f;
// Three stars and two gaps take 52 units, which fits the 66 left beside the picture.
constexpr float kVariantPicture = 62.0f, kVariantStar = 16.0f;
// The tabs are built 20 higher than this, 72 in all, and the model area's top allows for that.
constexpr float kTabRow = 52.0f;
// The header's equip area; the stars before it end 338 units in, and at 540 wide the header is 472.
constexpr float kEquipWidth = 132.0f;

constexpr eng::Rgba8 kCommon = eng::PackRgba(0x5f, 0xd0, 0x38);
constexpr eng::Rgba8 kRare = eng::PackRgba(0x2f, 0x8c, 0xf0);
constexpr eng::Rgba8 kEpic = eng::PackRgba(0xa9, 0x58, 0xf0);

// Sizes the preview in its parent without stretching the picture: a wide room shows the whole
// texture at the room's height; a narrower one shows its middle at the room's width (the outer
// slots go off the sides), up to a height of the width over `minAspect`, so that a tall screen
// shows the item larger but not cut at the top. Centred; the clear background lets the rays show.
class FitPreview final : public eng::Behaviour {
public:
    // The builder sets this from the preview stage's aspect; it must match the texture or the
    // picture is stretched.
    float textureAspect = 1.0f; // width over height
    // By tab: the boards and guns, seen from close by, would fill the width with the pedestal and
    // lose their neighbours if shown as large as a character.
    std::array<float, 4> minAspect{1.15f, 1.6f, 1.6f, 1.15f};
    // Read for the current tab on each update, so a tab change resizes the preview without a call.
    // Without a screen the characters' value is used.
    eng::Ref<MenuItemSelect> screen;

    // Works out the size and the visible part anew each time, so it follows changes of the window
    // and of the tab.
    void LateUpdate() override {
        auto* rect = GetObject().GetComponent<eng::ui::RectTransform>();
        auto* image = GetObject().GetComponent<eng::ui::RawImage>();
        const eng::Object* parent = GetObject().Parent();
        const auto* room = parent ? parent->GetComponent<eng::ui::RectTransform>() : nullptr;
        // Until the parent has been laid out its height is 0, which would make the divisions below
        // meaningless.
        if (!rect || !image || !room || room->LayoutRect().size.y <= 0.0f)
            return;
        const eng::Vec2 size = room->LayoutRect().size;
        const MenuItemSelect* items = screen.Get();
        const float tallest =
            minAspect[static_cast<size_t>(items ? items->CurrentSelectType() : ItemSelectType::Characters)];
        // A 540 by 700 room on the characters tab gives min(700, 540 / 1.15), about 470; on the
        // boards tab 540 / 1.6 gives about 338.
        const float height = std::min(size.y, size.x / tallest);
        // The room is wide enough for the whole texture at this height, so the width comes from
        // the texture and nothing is cut.
        if (size.x / height >= textureAspect) {
            rect->Place(Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(height * textureAspect, height));
            image->uvRect = Vec4(0.0f, 0.0f, 1.0f, 1.0f);
        } else {
            // The share of the texture's width that fits. With a texture aspect of 2 and a room
            // 540 wide at height 470 it is about 0.57, so u runs from about 0.21 to 0.79 and the
            // centre stays in the middle.
            const float share = size.x / height / textureAspect;
            rect->Place(Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(size.x, height));
            image->uvRect = Vec4(0.5f - share * 0.5f, 0.0f, 0.5f + share * 0.5f, 1.0f);
        }
    }
};

// A holder of stars in two rows: while no more than one row's worth shows, that row moves down
// to the middle.
class CentreOneStarRow final : public eng::Behaviour {
public:
    // The stars' back objects in order, first row first; whether they are switched on tells how
    // many stars the item can have.
    std::vector<eng::Ref<eng::Object>> backs;
    // How far down a single row moves; half the distance between two rows puts it in the middle.
    float shift = 0.0f;
    size_t perRow = 3;

    void LateUpdate() override {
        auto* rect = GetObject().GetComponent<eng::ui::RectTransform>();
        if (!rect)
            return;
        // The first star of the second row decides: if it is absent or switched off, one row is
        // enough.
        const eng::Object* fourth = backs.size() > perRow ? backs[perRow].Get() : nullptr;
        const bool oneRow = !fourth || !fourth->ActiveSelf();
        // Nothing is written while the row count stays the same. The placed_ test lets the first
        // pass through even when its answer equals the initial false.
        if (oneRow == oneRow_ && placed_)
            return;
        // The height from the layout is taken once. Later positions are worked out from it and not
        // from the current one, so repeated switches do not add up.
        if (!placed_)
            y_ = rect->anchoredPosition.y;
        placed_ = true;
        oneRow_ = oneRow;
        rect->anchoredPosition.y = y_ + (oneRow ? shift : 0.0f);
    }

private:
    bool placed_ = false, oneRow_ = false;
    float y_ = 0.0f;
};

// A label in the paper's style that may shrink to half its size, so a long text stays in its box:
// 24 goes down to 12 at the least.
eng::ui::Text& PaperLabel(eng::Object& parent, const std::string& text, float size,
                          eng::ui::HAlign align = eng::ui::HAlign::Left) {
    eng::ui::Text& label = Label(parent, text, size, Surface::Paper, align);
    label.settings.autoShrink = true;
    label.settings.minSize = size * 0.5f;
    return label;
}

// The stars of the item card and of the upgrade lesson, which stands over it.
void CardStars(eng::Object& holder, std::vector<eng::Ref<eng::Object>>& front,
               std::vector<eng::Ref<eng::Object>>& back) {
    // Six stars at 20 plus a gap of 2 need 132 units, the width both callers give their holder.
    StarRow row = StarPlaces(holder, {.size = 20.0f, .gap = 2.0f, .emptySlots = false});
    front = std::move(row.filled);
    back = std::move(row.backs);
}

// A filled share over a bar's track.
eng::ui::Image& Fill(eng::Object& bar, eng::Rgba8 colour) {
    eng::Object& f = Node(bar, "Fill");
    // The inset of 3 on each side leaves 18 of a 24-high bar, which matches the box's size below.
    Stretch(f, Vec4(3.0f));
    eng::ui::Image& fill = f.AddComponent<eng::ui::Image>();
    fill.SetBox(FillBox(colour, 18.0f));
    fill.type = eng::ui::ImageType::Filled;
    fill.fillMethod = eng::ui::FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

// Makes a row that spans its parent's width at a given distance from the top. The negative size
// delta takes the inset off both sides: at 540 wide the card is 508, and an inset of 18 leaves its
// rows 472.
eng::Object& PlaceRow(eng::Object& parent, const char* name, float top, float height, float inset = 0.0f) {
    eng::Object& row = Node(parent, name);
    auto& rect = *row.GetComponent<eng::ui::RectTransform>();
    rect.anchorMin = Vec2(0.0f, 0.0f);
    rect.anchorMax = Vec2(1.0f, 0.0f);
    rect.pivot = Vec2(0.5f, 0.0f);
    rect.sizeDelta = Vec2(-2.0f * inset, height);
    rect.anchoredPosition = Vec2(0.0f, top);
    return row;
}

// An icon button without a label: the icon fills the face.
eng::ui::Button& PlainIconButton(eng::Object& parent, const char* field, eng::Rgba8 colour,
                                 const std::string& icon) {
    eng::ui::Button& button = IconButton(parent, field, colour, icon, "");
    // The icon sits in the button's Content node; if that or its image is absent the button keeps
    // its usual look.
    if (eng::ui::Image* picture =
            button.GetObject().Find("Content")
                ? button.GetObject().Find("Content")->GetComponentInChildren<eng::ui::Image>()
                : nullptr)
        Stretch(picture->GetObject(), Vec4(12.0f));
    return button;
}

// Makes one tab and hands back its selected look and its badge, both switched off, through the two
// references.
eng::ui::Button& TabButton(eng::Object& row, const char* field, const std::string& icon,
                           const std::string& label, int index, eng::Ref<eng::Object>& selectedLook,
                           eng::Ref<eng::Object>& badge) {
    eng::ui::Button& button = IconButton(row, field, kNavigate, icon, label);
    const float width = 112.0f;
    // Offsets from the middle are -180, -60, 60 and 180 for indices 0 to 3, so four tabs with gaps
    // of 8 take 472 units.
    Place(button.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2((index - 1.5f) * (width + 8.0f), 0.0f),
          Vec2(width, kTabRow + 20.0f));
    // The selected tab wears a gold outline.
    eng::Object& look = Node(button.GetObject(), "Selected");
    Stretch(look);
    look.SetSiblingIndex(0); // under the icon and the label
    eng::ui::Image& gold = look.AddComponent<eng::ui::Image>();
    gold.SetBox(ButtonBox(kPay, 14.0f));
    // The look covers the button and would otherwise take its touches.
    gold.raycastTarget = false;
    look.SetActive(false);
    selectedLook = &look;
    eng::Object& mark = Badge(button.GetObject());
    mark.SetActive(false);
    badge = &mark;
    return button;
}

} // namespace

MenuItemSelect& BuildMenuItemSelect(eng::Object& layer, MenuWorld& world) {
    eng::Scene& scene = layer.GetScene();
    // Without a canvas above the layer there is no sprite store, and the rays and the spotlight
    // are left without their pictures.
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::ui::UiResources* resources = canvas ? &canvas->Resources() : nullptr;

    eng::Object& holder = Node(layer, "MenuItemSelect");
    Stretch(holder);
    // The component sits on the holder and not on the panel, so switching the panel off leaves the
    // component's own object on.
    MenuItemSelect& screen = holder.AddComponent<MenuItemSelect>();
    screen.world = &world;
    screen.showTopBar = true;
    screen.showPlusButtons = true;
    screen.commonColour = kCommon;
    screen.rareColour = kRare;
    screen.epicColour = kEpic;
    // One colour per rarity serves the box, the token frame and the token bar alike.
    screen.rarityBoxCommonSprite = screen.commonTokenFrame = screen.tokenSliderCommonSprite = kCommon;
    screen.rarityBoxRareSprite = screen.rareTokenFrame = screen.tokenSliderRareSprite = kRare;
    screen.rarityBoxEpicSprite = screen.epicTokenFrame = screen.tokenSliderEpicSprite = kEpic;

    eng::Object& panel = Panel(holder, "Panel");
    screen.Panel = &panel;

    // The rays behind everything, and a spotlight of the rarity's colour behind the model.
    eng::Object& backdrop = Panel(panel, "Backdrop");
    eng::ui::Image& rays = backdrop.AddComponent<eng::ui::Image>();
    if (resources)
        rays.SetSprite(resources->Sprites().Add(RaysBackdrop(135, 240, 0.3f)));
    // Pictures that only decorate refuse touches here and below, so they cannot cover a button.
    rays.raycastTarget = false;

    // The name and the item's line.
    eng::Object& title = PlaceRow(panel, "Title", kTopBar + 8.0f, 60.0f, 90.0f);
    eng::ui::Text& name = Label(title, "", 52.0f);
    name.settings.autoShrink = true;
    name.settings.minSize = 26.0f;
    Stretch(name.GetObject());
    screen.nameText = &name;
    eng::Object& line = PlaceRow(panel, "Line", kTopBar + 66.0f, 28.0f, 40.0f);
    eng::ui::Text& description = Label(line, "", 22.0f);
    description.settings.autoShrink = true;
    description.settings.minSize = 12.0f;
    Stretch(description.GetObject());
    screen.descriptionText = &description;

    eng::ui::Button& close = PlainIconButton(panel, "closeButton", kNavigate, "back.svg");
    Place(close.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(kMargin, kTopBar + 10.0f), Vec2(64.0f));
    screen.closeButton = &close;
    eng::ui::Button& help = PlainIconButton(panel, "helpButton", kNavigate, "help.svg");
    Place(help.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-kMargin, kTopBar + 10.0f), Vec2(64.0f));
    screen.helpButton = &help;

    // The four tabs.
    eng::Object& tabs = PlaceRow(panel, "Tabs", kTopBar + 104.0f, kTabRow + 20.0f);
    screen.characterButton = &TabButton(tabs, "characterButton", "character.svg", "Characters", 0,
                                        screen.charactersButtonSelected, screen.charactersExclamation);
    screen.boardsButton = &TabButton(tabs, "boardsButton", "board.svg", "Boards", 1,
                                     screen.hoverboardsButtonSelected, screen.boardsExclamation);
    screen.gunsButton = &TabButton(tabs, "gunsButton", "gun.svg", "Guns", 2, screen.weaponsButtonSelected,
                                   screen.weaponsExclamation);
    screen.parachutesButton = &TabButton(tabs, "parachutesButton", "parachute.svg", "Parachutes", 3,
                                         screen.parachutesButtonSelected, screen.parachutesExclamation);

    // The model, between the tabs and the variant row.
    const float modelTop = kTopBar + 104.0f + kTabRow + 28.0f;
    // The sum climbs from the screen's bottom edge: 16 + 84 + 12 + 262 + 8 + 64 = 446, the top of
    // the variant row.
    const float modelBottom = kMargin + kButtonHeight + 12.0f + kCardHeight + 8.0f + kVariantRow;
    eng::Object& model = Node(panel, "Model");
    Stretch(model, Vec4(0.0f, modelTop, 0.0f, modelBottom));
    // Added before the preview, so the glow shows through the texture's clear background behind
    // the item.
    eng::Object& light = Node(model, "Spotlight");
    Place(light, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, 10.0f), Vec2(420.0f, 420.0f));
    eng::ui::Image& spotlight = light.AddComponent<eng::ui::Image>();
    if (resources)
        spotlight.SetSprite(resources->Sprites().Add(GlowSpot(64, 150.0f))); // tinted by the rarity
    spotlight.raycastTarget = false;
    screen.spotlight = &spotlight;
    eng::Object& square = Node(model, "Preview");
    eng::ui::RawImage& preview = square.AddComponent<eng::ui::RawImage>();
    preview.raycastTarget = false;
    FitPreview& fit = square.AddComponent<FitPreview>();
    fit.textureAspect = kItemPreviewAspect;
    fit.screen = &screen;

    // A child of the holder and not of the panel, so hiding the panel does not switch the
    // carousel's object off.
    eng::Object& carouselObject = scene.CreateObject("ItemSelectScreenScrolling", &holder);
    ItemSelectScreenScrolling& carousel = carouselObject.AddComponent<ItemSelectScreenScrolling>();
    // The two refer to each other: the carousel to the screen it serves, and the screen to the
    // carousel it places in InitScroll.
    carousel.selectionMenu = &screen;
    screen.scrollingManager = &carousel;
    // The stage is built around the carousel, so the carousel must exist first; the preview shows
    // the texture that comes back.
    preview.texture = BuildItemPreviewStage(scene, carousel);
    // The arrows are added after the preview, so they lie over its edges.
    eng::ui::Button& left = PlainIconButton(model, "scrollLeftButton", kNavigate, "arrow_left.svg");
    Place(left.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(kMargin, 0.0f), Vec2(60.0f, 72.0f));
    carousel.scrollLeftButton = &left;
    eng::ui::Button& right = PlainIconButton(model, "scrollRightButton", kNavigate, "arrow_right.svg");
    Place(right.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-kMargin, 0.0f), Vec2(60.0f, 72.0f));
    carousel.scrollRightButton = &right;

    // The crates, beside the variants.
    eng::ui::Button& crates = IconButton(panel, "supplyDropButton", kNavigate, "chest.svg", "Crates");
    // The bottom edge is 382 - 6 = 376 above the screen's bottom, 2 over the card's top at 374.
    Place(crates.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f),
          Vec2(-kMargin, -(modelBottom - kVariantRow) + 6.0f), Vec2(72.0f, 72.0f));
    screen.supplyDropButton = &crates;

    // The three variant buttons.
    eng::Object& variants = Node(panel, "Variants");
    // Three buttons and two gaps make 424 units. From the margin they end at 440, and at 540 wide
    // the crates begin at 452.
    Place(variants, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(kMargin, -(modelBottom - kVariantRow)),
          Vec2(3 * kVariantWidth + 2 * kVariantGap, kVariantRow));
    struct VariantLook {
        MenuItemSelect::Variant* variant;
        const char* field;
        const char* label;
        eng::Rgba8 colour;
    };
    // The order gives the buttons from left to right and pairs each Variant with its label and
    // colour.
    const VariantLook looks[] = {{&screen.commonVariant, "commonVariantButton", "Common", kCommon},
                                 {&screen.rareVariant, "rareVariantButton", "Rare", kRare},
                                 {&screen.epicVariant, "epicVariantButton", "Epic", kEpic}};
    for (int i = 0; i < 3; ++i) {
        const VariantLook& look = looks[i];
        // The variant's picture on its rarity's colour, standing on the face and out over its top
        // edge, and its stars beside it in two rows of three.
        eng::ui::Button& button = BigButton(variants, look.field, look.colour, "", "", 22.0f);
        // The left edges fall at 0, 144 and 288. The buttons stand on the row's bottom edge and
        // leave 8 of its 64 units free above.
        Place(button.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f),
              Vec2(i * (kVariantWidth + kVariantGap), 0.0f), Vec2(kVariantWidth, kVariantHeight));
        look.variant->variantButton = &button;
        // The face and the picture both go into the list that is drawn grey while the variant is
        // locked.
        if (auto* face = button.GetObject().GetComponent<eng::ui::Image>())
            look.variant->greyscaleItems.emplace_back(face);
        eng::ui::Image& picture = Icon(button.GetObject(), "item_token.svg");
        picture.GetObject().SetName(look.label);
        // At 62 high and raised by the lip, the picture stands out over the 56-high face.
        Place(picture.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(2.0f, -kLip),
              Vec2(kVariantPicture));
        picture.raycastTarget = false;
        look.variant->itemIcon = &picture;
        look.variant->greyscaleItems.emplace_back(&picture);
        eng::Object& stars = Node(button.GetObject(), "Stars");
        const float starsLeft = kVariantPicture + 4.0f;
        // Two rows of 16 with a gap of 2 make the height of 34; raising the box by half the lip
        // centres it on the face.
        Place(stars, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(starsLeft, -kLip * 0.5f),
              Vec2(kVariantWidth - starsLeft - 4.0f, 2.0f * kVariantStar + 2.0f));
        StarRow row =
            StarPlaces(stars, {.size = kVariantStar, .gap = 2.0f, .emptySlots = false, .perRow = 3});
        CentreOneStarRow& centre = stars.AddComponent<CentreOneStarRow>();
        // Copied here because the list is moved into the variant just below. Taken after the move
        // it would be empty, and two rows would be placed as if they were one.
        centre.backs = row.backs;
        // Half the row distance of 18, so a single row moves down by 9.
        centre.shift = (kVariantStar + 2.0f) * 0.5f;
        look.variant->starsFront = std::move(row.filled);
        look.variant->starsBack = std::move(row.backs);
        // The chosen variant stands raised with a bright bar under it.
        eng::Object& outline = Node(button.GetObject(), "Outline");
        // Anchored to the button's bottom edge with the pivot at the bar's top, so the bar hangs 4
        // below the button.
        Place(outline, Vec2(0.5f, 1.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 4.0f), Vec2(70.0f, 8.0f));
        eng::ui::Image& bar = outline.AddComponent<eng::ui::Image>();
        bar.SetBox(FillBox(kWhite, 8.0f));
        bar.raycastTarget = false;
        look.variant->selectedOutline = &outline;
    }

    // The paper card: level and stars, the ability bars, the progress area.
    eng::Object& card = Card(panel);
    auto& cardRect = *card.GetComponent<eng::ui::RectTransform>();
    cardRect.anchorMin = Vec2(0.0f, 1.0f);
    cardRect.anchorMax = Vec2(1.0f, 1.0f);
    cardRect.pivot = Vec2(0.5f, 1.0f);
    // At 540 wide the card is 508 wide. Its bottom is 112 above the screen's bottom, 12 over the
    // button row, and its top is at 374.
    cardRect.sizeDelta = Vec2(-2.0f * kMargin, kCardHeight);
    cardRect.anchoredPosition = Vec2(0.0f, -(kMargin + kButtonHeight + 12.0f));
    eng::Object& header = PlaceRow(card, "Header", 12.0f, 40.0f, 18.0f);
    eng::Object& rarity = Node(header, "RarityBox");
    Place(rarity, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(104.0f, 30.0f));
    eng::ui::Image& rarityImage = rarity.AddComponent<eng::ui::Image>();
    rarityImage.SetBox(ButtonBox(kWhite, 15.0f));
    rarityImage.raycastTarget = false;
    screen.rarityBox = &rarityImage;
    eng::ui::Text& rarityLabel = Label(rarity, "", 18.0f);
    Stretch(rarityLabel.GetObject(), Vec4(4.0f, 0.0f, 4.0f, 0.0f));
    screen.rarityText = &rarityLabel;
    eng::ui::Text& level = PaperLabel(header, "", 24.0f);
    // The level fills 112 to 204, between the rarity box that ends at 104 and the stars that begin
    // at 206.
    Place(level.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(112.0f, 0.0f), Vec2(92.0f, 32.0f));
    screen.levelText = &level;
    eng::Object& stars = Node(header, "Stars");
    Place(stars, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(206.0f, 0.0f), Vec2(6 * 22.0f, 22.0f));
    CardStars(stars, screen.abilityStarArray, screen.abilityStarBackArray);
    // Equip at the header's right, clear of a six-star row; the equipped item's tick rides on the
    // button's upper left corner, above the stars.
    eng::ui::Button& equip = BigButton(header, "equipButton", kNavigate, "Equip", "", 22.0f);
    // The button starts at 340 in the 472-wide header, 2 past the end of a full star row, so
    // neither can grow without moving the other.
    Place(equip.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kEquipWidth, 44.0f));
    screen.equipButton = &equip;
    screen.equipText = equip.GetObject().GetComponentInChildren<eng::ui::Text>();
    eng::Object& tick = Node(equip.GetObject(), "EquippedTick");
    // The pivot is the tick's centre, so it straddles the button's corner.
    Place(tick, Vec2(0.0f), Vec2(0.5f), Vec2(6.0f, -4.0f), Vec2(30.0f));
    Icon(tick, "check.svg").raycastTarget = false;
    screen.equippedTick = &tick;
    eng::Object& lockedVariant = Node(header, "VariationLocked");
    // The locked note, the equip button and the buy-now button share this place, so only one of
    // them should show at a time.
    Place(lockedVariant, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kEquipWidth, 40.0f));
    eng::ui::Image& lockIcon = Icon(lockedVariant, "lock.svg");
    Place(lockIcon.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(36.0f));
    Stretch(PaperLabel(lockedVariant, "Locked", 22.0f).GetObject(), Vec4(42.0f, 0.0f, 0.0f, 0.0f));
    screen.variationLockedObject = &lockedVariant;
    // Buy now, in the equip button's place: the price after its currency's icon.
    eng::ui::Button& buyNow = BigButton(header, "coinsGemsPurchaseNowButton", kPay, "", "coin.svg", 22.0f);
    Place(buyNow.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kEquipWidth, 44.0f));
    screen.coinsGemsPurchaseNowButton = &buyNow;
    screen.coinsGemsPurchaseNowText = buyNow.GetObject().GetComponentInChildren<eng::ui::Text>();
    if (eng::Object* content = buyNow.GetObject().Find("Content")) {
        // Searched for before the other icons are added, so the image found is the button's own
        // coin.
        if (eng::ui::Image* coin = content->GetComponentInChildren<eng::ui::Image>())
            screen.coinsGemsPurchaseNowCoinIcon = &coin->GetObject();
        // Index 0 is the coin, so the gem goes to 1, the event token to 2, and the price moves
        // behind them.
        int place = 1;
        for (const auto& [icon, field] :
             {std::pair{"gem.svg", &screen.coinsGemsPurchaseNowGemIcon},
              std::pair{"token.svg", &screen.coinsGemsPurchaseNowEventTokenIcon}}) {
            eng::ui::Image& image = Icon(*content, icon);
            Place(image.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(22.0f * 1.15f));
            image.GetObject().SetSiblingIndex(place++); // after the coin, before the price
            image.GetObject().SetActive(false);
            *field = &image.GetObject();
        }
    }
    // Starts hidden because it would cover the equip button.
    buyNow.GetObject().SetActive(false);

    for (int i = 0; i < 4; ++i) {
        MenuItemSelect::AbilityStuff& ability = screen.abilities[static_cast<size_t>(i)];
        // The rows start at 60, 98, 136 and 174, each 32 high with 6 between them.
        eng::Object& row = PlaceRow(card, "Ability", 60.0f + i * 38.0f, 32.0f, 18.0f);
        ability.abilityHolder = &row;
        eng::ui::Image& icon = Icon(row, "");
        Place(icon.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(30.0f));
        ability.abilityIcon = &icon;
        eng::ui::Text& label = PaperLabel(row, "", 22.0f);
        Place(label.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(38.0f, 0.0f), Vec2(170.0f, 30.0f));
        ability.abilityName = &label;
        eng::Object& bar = Node(row, "Bar");
        auto& barRect = *bar.GetComponent<eng::ui::RectTransform>();
        barRect.anchorMin = Vec2(0.0f, 0.5f);
        barRect.anchorMax = Vec2(1.0f, 0.5f);
        barRect.pivot = Vec2(1.0f, 0.5f);
        // The bar is tied to the right edge and gives up 216 on the left, so it starts 8 past the
        // name, which ends at 208. In a 472-wide row it is 256 long.
        barRect.sizeDelta = Vec2(-216.0f, 24.0f);
        barRect.anchoredPosition = Vec2(0.0f);
        eng::ui::Image& track = bar.AddComponent<eng::ui::Image>();
        track.SetBox(TrackBox(24.0f));
        track.raycastTarget = false;
        // The three fills lie on the same track and the later ones cover the earlier: the last
        // level's at the back, then the next level's, then the current value. In another order a
        // longer bar would hide a shorter one.
        ability.abilityBarMax = &Fill(bar, Shade(kInk, 1.35f));
        ability.abilityBarNext = &Fill(bar, Shade(kGo, 1.45f));
        ability.abilityBarCurrent = &Fill(bar, kGo);
    }

    // The progress area: one of its holders shows.
    eng::Object& progress = PlaceRow(card, "Progress", kProgressTop, 36.0f, 18.0f);
    eng::Object& frame = Node(progress, "TokenFrame");
    Place(frame, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(36.0f));
    eng::ui::Image& frameImage = frame.AddComponent<eng::ui::Image>();
    frameImage.SetBox(ButtonBox(kCommon, 10.0f));
    frameImage.raycastTarget = false;
    screen.tokenFrame = &frameImage;
    eng::ui::Image& token = Icon(frame, "item_token.svg");
    Stretch(token.GetObject(), Vec4(4.0f));
    screen.itemIcon = &token;

    // Every holder takes the same room, from 46 to the right edge, past the 36-wide token frame.
    // Two shown together would overlap.
    const auto holderRow = [&](const char* holderName) -> eng::Object& {
        eng::Object& o = Node(progress, holderName);
        Stretch(o, Vec4(46.0f, 0.0f, 0.0f, 0.0f));
        return o;
    };
    // Puts an empty progress bar with a centred text into a holder and stores both in the screen's
    // fields; fillImage is an optional second reference to the same fill.
    const auto slider = [&](eng::Object& parent, eng::Ref<eng::ui::Image>& fill,
                            eng::Ref<eng::ui::Text>& text, eng::Ref<eng::ui::Image>* fillImage) {
        eng::ui::Image& f = ProgressBar(parent, kPay, 0.0f);
        // The returned image is the fill, so its parent, the whole bar, is what gets stretched.
        // Taking 5 off the top and bottom leaves 26 of the row's 36.
        Stretch(f.GetObject().Parent() ? *f.GetObject().Parent() : parent, Vec4(0.0f, 5.0f, 0.0f, 5.0f));
        fill = &f;
        if (fillImage)
            *fillImage = &f;
        // The text hangs on the bar and not on the fill, so it keeps its place over the full
        // length.
        eng::ui::Text& t = Label(*f.GetObject().Parent(), "", 20.0f);
        Stretch(t.GetObject());
        text = &t;
    };
    eng::Object& tokensHolder = holderRow("GetWithTokens");
    // The slider and tokenBarFillImage name the same image: one reference is for its amount, the
    // other for its rarity colour. The token character's bar below has no such second reference.
    slider(tokensHolder, screen.getWithTokensSlider, screen.getWithTokensSliderText,
           &screen.tokenBarFillImage);
    screen.getWithTokensHolder = &tokensHolder;
    eng::Object& exoHolder = holderRow("TokenCharacterData");
    slider(exoHolder, screen.tokenCharacterSlider, screen.tokenCharacterSliderText, nullptr);
    screen.tokenCharacterDataHolder = &exoHolder;
    eng::Object& lockedHolder = holderRow("LevelLocked");
    eng::ui::Image& levelLock = Icon(lockedHolder, "lock.svg");
    Place(levelLock.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(30.0f));
    eng::ui::Text& pre = PaperLabel(lockedHolder, "", 24.0f);
    Place(pre.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(38.0f, 0.0f), Vec2(300.0f, 32.0f));
    screen.levelLockedPreText = &pre;
    eng::ui::Text& lockLevel = PaperLabel(lockedHolder, "", 28.0f, eng::ui::HAlign::Right);
    Place(lockLevel.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(100.0f, 32.0f));
    screen.levelLockedText = &lockLevel;
    screen.levelLockedHolder = &lockedHolder;
    eng::Object& maxHolder = holderRow("MaxLevel");
    Stretch(PaperLabel(maxHolder, "MAX LEVEL", 26.0f).GetObject());
    screen.maxLevelHolder = &maxHolder;
    eng::Object& noUpgrades = holderRow("NoUpgrades");
    Stretch(PaperLabel(noUpgrades, "Parachutes have no upgrades", 20.0f, eng::ui::HAlign::Right).GetObject(),
            Vec4(170.0f, 0.0f, 0.0f, 0.0f));
    screen.noUpgradesHolder = &noUpgrades;

    // The bottom row: the gold upgrade with its price, and PLAY.
    eng::Object& bottom = Node(panel, "Bottom");
    auto& bottomRect = *bottom.GetComponent<eng::ui::RectTransform>();
    bottomRect.anchorMin = Vec2(0.0f, 1.0f);
    bottomRect.anchorMax = Vec2(1.0f, 1.0f);
    bottomRect.pivot = Vec2(0.5f, 1.0f);
    // At 540 wide the row is 508 by 84, 16 above the screen's bottom.
    bottomRect.sizeDelta = Vec2(-2.0f * kMargin, kButtonHeight);
    bottomRect.anchoredPosition = Vec2(0.0f, -kMargin);
    eng::ui::Button& upgrade = BigButton(bottom, "upgradeButton", kPay, "", "", 24.0f);
    auto& upgradeRect = *upgrade.GetObject().GetComponent<eng::ui::RectTransform>();
    upgradeRect.anchorMin = Vec2(0.0f, 0.0f);
    upgradeRect.anchorMax = Vec2(0.5f, 1.0f);
    // The upgrade button keeps 246 of its 254-unit half. PLAY does the same on the other side,
    // which leaves a gap of 16 between them; the lessons' rows count on these numbers.
    upgradeRect.sizeDelta = Vec2(-8.0f, 0.0f);
    upgradeRect.anchoredPosition = Vec2(-4.0f, 0.0f);
    // "Upgrade" over the coin and the price.
    eng::Object& upgradeContent = upgrade.GetObject();
    // The button's single label gives way to the caption and price below. It is looked up before
    // they are added, so the search cannot pick one of them.
    if (eng::ui::Text* own = upgradeContent.GetComponentInChildren<eng::ui::Text>())
        own->GetObject().SetActive(false);
    eng::Object& caption = PlaceRow(upgradeContent, "Caption", 6.0f, 26.0f, 8.0f);
    eng::ui::Text& captionText = Label(caption, "Upgrade", 22.0f);
    captionText.outlineWidth = 2.0f;
    Stretch(captionText.GetObject());
    eng::Object& price = PlaceRow(upgradeContent, "Price", 30.0f, 40.0f, 12.0f);
    eng::ui::Image& coin = Icon(price, "coin.svg");
    Place(coin.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(4.0f, 0.0f), Vec2(32.0f));
    eng::ui::Text& priceText = Label(price, "", 32.0f);
    priceText.settings.autoShrink = true;
    priceText.settings.minSize = 14.0f;
    // The text starts at 40, past the coin that ends at 36, and shrinks from 32 to 14 for a long
    // price.
    Stretch(priceText.GetObject(), Vec4(40.0f, 0.0f, 4.0f, 0.0f));
    // This is the price alone; the word "Upgrade" is a separate label without a field in the
    // screen.
    screen.upgradeButtonText = &priceText;
    screen.upgradeButton = &upgrade;
    eng::Object& shine = Node(upgrade.GetObject(), "Shine");
    // A soft light over the top of the face: the coins cover the price.
    Place(shine, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kOutline + 3.0f), Vec2(150.0f, 8.0f));
    eng::ui::BoxStyle glow;
    glow.radius = 10.0f;
    glow.face = eng::PackRgba(255, 255, 255, 90);
    eng::ui::Image& glowImage = shine.AddComponent<eng::ui::Image>();
    glowImage.SetBox(glow);
    glowImage.raycastTarget = false;
    screen.upgradeButtonShine = &shine;

    eng::ui::Button& play = BigButton(bottom, "playButton", kGo, "PLAY", "", 46.0f);
    auto& playRect = *play.GetObject().GetComponent<eng::ui::RectTransform>();
    playRect.anchorMin = Vec2(0.5f, 0.0f);
    playRect.anchorMax = Vec2(1.0f, 1.0f);
    playRect.sizeDelta = Vec2(-8.0f, 0.0f);
    playRect.anchoredPosition = Vec2(4.0f, 0.0f);
    screen.playButton = &play;

    // The onboarding's two lessons stand over the darkening, in the popups' layer: each holds its
    // own copy of the button it points at (and the upgrade lesson the board's stars).
    eng::Object* popups = layer.Parent() ? layer.Parent()->Find("Popups") : nullptr;
    // Without a popups layer the lessons go into the panel, and there they are hidden along with
    // it.
    eng::Object& lessons = popups ? *popups : panel;
    // Builds one lesson, switched off, with its button and hint. anchorX chooses the half of the
    // screen: 0 for the upgrade on the left, 0.5 for PLAY on the right.
    const auto lesson = [&](const char* lessonName, const char* field, eng::Rgba8 colour, float anchorX,
                            const char* text) -> std::pair<eng::Object*, eng::ui::Button*> {
        eng::Object& shown = Node(lessons, lessonName);
        Stretch(shown);
        eng::Object& row = Node(shown, "Row");
        auto& rowRect = *row.GetComponent<eng::ui::RectTransform>();
        rowRect.anchorMin = Vec2(anchorX, 1.0f);
        rowRect.anchorMax = Vec2(anchorX + 0.5f, 1.0f);
        rowRect.pivot = Vec2(0.5f, 1.0f);
        // Exactly over the screen's own button: half the bottom row each, 16 apart.
        rowRect.sizeDelta = Vec2(-kMargin - 8.0f, kButtonHeight);
        // At 540 wide each half is 270 and the row 246. The shift of 4 towards the middle puts the
        // left one at 16 to 262 and the right one at 278 to 524, the same places as the screen's
        // own buttons.
        rowRect.anchoredPosition = Vec2(anchorX == 0.0f ? 4.0f : -4.0f, -kMargin);
        eng::ui::Button& button = BigButton(row, field, colour, anchorX == 0.0f ? "" : "PLAY", "", 46.0f);
        Stretch(button.GetObject());
        // The hint stands over the card's tokens row, in the room a board's three abilities leave.
        eng::Object& hint = Node(row, "Hint");
        // The tokens row begins 262 - 212 = 50 above the card's bottom, which is 12 above the
        // button; 4 more for air gives 66.
        const float overTokens = 12.0f + kCardHeight - kProgressTop + 4.0f;
        Place(hint, Vec2(0.5f, 0.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -overTokens), Vec2(250.0f, 40.0f));
        eng::ui::Text& label = Label(hint, text, 30.0f);
        label.color = kPay;
        Stretch(label.GetObject());
        shown.SetActive(false);
        return {&shown, &button};
    };
    auto [upgradeLesson, lessonUpgrade] =
        lesson("OnboardingUpgrade", "onboardingUpgradeButton", kPay, 0.0f, "Tap to upgrade!");
    // The lesson's upgrade button is laid out like the real one, with the same caption and price
    // rows, so the copy covers it without a visible jump.
    if (eng::ui::Text* own = lessonUpgrade->GetObject().GetComponentInChildren<eng::ui::Text>())
        own->GetObject().SetActive(false);
    eng::Object& lessonCaption = PlaceRow(lessonUpgrade->GetObject(), "Caption", 6.0f, 26.0f, 8.0f);
    Stretch(Label(lessonCaption, "Upgrade", 22.0f).GetObject());
    eng::Object& lessonPrice = PlaceRow(lessonUpgrade->GetObject(), "Price", 30.0f, 40.0f, 12.0f);
    Place(Icon(lessonPrice, "coin.svg").GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(4.0f, 0.0f),
          Vec2(32.0f));
    eng::ui::Text& lessonCost = Label(lessonPrice, "", 32.0f);
    lessonCost.settings.autoShrink = true;
    Stretch(lessonCost.GetObject(), Vec4(40.0f, 0.0f, 4.0f, 0.0f));
    screen.tutorialUpgradeCostText = &lessonCost;
    // The board's stars, where the card shows them.
    eng::Object& lessonStars = Node(*upgradeLesson, "Stars");
    // Repeats the card's sums from the screen's corner: 16 + 18 + 206 = 240 from the left, and 374
    // - 12 - 20 = 342 up to the header's middle. A change to the card's header or its stars has to
    // be made here too.
    Place(lessonStars, Vec2(0.0f, 1.0f), Vec2(0.0f, 0.5f),
          Vec2(kMargin + 18.0f + 206.0f, -(kMargin + kButtonHeight + 12.0f + kCardHeight - 12.0f - 20.0f)),
          Vec2(6 * 22.0f, 22.0f));
    // The lesson has star lists of its own, separate from the card's.
    CardStars(lessonStars, screen.tutorialStarFrontArray, screen.tutorialStarBackArray);
    screen.onboardingUpgradeTutorialHolder = upgradeLesson;
    screen.onboardingUpgradeButton = lessonUpgrade;
    auto [playLesson, lessonPlay] =
        lesson("OnboardingPlay", "onboardingPlayButton", kGo, 0.5f, "Tap to play!");
    screen.onboardingPlayTutorialHolder = playLesson;
    screen.onboardingPlayButton = lessonPlay;

    // The abilities' help.
    eng::Object& helpPanel = Panel(panel, "HelpPanel");
    eng::ui::Image& dim = helpPanel.AddComponent<eng::ui::Image>();
    dim.color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0); // takes the touches behind the card too
    eng::Object& helpCard = Card(helpPanel);
    Place(helpCard, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(460.0f, 470.0f));
    eng::Object& helpTitle = PlaceRow(helpCard, "Title", 22.0f, 44.0f, 60.0f);
    Stretch(PaperLabel(helpTitle, "Abilities", 38.0f, eng::ui::HAlign::Center).GetObject());
    eng::ui::Text& helpText =
        PaperLabel(helpCard,
                   "Double coins: how long coins count twice.\n"
                   "Magnet: how long coins fly to you.\n"
                   "Score doubler: how long the score counts twice.\n"
                   "Shield: how long you are protected.\n\n"
                   "Upgrade a character with its tokens and coins to make each last longer.",
                   24.0f);
    helpText.settings.wrap = true;
    // The 110 kept free at the bottom holds the OK button, which is 72 high and stands 22 up, and
    // leaves 16 above it.
    Stretch(helpText.GetObject(), Vec4(28.0f, 80.0f, 28.0f, 110.0f));
    eng::ui::Button& gotIt = BigButton(helpCard, "abilitiesCloseGreenButton", kGo, "OK", "", 34.0f);
    Place(gotIt.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f), Vec2(200.0f, 72.0f));
    screen.abilitiesCloseGreenButton = &gotIt;
    eng::ui::Button& shut = PlainIconButton(helpCard, "abilitiesCloseButton", kWarn, "close.svg");
    // The pivot is the button's centre, so the cross sits on the card's upper right corner.
    Place(shut.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-8.0f, 8.0f), Vec2(56.0f));
    screen.abilitiesCloseButton = &shut;
    helpPanel.SetActive(false);
    screen.helpPanel = &helpPanel;
    // The upgrade lesson and the help come with the top bar's darkening, and stand above it.
    if (world.topBar) {
        // Done only once both objects exist. Without a top bar in the world they keep their usual
        // order.
        world.topBar->StandAboveTutorialDarken(*upgradeLesson);
        world.topBar->StandAboveTutorialDarken(helpPanel);
    }

    // The panel starts hidden, after everything in it has been built and handed to the screen.
    panel.SetActive(false);
    return screen;
}

} // namespace fq
