/*
 * Builds the career page as a tree of interface objects and hands the changeable parts to its menu
 * component. The builder lays out the shared frame first, then adds three blocks to the frame's
 * content from top to bottom: level progress with the next rewards, token progress, and lifetime
 * statistics. No real figures are read here. The texts, bars, icons and buttons are stored as
 * pointers in the menu, so a part that is built but not stored there keeps the look it was given.
 */
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "progression/layout_parts.h"
#include "progression/tasks/menu_career_hub.h"
#include "progression/tasks/tasks_layout.h"
#include "progression/tasks/tasks_layout_parts.h"

namespace fq {

using namespace eng::ui::theme;
using namespace tasks_layout;
using eng::Vec2;
using eng::Vec4;

namespace {

// Usable width inside a card: 32 less than the card, which is 16 a side when centred. The widths
// below are worked out from it so that the rows fill the card exactly.
constexpr float kInner = kCardWidth - 32.0f;

// A statistic's row: an icon, its name and the value at the right.
eng::ui::Text& StatRow(eng::Object& card, const char* name, const std::string& icon,
                       const std::string& title) {
    eng::Object& row = Row(card, name, 40.0f, kInner);
    eng::ui::Image& i = Icon(row, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(34.0f));
    eng::ui::Text& label = PaperText(row, title, 24.0f);
    // The left inset of 44 clears the 34 wide icon plus a gap of 10, and the right inset of 190
    // clears the 184 wide value plus 6. Widening either neighbour means changing the matching
    // inset.
    Stretch(label.GetObject(), Vec4(44.0f, 0.0f, 190.0f, 0.0f));
    eng::ui::Text& value = PaperText(row, "0", 26.0f, 2);
    Place(value.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(184.0f, 40.0f));
    // The value text is handed back because it is the one part of the row that the menu keeps; the
    // icon and the title stay as built.
    return value;
}

} // namespace

MenuCareerHub& BuildMenuCareerHub(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuCareerHub");
    Stretch(holder);
    MenuCareerHub& menu = holder.AddComponent<MenuCareerHub>();
    // The frame has to exist before the cards, since each of them is created under its content
    // object.
    Frame f = BuildFrame(holder, menu, world, "Career", Page::CareerHub);
    TakeFrame(menu, f);

    // The level, its bar and the next level's rewards.
    eng::Object& level = ColumnCard(*f.content, "LevelCard");
    eng::Object& top = Row(level, "Level", 72.0f, kInner);
    eng::Object& star = Node(top, "LevelStar");
    Place(star, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(72.0f));
    eng::ui::Text& number = progression_layout::LevelStar(star, "", 34.0f, Vec4(12.0f, 14.0f, 12.0f, 10.0f));
    number.settings.minSize = 12.0f;
    number.settings.vAlign = eng::ui::VAlign::Middle;
    menu.levelNumberText = &number;
    eng::ui::Text& caption = PaperText(top, "Level progress", 24.0f);
    // The caption and the bar both start at 84, which is the 72 wide star plus a gap of 12, and
    // take the rest of the row. They hang from opposite edges of the 72 high row: one covers 2 to
    // 32, the other 38 to 68, leaving 6 between them.
    Place(caption.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.0f, 0.0f), Vec2(84.0f, 2.0f),
          Vec2(kInner - 84.0f, 30.0f));
    eng::Object& barHolder = Node(top, "LevelBar");
    Place(barHolder, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(84.0f, -4.0f), Vec2(kInner - 84.0f, 30.0f));
    eng::ui::Text* xpText = nullptr;
    // The call returns the fill image and passes the bar's text back through the pointer. The
    // fill's parent is the bar itself, which is then stretched so that it takes the size of the
    // holder placed above.
    eng::ui::Image& xpFill = LabelledBar(barHolder, kXp, &xpText, 20.0f);
    if (eng::Object* bar = xpFill.GetObject().Parent())
        Stretch(*bar);
    menu.levelSlider = &xpFill;
    menu.levelSliderText = xpText;

