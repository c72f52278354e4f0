/*
 * Builds the mystery box screen as a tree of objects and hands a MenuMysteryBox component the
 * references it works with. BuildMenuMysteryBox makes the holder, the component and the panel,
 * then adds the stage, the controls for before and after the opening, and the prize list as the
 * last child of the panel. Nothing here reacts to taps or rolls a prize; the code fixes places,
 * sizes and starting texts, and which parts begin switched off. The helpers take the layer as well
 * as the parent because the canvas and the scene are reached through it.
 */
#include "shop/supply/mystery_box_layout.h"

#include "engine/core/image.h"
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
#include "menus/items/render_tex_cam_manager.h"
#include "shop/supply/menu_mystery_box.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using Type = MenuMysteryBox::RewardType;

// Shared by the stage and the prize card, so changing it moves both; the columns of the prize list
// are worked out from it too.
constexpr float kWidth = 500.0f;
constexpr float kStageY = -70.0f;     // the box's centre above the middle of the screen
constexpr float kBoxPicture = 330.0f; // each camera's picture, square, pixels
// The cameras' stages, far below the track and apart from the other previews.
constexpr eng::Vec3 kBoxStage{420.0f, -600.0f, 0.0f}, kLidStage{480.0f, -600.0f, 0.0f};
// The last byte is the opacity: 0xB8 is 184 of 255, so about 72 percent of the screen behind is
// covered.
constexpr eng::Rgba8 kDim = eng::PackRgba(0x10, 0x16, 0x38, 0xB8);

// Anchor and pivot points, with x running from left to right and y from 0 at the top to 1 at the
// bottom. Offsets from kBottom are therefore negative to move up into the screen.
const Vec2 kTop(0.5f, 0.0f), kCentre(0.5f), kBottom(0.5f, 1.0f), kLeft(0.0f, 0.5f), kRight(1.0f, 0.5f);

// The result of the search is dereferenced at once, so the button must have been built with a text
// somewhere below it.
eng::ui::Text& LabelOf(eng::ui::Button& button) {
    return *button.GetObject().GetComponentInChildren<eng::ui::Text>(true);
}

eng::ui::Image& Picture(eng::Object& parent, const char* svg, Vec2 position, Vec2 size) {
    eng::ui::Image& image = Icon(parent, svg);
    // Pictures are decoration and must not catch taps meant for what lies under them.
    image.raycastTarget = false;
    image.preserveAspect = true;
    Place(image.GetObject(), kCentre, kCentre, position, size);
    return image;
}

// A golden starburst: sixteen soft rays round a bright middle, fading out to the edge.
eng::Image Starburst(int size) {
    eng::Image image(size, size);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Sampling at the pixel's centre keeps the burst symmetrical. dx and dy run from just
            // above -1 to just below 1, whatever the size.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // Sixteen whole waves fit in one turn, so the value is the same at both ends of
            // atan2's range and no seam shows on the left. A factor that is not a whole number
            // would leave one.
            const float ray = 0.5f + 0.5f * std::cos(angle * 16.0f);
            // Reaches zero at the inscribed circle and is clamped beyond it, so the corners of the
            // square stay fully transparent.
            const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
            const float core = std::clamp(1.0f - r * 2.2f, 0.0f, 1.0f);
            // Squaring the ray narrows the bright streaks, and the 0.25 keeps a faint glow between
            // them. Halfway out, at r = 0.5, the core is already 0: on a ray alpha is 0.5 * 1 *
            // 0.9 = 0.45, stored as 114; between rays it is 0.5 * 0.25 * 0.9 = 0.1125, stored as
            // 28.
            const float alpha = std::clamp(fade * (0.25f + 0.75f * ray * ray) * 0.9f + core, 0.0f, 1.0f);
            uint8_t* p = image.At(x, y);
            p[0] = 255;
            // The core turns the gold to white. It is clamped to 1, so green ends at 214 + 41 =
            // 255 and blue at 90 + 165 = 255, and neither can overflow its byte.
            p[1] = static_cast<uint8_t>(214 + 41 * core);
            p[2] = static_cast<uint8_t>(90 + 165 * core);
            p[3] = static_cast<uint8_t>(alpha * 255.0f);
        }
    return image;
}

