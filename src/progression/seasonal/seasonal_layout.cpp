/*
 * Builds the seasonal manager's object and the event screen's object tree, and hands the screen
 * references to the parts it changes later. BuildMenuSeasonalEvents makes the card with its
 * header, the scrolling list and the claim window, then leaves the panel inactive. No rows are
 * made at that point: the screen gets a makeRow function that adds one to the list on each call.
 * Positions are fixed numbers measured from the anchored edge, with y growing downwards, so a
 * changed size usually means checking its neighbours.
 */
#include "progression/seasonal/seasonal_layout.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_world.h"
#include "menus/effects/layout_adjusters.h"
#include "progression/layout_parts.h"
#include "progression/seasonal/menu_seasonal_events.h"
#include "progression/seasonal/seasonal_event_manager.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using namespace progression_layout;
using eng::Vec2;
using eng::Vec4;

constexpr float kCardWidth = 510.0f;
constexpr float kHeaderHeight = 300.0f; // the event's name, picture, level and timer
// Leaves 20 units on each side of the 510-wide card.
constexpr float kRowWidth = 470.0f;
constexpr float kRowHeight = 112.0f;
// The widths of the two reward strips are written out for three slots (3 * 82 and 3 * 110), so a
// change here needs those changed too.
constexpr int kRewardSlots = 3; // per row and in the claim window

// Row backgrounds: warm paper for the level being filled, plain paper for the others.
constexpr eng::Rgba8 kRowCurrent = eng::PackRgba(0xff, 0xe6, 0x9c);
constexpr eng::Rgba8 kRowOther = eng::PackRgba(0xff, 0xff, 0xff);
constexpr eng::Rgba8 kPanelCurrent = eng::PackRgba(0xff, 0xb8, 0x20);
constexpr eng::Rgba8 kPanelNormal = eng::PackRgba(0xe4, 0xe0, 0xf4);

// Text for light surfaces that shrinks to fit its box, but not below size 12.
eng::ui::Text& PaperText(eng::Object& parent, const std::string& text, float size,
                         eng::ui::HAlign align = eng::ui::HAlign::Center) {
    eng::ui::Text& t = Label(parent, text, size, Surface::Paper, align);
    t.settings.autoShrink = true;
    t.settings.minSize = 12.0f;
    return t;
}

// A reward slot: an icon with its amount under it.
SeasonalEventLevelItem::RewardItem RewardSlot(eng::Object& parent, float size) {
    // Everything inside scales with size, so rows (76) and the claim window (104) share this code.
    // At 76 the icon keeps about 11 units free at the sides, 6 above and 23 below. The amount's
    // box is about 27 high and 2 above the bottom edge, so it overlaps the icon's lower edge by
    // some 7 units.
    eng::Object& holder = Slot(parent);
    Place(holder, kLeft, kCentre, Vec2(0.0f), Vec2(size));
    eng::ui::Image& icon = Icon(holder, "coin.svg");
    icon.preserveAspect = true;
    Stretch(icon.GetObject(), Vec4(size * 0.14f, size * 0.08f, size * 0.14f, size * 0.3f));
    eng::ui::Text& amount = Label(holder, "x1", size * 0.22f);
    amount.settings.wrap = false;
    amount.settings.autoShrink = true;
    Place(amount.GetObject(), kBottom, kBottom, Vec2(0.0f, -2.0f), Vec2(size - 6.0f, size * 0.36f));
    SeasonalEventLevelItem::RewardItem item;
    item.rewardHolder = holder;
    item.rewardAmountText = amount;
    item.rewardIcon = icon;
    return item;
}

