#include "menus/death/death_layout.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/death/item_details.h"
#include "menus/death/menu_death.h"
#include "menus/death/menu_death_new.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/menu_item_select_stage.h"
#include "menus/items/render_tex_cam_manager.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// Rarity colours of the details panel and the spotlight: common green, rare blue, epic violet.
constexpr eng::Rgba8 kCommon = eng::PackRgba(0x5f, 0xc0, 0x48);
constexpr eng::Rgba8 kRare = eng::PackRgba(0x2f, 0x8c, 0xf0);
constexpr eng::Rgba8 kEpic = eng::PackRgba(0xa9, 0x58, 0xf0);

constexpr float kWidth = 492.0f; // the column the contents share, reference pixels
// Room kept clear above the contents for the top bar and the back button, and below them for
// the row of buttons at the foot of the screen.
constexpr float kBodyTop = 80.0f;
constexpr float kBodyBottom = 150.0f;
// The other screen's tally cards: from under the score down, each this tall with this gap, then
// the character's room, which ends this far from the foot.
constexpr float kTallyTop = 270.0f, kTallyRow = 66.0f, kTallyGap = 10.0f, kRoomFoot = 356.0f;
// The crate picture, from the middle of the character's room.
const Vec2 kCratePicture(116.0f, -6.0f);

// The screen's holder stays active so that its routines run while the panel is hidden; the
// panel under it carries the menus' rays over the whole canvas.
eng::Object& Screen(eng::Object& layer, const char* name) {
    eng::Object& holder = Panel(layer, name);
    eng::Object& panel = Panel(holder, "Panel");
    eng::ui::Image& rays = panel.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        rays.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(108, 192, 0.2f)));
    return panel;
}

// A square render of a preview, as large as its rectangle's shorter side allows up to its full
// size, centred in the rectangle: a short room shows the whole figure smaller.
class FittedPreview : public eng::ui::RawImage {
public:
    float fullSide = 172.0f; // reference pixels

    void Populate(eng::ui::DrawContext& context) override {
        const eng::Vec2 size = context.rect.size;
        const float side = std::min({size.x, size.y, fullSide * context.pixelScale});
        const eng::ui::Rect square{context.rect.Center() - eng::Vec2(side * 0.5f), eng::Vec2(side)};
        context.batch.AddRect(texture, false, square, uvRect, eng::ui::WithAlpha(color, context.alpha));
    }
};

eng::ui::Text& ButtonLabel(eng::ui::Button& button) {
    return *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

// One line of the totals card: an icon, a name and a value at the right.
eng::ui::Text& CardRow(eng::Object& card, const char* name, const std::string& icon, const std::string& title,
                       float y) {
    eng::Object& row = Node(card, name);
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, y), Vec2(kWidth - 44.0f, 46.0f));
    float textX = 0.0f;
    if (!icon.empty()) {
        Place(Icon(row, icon).GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(40.0f));
        textX = 50.0f;
    }
    eng::ui::Text& label = Label(row, title, 30.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(label.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(textX, 0.0f), Vec2(190.0f, 44.0f));
    eng::ui::Text& value = Label(row, "0", 30.0f, Surface::Paper, eng::ui::HAlign::Right);
    Place(value.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(230.0f, 44.0f));
    return value;
}

// The back button, at the top right under the top bar; the score's figures keep clear of it:
// of its reach from the screen's right edge (with a gap) or of its foot.
constexpr float kBackButtonInset = 16.0f, kBackButtonTop = 84.0f;
constexpr float kBackButtonWidth = 72.0f, kBackButtonHeight = 68.0f;
constexpr float kBackButtonReach = kBackButtonInset + kBackButtonWidth + 8.0f;
constexpr float kBackButtonFoot = kBackButtonTop + kBackButtonHeight;

void PlaceBackButton(eng::ui::Button& button) {
    Place(button.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-kBackButtonInset, kBackButtonTop),
          Vec2(kBackButtonWidth, kBackButtonHeight));
}

