/*
 * Builds the event hub screen and the new-event popup as object trees and stores references to
 * their parts in the MenuEventHub and NewEventPanel components, which run them afterwards. Small
 * helpers make the repeated pieces: side cards, panel headings, lists, rows and dots. Creation
 * order matters, because later siblings are drawn over earlier ones. Positions are measured from
 * the anchor with y growing downwards, so things held at a bottom edge have negative offsets. Both
 * builders end by switching their visible part off, which leaves showing it to the components.
 */
#include "online/events/event_hub_layout.h"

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
#include "menus/widgets/loading_sweep.h"
#include "online/events/event_hub_content.h"
#include "online/events/event_widgets.h"
#include "online/events/menu_event_hub.h"

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

constexpr float kCardWidth = 360.0f;
constexpr float kCardHeight = 504.0f; // the event pictures' shape, 5 by 7
// 328, which leaves 16 free at each side of the centre card.
constexpr float kInner = kCardWidth - 32.0f;
// A side card is 300 wide, so it runs from 150 to 450 off the middle. The centre card ends at 180,
// which hides the inner 30 of its neighbour.
constexpr float kSideOffset = 300.0f; // a neighbour's centre from the centre card's
// At this offset a card begins 470 from the middle, 20 past the outer edge of the side card at
// 450.
constexpr float kOffOffset = 620.0f;  // beyond the screen's edge
constexpr float kTitleTop = 92.0f;    // under the top bar
constexpr float kRowHeight = 46.0f;

// One-line label that shrinks down to size 10 before it runs out of its box; text that should wrap
// has to turn wrapping back on or use Label directly. The function shares its name with the
// component, which is why the type is written eng::ui::Text throughout.
eng::ui::Text& Text(eng::Object& parent, const std::string& text, float size,
                    Surface surface = Surface::Paper, eng::ui::HAlign align = eng::ui::HAlign::Center) {
    eng::ui::Text& label = Label(parent, text, size, surface, align);
    label.settings.wrap = false;
    label.settings.autoShrink = true;
    label.settings.minSize = 10.0f;
    label.settings.vAlign = eng::ui::VAlign::Middle;
    return label;
}

// Keeps the drawing's proportions, so a box of another shape leaves empty space instead of
// distorting it.
eng::ui::Image& Picture(eng::Object& parent, const std::string& svg) {
    eng::ui::Image& image = Icon(parent, svg);
    image.preserveAspect = true;
    return image;
}

// A plain box as a row's or panel's face.
eng::ui::Image& Face(eng::Object& object, const eng::ui::BoxStyle& style) {
    eng::ui::Image& image = object.AddComponent<eng::ui::Image>();
    image.SetBox(style);
    return image;
}

// A white button face with a lip of 3 and no band, for ordinary prize and leaderboard rows.
eng::ui::BoxStyle RowBox() {
    eng::ui::BoxStyle b = ButtonBox(kWhite, 12.0f);
    b.lip = 3.0f;
    b.bandHeight = 0.0f;
    return b;
}

// Has the same 12 and the same lip as RowBox, so a leaderboard row can switch between the two
// faces and keep its shape. The button's own band is left in place here.
eng::ui::BoxStyle MeRowBox() {
    eng::ui::BoxStyle b = ButtonBox(kPay, 12.0f);
    b.lip = 3.0f;
    return b;
}

// A card's paper lets a swipe through to the carousel.
void NoTouch(eng::Object& card) {
    // The card object may carry no image, in which case there is nothing to switch off.
    if (auto* face = card.GetComponent<eng::ui::Image>())
        face->raycastTarget = false;
}

// A side card: the event's picture on paper. Its name, which would be cut at the screen's edge
// where only the card's inner edge peeks out, is kept but not shown.
MenuEventHub::EventObject SideCard(eng::Object& parent, const char* name, float x) {
    // The card is 300 by 420, the same 5 by 7 shape as the centre card, so an event picture fits
    // both without gaps.
    eng::Object& card = Card(parent);
    card.SetName(name);
    NoTouch(card);
    constexpr float kWidth = kCardWidth - 60.0f;
    eng::ui::RectTransform& rect =
        Place(card, Vec2(0.5f), Vec2(0.5f), Vec2(x, 0.0f), Vec2(kWidth, kWidth * 1.4f));
    eng::ui::Image& picture = Picture(card, "event_trophy.svg");
    Stretch(picture.GetObject());
    eng::ui::Text& title = Text(card, "", 26.0f, Surface::World);
    Place(title.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(260.0f, 50.0f));
    // Hidden but still handed over below, so the hub can write the title without a special case
    // for side cards.
    title.GetObject().SetActive(false);
    MenuEventHub::EventObject object;
    object.eventObjectTransform = rect;
    object.eventBackground = picture;
    object.eventTitleText = title;
    return object;
}