// Puts a generated image on the panel by way of the canvas's sprite atlas. The layer has to be
// under a canvas already; without one the picture is still added, but it gets no sprite.
eng::ui::Image& Backdrop(eng::Object& panel, eng::Object& layer, const eng::Image& image) {
    eng::ui::Image& picture = panel.AddComponent<eng::ui::Image>();
    if (eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>())
        picture.SetSprite(canvas->Resources().Sprites().Add(image));
    picture.raycastTarget = false;
    return picture;
}

// A camera at a stage of its own drawing one of the box's models into a picture on `place`.
RenderTexCamManager& BoxCamera(eng::Scene& scene, eng::Object& place, const char* name, eng::Vec3 at) {
    eng::ui::RawImage& picture = place.AddComponent<eng::ui::RawImage>();
    picture.raycastTarget = false;
    // Both box cameras share this view and differ only in their stage. The stages are 60 units
    // apart and the far clip is 20, so neither camera catches the other's model. The aspect of 1
    // matches the square kBoxPicture; change them together or the model is stretched.
    return BuildPreviewCamera(scene, picture,
                              {.stageName = name,
                               .stagePosition = at,
                               .cameraPosition = eng::Vec3(0.0f, 1.55f, -2.75f),
                               .cameraEuler = eng::Vec3(28.0f, 0.0f, 0.0f),
                               .nearClip = 0.1f,
                               .farClip = 20.0f,
                               .aspect = 1.0f});
}

// The box: the burst behind it, its body and its lid, and the prize that rises out of it.
void BuildStage(eng::Object& panel, eng::Object& layer, MenuMysteryBox& box) {
    eng::Object& stage = Node(panel, "Stage");
    Place(stage, kCentre, kCentre, Vec2(0.0f, kStageY), Vec2(kWidth, 460.0f));

    eng::Object& glow = Node(stage, "glowObject");
    Place(glow, kCentre, kCentre, Vec2(0.0f, 40.0f), Vec2(420.0f));
    Backdrop(glow, layer, GlowSpot(128, 150.0f));
    box.glowObject = glow;

    eng::Object& burst = Node(stage, "burstObject");
    Place(burst, kCentre, kCentre, Vec2(0.0f, 0.0f), Vec2(560.0f));
    Backdrop(burst, layer, Starburst(256));
    box.burstObject = burst;
    // Starts off, unlike the glow, which is visible from the beginning.
    burst.SetActive(false);

    // The box and its lid are drawn by two cameras of their own, so that the lid can fly off while
    // the body stays; both look down on their model from the same angle.
    eng::Object& body = Node(stage, "boxObject");
    Place(body, kCentre, kCentre, Vec2(0.0f, 70.0f), Vec2(kBoxPicture));
    box.boxObject = body;
    box.mysteryBoxRenderCamera = &BoxCamera(layer.GetScene(), body, "MysteryBoxStage", kBoxStage);
    eng::Object& lid = Node(stage, "lidObject");
    // The lid's picture sits 98 units higher than the body's, which puts the lid on top of the
    // box. Moving one without the other breaks the closed look.
    Place(lid, kCentre, kCentre, Vec2(0.0f, -28.0f), Vec2(kBoxPicture));
    box.lidRenderCamera = &BoxCamera(layer.GetScene(), lid, "MysteryBoxLidStage", kLidStage);
    box.lidObject = lid;

    eng::Object& prize = Node(stage, "prizeImage");
    Place(prize, kCentre, kCentre, Vec2(0.0f, 20.0f), Vec2(190.0f));
    // The reward type's number is the index into prizeSprites, so the types have to run from 0 to
    // 8 without a gap. A type numbered 9 or higher would get no picture until this bound and the
    // array grow with it.
    for (int type = 0; type < 9; ++type) {
        eng::ui::Image& icon =
            Picture(prize, MenuMysteryBox::IconOf(static_cast<Type>(type)), Vec2(0.0f), Vec2(190.0f));
        box.prizeSprites[static_cast<size_t>(type)] = icon.GetObject();
        icon.GetObject().SetActive(false);
    }
    box.prizeImage = prize;
    // The holder and the nine pictures in it are switched off separately, so showing a prize takes
    // both the holder and the one picture.
    prize.SetActive(false);
}