// The score's large gold figures; any score shrinks to fit the box in one line, down to a size
// that still reads.
eng::ui::Text& ScoreValue(eng::Object& parent) {
    eng::ui::Text& score = Label(parent, "0", 100.0f);
    score.color = kPay;
    score.settings.minSize = 24.0f;
    return score;
}

// The score's title in the column and its figures below it. The column stands centred in the
// body, so at 9:16 the figures are level with the back button: their box spans the body's width
// less the button's reach on each side, and the longest score shrinks to keep clear of it.
eng::ui::Text& ScoreFigures(eng::Object& column, eng::Object& body, float columnHeight, float top) {
    eng::ui::Text& title = Label(column, "Score", 40.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, top), Vec2(300.0f, 44.0f));
    eng::ui::Text& score = ScoreValue(body);
    eng::ui::RectTransform& rect = *score.GetObject().GetComponent<eng::ui::RectTransform>();
    rect.anchorMin = Vec2(0.0f, 0.5f);
    rect.anchorMax = Vec2(1.0f, 0.5f);
    rect.pivot = Vec2(0.5f, 0.0f);
    rect.anchoredPosition = Vec2(0.0f, top + 38.0f - columnHeight * 0.5f);
    rect.sizeDelta = Vec2(-2.0f * kBackButtonReach, 112.0f);
    return score;
}

// The developer's readouts of where the run ended.
eng::Object& TestingBox(eng::Object& panel, eng::Ref<eng::ui::Text>* labels[4]) {
    eng::Object& box = Node(panel, "testingBox");
    Place(box, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(8.0f, 84.0f), Vec2(170.0f, 200.0f));
    box.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    for (int i = 0; i < 4; ++i) {
        eng::ui::Text& t = Label(box, "", 15.0f, Surface::World, eng::ui::HAlign::Left);
        t.settings.wrap = true;
        Place(t.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(6.0f, 4.0f + 48.0f * static_cast<float>(i)),
              Vec2(160.0f, 46.0f));
        *labels[i] = t;
    }
    box.SetActive(false);
    return box;
}