// A side panel's paper, under its header band, over the card's picture.
void PanelFace(eng::Object& panel) {
    eng::Object& face = Node(panel, "Face");
    // The top inset of 72 is where the header band ends: it starts at 8 and is 64 high. Without
    // this paper the event's picture and name, which belong to the centre card behind, would show
    // through the list.
    Stretch(face, Vec4(6.0f, 72.0f, 6.0f, 8.0f));
    face.AddComponent<eng::ui::Image>().color = kPaper;
}

// A panel's heading: a title on the card's top edge and its close button.
eng::ui::Button& PanelHeader(eng::Object& panel, const char* title, const char* closeField) {
    eng::ui::Text& heading = Text(panel, title, 36.0f);
    // The title is 238 wide and shifted 20 to the left, so on a card of 360 it spans 41 to 279.
    // The close button spans 290 to 346, which leaves 11 between them.
    Place(heading.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(-20.0f, 18.0f),
          Vec2(kInner - 90.0f, 48.0f));
    eng::ui::Button& close = CloseButton(panel, closeField);
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(-14.0f, 14.0f), Vec2(56.0f));
    return close;
}

eng::ui::ScrollView& PanelList(eng::Object& panel, float top) {
    eng::ui::ScrollView& list = List(panel);
    // The caller picks the top inset to clear what stands above its list: 86 for the prizes, 118
    // for the leaderboard, whose timer line ends at 110.
    Stretch(list.GetObject(), Vec4(14.0f, top, 14.0f, 18.0f));
    // Relies on List having set its content. With a spacing of 6 and rows 46 high, the 25 prize
    // rows need 25 * 46 + 24 * 6 + 10 = 1304, far more than the card's height, hence the
    // scrolling.
    if (auto* column = list.content.Get()->GetObject().GetComponent<eng::ui::ColumnLayout>()) {
        column->spacing = 6.0f;
        column->padding = Vec4(0.0f, 2.0f, 0.0f, 8.0f);
    }
    return list;
}

// One prize amount of a prize row: an icon and "x<size=150%>N".
eng::Object& PrizeChip(eng::Object& row, const char* name, const char* icon, float x, float width,
                       eng::ui::Text*& amount) {
    eng::Object& chip = Node(row, name);
    Place(chip, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(x, 0.0f), Vec2(width, kRowHeight - 8.0f));
    eng::ui::Image& i = Picture(chip, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(0.0f), Vec2(26.0f));
    // Handed back through the reference parameter, because the return value is already used for
    // the chip that holds icon and text.
    amount = &Text(chip, "", 15.0f, Surface::World, eng::ui::HAlign::Left);
    amount->outlineWidth = 2.0f;
    // Starts 2 to the right of the icon, which is 26 wide.
    Stretch(amount->GetObject(), Vec4(28.0f, 0.0f, 0.0f, 0.0f));
    return chip;
}

EventRewardItem& RewardRow(eng::Object& content) {
    eng::Object& row = Node(content, "EventRewardItem");
    // 300 wide and placed at zero; the list's column layout spaces the rows.
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(kInner - 28.0f, kRowHeight));
    EventRewardItem& item = row.AddComponent<EventRewardItem>();
    item.backgroundImage = Face(row, RowBox());
    eng::ui::Text& place = Text(row, "#1", 22.0f, Surface::World);
    place.outlineWidth = 2.0f;
    Place(place.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(6.0f, 0.0f), Vec2(44.0f, 36.0f));
    item.positionText = place;
    // Filled in by the three PrizeChip calls, so they have to be read after those calls.
    eng::ui::Text* tokens = nullptr;
    eng::ui::Text* coins = nullptr;
    eng::ui::Text* xp = nullptr;
    // The columns fill the row of 300: place 6 to 50, tokens 54 to 124, coins 128 to 220, XP 224
    // to 300. Widening one means moving those to its right. Each chip is stored as a holder of its
    // own, so an amount can be hidden together with its icon.
    item.tokensHolder = PrizeChip(row, "Tokens", "token.svg", 54.0f, 70.0f, tokens);
    item.coinsHolder = PrizeChip(row, "Coins", "coin.svg", 128.0f, 92.0f, coins);
    item.xpHolder = PrizeChip(row, "XP", "xp.svg", 224.0f, 76.0f, xp);
    item.tokenAmountText = tokens;
    item.coinsAmountText = coins;
    item.xpAmountText = xp;
    return item;
}

