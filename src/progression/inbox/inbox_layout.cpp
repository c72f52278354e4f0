/*
 * Builds the object tree of the inbox screen and hands its parts to MenuInbox, which later fills
 * them and switches them on and off. BuildMenuInbox makes the panel and the card, then BuildList
 * and BuildOpenMessage lay two views over the same area of that card, to be shown one at a time.
 * The list view gets no rows yet; it leaves a makeRow function in the menu instead. At the end
 * InboxData gets its clock and forgets its loaded list.
 */
#include "progression/inbox/inbox_layout.h"

#include "engine/engine.h"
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
#include "progression/inbox/menu_inbox.h"
#include "progression/layout_parts.h"
#include "run/run_hooks.h"

namespace fq {

namespace {

using namespace eng::ui::theme;
using namespace progression_layout;
using eng::Vec2;
using eng::Vec4;

// The list's padding of 14 on each side leaves 510 - 28 = 482 of the card, so a row of 470 fits; a
// wider row needs a wider card.
constexpr float kCardWidth = 510.0f;
constexpr float kRowWidth = 470.0f;
constexpr float kRowHeight = 96.0f;
constexpr float kTitleHeight = 96.0f;

eng::ui::Text& PaperText(eng::Object& parent, const std::string& text, float size,
                         eng::ui::HAlign align = eng::ui::HAlign::Center) {
    eng::ui::Text& t = Label(parent, text, size, Surface::Paper, align);
    t.settings.autoShrink = true;
    t.settings.minSize = 14.0f;
    return t;
}

// The caller sets the button's size. The vertical insets are 0.7 of the horizontal ones: an inset
// of 14 leaves 14 at the left and right of the icon and 9.8 above and below.
eng::ui::Button& SquareButton(eng::Object& parent, const char* field, eng::Rgba8 colour, const char* icon,
                              float inset) {
    eng::ui::Button& button = IconButton(parent, field, colour, icon, "");
    if (eng::Object* content = button.GetObject().Find("Content"))
        if (auto* image = content->GetComponentInChildren<eng::ui::Image>(true))
            Stretch(image->GetObject(), Vec4(inset, inset * 0.7f, inset, inset * 0.7f));
    return button;
}

// One row: the envelope (bright while unread), the title, the date and a delete button.
InboxItem& MakeRow(eng::Object& list) {
    eng::Object& row = Node(list, "InboxRow");
    Place(row, kTopLeft, kCentre, Vec2(0.0f), Vec2(kRowWidth, kRowHeight));
    InboxItem& item = row.AddComponent<InboxItem>();

    eng::ui::Button& open = BigButton(row, "openMailButton", kWhite, "", "", 24.0f);
    // Ends 76 before the row's right edge, where the delete button is 64 wide, so 12 stay free
    // between the two and a touch on one does not fall on the other.
    Stretch(open.GetObject(), Vec4(0.0f, 0.0f, 76.0f, 0.0f));
    item.openMailButton = open;
    eng::Object& face = open.GetObject();

    // Unread and Read cover the same face, and SetUp shows one of them. It goes by the claimed
    // flag, so a gift that was opened but not claimed keeps the bright envelope.
    eng::Object& unread = Node(face, "Unread");
    Stretch(unread);
    Picture(unread, "mail.svg", kLeft, Vec2(12.0f, 0.0f), 62.0f);
    eng::Object& dot = Badge(unread, "!");
    Place(dot, kTopLeft, kCentre, Vec2(70.0f, 20.0f), Vec2(28.0f));
    item.unreadHolder = unread;
    eng::Object& read = Node(face, "Read");
    Stretch(read);
    eng::ui::Image& readIcon = Picture(read, "check.svg", kLeft, Vec2(18.0f, 0.0f), 50.0f);
    // Alpha 0xa0 is 160 of 255, about 63 percent, which dims the tick of a finished message.
    readIcon.color = eng::PackRgba(0xff, 0xff, 0xff, 0xa0);
    item.readHolder = read;

    eng::ui::Text& title = PaperText(face, "", 26.0f, eng::ui::HAlign::Left);
    title.settings.wrap = true;
    title.settings.lineSpacing = 0.9f;
    // The icon ends at 12 + 62 = 74, so the title starts at 86. The 34 left free below it hold the
    // date line, 28 high and raised by 6.
    Stretch(title.GetObject(), Vec4(86.0f, 8.0f, 12.0f, 34.0f));
    item.titleText = title;
    eng::ui::Text& date = PaperText(face, "", 20.0f, eng::ui::HAlign::Left);
    date.color = Shade(kInk, 1.5f);
    date.settings.wrap = false;
    Place(date.GetObject(), Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), Vec2(86.0f, -6.0f),
          Vec2(kRowWidth - 86.0f - 100.0f, 28.0f));
    item.dateText = date;