// The equipped character's details: name, rarity, stars, tokens and the upgrade.
ItemDetails& DetailsCard(eng::Object& parent, MenuWorld& world, float y) {
    eng::Object& card = Card(parent);
    Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, y), Vec2(kWidth, 128.0f));
    ItemDetails& details = card.AddComponent<ItemDetails>();
    details.world = &world;
    details.commonColour = kCommon;
    details.rareColour = kRare;
    details.epicColour = kEpic;

    eng::Object& holder = Node(card, "iconHolder");
    Place(holder, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(16.0f, 0.0f), Vec2(92.0f));
    eng::ui::Image& holderImage = holder.AddComponent<eng::ui::Image>();
    holderImage.SetBox(SlotBox());
    details.iconHolder = holderImage;
    // The rarity's glow behind the character (coloured with the character).
    eng::Object& spot = Node(holder, "spotlightImage");
    Stretch(spot);
    eng::ui::Image& glow = spot.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = parent.GetComponentInParent<eng::ui::Canvas>())
        glow.SetSprite(canvas->Resources().Sprites().Add(GlowSpot(64, 190.0f)));
    glow.material = eng::UiMaterial::Additive;
    glow.raycastTarget = false;
    eng::Object& picture = Node(holder, "CharacterPicture");
    Place(picture, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(88.0f));
    picture.AddComponent<eng::ui::RawImage>().raycastTarget = false;

    eng::ui::Text& name = Label(card, "", 30.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(name.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(120.0f, 12.0f), Vec2(200.0f, 38.0f));
    name.settings.vAlign = eng::ui::VAlign::Middle;
    details.nameText = name;

    eng::Object& tag = Node(card, "rarityLabel");
    Place(tag, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-16.0f, 44.0f), Vec2(104.0f, 26.0f));
    eng::ui::Image& tagImage = tag.AddComponent<eng::ui::Image>();
    tagImage.SetBox(PillBox(28.0f));
    details.rarityLabel = tagImage;
    eng::ui::Text& rarity = Label(tag, "", 18.0f);
    Stretch(rarity.GetObject());
    details.rarityText = rarity;

    eng::Object& stars = Node(card, "Stars");
    Place(stars, Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-16.0f, 12.0f), Vec2(150.0f, 34.0f));
    for (int i = 0; i < 5; ++i) {
        const Vec2 at(-30.0f * static_cast<float>(4 - i), 0.0f);
        eng::ui::Image& back = Icon(stars, "star.svg");
        back.color = eng::PackRgba(0x1b, 0x23, 0x50, 0x40);
        Place(back.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), at, Vec2(28.0f));
        details.starsBack.emplace_back(back.GetObject());
        eng::ui::Image& front = Icon(stars, "star.svg");
        Place(front.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), at, Vec2(28.0f));
        details.starsFront.emplace_back(front.GetObject());
    }

    // The item's token at the head of the tokens' row, beside the bar or the upgrade.
    eng::Object& tokenFrame = Node(card, "TokenFrame");
    Place(tokenFrame, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(120.0f, -13.0f), Vec2(36.0f));
    eng::ui::Image& frameImage = tokenFrame.AddComponent<eng::ui::Image>();
    frameImage.SetBox(SlotBox());
    frameImage.raycastTarget = false;
    eng::ui::Image& token = Icon(tokenFrame, "item_token.svg");
    token.preserveAspect = true;
    token.raycastTarget = false;
    Stretch(token.GetObject(), Vec4(3.0f));
    details.iconImage = token;

    eng::ui::Slider& tokens = ThemedSlider(card, "tokenSlider", kGo);
    tokens.interactable = false;
    if (eng::ui::RectTransform* handle = tokens.handle.Get())
        handle->GetObject().SetActive(false);
    if (eng::ui::RectTransform* fill = tokens.fill.Get())
        details.tokenSliderFill = fill->GetObject().GetComponent<eng::ui::Image>();
    Place(tokens.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(164.0f, -16.0f), Vec2(248.0f, 30.0f));
    details.tokenSlider = tokens;
    eng::ui::Text& count = Label(tokens.GetObject(), "0/0", 20.0f);
    Stretch(count.GetObject());
    details.tokenSliderText = count;

    eng::ui::Button& upgrade = BigButton(card, "upgradeButton", kPay, "0", "coin.svg", 24.0f);
    Place(upgrade.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(164.0f, -10.0f), Vec2(248.0f, 46.0f));
    details.upgradeButton = upgrade;
    details.upgradeCostText = ButtonLabel(upgrade);
    upgrade.GetObject().SetActive(false);

    // Beside the tokens: the crates, where more of them come from.
    eng::ui::Button& crates = BigButton(card, "supplyDropButton", kNavigate, "", "chest.svg", 24.0f);
    Place(crates.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -10.0f), Vec2(56.0f, 46.0f));
    details.supplyDropButton = crates;
    return details;
}

// The shop's banner ("Free Gift", "New Offers"): a pill across the top of its button, as wide as
// the button, its label shrinking to fit.
eng::Object& ShopBanner(eng::Object& button, float width) {
    eng::Object& banner = Pill(button, "hub_gift.svg", "");
    Place(banner, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, 2.0f), Vec2(width, 30.0f));
    if (eng::Object* icon = banner.Find("Icon"))
        Place(*icon, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(2.0f, 0.0f), Vec2(28.0f));
    if (eng::ui::Text* label = banner.GetComponentInChildren<eng::ui::Text>(true)) {
        label->settings.autoShrink = true;
        Stretch(label->GetObject(), Vec4(32.0f, 0.0f, 10.0f, 0.0f));
    }
    banner.SetActive(false);
    return banner;
}

} // namespace