EventLeaderboardItem& LeaderboardRow(eng::Object& content, MenuWorld& world) {
    eng::Object& row = Node(content, "EventLeaderboardItem");
    Place(row, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(kInner - 28.0f, kRowHeight));
    EventLeaderboardItem& item = row.AddComponent<EventLeaderboardItem>();
    item.world = &world;
    // Both faces are stored in the item so that it can mark the player's own row; it starts with
    // the normal one.
    item.normalBackground = RowBox();
    item.meBackground = MeRowBox();
    item.backgroundImage = Face(row, item.normalBackground);
    eng::ui::Text& place = Text(row, "#1", 20.0f, Surface::World);
    place.outlineWidth = 2.0f;
    Place(place.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(4.0f, 0.0f), Vec2(42.0f, 34.0f));
    item.positionText = place;
    eng::Object& level = Node(row, "Level");
    Place(level, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(48.0f, 0.0f), Vec2(34.0f));
    Stretch(Picture(level, "level.svg").GetObject());
    eng::ui::Text& levelText = Text(level, "1", 14.0f, Surface::World);
    levelText.outlineWidth = 2.0f;
    // The uneven insets leave a box of 20 by 20 whose middle is 2 below the middle of the level
    // icon.
    Stretch(levelText.GetObject(), Vec4(7.0f, 9.0f, 7.0f, 5.0f));
    item.userLevelText = levelText;
    eng::ui::Text& name = Text(row, "", 18.0f, Surface::World, eng::ui::HAlign::Left);
    name.outlineWidth = 2.0f;
    // The name gets what the other columns leave: from 88, just past the level icon, to 196, where
    // the time's box begins. A long name shrinks instead of running into the time.
    Stretch(name.GetObject(), Vec4(88.0f, 4.0f, 104.0f, 4.0f));
    item.userNameText = name;
    eng::ui::Text& time = Text(row, "--:--.--", 18.0f, Surface::World, eng::ui::HAlign::Right);
    time.outlineWidth = 2.0f;
    Place(time.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-8.0f, 0.0f), Vec2(96.0f, 34.0f));
    item.userTimeText = time;
    return item;
}

EventHubNavDots& Dot(eng::Object& row) {
    eng::Object& dot = Node(row, "EventHubNavDot");
    // Placed at zero, because the row layout of the parent sets the dot's position.
    Place(dot, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(22.0f));
    Face(dot, PillBox(22.0f));
    EventHubNavDots& nav = dot.AddComponent<EventHubNavDots>();
    eng::Object& mark = Node(dot, "Active");
    // An inset of 4 turns the 22 wide dot into a mark of 14. It is a separate child so that it can
    // be switched on and off while the dot behind it stays.
    Stretch(mark, Vec4(4.0f));
    mark.AddComponent<eng::ui::Image>().SetBox(FillBox(kWhite, 14.0f));
    nav.activeDot = mark;
    return nav;
}

} // namespace

