/*
 * Drives the inbox screen on top of InboxData: rows open and delete messages, and the menu
 * switches between the list and one opened message and claims its reward. Rows and menu keep a
 * message's id rather than a pointer or an index, because the list can change between two clicks;
 * the id is looked up again at each action, and 0 stands for no message. Changes to the data come
 * back through inboxUpdated, which refills the rows while the panel shows.
 */
#include "progression/inbox/menu_inbox.h"

#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/sprite_manager.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// Texts from the backend are shown as they are, never read as markup.
void SetLiteral(const eng::Ref<eng::ui::Text>& label, std::string text) {
    if (eng::ui::Text* t = label.Get())
        t->SetLiteral(std::move(text));
}

// The picture of an item reward: the item's own, or its kind's icon.
std::string ItemIcon(RewardType type, int id) {
    switch (type) {
    case RewardType::Characters:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Character, id, "character.svg");
    case RewardType::Guns:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Weapon, id, "gun.svg");
    case RewardType::Hoverboards:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Hoverboard, id, "board.svg");
    case RewardType::Parachutes:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Parachute, id, "parachute.svg");
    default:
        return "chest.svg";
    }
}

} // namespace

// --- the row ---

void InboxItem::Start() {
    if (eng::ui::Button* b = openMailButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { OpenOnClick(); }));
    if (eng::ui::Button* b = deleteButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { DeleteOnClick(); }));
}

void InboxItem::SetUp(const InboxData::Data& message, std::function<void(InboxItem&)> callback) {
    itemData = message.id;
    openItemCallback = std::move(callback);
    eng::SetActive(readHolder, message.claimed);
    eng::SetActive(unreadHolder, !message.claimed);
    SetLiteral(titleText, message.title);
    SetLiteral(dateText, message.mailDate);
    GetObject().SetActive(true);
}

void InboxItem::OpenOnClick() {
    if (openItemCallback && InboxData::IndexOf(itemData))
        openItemCallback(*this);
}

void InboxItem::DeleteOnClick() {
    if (inbox && InboxData::IndexOf(itemData))
        inbox->AskAndDelete(itemData, {});
}

// Remove raises inboxUpdated, and while the panel shows, that refills the rows before Remove
// returns, so this row may already hold the next message. The lines after it empty the row all the
// same, and the caller has to run RefreshRows afterwards, as AskAndDelete does.
void InboxItem::DeleteItem() {
    if (const std::optional<size_t> index = InboxData::IndexOf(itemData))
        InboxData::Remove(*index);
    itemData = 0;
    GetObject().SetActive(false);
}

// --- the screen ---

void MenuInbox::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuInbox::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(closeButton, &MenuInbox::OnBackButtonPressed);
    bind(backgroundCloseButton, &MenuInbox::OnBackButtonPressed);
    bind(claimOpenedItemButton, &MenuInbox::ClaimItemOnClick);
    // The same handler as for CLAIM: it looks at the message's type and leads an invitation on to
    // the lobby.
    bind(acceptOpenedItemButton, &MenuInbox::ClaimItemOnClick);
    bind(deleteOpenedItemButton, &MenuInbox::DeleteItemOnClick);
    if (makeRow)
        for (int i = 0; i < 5; ++i) {
            InboxItem& row = makeRow();
            row.inbox = this;
            row.GetObject().SetActive(false);
            itemsList.emplace_back(row);
        }
    // A hidden screen skips the work, since Show refills the rows itself.
    subscriptions_.push_back(InboxData::inboxUpdated().Subscribe([this] {
        if (IsPanelShowing())
            RefreshRows();
    }));
}

// Read from the world at each use. With no world all the pointers are null, and an item reward
// then counts as not claimable.
InboxPayees MenuInbox::Payees() const {
    InboxPayees payees;
    if (world) {
        payees.characters = world->characters;
        payees.weapons = world->weapons;
        payees.hoverboards = world->hoverboards;
        payees.parachutes = world->parachutes;
        payees.xp = world->xp;
    }
    return payees;
}