// One level's row: its number in a star, its rewards, and the claim, progress or lock on the
// right. Rows with the event's board or character carry a ribbon saying so.
SeasonalEventLevelItem& MakeRow(eng::Object& list, MenuSeasonalEvents::RowKind kind) {
    // Each call adds a new row and does not look for an existing one. Across the 470 units the
    // star takes 10 to 88, the rewards 96 to 342 and the right panel 344 to 462, so there is
    // almost no slack between the last two.
    eng::Object& row = Node(list, "LevelRow");
    Place(row, kTopLeft, kCentre, Vec2(0.0f), Vec2(kRowWidth, kRowHeight));
    eng::ui::Image& background = row.AddComponent<eng::ui::Image>();
    background.SetBox(CardBox(18.0f));
    SeasonalEventLevelItem& item = row.AddComponent<SeasonalEventLevelItem>();
    item.backgroundImage = background;
    // Both colours are stored on the row, so it can switch between the current and the ordinary
    // look without knowing these constants.
    item.currentItemSprite = kRowCurrent;
    item.otherItemSprite = kRowOther;
    item.rightPanelCurrent = kPanelCurrent;
    item.rightPanelNormal = kPanelNormal;

    eng::Object& star = Node(row, "Level");
    Place(star, kLeft, kLeft, Vec2(10.0f, 0.0f), Vec2(78.0f));
    item.levelText = LevelStar(star, "1", 30.0f, Vec4(14.0f, 18.0f, 14.0f, 14.0f));

    eng::Object& rewards = Node(row, "Rewards");
    // Three slots of 76 with two gaps of 6 need 240 of the 246 units.
    Place(rewards, kLeft, kLeft, Vec2(96.0f, 0.0f), Vec2(3 * 82.0f, 80.0f));
    auto& rowLayout = rewards.AddComponent<eng::ui::RowLayout>();
    rowLayout.spacing = 6.0f;
    for (int i = 0; i < kRewardSlots; ++i)
        item.rewardItems.push_back(RewardSlot(rewards, 76.0f));

    if (kind != MenuSeasonalEvents::RowKind::Plain) {
        eng::Object& ribbon = Node(row, "Ribbon");
        // The ribbon sticks out 12 units above the row. The list's spacing of 18 and top padding
        // of 14 leave room for it, also on the first row; smaller values would let it touch the
        // row above or be cut off.
        Place(ribbon, kTopLeft, kTopLeft, Vec2(96.0f, -12.0f), Vec2(150.0f, 26.0f));
        ribbon.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kVideo, 13.0f));
        // Any kind other than Plain and Board gets the hero text, so a new RowKind needs its own
        // case here.
        eng::ui::Text& t =
            Label(ribbon, kind == MenuSeasonalEvents::RowKind::Board ? "EVENT BOARD" : "EVENT HERO", 18.0f);
        t.settings.wrap = false;
        t.settings.autoShrink = true;
        Stretch(t.GetObject(), Vec4(8.0f, 2.0f, 8.0f, 2.0f));
    }

    eng::Object& right = Node(row, "RightPanel");
    Place(right, kRight, kRight, Vec2(-8.0f, 0.0f), Vec2(118.0f, kRowHeight - 16.0f));
    eng::ui::Image& panel = right.AddComponent<eng::ui::Image>();
    panel.SetBox(SlotBox(14.0f));
    panel.color = kPanelNormal;
    item.rightPanel = panel;

    // The claim button and the claimed, locked and progress holders all share the area of the
    // right panel. None of them is hidden here; the row holds a reference to each so that they can
    // be switched.
    eng::ui::Button& claim = BigButton(right, "claimButton", kGo, "CLAIM", "", 26.0f);
    Stretch(claim.GetObject(), Vec4(6.0f, 14.0f, 6.0f, 18.0f));
    item.claimButton = claim;

    eng::Object& claimed = Node(right, "Claimed");
    Stretch(claimed);
    Picture(claimed, "check.svg", kTop, Vec2(0.0f, 8.0f), 50.0f);
    eng::ui::Text& claimedText = PaperText(claimed, "Claimed", 20.0f);
    Place(claimedText.GetObject(), kBottom, kBottom, Vec2(0.0f, -6.0f), Vec2(110.0f, 28.0f));
    item.claimedHolder = claimed;

    eng::Object& locked = Node(right, "NotStarted");
    Stretch(locked);
    Picture(locked, "lock.svg", kCentre, Vec2(0.0f), 52.0f);
    item.notStartedHolder = locked;

    eng::Object& progress = Node(right, "Progress");
    Stretch(progress);
    Picture(progress, "hud_seasonal_token.svg", kTop, Vec2(0.0f, 6.0f), 40.0f);
    eng::Object& bar = Node(progress, "Bar");
    // In the 96-high panel the token picture takes 6 to 46 and the bar 56 to 86, which leaves 10
    // units between them and 10 below.
    Place(bar, kBottom, kBottom, Vec2(0.0f, -10.0f), Vec2(104.0f, 30.0f));
    item.progressFill = ProgressBar(bar, kGo, 0.0f);
    eng::ui::Text& progressText = Label(bar, "0/0", 20.0f);
    progressText.settings.wrap = false;
    progressText.settings.autoShrink = true;
    Stretch(progressText.GetObject(), Vec4(4.0f, 0.0f, 4.0f, 0.0f));
    item.progressText = progressText;
    item.progressHolder = progress;
    return item;
}