MenuEventHub& BuildMenuEventHub(eng::Object& layer, eng::Object& popups, MenuWorld& world) {
    // Null when the layer is not under a canvas; the backdrop then gets no sprite and the rest is
    // built as usual.
    eng::ui::Canvas* canvas = layer.GetComponentInParent<eng::ui::Canvas>();
    eng::Object& holder = Node(layer, "MenuEventHub");
    Stretch(holder);
    MenuEventHub& hub = holder.AddComponent<MenuEventHub>();
    // The component sits on the holder, while all that is drawn in the layer hangs from the panel
    // below it. That way the panel can be switched off without deactivating the hub itself.
    hub.world = &world;
    hub.topBar = world.topBar;
    hub.showTopBar = true;
    hub.showBanner = false;
    hub.fillSafeArea = true;
    hub.eventDataList = EventHubEvents();
    hub.eventRewardsList = EventHubRewards();

    eng::Object& panel = Panel(holder, "Panel");
    hub.Panel = panel;
    eng::ui::Image& sky = panel.AddComponent<eng::ui::Image>();
    if (canvas)
        sky.SetSprite(canvas->Resources().Sprites().Add(RaysBackdrop(135, 315, 0.4f)));
    sky.raycastTarget = false; // swipes reach the input manager
    eng::Object& safe = Panel(panel, "Safe");
    // The title, the carousel, the dots and the shop button are all children of this rectangle, so
    // a change to it moves or resizes them together. The sky hangs from the panel and stays where
    // it is.
    hub.adHolder = eng::Ref<eng::ui::RectTransform>(*safe.GetComponent<eng::ui::RectTransform>());

    // The title and the way out.
    eng::Object& title = Node(safe, "Title");
    Place(title, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, kTitleTop), Vec2(500.0f, 72.0f));
    eng::ui::Image& trophy = Picture(title, "trophy.svg");
    Place(trophy.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(8.0f, 0.0f), Vec2(60.0f));
    eng::ui::Text& heading = Text(title, "Events", 56.0f, Surface::World);
    // The insets keep the heading between its neighbours: in a title 500 wide it runs from 76 to
    // 416, the trophy ends at 68 and the close button starts at 428.
    Stretch(heading.GetObject(), Vec4(76.0f, 0.0f, 84.0f, 0.0f));
    eng::ui::Button& close = CloseButton(title);
    Place(close.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-4.0f, 0.0f), Vec2(68.0f));
    hub.closeButton = close;

    // The carousel: neighbours first, so the centre card is drawn over them.
    eng::Object& carousel = Node(safe, "Carousel");
    // The title ends at 92 + 72 = 164 and the carousel starts at 172. The 150 left free at the
    // bottom holds the dots, 126 to 150 above the foot, and the shop button, 22 to 110.
    Stretch(carousel, Vec4(0.0f, kTitleTop + 80.0f, 0.0f, 150.0f));
    hub.offLeftEvent = SideCard(carousel, "OffLeftEvent", -kOffOffset);
    hub.offRightEvent = SideCard(carousel, "OffRightEvent", kOffOffset);
    hub.leftEvent = SideCard(carousel, "LeftEvent", -kSideOffset);
    hub.rightEvent = SideCard(carousel, "RightEvent", kSideOffset);

    eng::Object& centre = Card(carousel);
    centre.SetName("CentreCard");
    NoTouch(centre);
    // Place returns the card's rectangle, and the hub keeps that reference so it can move the
    // card. The card stands 14 above the carousel's middle, and so do the two arrows.
    hub.centreCardTransform =
        Place(centre, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f, -14.0f), Vec2(kCardWidth, kCardHeight));

    // The event's picture and name, on every kind of card.
    eng::ui::Image& picture = Picture(centre, "event_card_skydiving.svg");
    // Created before the panels, so an open prize table or leaderboard covers both picture and
    // name.
    Place(picture.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 18.0f), Vec2(100.0f, 140.0f));
    hub.centreEventBackground = picture;
    eng::ui::Text& name = Text(centre, "", 40.0f);
    Place(name.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 162.0f), Vec2(kInner, 50.0f));
    hub.centreEventTitleText = name;

    // The header band behind the prizes' and leaderboard's titles.
    eng::Object& header = Node(centre, "HeaderBackground");
    Place(header, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f), Vec2(kCardWidth - 16.0f, 64.0f));
    Face(header, ButtonBox(kXp, 14.0f));
    // Comes before the active event's holder so that the panel headings are drawn on top of the
    // band. Both panels share this one object, so it has to be shown and hidden along with them.
    hub.centreHeaderBackground = header;

    // The playable event.
    eng::Object& active = Panel(centre, "ActiveEvent");
    hub.centreActiveEventHolder = active;
    eng::Object& main = Panel(active, "Main");
    // Main, Prizes and Leaderboard are siblings that fill the same place. Main starts visible and
    // the other two start hidden.
    hub.centreMainHolder = main;
    eng::Object& online = Pill(main, "character.svg", "0");
    Place(online, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 210.0f), Vec2(230.0f, 46.0f));
    online.SetName("PlayersOnline");
    // The pill makes its own label, so it has to be searched for; if there is none,
    // playersOnlineText stays unset.
    if (auto* count = online.GetComponentInChildren<eng::ui::Text>(true))
        hub.playersOnlineText = *count;
    eng::ui::Text& onlineCaption = Text(main, "players online", 20.0f);
    Place(onlineCaption.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 258.0f),
          Vec2(kInner, 28.0f));
    eng::ui::Button& prizes = BigButton(main, "prizesOpenButton", kPay, "Prizes", "chest.svg", 26.0f);
    // Seen from the card's top, this button spans 314 to 386 and PLAY 398 to 486, so 12 separates
    // them. Sideways, Prizes takes 16 to 174 and Ranks 186 to 344, again 12 apart.
    Place(prizes.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(16.0f, -118.0f), Vec2(158.0f, 72.0f));
    hub.prizesOpenButton = prizes;
    eng::ui::Button& board =
        BigButton(main, "leaderboardsOpenButton", kNavigate, "Ranks", "trophy.svg", 26.0f);
    Place(board.GetObject(), Vec2(1.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-16.0f, -118.0f), Vec2(158.0f, 72.0f));
    hub.leaderboardsOpenButton = board;
    eng::ui::Button& play = BigButton(main, "playEventButton", kGo, "PLAY", "", 44.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -18.0f), Vec2(kInner, 88.0f));
    hub.playEventButton = play;

    // The prize table.
    eng::Object& prizeHolder = Panel(active, "Prizes");
    hub.centrePrizesHolder = prizeHolder;
    PanelFace(prizeHolder);
    hub.prizesCloseButton = PanelHeader(prizeHolder, "Prizes", "prizesCloseButton");
    eng::ui::ScrollView& prizeList = PanelList(prizeHolder, 86.0f);
    EventRewardItem& rewardRow = RewardRow(prizeList.content.Get()->GetObject());
    // One row serves as the pattern for copies and as the first place's row, so a change made to
    // it before copying can show up in the copies too.
    hub.rewardItemToClone = rewardRow;
    hub.polePositionRewardItem = rewardRow;
    prizeHolder.SetActive(false);

    // The weekly leaderboard.
    eng::Object& boardHolder = Panel(active, "Leaderboard");
    hub.centreLeaderboardsHolder = boardHolder;
    PanelFace(boardHolder);
    hub.leaderboardsCloseButton = PanelHeader(boardHolder, "Leaderboard", "leaderboardsCloseButton");
    eng::ui::Text& timer = Text(boardHolder, "Loading", 22.0f);
    Place(timer.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 80.0f), Vec2(kInner, 30.0f));
    hub.leaderboardsEndTimerText = timer;
    // The loading sign, the empty message and the scroll area share the panel, each behind a
    // reference of its own, so the hub can show the one that fits the state of the list.
    eng::Object& loading = Node(boardHolder, "Loading");
    Place(loading, Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(220.0f, 80.0f));
    eng::ui::Text& loadingText = Text(loading, "Loading...", 26.0f);
    Place(loadingText.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f), Vec2(220.0f, 36.0f));
    eng::Object& sweepHolder = Node(loading, "Sweep");
    Place(sweepHolder, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f), Vec2(200.0f, 28.0f));
    eng::ui::Image& sweep = ProgressBar(sweepHolder, kXp, 0.0f);
    // ProgressBar returns the moving fill, not the bar, so the bar is reached through the fill's
    // parent. Stretching the fill itself would leave the bar unsized in its holder.
    Stretch(*sweep.GetObject().Parent());
    loading.AddComponent<LoadingSweep>().fill = sweep;
    hub.leaderboardLoadingObject = loading;
    eng::ui::Text& empty = Text(boardHolder, "No times yet this week\nPlay to set the first one!", 26.0f);
    // Text turned wrapping off. This message needs it, because a line may be wider than its box of
    // 288.
    empty.settings.wrap = true;
    empty.settings.autoShrink = true;
    Place(empty.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(kInner - 40.0f, 100.0f));
    empty.GetObject().SetActive(false);
    hub.leaderboardEmptyObject = empty.GetObject();
    eng::Object& scroll = Panel(boardHolder, "Scroll");
    hub.leaderboardScrollHolder = scroll;
    eng::ui::ScrollView& boardList = PanelList(scroll, 118.0f);
    EventLeaderboardItem& boardRow = LeaderboardRow(boardList.content.Get()->GetObject(), world);
    // Hidden at once, so the placeholder values "#1" and "--:--.--" are not shown as a result. It
    // is the pattern for copies and the first place's row, like the prize row.
    boardRow.GetObject().SetActive(false);
    hub.leaderboardItemToClone = boardRow;
    hub.polePositionLeaderboardItem = boardRow;
    boardHolder.SetActive(false);
    // Goes with the two panels just hidden; left on, the band would cover the top of the event's
    // picture while Main shows.
    header.SetActive(false);

    // The events still to come.
    eng::Object& soon = Panel(centre, "ComingSoon");
    hub.centreComingSoonEventHolder = soon;
    eng::ui::Image& soonPicture = Picture(soon, "lock.svg");
    // Stands below the caption although it is made first: the text spans 220 to 276, the lock 290
    // to 354 and the button 398 to 482.
    Place(soonPicture.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 290.0f), Vec2(64.0f));
    eng::ui::Text& soonText = Text(soon, "Coming Soon", 38.0f);
    Place(soonText.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 220.0f), Vec2(kInner, 56.0f));
    eng::ui::Button& notify = BigButton(soon, "notifyMeButton", kNavigate, "Notify Me", "bell.svg", 30.0f);
    Place(notify.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f),
          Vec2(kInner - 40.0f, 84.0f));
    hub.notifyMeButton = notify;
    // Starts hidden, as the playable event's holder starts visible in the same place.
    soon.SetActive(false);

    // The cover over the centre card: the event's picture and name, faded away to show it.
    eng::Object& cover = Panel(centre, "FrontCover");
    hub.centreFrontCover = cover;
    eng::ui::Image& coverFace = cover.AddComponent<eng::ui::Image>();
    coverFace.SetBox(CardBox());
    coverFace.raycastTarget = false; // swipes over the card reach the carousel
    eng::ui::Image& coverPicture = Picture(cover, "event_card_skydiving.svg");
    Stretch(coverPicture.GetObject(), Vec4(4.0f, 4.0f, 4.0f, 8.0f));
    hub.centreEventCoverBackground = coverPicture;
    eng::ui::Text& coverTitle = Text(cover, "", 44.0f, Surface::World);
    Place(coverTitle.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -36.0f),
          Vec2(kInner, 60.0f));
    hub.centreEventCoverTitleText = coverTitle;

    // The arrows either side of the centre card.
    eng::ui::Button& left = IconButton(carousel, "navigateLeftButton", kNavigate, "arrow_left.svg", "");
    Place(left.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(6.0f, -14.0f), Vec2(64.0f, 76.0f));
    hub.navigateLeftButton = left;
    eng::ui::Button& right = IconButton(carousel, "navigateRightButton", kNavigate, "arrow_right.svg", "");
    Place(right.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-6.0f, -14.0f), Vec2(64.0f, 76.0f));
    hub.navigateRightButton = right;

    // The dots, one per kind of event, under the carousel.
    eng::Object& dots = Node(safe, "NavDots");
    // Five kinds of event need 5 * 22 + 4 * 12 = 158, which fits the width of 200. A seventh dot
    // would bring it to 226 and no longer fit.
    Place(dots, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -126.0f), Vec2(200.0f, 24.0f));
    auto& dotRow = dots.AddComponent<eng::ui::RowLayout>();
    dotRow.spacing = 12.0f;
    dotRow.align = eng::ui::LayoutAlign::Center;
    // A pattern for the hub to copy, one copy per kind of event.
    hub.navDotToClone = Dot(dots);

    // The event shop at the foot.
    eng::ui::Button& shop = BigButton(safe, "eventShopButton", kPay, "Event Shop", "token.svg", 34.0f);
    Place(shop.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -22.0f), Vec2(320.0f, 88.0f));
    hub.eventShopButton = shop;

    // The first visit's hint; it and the event it is about stand above the top bar's darkening.
    eng::Object& tutorial = Panel(popups, "EventHubTutorial");
    hub.eventHubTutorialHolder = tutorial;
    eng::Object& hint = Card(tutorial);
    // Spans 164 to 354 above the foot, which keeps it clear of the shop button, whose top is at
    // 110.
    Place(hint, Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -164.0f), Vec2(420.0f, 190.0f));
    eng::ui::Text& hintText =
        Label(hint, "Race 24 divers to the ground and win prizes!", 28.0f, Surface::Paper);
    hintText.settings.wrap = true;
    hintText.settings.autoShrink = true;
    Place(hintText.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 16.0f), Vec2(380.0f, 80.0f));
    eng::ui::Button& hintPlay = BigButton(hint, "eventHubTutorialPlayButton", kGo, "PLAY", "", 34.0f);
    Place(hintPlay.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -16.0f), Vec2(240.0f, 72.0f));
    hub.eventHubTutorialPlayButton = hintPlay;
    tutorial.SetActive(false);
    // The top bar may be missing; the hint and the centre card then keep their normal place in the
    // drawing order.
    if (world.topBar) {
        world.topBar->StandAboveTutorialDarken(tutorial);
        world.topBar->StandAboveTutorialDarken(centre);
    }

    // Done last, and to the panel alone: the holder with the hub component stays active.
    panel.SetActive(false);
    return hub;
}