MenuDeathNew& BuildMenuDeathNew(eng::Object& layer, MenuWorld& world) {
    eng::Object& panel = Screen(layer, "MenuDeathNew");
    MenuDeathNew& menu = panel.Parent()->AddComponent<MenuDeathNew>();
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    menu.showTopBar = true;

    // The score, the totals, the details and the videos keep together in the middle of the room
    // between the top bar and the buttons, however tall the screen.
    eng::Object& body = Node(panel, "Body");
    Stretch(body, Vec4(0.0f, kBodyTop, 0.0f, kBodyBottom));
    constexpr float kColumnHeight = 720.0f;
    eng::Object& column = Node(body, "Column");
    Place(column, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, kColumnHeight));

    menu.scoreValue = ScoreFigures(column, body, kColumnHeight, 0.0f);

    eng::Object& totals = Card(column);
    Place(totals, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 154.0f), Vec2(kWidth, 226.0f));
    menu.bestValue = CardRow(totals, "Best", "trophy.svg", "Best", 14.0f);
    menu.coinsValue = CardRow(totals, "Coins", "coin.svg", "Coins", 64.0f);
    menu.xpGainedText = CardRow(totals, "XP", "star.svg", "XP", 114.0f);
    eng::Object& level = Node(totals, "Level");
    Place(level, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 166.0f), Vec2(kWidth - 44.0f, 40.0f));
    eng::ui::Text& levelText = Label(level, "Level 1", 28.0f, Surface::Paper, eng::ui::HAlign::Left);
    Place(levelText.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(130.0f, 40.0f));
    menu.levelText = levelText;
    eng::Object& bar = Node(level, "LevelBar");
    Place(bar, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(kWidth - 44.0f - 140.0f, 28.0f));
    menu.levelFill = ProgressBar(bar, kXp, 0.0f);

    // The character's details, and in the crate lesson the way to the crates over them.
    ItemDetails& details = DetailsCard(column, world, 392.0f);
    menu.characterDetails = details;
    if (auto* picture = details.GetObject().GetComponentInChildren<eng::ui::RawImage>(true))
        menu.charCamManager = BuildPreviewCamera(layer.GetScene(), *picture,
                                                 {.stageName = "DeathCharacterStage",
                                                  .stagePosition = eng::Vec3(0.0f, -400.0f, 0.0f),
                                                  .cameraName = "DeathCharacterCamera",
                                                  .cameraPosition = eng::Vec3(0.0f, 1.15f, -4.2f),
                                                  .cameraEuler = eng::Vec3(6.0f, 0.0f, 0.0f)});
    if (eng::Object* spot = details.GetObject().FindDeep("spotlightImage"))
        menu.spotlightImage = spot->GetComponent<eng::ui::Image>();
    if (RenderTexCamManager* camera = menu.charCamManager.Get())
        if (eng::Object* stage = camera->GetObject().Parent())
            menu.shadowRenderer = &BuildPreviewShadow(*stage, 0.55f);
    eng::Object& lesson = Node(column, "supplyDropTutorial");
    Place(lesson, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 392.0f), Vec2(kWidth, 128.0f));
    lesson.AddComponent<eng::ui::Image>().SetBox(CardBox());
    eng::ui::Text& hint = Label(lesson, "Your crate is waiting!", 28.0f, Surface::Paper);
    Place(hint.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f),
          Vec2(kWidth - 40.0f, 36.0f));
    eng::ui::Button& crates =
        BigButton(lesson, "supplyDropTutorialButton", kNavigate, "Open", "chest.svg", 30.0f);
    Place(crates.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -10.0f), Vec2(240.0f, 64.0f));
    menu.supplyDropTutorialButton = crates;
    // A hand at the button's corner, its finger on the button.
    eng::ui::Image& pointer = Icon(lesson, "hub_hand.svg");
    pointer.preserveAspect = true;
    pointer.raycastTarget = false;
    pointer.GetObject().SetName("Hand");
    Place(pointer.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.0f, 0.0f), Vec2(96.0f, -34.0f), Vec2(64.0f));
    menu.supplyDropTutorial = lesson;
    lesson.SetActive(false);

    // The crate row's place; its slots are the row's own.
    eng::Object& crateRow = Node(column, "supplyDropRowHolder");
    Place(crateRow, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 532.0f), Vec2(kWidth + 10.0f, 84.0f));
    menu.supplyDropRowHolder = crateRow;
    // In the crate lesson the lesson and the crates it is about stand above the darkening.
    if (world.topBar) {
        world.topBar->StandAboveTutorialDarken(lesson);
        world.topBar->StandAboveTutorialDarken(crateRow);
    }

    // The two videos.
    eng::Object& promo = Node(column, "promoArea");
    Place(promo, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 628.0f), Vec2(kWidth, 92.0f));
    eng::ui::Button& coins =
        BigButton(promo, "doubleCoinsButton", kVideo, "Double coins", "video.svg", 26.0f);
    Place(coins.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(0.0f), Vec2(240.0f, 92.0f));
    menu.doubleCoinsButton = coins;
    eng::ui::Button& xp = BigButton(promo, "doubleXpButton", kVideo, "Double XP", "video.svg", 26.0f);
    Place(xp.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(0.0f), Vec2(240.0f, 92.0f));
    menu.doubleXpButton = xp;
    for (auto [button, icon, field] : {std::tuple{&coins, "coin.svg", &menu.doubleCoinsAmountText},
                                       std::tuple{&xp, "star.svg", &menu.doubleXpAmountText}}) {
        // The amount sits on a pill along the button's lower edge, hanging out of it only as far
        // as leaves the shop's banner below clear on a 9:16 screen.
        eng::Object& pill = Pill(button->GetObject(), icon, "0");
        Place(pill, Vec2(0.5f, 1.0f), Vec2(0.5f, 0.5f), Vec2(0.0f, -12.0f), Vec2(130.0f, 34.0f));
        *field = *pill.GetComponentInChildren<eng::ui::Text>(true);
    }
    menu.promoArea = promo;

    // The way on.
    eng::ui::Button& shop = IconButton(panel, "shopButton", kNavigate, "shop.svg", "Shop");
    Place(shop.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(-kWidth * 0.5f + 60.0f, -24.0f),
          Vec2(120.0f, 108.0f));
    menu.shopButton = shop;
    eng::Object& banner = ShopBanner(shop.GetObject(), 120.0f);
    menu.shopButtonBanner = banner;
    menu.shopButtonBannerText = *banner.GetComponentInChildren<eng::ui::Text>(true);
    eng::ui::Button& career = IconButton(panel, "careerHubButton", kNavigate, "trophy.svg", "Career");
    Place(career.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(-kWidth * 0.5f + 186.0f, -24.0f),
          Vec2(120.0f, 108.0f));
    menu.careerHubButton = career;
    eng::ui::Button& play = BigButton(panel, "PlayButton", kGo, "PLAY", "", 56.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(1.0f, 1.0f), Vec2(kWidth * 0.5f, -24.0f),
          Vec2(234.0f, 108.0f));
    menu.PlayButton = play;

    eng::ui::Button& close = BigButton(panel, "closeButton", kNavigate, "", "back.svg", 40.0f);
    PlaceBackButton(close);
    menu.closeButton = close;

    eng::Ref<eng::ui::Text>* testing[4] = {&menu.testingSegmentName, &menu.testingPreviousSegmentName,
                                           &menu.testingTileName, &menu.testingRunSpeed};
    menu.testingBox = TestingBox(panel, testing);

    panel.SetActive(false);
    return menu;
}