// Row i shows message i. The pool of rows grows and does not shrink: 7 messages with 5 rows make 2
// more, and when 3 messages remain, the last 4 rows are hidden and kept for later.
void MenuInbox::RefreshRows() {
    const std::vector<InboxData::Data>& messages = InboxData::InboxSaveData();
    while (itemsList.size() < messages.size() && makeRow) {
        InboxItem& row = makeRow();
        row.inbox = this;
        itemsList.emplace_back(row);
    }
    for (size_t i = 0; i < itemsList.size(); ++i) {
        InboxItem* row = itemsList[i].Get();
        if (!row)
            continue;
        if (i < messages.size())
            row->SetUp(messages[i], [this](InboxItem& r) { OpenItemOnClick(r); });
        else {
            // Ids start at 1, so 0 matches no message and a late click on this row does nothing.
            row->itemData = 0;
            row->GetObject().SetActive(false);
        }
    }
    eng::SetActive(emptyText, messages.empty());
}

// Opens on the list even when a message was open the last time. Clearing the id here does not go
// through CloseOpenedItemOnClick, so an invitation left open is not marked as answered.
void MenuInbox::Show(bool animate) {
    eng::SetActive(inboxList, true);
    eng::SetActive(openMailItem, false);
    openedItemData = 0;
    RefreshRows();
    const std::string& id = SaveData::VelmontUserId();
    if (eng::ui::Text* t = userIDText.Get())
        t->SetLiteral("User ID:  " + (id.empty() ? std::string("NULL") : id));
    eng::Log::Info("Server User ID:  " + (id.empty() ? std::string("NULL") : id));
    IMenu::Show(animate);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Inbox_Menu");
}

void MenuInbox::Hide() {
    InboxData::SaveData();
    IMenu::Hide();
}

// A paused app can be ended by the system without a further call, so the list is written now.
void MenuInbox::ApplicationPaused(bool paused) {
    if (paused)
        InboxData::SaveData();
}

// Steps back one level: with a message open it returns to the list, and the next press leaves the
// screen. The close button and the veil come here too.
void MenuInbox::OnBackButtonPressed() {
    if (eng::Object* open = openMailItem.Get(); open && open->ActiveSelf()) {
        CloseOpenedItemOnClick();
        return;
    }
    if (world && world->manager)
        world->manager->PopMenu();
}

void MenuInbox::OpenItemOnClick(InboxItem& row) {
    const std::optional<size_t> index = InboxData::IndexOf(row.itemData);
    const InboxData::Data* message = index ? InboxData::At(*index) : nullptr;
    if (!message)
        return;
    openedItem = eng::Ref<InboxItem>(row);
    openedItemData = message->id;
    SetLiteral(openedItemTitleText, message->title);
    SetLiteral(openedItemDateText, message->mailDate);
    SetLiteral(openedItemBodyText, message->subText);
    SetLiteral(openedItemQuantityText, "x" + eng::culture::FormatThousands(message->rewardAmount));
    // The view is reused, so it starts from a fixed state: the last message may have hidden the
    // amount or the reward.
    eng::SetActive(openItemAmountHolder, true);
    eng::SetActive(openMailRewardsHolder, true);
    eng::SetActive(headerEvent, false);
    eng::SetActive(headerGift, false);
    eng::SetActive(headerLevelUp, false);
    const bool invite = message->type == InboxItemType::EventInvite;
    switch (message->type) {
    case InboxItemType::DailyReward:
    case InboxItemType::ServerReward:
        eng::SetActive(headerGift, true);
        break;
    case InboxItemType::EventInvite:
        eng::SetActive(openMailRewardsHolder, false);
        eng::SetActive(headerEvent, true);
        break;
    case InboxItemType::LevelUp:
        eng::SetActive(headerLevelUp, true);
        break;
    }
    // A reward that cannot be paid (an unknown item, a negative amount) offers no claim.
    const bool claimable = InboxData::CanClaim(*message, Payees());
    // Of the note, the collected mark and the two buttons, one shows. For an unclaimed reward of
    // -5 coins claimable is false, so the note appears, the reward is hidden and no button is
    // offered; an unanswered invitation gets PLAY.
    eng::SetActive(unavailableText, !message->claimed && !claimable);
    if (!claimable)
        eng::SetActive(openMailRewardsHolder, false);
    eng::SetActive(openItemCollected, message->claimed);
    eng::SetActive(claimOpenedItemButton, !message->claimed && claimable && !invite);
    eng::SetActive(acceptOpenedItemButton, !message->claimed && invite);

    if (eng::ui::Image* icon = openedItemIcon.Get()) {
        switch (message->rewardType) {
        case RewardType::Characters:
        case RewardType::Guns:
        case RewardType::Hoverboards:
        case RewardType::Parachutes: {
            icon->SetPicture(ItemIcon(message->rewardType, message->rewardAmount));
            // The amount is the item's id here, so item 12 would otherwise read as x12.
            eng::SetActive(openItemAmountHolder, false);
            break;
        }
        case RewardType::Coins:
            icon->SetSvg(coinSprite);
            break;
        case RewardType::Gems:
            icon->SetSvg(gemSprite);
            break;
        case RewardType::XP:
            icon->SetSvg(xpSprite);
            break;
        case RewardType::Tokens:
            icon->SetSvg(eventTokenSprite);
            break;
        }
    }
    eng::SetActive(inboxList, false);
    eng::SetActive(openMailItem, true);
}