// One line of the prize list: an icon, a name and its chance.
MenuMysteryBox::RewardChanceText ChanceLine(eng::Object& parent, Type type, const char* name, int column,
                                            int row, float top) {
    eng::Object& line = Node(parent, name);
    // Half of the card inside margins of 28: (500 - 56) / 2 = 222. The left column starts at 28
    // and the right one at 250, each line being 212 wide to leave a gap.
    const float half = (kWidth - 56.0f) * 0.5f;
    Place(line, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f),
          Vec2(28.0f + static_cast<float>(column) * (half + 0.0f), top + 40.0f * static_cast<float>(row)),
          Vec2(half - 10.0f, 38.0f));
    eng::ui::Image& icon = Icon(line, MenuMysteryBox::IconOf(type));
    icon.raycastTarget = false;
    Place(icon.GetObject(), kLeft, kLeft, Vec2(0.0f), Vec2(32.0f));
    eng::ui::Text& label = Label(line, name, 21.0f, Surface::Paper, eng::ui::HAlign::Left);
    label.settings.autoShrink = true;
    Place(label.GetObject(), kLeft, kLeft, Vec2(38.0f, 0.0f), Vec2(half - 120.0f, 34.0f));
    eng::ui::Text& chance = Label(line, "0%", 21.0f, Surface::Paper, eng::ui::HAlign::Right);
    chance.color = kNavigate;
    Place(chance.GetObject(), kRight, kRight, Vec2(0.0f), Vec2(80.0f, 34.0f));
    // The type travels with its label, so a chance can be matched to its line without relying on
    // the order of the list.
    return {type, chance};
}

// Adds a heading and its lines in two columns, appends their labels to the given list in reading
// order, and returns the top for whatever comes below.
float Section(eng::Object& card, const char* title, eng::Rgba8 color, float top,
              std::vector<MenuMysteryBox::RewardChanceText>& labels,
              std::initializer_list<std::pair<Type, const char*>> lines) {
    eng::ui::Text& heading = Label(card, title, 26.0f, Surface::Paper);
    heading.color = color;
    Place(heading.GetObject(), kTop, kTop, Vec2(0.0f, top), Vec2(kWidth - 40.0f, 32.0f));
    int i = 0;
    for (const auto& [type, name] : lines) {
        labels.push_back(ChanceLine(card, type, name, i % 2, i / 2, top + 36.0f));
        ++i;
    }
    // Rounds up, so an odd last line still gets a row of its own: 7 lines make 4 rows.
    const int pairs = (i + 1) / 2; // two rows a step
    return top + 36.0f + 40.0f * static_cast<float>(pairs) + 8.0f;
}