MenuDeath& BuildMenuDeath(eng::Object& layer, MenuWorld& world) {
    eng::Object& panel = Screen(layer, "MenuDeath");
    MenuDeath& menu = panel.Parent()->AddComponent<MenuDeath>();
    menu.world = &world;
    menu.topBar = world.topBar;
    menu.Panel = panel;
    menu.showTopBar = true;
    menu.commonColour = kCommon;
    menu.rareColour = kRare;
    menu.epicColour = kEpic;

    // The totals, one card a row, each growing as it counts, and under the last one shown the
    // room for the equipped character holding its gun, in a glow of its rarity's colour, down to
    // just over the video button's top (the preview's blank foot lies there). The room takes
    // what the cards leave: a tall screen keeps the character in its middle, and a run with
    // crates, whose row takes room, shows the character smaller rather than behind the cards.
    eng::Object& tally = Node(panel, "Tally");
    Stretch(tally, Vec4(0.0f, kTallyTop, 0.0f, kRoomFoot));
    eng::ui::ColumnLayout& column = tally.AddComponent<eng::ui::ColumnLayout>();
    column.spacing = kTallyGap;
    const std::tuple<const char*, const char*, const char*, eng::Ref<eng::ui::Text>*, eng::Ref<eng::Object>*>
        rows[] = {{"coinsHolder", "coin.svg", "Coins", &menu.coinsText, &menu.coinsHolder},
                  {"xpHolder", "star.svg", "XP", &menu.xpText, &menu.xpHolder},
                  {"lootCratesHolder", "chest.svg", "Crates", &menu.lootCratesText, &menu.lootCratesHolder}};
    for (const auto& [name, icon, title, text, holder] : rows) {
        eng::Object& card = Card(tally);
        card.SetName(name);
        Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(kWidth, kTallyRow));
        *text = CardRow(card, title, icon, title, 10.0f);
        *holder = card;
    }
    eng::Object& room = Node(tally, "characterRoom");
    Place(room, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 0.0f));
    room.AddComponent<eng::ui::LayoutElement>().flexible = Vec2(0.0f, 1.0f);
    eng::Object& spot = Node(room, "spotlightImage");
    Place(spot, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(230.0f));
    eng::ui::Image& glow = spot.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        glow.SetSprite(canvas->Resources().Sprites().Add(GlowSpot(64, 150.0f)));
    glow.material = eng::UiMaterial::Additive; // light: it brightens the panel under it
    glow.raycastTarget = false;
    menu.spotlightImage = glow;
    eng::Object& picture = Node(room, "CharacterPicture");
    Stretch(picture);
    FittedPreview& image = picture.AddComponent<FittedPreview>();
    image.fullSide = 172.0f;
    image.raycastTarget = false;
    menu.charCamManager = BuildPreviewCamera(layer.GetScene(), image,
                                             {.stageName = "DeathMenuCharacterStage",
                                              .stagePosition = eng::Vec3(0.0f, -460.0f, 0.0f),
                                              .cameraName = "DeathMenuCharacterCamera",
                                              .cameraPosition = eng::Vec3(0.0f, 1.2f, -4.9f),
                                              .cameraEuler = eng::Vec3(6.0f, 0.0f, 0.0f)});
    if (eng::Object* stage = menu.charCamManager.Get()->GetObject().Parent())
        menu.shadowRenderer = &BuildPreviewShadow(*stage, 0.55f);

    // The score row grows with its figures. The multiplier rides beside the title, the two
    // centred together, so the figures have the row's whole width below the back button.
    eng::Object& scoreRow = Node(panel, "scoreHolder");
    Place(scoreRow, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 84.0f), Vec2(kWidth, 176.0f));
    eng::Object& heading = Node(scoreRow, "Heading");
    Place(heading, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f),
          Vec2(kWidth - 2.0f * kBackButtonReach, 44.0f));
    eng::ui::RowLayout& headingRow = heading.AddComponent<eng::ui::RowLayout>();
    headingRow.align = eng::ui::LayoutAlign::Center;
    headingRow.spacing = 12.0f;
    eng::ui::Text& scoreTitle = Label(heading, "Score", 40.0f);
    eng::ui::Text& multiplier = Label(heading, "", 34.0f);
    multiplier.color = kXp;
    for (eng::ui::Text* label : {&scoreTitle, &multiplier}) {
        Place(label->GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f, 44.0f));
        eng::ui::ContentSizeFit& fit = label->GetObject().AddComponent<eng::ui::ContentSizeFit>();
        fit.fitWidth = true;
        fit.fitHeight = false;
    }
    menu.scoreMultiplierText = multiplier;
    menu.scoreText = ScoreValue(scoreRow);
    Place(menu.scoreText->GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f),
          Vec2(0.0f, kBackButtonFoot - kBackButtonTop + 4.0f), Vec2(kWidth, 108.0f));
    menu.scoreHolder = scoreRow;

    // The crates collected, once counted, beside the character's feet.
    eng::Object& crateHolder = Node(room, "lootCrateRenderHolder");
    Place(crateHolder, Vec2(0.5f), Vec2(0.5f), kCratePicture, Vec2(84.0f));
    eng::ui::Image& crateImage = Icon(crateHolder, "chest.svg");
    Stretch(crateImage.GetObject());
    menu.lootCrateRenderHolder = crateHolder;
    menu.lootCrateRawImage = crateImage.GetObject();

    eng::ui::Button& video =
        BigButton(panel, "doubleCoinsButton", kVideo, "Double coins", "video.svg", 34.0f);
    Place(video.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -290.0f), Vec2(340.0f, 80.0f));
    menu.doubleCoinsButton = video;

    // The way on: straight into the next run above the row of the shop, career hub and characters.
    eng::Object& lower = Node(panel, "lowerButtonsHolder");
    Place(lower, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(kWidth, 244.0f));
    eng::ui::Button& cont = BigButton(lower, "continueButton", kGo, "PLAY", "", 56.0f);
    Place(cont.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(340.0f, 108.0f));
    menu.continueButton = cont;
    menu.lowerButtonsHolder = lower;
    const std::tuple<const char*, const char*, const char*, eng::Ref<eng::ui::Button>*> lowers[] = {
        {"shopButton", "shop.svg", "Shop", &menu.shopButton},
        {"careerHubButton", "trophy.svg", "Career", &menu.careerHubButton},
        {"charactersButton", "star.svg", "Characters", &menu.charactersButton}};
    float x = -kWidth * 0.5f + 80.0f;
    for (const auto& [field, icon, title, ref] : lowers) {
        eng::ui::Button& b = IconButton(lower, field, kNavigate, icon, title);
        Place(b.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(x, 0.0f), Vec2(150.0f, 108.0f));
        *ref = b;
        x += 166.0f;
    }
    eng::Object& banner = ShopBanner(menu.shopButton.Get()->GetObject(), 150.0f);
    menu.shopButtonBanner = banner;
    menu.shopButtonBannerText = *banner.GetComponentInChildren<eng::ui::Text>(true);

    eng::ui::Button& exit = BigButton(panel, "exitButton", kNavigate, "", "back.svg", 40.0f);
    PlaceBackButton(exit);
    menu.exitButton = exit;

    // The crate lesson: the run darkens and only its own continue button is offered.
    eng::Object& lesson = Node(panel, "tutorialHolder");
    Stretch(lesson);
    eng::ui::Image& dark = lesson.AddComponent<eng::ui::Image>();
    dark.color = eng::PackRgba(0, 0, 0, 0);
    menu.tutorialBackgroundImage = dark;
    eng::ui::Button& lessonContinue = BigButton(lesson, "tutorialContinueButton", kGo, "CONTINUE", "", 48.0f);
    Place(lessonContinue.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -160.0f),
          Vec2(340.0f, 108.0f));
    menu.tutorialContinueButton = lessonContinue;
    eng::ui::Image& hand = Icon(lesson, "hand.svg");
    Place(hand.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(150.0f, -110.0f), Vec2(64.0f));
    menu.tutorialHand = hand.GetObject();
    menu.tutorialHolder = lesson;
    lesson.SetActive(false);

    // The crate that flies to the continue button; starts over the crate picture. It flies only
    // after a run with crates, whose room starts under the fourth card and ends as far from the
    // foot as ever, so the room's middle lies the same way below the panel's at any height.
    const float cratesRoomTop = kTallyTop + 3.0f * (kTallyRow + kTallyGap);
    eng::Object& particle = Node(panel, "lootCrateParticle");
    Place(particle, Vec2(0.5f), Vec2(0.5f), kCratePicture + Vec2(0.0f, (cratesRoomTop - kRoomFoot) * 0.5f),
          Vec2(64.0f));
    Stretch(Icon(particle, "chest.svg").GetObject());
    menu.lootCrateParticle = particle;
    particle.SetActive(false);

    panel.SetActive(false);
    return menu;
}

} // namespace fq