    eng::Object& nextTitle = Row(level, "NextTitle", 30.0f, kInner);
    Stretch(PaperText(nextTitle, "Next level rewards", 22.0f).GetObject());
    eng::Object& next = Row(level, "NextRewards", 52.0f, kInner);
    auto& row = next.AddComponent<eng::ui::RowLayout>();
    row.spacing = 8.0f;
    constexpr float kRewards = 124.0f;
    // Three chips, three gaps of 8 and the 124 wide button add up to the inner width. The third
    // gap is the one between the last chip and the button, so changing the number of chips changes
    // both the 3s here and the arrays below.
    const float chipWidth = (kInner - kRewards - 3.0f * 8.0f) / 3.0f;
    eng::ui::Image* icons[3] = {};
    eng::ui::Text* amounts[3] = {};
    const char* names[3] = {"RewardOne", "RewardTwo", "RewardThree"};
    for (int k = 0; k < 3; ++k) {
        eng::Object& chip = RewardChip(next, names[k], "coin.svg", &icons[k], &amounts[k]);
        // The offset is zero for the chips and for the button after them because the row layout
        // spaces its children along the row; only their sizes matter here.
        Place(chip, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(chipWidth, 48.0f));
    }
    // The menu has a separate field for each reward, so the order in the arrays is what ties the
    // first chip on the left to reward one.
    menu.levelRewardOneIcon = icons[0];
    menu.levelRewardTwoIcon = icons[1];
    menu.levelRewardThreeIcon = icons[2];
    menu.levelRewardOneAmount = amounts[0];
    menu.levelRewardTwoAmount = amounts[1];
    menu.levelRewardThreeAmount = amounts[2];
    eng::ui::Button& rewards = BigButton(next, "viewRewardsButton", kNavigate, "Rewards", "", 22.0f);
    Place(rewards.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(kRewards, 50.0f));
    menu.viewRewardsButton = &rewards;

    // The red robot's tokens.
    eng::Object& tokens = ColumnCard(*f.content, "CollectableCard");
    eng::Object& tokenTop = Row(tokens, "Tokens", 40.0f, kInner);
    eng::ui::Image& token = Icon(tokenTop, "hud_red_token.svg");
    Place(token.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(38.0f));
    eng::ui::Text& tokenTitle = PaperText(tokenTop, "Red Robot Tokens", 26.0f);
    Stretch(tokenTitle.GetObject(), Vec4(48.0f, 0.0f, 0.0f, 0.0f));
    eng::Object& tokenRow = Row(tokens, "TokenProgress", 50.0f, kInner);
    eng::Object& tokenBar = Node(tokenRow, "Bar");
    // The bar leaves 132 free at the right: 124 for the button and 8 between the two.
    Place(tokenBar, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(kInner - 132.0f, 30.0f));
    eng::ui::Text* tokenText = nullptr;
    eng::ui::Image& tokenFill = LabelledBar(tokenBar, kWarn, &tokenText, 20.0f);
    if (eng::Object* bar = tokenFill.GetObject().Parent())
        Stretch(*bar);
    menu.collectableSlider = &tokenFill;
    menu.collectableSliderText = tokenText;
    eng::ui::Button& view =
        BigButton(tokenRow, "viewCharacterCollectionButton", kNavigate, "View", "", 24.0f);
    Place(view.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(124.0f, 50.0f));
    menu.viewCharacterCollectionButton = &view;

    // Lifetime statistics.
    Heading(*f.content, "StatsHeading", "Statistics");
    eng::Object& stats = ColumnCard(*f.content, "StatsCard");
    // Each row starts at "0" and its value text goes to one field of the menu. The order of these
    // calls is the order of the rows in the card.
    menu.statBestScore = &StatRow(stats, "BestScore", "trophy.svg", "Best Score");
    menu.statCoinsCollected = &StatRow(stats, "CoinsCollected", "coin.svg", "Coins Collected");
    menu.statBestDistance = &StatRow(stats, "BestDistance", "speed.svg", "Best Distance");
    menu.statTotalDistance = &StatRow(stats, "TotalDistance", "globe.svg", "Total Distance");
    menu.statPowerupsCollected = &StatRow(stats, "PowerupsCollected", "magnet.svg", "Powerups Collected");
    menu.statRunsCompleted = &StatRow(stats, "RunsCompleted", "character.svg", "Runs");
    menu.statSupplyDropsOpened = &StatRow(stats, "SupplyDropsOpened", "chest.svg", "Supply Drops Opened");
    menu.statTimesGlided = &StatRow(stats, "TimesGlided", "parachute.svg", "Times Glided");
    // The panel is switched off last, so the page starts hidden while the holder with the menu
    // component is left as it is.
    f.panel->SetActive(false);
    return menu;
}

} // namespace fq