    eng::ui::Button& remove = SquareButton(row, "deleteButton", kWarn, "trash_can.svg", 14.0f);
    Place(remove.GetObject(), kRight, kRight, Vec2(0.0f), Vec2(64.0f));
    item.deleteButton = remove;
    return item;
}

void BuildList(eng::Object& card, MenuInbox& menu) {
    eng::Object& listView = Node(card, "inboxList");
    Stretch(listView);
    menu.inboxList = listView;

    eng::ui::Image& mail = Picture(listView, "hub_inbox.svg", kTopLeft, Vec2(20.0f, 16.0f), 66.0f);
    (void)mail;
    eng::ui::Text& heading = PaperText(listView, "Inbox", 50.0f, eng::ui::HAlign::Left);
    heading.settings.wrap = false;
    Place(heading.GetObject(), kTopLeft, kTopLeft, Vec2(98.0f, 18.0f), Vec2(300.0f, 64.0f));

    eng::ui::ScrollView& list = List(listView);
    list.GetObject().AddComponent<ResetScrollView>(); // back at the top each time it closes
    // The top inset leaves the heading free. The 56 at the bottom hold the user line, which is 30
    // high and raised by 14, with 12 to spare.
    Stretch(list.GetObject(), Vec4(0.0f, kTitleHeight, 0.0f, 56.0f));
    eng::Object& content = list.content.Get()->GetObject();
    if (auto* column = content.GetComponent<eng::ui::ColumnLayout>()) {
        column->padding = Vec4(14.0f, 6.0f, 14.0f, 14.0f); // the rows inside the card's edges
        column->spacing = 10.0f;
    }
    // The function keeps a reference to the list's content, so it must not be called after that
    // object is destroyed. MenuInbox::Start makes five rows with it, and RefreshRows adds more
    // when the messages outnumber them.
    menu.makeRow = [&content]() -> InboxItem& { return MakeRow(content); };

    eng::ui::Text& empty =
        PaperText(listView, "No messages yet. Gifts and invitations will arrive here!", 28.0f);
    empty.settings.wrap = true;
    Place(empty.GetObject(), kCentre, kCentre, Vec2(0.0f), Vec2(kCardWidth - 80.0f, 160.0f));
    // RefreshRows shows this only while the list holds no message.
    menu.emptyText = empty.GetObject();

    eng::ui::Text& user = PaperText(listView, "User ID:  NULL", 20.0f);
    user.settings.wrap = false;
    user.color = Shade(kInk, 1.5f);
    Place(user.GetObject(), kBottom, kBottom, Vec2(0.0f, -14.0f), Vec2(kCardWidth - 40.0f, 30.0f));
    menu.userIDText = user;
}

// The three headers lie on the same spot, so each starts hidden and OpenItemOnClick turns on the
// one that fits the message's type.
eng::Object& Header(eng::Object& parent, const char* name, const char* icon, const char* text,
                    eng::Rgba8 colour) {
    eng::Object& header = Node(parent, name);
    Place(header, kTopLeft, kTopLeft, Vec2(20.0f, 20.0f), Vec2(220.0f, 44.0f));
    header.AddComponent<eng::ui::Image>().SetBox(ButtonBox(colour, 22.0f));
    Picture(header, icon, kLeft, Vec2(6.0f, 0.0f), 36.0f);
    eng::ui::Text& t = Label(header, text, 24.0f);
    t.settings.wrap = false;
    t.settings.autoShrink = true;
    Stretch(t.GetObject(), Vec4(46.0f, 2.0f, 10.0f, 2.0f));
    header.SetActive(false);
    return header;
}

void BuildOpenMessage(eng::Object& card, MenuInbox& menu) {
    eng::Object& open = Node(card, "openMailItem");
    Stretch(open);
    menu.openMailItem = open;
    menu.headerGift = Header(open, "headerGift", "hub_gift.svg", "Gift", kPay);
    menu.headerEvent = Header(open, "headerEvent", "hub_parachute.svg", "Event Invite", kNavigate);
    menu.headerLevelUp = Header(open, "headerLevelUp", "level.svg", "Level Up", kXp);

    eng::ui::Text& title = PaperText(open, "", 36.0f, eng::ui::HAlign::Left);
    title.settings.wrap = true;
    title.settings.lineSpacing = 0.9f;
    // From the top down the boxes follow without overlap: header 20 to 64, title 76 to 168, date
    // 170 to 200, text 210 to 380. Making one taller means moving those below it.
    Place(title.GetObject(), kTopLeft, kTopLeft, Vec2(20.0f, 76.0f), Vec2(kCardWidth - 40.0f, 92.0f));
    menu.openedItemTitleText = title;
    eng::ui::Text& date = PaperText(open, "", 22.0f, eng::ui::HAlign::Left);
    date.settings.wrap = false;
    date.color = Shade(kInk, 1.5f);
    Place(date.GetObject(), kTopLeft, kTopLeft, Vec2(20.0f, 170.0f), Vec2(kCardWidth - 40.0f, 30.0f));
    menu.openedItemDateText = date;

    eng::ui::Text& body = PaperText(open, "", 26.0f, eng::ui::HAlign::Left);
    body.settings.wrap = true;
    body.settings.vAlign = eng::ui::VAlign::Top;
    body.settings.lineSpacing = 0.95f;
    Place(body.GetObject(), kTopLeft, kTopLeft, Vec2(20.0f, 210.0f), Vec2(kCardWidth - 40.0f, 170.0f));
    menu.openedItemBodyText = body;

    // The reward, under the text, and its buttons at the bottom.
    eng::Object& rewards = Node(open, "openMailRewardsHolder");
    // Anchored to the bottom like the buttons, so their distance holds at any card height: the
    // lower edge here is 200 up, while CLAIM and PLAY end at 24 + 88 = 112.
    Place(rewards, kBottom, kBottom, Vec2(0.0f, -200.0f), Vec2(170.0f, 170.0f));
    Stretch(Slot(rewards));
    eng::ui::Image& icon = Icon(rewards, "coin.svg");
    icon.preserveAspect = true;
    Stretch(icon.GetObject(), Vec4(26.0f, 16.0f, 26.0f, 46.0f));
    menu.openedItemIcon = icon;
    // A holder of its own, because for item rewards the amount is an id and OpenItemOnClick hides
    // it while the picture stays.
    eng::Object& amount = Node(rewards, "openItemAmountHolder");
    Place(amount, kBottom, kBottom, Vec2(0.0f, -6.0f), Vec2(160.0f, 40.0f));
    eng::ui::Text& quantity = Label(amount, "x0", 30.0f);
    quantity.settings.wrap = false;
    quantity.settings.autoShrink = true;
    Stretch(quantity.GetObject());
    menu.openItemAmountHolder = amount;
    menu.openedItemQuantityText = quantity;
    menu.openMailRewardsHolder = rewards;

    eng::Object& collected = Node(open, "openItemCollected");
    // The collected mark, the unavailable note and the CLAIM and PLAY buttons share this place, 50
    // left of the middle to make room for the delete button. OpenItemOnClick shows one of them,
    // chosen by the message's state.
    Place(collected, kBottom, kBottom, Vec2(-50.0f, -30.0f), Vec2(260.0f, 80.0f));
    Picture(collected, "check.svg", kLeft, Vec2(0.0f), 60.0f);
    eng::ui::Text& collectedText = PaperText(collected, "Collected", 32.0f, eng::ui::HAlign::Left);
    collectedText.settings.wrap = false;
    Stretch(collectedText.GetObject(), Vec4(70.0f, 0.0f, 0.0f, 0.0f));
    menu.openItemCollected = collected;

    eng::ui::Text& unavailable = PaperText(open, "This reward is no longer available.", 28.0f);
    unavailable.settings.wrap = true;
    unavailable.color = Shade(kInk, 1.5f);
    Place(unavailable.GetObject(), kBottom, kBottom, Vec2(-50.0f, -24.0f), Vec2(330.0f, 88.0f));
    menu.unavailableText = unavailable.GetObject();

    eng::ui::Button& claim = BigButton(open, "claimOpenedItemButton", kGo, "CLAIM", "", 36.0f);
    // Reaches from -190 to 90 about the middle; the delete button, centred at 150 and 88 wide,
    // starts at 106, which leaves a gap of 16.
    Place(claim.GetObject(), kBottom, kBottom, Vec2(-50.0f, -24.0f), Vec2(280.0f, 88.0f));
    menu.claimOpenedItemButton = claim;
    eng::ui::Button& accept =
        BigButton(open, "acceptOpenedItemButton", kNavigate, "PLAY", "hub_parachute.svg", 34.0f);
    Place(accept.GetObject(), kBottom, kBottom, Vec2(-50.0f, -24.0f), Vec2(280.0f, 88.0f));
    menu.acceptOpenedItemButton = accept;
    eng::ui::Button& remove = SquareButton(open, "deleteOpenedItemButton", kWarn, "trash_can.svg", 18.0f);
    Place(remove.GetObject(), kBottom, kBottom, Vec2(150.0f, -24.0f), Vec2(88.0f));
    menu.deleteOpenedItemButton = remove;
    open.SetActive(false);
}

} // namespace

