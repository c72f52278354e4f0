/*
 * Builds the shop's power-up accordion, a column of four rows that open and close.
 * BuildPowerupAccordion sets up the column and then runs BuildPowerup for four entries of the
 * shop's PowerupItems. BuildPowerup creates a row's widgets and stores references to the changing
 * ones in the entry. Levels, prices and effects are not filled in here: the entry's
 * SetPriceAndDescription and SetCanPurchase write them later through those references, so a widget
 * that is not stored in the entry stays as it was built.
 */
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/effects/effect_parts.h"
#include "menus/widgets/expand_drop.h"
#include "shop/screen/menu_shop.h"
#include "shop/screen/shop_layout_parts.h"

namespace fq::shop_parts {

namespace {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

// One power-up upgrade: a row of the accordion. Closed, the row shows the power-up's icon (with
// the affordable mark), its name, one pip per level bought and the price of the next level (or
// MAX); the whole row opens it. Opened, it shows what the power-up does, the effect of its
// current and next levels and the upgrade button, and its chevron points up.
void BuildPowerup(eng::Object& list, MenuShop::ShopPowerup& entry, MenuShop::ItemType type, const char* icon,
                  const char* name, const char* description) {
    // The type, not the position in the list, decides which saved level this row reads and which
    // upgrade its button buys.
    entry.itemType = type;
    eng::Object& panel = Node(list, name);
    Place(panel, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(kWidth, PanelExpand::kCollapsedHeight));
    PanelExpand& expand = panel.AddComponent<PanelExpand>();
    entry.panel = &expand;
    eng::Object& card = Card(panel);
    Stretch(card);
    // What lies below the closed row shows only as the row opens.
    eng::Object& body = Node(card, "Body");
    Stretch(body, Vec4(kOutline, kOutline, kOutline, kOutline + 5.0f));
    body.AddComponent<eng::ui::RectMask>();
    // The body's height while the row is closed: both outlines and the extra 5 units come off, the
    // same insets as in the Stretch above. The mask therefore cuts off whatever is placed at kHead
    // or beyond until the panel grows. Change the insets and this constant together, or the closed
    // row shows a strip of the opened part.
    constexpr float kHead = PanelExpand::kCollapsedHeight - 2.0f * kOutline - 5.0f;

    eng::Object& head = Node(body, "expandButton");
    eng::ui::RectTransform& headRect = *head.GetComponent<eng::ui::RectTransform>();
    // The anchors span the body's width but share one height, so the head keeps kHead units as the
    // row grows. If it stretched with the body, the icon and chevrons centred in it would move
    // while the row opens.
    headRect.anchorMin = Vec2(0.0f, 0.0f);
    headRect.anchorMax = Vec2(1.0f, 0.0f);
    headRect.pivot = Vec2(0.5f, 0.0f);
    headRect.anchoredPosition = Vec2(0.0f);
    headRect.sizeDelta = Vec2(0.0f, kHead);
    head.AddComponent<eng::ui::Image>().color = 0; // takes the row's touches
    eng::ui::Button& open = head.AddComponent<eng::ui::Button>();
    open.fieldName = "expandButton";
    open.sinkDistance = 2.0f;
    expand.expandButton = &open;

    // The icon stands on the card itself, with no plate behind it.
    eng::Object& spot = Node(head, "Spot");
    Place(spot, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(12.0f, 0.0f), Vec2(100.0f));
    eng::ui::Image& picture = Icon(spot, icon);
    picture.preserveAspect = true;
    Stretch(picture.GetObject(), Vec4(8.0f));
    eng::Object& mark = Badge(spot, "!");
    AddShake(mark);
    // Hidden until SetCanPurchase finds that the coins exceed the price and a level is left to
    // buy.
    mark.SetActive(false);
    entry.exclamationMark = &mark;
    // The name and the pips keep clear of the summary at the right.
    constexpr float kSummaryWidth = 186.0f, kLeft = 126.0f;
    // What is left of the row after both outlines, the summary with its 10-unit margin, an 8-unit
    // gap and the 126 units before the name: kWidth less two outlines less 330.
    const float nameWidth = kWidth - 2.0f * kOutline - 10.0f - kSummaryWidth - 8.0f - kLeft;
    Put(Text(head, name, 28.0f, Surface::Paper, eng::ui::HAlign::Left), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f),
        Vec2(kLeft, 22.0f), Vec2(nameWidth, 40.0f));
    // The name's box runs from 22 to 62, so the pips at 72 leave a gap of 10.
    eng::Object& pips = Node(head, "LevelPips");
    Place(pips, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(kLeft, 72.0f), Vec2(168.0f, 24.0f));
    eng::ui::Image& empty = Icon(pips, "level_pips_empty.svg");
    Stretch(empty.GetObject());
    eng::ui::Image& fill = Icon(pips, "level_pips.svg");
    Stretch(fill.GetObject());
    // The filled strip lies over the empty one at the same size and is cropped from the side, so a
    // fill of 3/7 uncovers three of seven pips.
    fill.type = eng::ui::ImageType::Filled;
    fill.fillMethod = eng::ui::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    entry.upgradeLevelFill = &fill;

