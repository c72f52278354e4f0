#pragma once
// The inbox screen, laid over the hub: a list of messages (unread ones marked), and one open
// message with its title, date, text and reward, which is claimed, accepted (an invitation) or
// deleted there. The back key closes the open message first.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "progression/inbox/inbox_data.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class MenuInbox;

// One row of the list.
class InboxItem final : public eng::Behaviour {
public:
    eng::Ref<eng::Object> unreadHolder, readHolder;
    eng::Ref<eng::ui::Text> titleText, dateText;
    eng::Ref<eng::ui::Button> openMailButton, deleteButton;
    // The row's message (InboxData::Data::id; 0: none): found again by its id, so a tap reaches
    // that message even when gifts arrived or others went since the row was set up.
    uint64_t itemData = 0;
    std::function<void(InboxItem&)> openItemCallback;
    MenuInbox* inbox = nullptr;

    void Start() override;
    void SetUp(const InboxData::Data& message, std::function<void(InboxItem&)> callback);
    void OpenOnClick();
    void DeleteOnClick();
    void DeleteItem();

private:
    std::vector<eng::Subscription> subscriptions_;
};

class MenuInbox final : public IMenu {
public:
    eng::Ref<eng::Object> inboxList, openMailItem, openItemAmountHolder, openItemCollected, headerEvent,
        headerGift, headerLevelUp, openMailRewardsHolder, emptyText, unavailableText;
    eng::Ref<eng::ui::Button> closeButton, backgroundCloseButton, claimOpenedItemButton,
        acceptOpenedItemButton, deleteOpenedItemButton;
    eng::Ref<eng::ui::Text> openedItemTitleText, openedItemDateText, openedItemBodyText,
        openedItemQuantityText, userIDText;
    eng::Ref<eng::ui::Image> openedItemIcon;
    std::string coinSprite = "coin.svg", gemSprite = "gem.svg", xpSprite = "xp.svg",
                eventTokenSprite = "hud_red_token.svg";
    // Makes one more row under the list (the layout's row design).
    std::function<InboxItem&()> makeRow;
    std::vector<eng::Ref<InboxItem>> itemsList;
    uint64_t openedItemData = 0; // the open message's id (InboxData::Data::id); 0: none
    eng::Ref<InboxItem> openedItem;

    const char* ScreenName() const override { return "MenuInbox"; }

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void ApplicationPaused(bool paused) override;

    void OpenItemOnClick(InboxItem& row);
    void ClaimItemOnClick();
    void DeleteItemOnClick();
    void CloseOpenedItemOnClick();
    void RefreshRows();
    // Deletes the message with that id, asking first when it is unclaimed; `done` runs after a delete.
    void AskAndDelete(uint64_t id, std::function<void()> done);
    // Where the open message is in the inbox now; none when no message is open or it is gone.
    std::optional<size_t> OpenedIndex() const;
    InboxPayees Payees() const;

private:
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