std::optional<size_t> MenuInbox::OpenedIndex() const {
    return openedItemData != 0 ? InboxData::IndexOf(openedItemData) : std::nullopt;
}

void MenuInbox::ClaimItemOnClick() {
    const std::optional<size_t> index = OpenedIndex();
    const InboxData::Data* message = index ? InboxData::At(*index) : nullptr;
    if (!message || message->claimed)
        return;
    const bool invite = message->type == InboxItemType::EventInvite;
    if (!InboxData::Claim(*index, Payees()))
        return;
    // RefreshRows updates the list only, so the open view is changed by hand.
    eng::SetActive(openItemCollected, true);
    eng::SetActive(claimOpenedItemButton, false);
    eng::SetActive(acceptOpenedItemButton, false);
    // Claim saves but raises nothing; the rows and other listeners learn of it here.
    InboxData::inboxUpdated().Raise();
    // The invitation is already claimed and saved at this point, so leaving the screen loses
    // nothing. The event type is set before the lobby opens.
    if (invite && world && world->manager) {
        if (world->game)
            world->game->EventType = GameData::EventTypeEnum::SkyDiving;
        world->manager->ClearToMainMenu(false, false);
        world->manager->DisplayEventsLobby();
    }
}

// Closing an invitation without accepting counts as turning it down: it is marked claimed, and
// PLAY is not offered again. A gift stays unclaimed and can be opened later.
void MenuInbox::CloseOpenedItemOnClick() {
    if (const std::optional<size_t> index = OpenedIndex())
        if (InboxData::Data* message = InboxData::At(*index);
            message && message->type == InboxItemType::EventInvite && !message->claimed) {
            message->claimed = true;
            InboxData::SaveData();
            InboxData::inboxUpdated().Raise();
        }
    openedItemData = 0;
    openedItem = {};
    eng::SetActive(inboxList, true);
    eng::SetActive(openMailItem, false);
    RefreshRows();
}

void MenuInbox::DeleteItemOnClick() {
    if (!OpenedIndex())
        return;
    // The answer may come after the screen is gone, so the callback holds a Ref and tests it
    // instead of capturing this.
    eng::Ref<MenuInbox> self(*this);
    AskAndDelete(openedItemData, [self] {
        if (MenuInbox* menu = self.Get()) {
            menu->openedItemData = 0;
            menu->CloseOpenedItemOnClick();
        }
    });
}

// A claimed message goes at once; an unclaimed one asks first. The done function runs only after a
// real deletion, not when the player says no or the message is already gone.
void MenuInbox::AskAndDelete(uint64_t id, std::function<void()> done) {
    const std::optional<size_t> at = InboxData::IndexOf(id);
    const InboxData::Data* message = at ? InboxData::At(*at) : nullptr;
    if (!message)
        return;
    eng::Ref<MenuInbox> self(*this);
    // The question may stay up while gifts arrive: the message is looked up again by its id.
    auto remove = [self, id, done = std::move(done)] {
        MenuInbox* menu = self.Get();
        const std::optional<size_t> index = InboxData::IndexOf(id);
        if (!menu || !index)
            return;
        // Rows may have been refilled while the question was up, so the row is found by id now.
        // When none shows the message, it is removed straight from the data.
        InboxItem* row = nullptr;
        for (const eng::Ref<InboxItem>& r : menu->itemsList)
            if (InboxItem* item = r.Get(); item && item->itemData == id)
                row = item;
        if (row)
            row->DeleteItem();
        else
            InboxData::Remove(*index);
        // Needed after DeleteItem, which leaves its row empty and hidden even when a refill had
        // just given it the next message.
        menu->RefreshRows();
        if (done)
            done();
    };
    if (message->claimed) {
        remove();
        return;
    }
    WFMsgBox::Show("Delete Reward?", "Are you sure you want to delete this unclaimed reward?",
                   WFMsgBoxType::YES_NO, [remove](WFMsgBoxResponse response) {
                       if (response == WFMsgBoxResponse::YES)
                           remove();
                   });
}

} // namespace fq