    // The up chevron lies under the closed row's summary and shows once the summary hides.
    PutIcon(head, "chevron_up.svg", Vec2(1.0f, 0.5f), Vec2(-34.0f, 0.0f), 44.0f);
    // Created after the up chevron so that it is drawn over it.
    eng::Object& summary = Node(head, "Summary");
    Place(summary, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-10.0f, 0.0f), Vec2(kSummaryWidth, 56.0f));
    eng::Object& cover = Node(summary, "Chevron");
    // The centre falls 10 + 24 = 34 units from the head's right edge, where the up chevron stands,
    // and 48 units of paper colour cover that icon's 44. Moving one of them means moving the
    // other.
    Place(cover, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(48.0f));
    eng::ui::Image& paper = cover.AddComponent<eng::ui::Image>();
    paper.color = kPaper;
    paper.raycastTarget = false;
    Stretch(Icon(cover, "chevron_down.svg").GetObject(), Vec4(2.0f));
    eng::Object& pill = Pill(summary, "coin.svg", "0");
    Place(pill, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(130.0f, 48.0f));
    // A long price shrinks, down to size 12, on one line instead of wrapping inside the 130-unit
    // pill.
    if (auto* amount = pill.GetComponentInChildren<eng::ui::Text>(true)) {
        amount->settings.autoShrink = true;
        amount->settings.minSize = 12.0f;
        amount->settings.wrap = false;
        entry.summaryPriceText = amount;
    }
    entry.summaryPriceHolder = &pill;
    eng::Object& full = Node(summary, "Max");
    // Takes the same box as the price pill, so the two must not show together.
    // SetPriceAndDescription switches them as opposites.
    Place(full, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(130.0f, 48.0f));
    eng::ui::Image& plate = full.AddComponent<eng::ui::Image>();
    eng::ui::BoxStyle green = FillBox(kGo, 48.0f);
    green.outline = kOutline;
    green.outlineColor = kInk;
    plate.SetBox(green);
    plate.raycastTarget = false;
    Stretch(Text(full, "MAX", 28.0f, Surface::World).GetObject(), Vec4(8.0f, 2.0f, 8.0f, 2.0f));
    full.SetActive(false);
    entry.maxLevelMark = &full;
    // Hiding the summary as a whole takes the pill, the MAX plate and the chevron's cover away in
    // one step.
    expand.disableOnExpandObject.emplace_back(summary);

    // The opened part.
    eng::Object& rule = Node(body, "Rule");
    Place(rule, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kHead), Vec2(kWidth - 40.0f, 2.0f));
    rule.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x1b, 0x23, 0x50, 0x30);
    constexpr float kButtonWidth = 172.0f, kButtonHeight = 76.0f;
    // Leaves 18 units before the text, the button's 172, and 28 for the button's 14-unit margin
    // plus a gap of 14.
    const float textWidth = kWidth - 2.0f * kOutline - 18.0f - kButtonWidth - 28.0f;
    eng::ui::Text& about = Text(body, description, 22.0f, Surface::Paper, eng::ui::HAlign::Left);
    about.settings.wrap = true;
    about.settings.lineSpacing = 1.15f;
    Put(about, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(18.0f, kHead + 12.0f), Vec2(textWidth, 58.0f));
    eng::ui::Text& effect = Text(body, "", 22.0f, Surface::Paper, eng::ui::HAlign::Left);
    // The description ends at kHead + 70, so this line starts 6 units after it.
    Put(effect, Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(18.0f, kHead + 76.0f), Vec2(textWidth, 36.0f));
    entry.effectText = &effect;
    eng::ui::Text* price = nullptr;
    eng::ui::Button& buy = PriceButton(body, "upgradeButton", kPay, "coin.svg", &price, 28.0f);
    // The height gained by opening. The button is centred in it: a gain of 156 units, for example,
    // would leave 40 on either side of its 76.
    const float opened = PanelExpand::kExpandedHeight - PanelExpand::kCollapsedHeight;
    Place(buy.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f),
          Vec2(-14.0f, kHead + (opened - kButtonHeight) * 0.5f), Vec2(kButtonWidth, kButtonHeight));
    entry.buyButton = &buy;
    entry.priceText = price;
}

} // namespace

// Needs PowerupItems to hold at least four entries. The order of the calls below is the order of
// the rows.
void BuildPowerupAccordion(eng::Object& list, MenuShop& shop) {
    eng::Object& powerups = Node(list, "Powerups");
    // The height is a starting value that leaves out the three 10-unit gaps; the size fitter below
    // then follows the rows as they open and close.
    Place(powerups, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kWidth, 4.0f * PanelExpand::kCollapsedHeight));
    auto& rows = powerups.AddComponent<eng::ui::ColumnLayout>();
    rows.stretchWidth = true;
    rows.spacing = 10.0f;
    powerups.AddComponent<eng::ui::ContentSizeFit>().fitHeight = true;
    powerups.AddComponent<ExpandDropManager>().layoutGroup = &rows;
    BuildPowerup(powerups, shop.PowerupItems[0], MenuShop::ItemType::DoubleJump, "hud_double_jump.svg",
                 "Double Jump", "Jump again in mid-air while it lasts.");
    BuildPowerup(powerups, shop.PowerupItems[1], MenuShop::ItemType::XPTokens, "xp.svg", "XP Pick-Up",
                 "Every XP token you pick up gives more XP.");
    BuildPowerup(powerups, shop.PowerupItems[2], MenuShop::ItemType::LlamaRocket, "hud_rocket.svg",
                 "Pinata Rocket", "Ride the rocket high over the track for longer.");
    BuildPowerup(powerups, shop.PowerupItems[3], MenuShop::ItemType::Magnet, "magnet.svg", "Magnet",
                 "Adds time to every magnet you pick up.");
}

} // namespace fq::shop_parts