// The header's parts are stacked by hand within 300 units: season ribbon and close button first,
// then title, description, and a bottom line with level, tokens and timer. The texts and the
// picture set here are starting values, and the menu gets references to them.
void BuildHeader(eng::Object& card, MenuSeasonalEvents& menu) {
    eng::Object& header = Node(card, "Header");
    Place(header, kTop, kTop, Vec2(0.0f, 0.0f), Vec2(kCardWidth, kHeaderHeight));

    eng::Object& season = Node(header, "Season");
    Place(season, kTopLeft, kTopLeft, Vec2(20.0f, 18.0f), Vec2(150.0f, 40.0f));
    season.AddComponent<eng::ui::Image>().SetBox(ButtonBox(kVideo, 20.0f));
    eng::ui::Text& seasonText = Label(season, "Season 1", 24.0f);
    seasonText.settings.wrap = false;
    seasonText.settings.autoShrink = true;
    Stretch(seasonText.GetObject(), Vec4(10.0f, 2.0f, 10.0f, 2.0f));
    menu.seasonText = seasonText;

    eng::ui::Button& close = CloseButton(header, "closeButton");
    Place(close.GetObject(), kTopRight, kTopRight, Vec2(-14.0f, 12.0f), Vec2(72.0f));
    menu.closeButton = close;

    eng::ui::Image& picture = Picture(header, "seasonal_banana.svg", kTopLeft, Vec2(20.0f, 70.0f), 140.0f);
    menu.seasonImage = picture;

    eng::ui::Text& title = PaperText(header, "Banana Event", 44.0f, eng::ui::HAlign::Left);
    title.settings.wrap = false;
    // The title starts at 86, just under the close button, which ends at 84. Its width of 314 ends
    // 20 units before the card's right edge.
    Place(title.GetObject(), kTopLeft, kTopLeft, Vec2(176.0f, 86.0f), Vec2(kCardWidth - 196.0f, 52.0f));
    menu.eventTitleText = title;

    eng::ui::Text& description = PaperText(header, "", 22.0f, eng::ui::HAlign::Left);
    description.settings.wrap = true;
    description.settings.lineSpacing = 0.95f;
    Place(description.GetObject(), kTopLeft, kTopLeft, Vec2(176.0f, 140.0f),
          Vec2(kCardWidth - 196.0f, 80.0f));
    menu.eventDescriptionText = description;

    // The level being filled, its tokens and the time left.
    eng::Object& level = Node(header, "Level");
    // The star, the token bar and the timer have different heights but are centred at about 258,
    // so they read as one line; move them together.
    Place(level, kTopLeft, kTopLeft, Vec2(20.0f, 222.0f), Vec2(70.0f));
    menu.levelText = LevelStar(level, "1", 28.0f, Vec4(12.0f, 16.0f, 12.0f, 12.0f));

    eng::Object& bar = Node(header, "Tokens");
    Place(bar, kTopLeft, kTopLeft, Vec2(100.0f, 238.0f), Vec2(220.0f, 40.0f));
    menu.tokenProgressSlider = ProgressBar(bar, kGo, 0.0f);
    // The token picture hangs 14 units out of the bar's left end and covers its first 32 units,
    // which is why the text below keeps 30 units free on that side.
    Picture(bar, "hud_seasonal_token.svg", kLeft, Vec2(-14.0f, 0.0f), 46.0f);
    eng::ui::Text& tokens = Label(bar, "0/0", 24.0f);
    tokens.settings.wrap = false;
    tokens.settings.autoShrink = true;
    Stretch(tokens.GetObject(), Vec4(30.0f, 0.0f, 8.0f, 0.0f));
    menu.tokenProgressText = tokens;

    eng::Object& timer = Pill(header, "hud_timer.svg", "0m 0s");
    Place(timer, kTopRight, kTopRight, Vec2(-18.0f, 236.0f), Vec2(160.0f, 44.0f));
    // Pill returns only its outer object, so the text is looked up among the children; the check
    // below covers a pill without one.
    menu.timerText = timer.GetComponentInChildren<eng::ui::Text>(true);
    if (eng::ui::Text* t = menu.timerText.Get())
        t->settings.autoShrink = true;
}