void BuildPrizeList(eng::Object& panel, MenuMysteryBox& box) {
    eng::Object& holder = Panel(panel, "prizeListHolder");
    holder.AddComponent<eng::ui::Image>().color = kDim;
    box.prizeListHolder = holder;
    eng::Object& card = Card(holder);
    Place(card, kCentre, kCentre, Vec2(0.0f, 20.0f), Vec2(kWidth, 620.0f));
    eng::ui::Text& title = Label(card, "Prizes", 42.0f, Surface::Paper);
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 16.0f), Vec2(300.0f, 50.0f));
    eng::ui::Button& close = BigButton(card, "prizeListCloseButton", kWarn, "", "hub_close.svg", 28.0f);
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-12.0f, 12.0f), Vec2(56.0f));
    box.prizeListCloseButton = close;

    // Every section starts where the one before it ended: Common at 78, Rare at 78 + 36 + 2 * 40 +
    // 8 = 202, Epic at 406 and the jackpot at 530. With its height of 44 the jackpot ends at 574,
    // inside the card's 620; one more row still fits, two would not.
    float y = 78.0f;
    y = Section(card, "Common", eng::PackRgba(0x3c, 0xa8, 0x2a), y, box.commonChancesText,
                {{Type::Coins, "Coins"}, {Type::Keys, "Keys"}, {Type::XP, "XP"}, {Type::Gems, "Gems"}});
    y = Section(card, "Rare", kNavigate, y, box.rareChancesText,
                {{Type::Coins, "Coins"},
                 {Type::Keys, "Keys"},
                 {Type::XP, "XP"},
                 {Type::Gems, "Gems"},
                 {Type::EpicChest, "Epic Crate"},
                 {Type::Superboost, "Head Start"},
                 {Type::ScoreMultiplier, "Multiplier"}});
    y = Section(card, "Epic", kVideo, y, box.epicChancesText,
                {{Type::Coins, "Coins"},
                 {Type::Keys, "Keys"},
                 {Type::XP, "XP"},
                 {Type::LegendaryChest, "Legendary"}});
    eng::Object& jackpot = Node(card, "Jackpot");
    Place(jackpot, kTop, kTop, Vec2(0.0f, y), Vec2(kWidth - 56.0f, 44.0f));
    jackpot.AddComponent<eng::ui::Image>().SetBox(PillBox(44.0f));
    eng::ui::Image& coins = Icon(jackpot, "jackpot.svg");
    Place(coins.GetObject(), kLeft, kLeft, Vec2(8.0f, 0.0f), Vec2(36.0f));
    eng::ui::Text& name =
        Label(jackpot, "JACKPOT: 1,000,000 coins", 21.0f, Surface::World, eng::ui::HAlign::Left);
    name.color = kPay;
    name.settings.autoShrink = true;
    Place(name.GetObject(), kLeft, kLeft, Vec2(52.0f, 0.0f), Vec2(300.0f, 36.0f));
    eng::ui::Text& chance = Label(jackpot, "0.01%", 21.0f, Surface::World, eng::ui::HAlign::Right);
    Place(chance.GetObject(), kRight, kRight, Vec2(-14.0f, 0.0f), Vec2(90.0f, 36.0f));
    box.jackpotChanceText = chance;
    holder.SetActive(false);
}

} // namespace