MenuInbox& BuildMenuInbox(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Panel(layer, "MenuInbox");
    MenuInbox& menu = holder.AddComponent<MenuInbox>();
    eng::Object& panel = TopBarPanel(holder, menu, world);

    // The veil closes the screen (or the open message) when touched beside the card.
    eng::ui::Button& veil =
        BigButton(panel, "backgroundCloseButton", eng::PackRgba(0x10, 0x16, 0x38, 0x90), "", "");
    Stretch(veil.GetObject());
    if (auto* image = veil.GetObject().GetComponent<eng::ui::Image>()) {
        image->SetPlain();
        image->color = eng::PackRgba(0x10, 0x16, 0x38, 0x90);
    }
    veil.sinkDistance = 0.0f;
    menu.backgroundCloseButton = veil;

    eng::Object& card = *CardWindow(panel, "Window", kCardWidth).card;
    BuildList(card, menu);
    BuildOpenMessage(card, menu);

    // Belongs to the card and not to one of the views, so it stays when they change places. The
    // menu decides whether a press closes the message or the whole screen.
    eng::ui::Button& close = SquareButton(card, "closeButton", kWarn, "close.svg", 12.0f);
    Place(close.GetObject(), kTopRight, kTopRight, Vec2(-14.0f, 12.0f), Vec2(72.0f));
    menu.closeButton = close;

    // Without an engine the clock set earlier, or else the system's, goes on dating new messages.
    if (world.engine)
        InboxData::SetClock(&world.engine->GetClock());
    InboxData::Unload(); // a new scene reads the store afresh (the save may have been deleted)
    panel.SetActive(false);
    return menu;
}

} // namespace fq