NewEventPanel& BuildNewEventPanel(eng::Object& popups, MenuWorld& world) {
    eng::Object& screen = Panel(popups, "NewEventPanel");
    NewEventPanel& panel = screen.AddComponent<NewEventPanel>();
    panel.world = &world;
    // Keeps the three low bytes of the ink colour and replaces the top byte with B0, 176 of 255 or
    // about 69 percent, so the screen behind is dimmed, not hidden.
    screen.AddComponent<eng::ui::Image>().color = (kInk & 0x00FFFFFFu) | 0xB0000000u;
    eng::Object& card = Card(screen);
    panel.menuHolder =
        Place(card, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 0.0f), Vec2(440.0f, 560.0f));
    // Held below the top edge by Show; centred until then.
    if (eng::ui::RectTransform* rect = panel.menuHolder.Get()) {
        // The offset from Place is zero, so moving anchors and pivot to the middle centres the
        // card. Show works with the same rectangle through menuHolder.
        rect->anchorMin = rect->anchorMax = Vec2(0.5f, 0.5f);
        rect->pivot = Vec2(0.5f, 0.5f);
    }
    eng::ui::Text& title = Text(card, "New Event!", 48.0f);
    Place(title.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 24.0f), Vec2(360.0f, 60.0f));
    // Picture, name and text are fixed to skydiving and not read from EventHubEvents, so another
    // event needs changes here as well as in that list.
    eng::ui::Image& picture = Picture(card, "event_card_skydiving.svg");
    Place(picture.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 92.0f), Vec2(150.0f, 210.0f));
    eng::ui::Text& name = Text(card, "Sky Diving", 38.0f);
    Place(name.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 306.0f), Vec2(360.0f, 50.0f));
    eng::ui::Text& sub = Label(card, "Race 24 divers to the ground. The fastest win the week's prizes!",
                               24.0f, Surface::Paper);
    // Label is used directly here, so wrapping and shrinking have to be switched on by hand for
    // this longer text.
    sub.settings.wrap = true;
    sub.settings.autoShrink = true;
    Place(sub.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 360.0f), Vec2(380.0f, 70.0f));
    eng::ui::Button& play = BigButton(card, "playButton", kGo, "PLAY", "", 40.0f);
    Place(play.GetObject(), Vec2(0.5f, 1.0f), Vec2(0.5f, 1.0f), Vec2(0.0f, -24.0f), Vec2(280.0f, 88.0f));
    eng::ui::Button& close = CloseButton(card);
    // Held by its middle, 14 in from the top right corner. At 64 across it reaches 32 from there
    // and so sticks out 18 beyond both edges of the card.
    Place(close.GetObject(), Vec2(1.0f, 0.0f), Vec2(0.5f), Vec2(-14.0f, 14.0f), Vec2(64.0f));
    panel.closeButton = close;
    panel.playButton = play;
    // Built hidden, with its buttons already wired to the component.
    screen.SetActive(false);
    return panel;
}

} // namespace fq