// The layer must already belong to a scene and a canvas, and world.topBar must be set, since it is
// read here. The component keeps the address of the world, which therefore has to outlive it.
MenuMysteryBox& BuildMenuMysteryBox(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuMysteryBox");
    MenuMysteryBox& box = holder.AddComponent<MenuMysteryBox>();
    // The component sits on the outer holder and only this inner panel is switched off at the end,
    // so hiding the screen does not switch off the component's own object.
    eng::Object& panel = Panel(holder, "Panel");
    box.world = &world;
    box.topBar = world.topBar;
    box.Panel = panel;
    box.showTopBar = true;
    Backdrop(panel, layer, RaysBackdrop(108, 192, 0.42f));

    eng::ui::Text& title = Label(panel, "Mystery Box", 58.0f);
    title.color = kPay;
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 92.0f), Vec2(420.0f, 70.0f));
    eng::ui::Button& prizes = BigButton(panel, "prizeListButton", kNavigate, "Prizes", "help.svg", 24.0f);
    Place(prizes.GetObject(), kTop, kTop, Vec2(0.0f, 166.0f), Vec2(170.0f, 54.0f));
    box.prizeListButton = prizes;

    BuildStage(panel, layer, box);

    // Before the opening.
    eng::Object& open = Panel(panel, "openHolder");
    box.openHolder = open;
    eng::ui::Button& openButton = BigButton(open, "openBoxButton", kGo, "OPEN", "", 60.0f);
    Place(openButton.GetObject(), kBottom, kBottom, Vec2(0.0f, -70.0f), Vec2(320.0f, 110.0f));
    box.openBoxButton = openButton;
    eng::ui::Text& hint = Label(open, "What's inside?", 32.0f);
    Place(hint.GetObject(), kBottom, kBottom, Vec2(0.0f, -196.0f), Vec2(420.0f, 44.0f));

    // The prize. The whole screen is the way on once the presentation has run.
    eng::Object& after = Panel(panel, "afterOpenHolder");
    box.afterOpenHolder = after;
    // Made before the bonus button, so that the button comes later among the siblings and lies
    // over this screen-wide area.
    eng::Object& tapArea = Node(after, "tapToContinueButton");
    Stretch(tapArea);
    // Fully transparent: it is there to give the button a surface to be tapped, not to be seen.
    tapArea.AddComponent<eng::ui::Image>().color = eng::PackRgba(0, 0, 0, 0);
    eng::ui::Button& tap = tapArea.AddComponent<eng::ui::Button>();
    tap.fieldName = "tapToContinueButton";
    box.tapToContinueButton = tap;

    eng::ui::Text& rarity = Label(after, "COMMON", 34.0f);
    Place(rarity.GetObject(), kCentre, kCentre, Vec2(0.0f, kStageY + 236.0f), Vec2(400.0f, 44.0f));
    box.rewardRarityText = rarity;
    eng::ui::Text& amount = Label(after, "0 Coins", 56.0f);
    amount.settings.autoShrink = true;
    Place(amount.GetObject(), kCentre, kCentre, Vec2(0.0f, kStageY + 292.0f), Vec2(480.0f, 70.0f));
    box.rewardAmountText = amount;

    eng::ui::Button& bonus = BigButton(after, "bonusButton", kVideo, "Double Up Now!", "video.svg", 34.0f);
    Place(bonus.GetObject(), kBottom, kBottom, Vec2(0.0f, -110.0f), Vec2(380.0f, 100.0f));
    box.bonusButton = bonus;
    box.bonusButtonText = LabelOf(bonus);
    eng::Object& badge = Badge(bonus.GetObject(), "X2\n<size=70%>bonus");
    // Anchored to the button's top right corner but placed by its own centre, so the badge
    // straddles the corner.
    Place(badge, Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-6.0f, 4.0f), Vec2(74.0f));
    if (auto* text = badge.GetComponentInChildren<eng::ui::Text>(true)) {
        text->settings.size = 20.0f;
        text->settings.lineSpacing = 0.85f;
        box.bonusButtonBadgeText = *text;
    }
    bonus.GetObject().SetActive(false);
    // Takes the same band at the bottom as the bonus button, so the two are meant to be shown one
    // at a time; both start off.
    eng::ui::Text& claimed = Label(after, "X2 Bonus Claimed", 36.0f);
    claimed.color = kGo;
    Place(claimed.GetObject(), kBottom, kBottom, Vec2(0.0f, -150.0f), Vec2(420.0f, 48.0f));
    box.bonusModText = claimed;
    claimed.GetObject().SetActive(false);
    // Two hints with the same text in the same place, told apart by name and field. The loop goes
    // through pointers to the fields so that it can fill them in; showing both at once would draw
    // one over the other.
    for (auto [field, name] : {std::pair{&box.preBonusTapObject, "preBonusTapObject"},
                               std::pair{&box.afterBonusContinueObject, "afterBonusContinueObject"}}) {
        eng::ui::Text& tapHint = Label(after, "Tap to continue", 28.0f);
        Place(tapHint.GetObject(), kBottom, kBottom, Vec2(0.0f, -54.0f), Vec2(360.0f, 40.0f));
        tapHint.GetObject().SetName(name);
        *field = tapHint.GetObject();
        tapHint.GetObject().SetActive(false);
    }
    after.SetActive(false);

    BuildPrizeList(panel, box);
    // Switched off last, with openHolder still on inside it, so turning the panel on brings up the
    // closed box and its OPEN button.
    panel.SetActive(false);
    return box;
}

} // namespace fq