// A veil over the whole panel with a 430 by 400 card in it. From the top, the title takes 20 to
// 76, the slots 96 to 206, the double-up button 208 to 288 and the collect button 302 to 378, so a
// taller slot strip would run into the first button.
void BuildClaimWindow(eng::Object& panel, MenuSeasonalEvents& menu) {
    eng::Object& veil = Panel(panel, "claimWindow");
    veil.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0xB0);
    menu.claimWindow = veil;

    eng::Object& card = Card(veil);
    Place(card, kCentre, kCentre, Vec2(0.0f), Vec2(430.0f, 400.0f));
    eng::ui::Text& title = PaperText(card, "Rewards Claimed!", 40.0f);
    title.settings.wrap = false;
    Place(title.GetObject(), kTop, kTop, Vec2(0.0f, 20.0f), Vec2(390.0f, 56.0f));

    eng::Object& slots = Node(card, "Rewards");
    // Three slots of 104 with two gaps of 12 need 336 of the 354 units; the layout centres them.
    Place(slots, kTop, kTop, Vec2(0.0f, 96.0f), Vec2(3 * 110.0f + 24.0f, 110.0f));
    auto& layout = slots.AddComponent<eng::ui::RowLayout>();
    layout.spacing = 12.0f;
    layout.align = eng::ui::LayoutAlign::Center;
    for (int i = 0; i < kRewardSlots; ++i)
        menu.claimPanelRewardItems.push_back(RewardSlot(slots, 104.0f));

    eng::ui::Button& twice =
        BigButton(card, "claimPanelDoubleUpButton", kVideo, "x2 Rewards", "video.svg", 30.0f);
    Place(twice.GetObject(), kBottom, kBottom, Vec2(0.0f, -112.0f), Vec2(320.0f, 80.0f));
    menu.claimPanelDoubleUpButton = twice;
    eng::ui::Button& collect = BigButton(card, "claimPanelCloseButton", kGo, "Collect", "", 30.0f);
    Place(collect.GetObject(), kBottom, kBottom, Vec2(0.0f, -22.0f), Vec2(240.0f, 76.0f));
    menu.claimPanelCloseButton = collect;
    // Starts hidden, so opening the screen shows the list and not an empty claim window.
    veil.SetActive(false);
}

} // namespace

// The xp, characters and hoverboards pointers are copied now, so the world must have them filled
// in before this call. The world itself is kept by address and must outlive the manager, which
// reads the engine and the menu manager through it each time it needs them.
SeasonalEventManager& BuildSeasonalEventManager(eng::Scene& scene, MenuWorld& world) {
    eng::Object& object = scene.CreateObject("SeasonalEventManager");
    SeasonalEventManager& manager = object.AddComponent<SeasonalEventManager>();
    manager.world = &world;
    manager.xp = world.xp;
    manager.characters = world.characters;
    manager.hoverboards = world.hoverboards;
    return manager;
}

MenuSeasonalEvents& BuildMenuSeasonalEvents(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuSeasonalEvents");
    MenuSeasonalEvents& menu = holder.AddComponent<MenuSeasonalEvents>();
    eng::Object& panel = TopBarPanel(holder, menu, world);
    panel.AddComponent<eng::ui::Image>().color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);

    const Window window = CardWindow(panel, "mainWindow", kCardWidth);
    menu.mainWindow = *window.window;
    eng::Object& card = *window.card;
    BuildHeader(card, menu);

    eng::ui::ScrollView& list = List(card);
    list.GetObject().AddComponent<ResetScrollView>(); // back at the top each time it closes
    // The list fills the card below the header, so kHeaderHeight moves both together; 12 units
    // stay free at the bottom.
    Stretch(list.GetObject(), Vec4(0.0f, kHeaderHeight, 0.0f, 12.0f));
    menu.scroll = list;
    eng::Object& content = list.content.Get()->GetObject();
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        column->padding = Vec4(0.0f, 14.0f, 0.0f, 14.0f);
        column->spacing = 18.0f;
    }
    // The function holds on to the list's content object itself, so it may only be called while
    // that object exists. Rows are added in call order, so the caller decides the order of the
    // levels.
    menu.makeRow = [&content](MenuSeasonalEvents::RowKind kind) -> SeasonalEventLevelItem& {
        return MakeRow(content, kind);
    };

    BuildClaimWindow(panel, menu);
    // Hidden only after everything is built and all references are set.
    panel.SetActive(false);
    return menu;
}

} // namespace fq
