/*
 * Runs the seasonal event screen: a list of level rows, a token progress bar, a countdown and a
 * claim window that offers to double a reward. SeasonalEventManager holds the levels and pays
 * rewards, while SaveData holds the reached level and the tokens; rows and screen derive their
 * look from both whenever they are set up or shown. A row's claim button calls back into the
 * screen, which pays through the manager and opens the claim window, after which the row redraws
 * itself. Doubling goes through a questionnaire or a rewarded advert and pays only while the offer
 * is still on screen.
 */
#include "progression/seasonal/menu_seasonal_events.h"

#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/sprite_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "state/save_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

struct EventTexts {
    const char* title;
    const char* description;
    const char* emblem; // the event's own picture when the scene has no character picture
};

// Returns a pointer to static data, or null for an event without a case. Show tests for null, but
// EventEmblem does not, so every index from 1 to MaxSeasonalEvents needs a case here.
const EventTexts* TextsOf(CurrentSeasonalEvent event) {
    static const EventTexts kBanana{"Banana Event",
                                    "Collect as many banana tokens during runs to get MEGA rewards!",
                                    "seasonal_banana.svg"};
    static const EventTexts kFish{
        "Fish Event", "Collect as many fish tokens during runs to get MEGA rewards!", "seasonal_fish.svg"};
    static const EventTexts kTomato{"Tomato Event",
                                    "Collect as many tomato tokens during runs to get MEGA rewards!",
                                    "seasonal_tomato.svg"};
    switch (event) {
    case CurrentSeasonalEvent::Banana:
        return &kBanana;
    case CurrentSeasonalEvent::Fish:
        return &kFish;
    case CurrentSeasonalEvent::Tomato:
        return &kTomato;
    case CurrentSeasonalEvent::None:
        break;
    }
    return nullptr;
}

// The running event (the last one when none runs).
int EventIndex() {
    // An index of 0 becomes 1, and anything past MaxSeasonalEvents becomes MaxSeasonalEvents, so
    // the sprite lookups below get an index in range.
    return std::clamp(SaveData::SeasonalEventIndex(), 1, SeasonalEventManager::MaxSeasonalEvents);
}

// The emblem of the running event.
std::string EventEmblem() {
    return TextsOf(static_cast<CurrentSeasonalEvent>(EventIndex()))->emblem;
}

} // namespace

// --- the row ---

void SeasonalEventLevelItem::Start() {
    // The lambda holds a bare this, so the subscription is kept in the row's own list rather than
    // left loose.
    if (eng::ui::Button* b = claimButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { ClaimOnClick(); }));
}

// Picks the picture for a reward, with a named file as fallback when there is no SpriteManager or
// item picture. Board and character pictures depend on the event index, so the same reward kind
// looks different from one event to the next.
std::string SeasonalEventLevelItem::GetRewardSprite(SeasonalEventReward reward) {
    const SpriteManager* sprites = SpriteManager::Manager();
    switch (reward) {
    case SeasonalEventReward::Gem:
        return sprites ? sprites->gemTripleSprite : "gem.svg";
    case SeasonalEventReward::Xp:
        return sprites ? sprites->xpSprite : "xp.svg";
    case SeasonalEventReward::Board:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Hoverboard, SeasonalEventBoard(EventIndex()),
                                           "seasonal_board.svg");
    case SeasonalEventReward::Character: // a small square: the head reads best
        return SpriteManager::CharHeadSpriteOr(SeasonalEventCharacter(EventIndex()), EventEmblem());
    case SeasonalEventReward::Coin:
        break;
    }
    return sprites ? sprites->handfulCoinsSprite : "coin.svg";
}

// Serves both the rows and the claim window. All slots are hidden first, then as many as have a
// reward are shown: two rewards in three slots leave the third hidden, and a fourth reward in
// three slots is not displayed.
void SeasonalEventLevelItem::FillRewards(const std::vector<RewardItem>& slots,
                                         const SeasonalEventManager::LevelData& data) {
    for (const RewardItem& slot : slots)
        eng::SetActive(slot.rewardHolder, false);
    const size_t shown = std::min(slots.size(), data.rewards.size());
    for (size_t i = 0; i < shown; ++i) {
        const RewardItem& slot = slots[i];
        const SeasonalEventManager::LevelRewardData& reward = data.rewards[i];
        eng::SetActive(slot.rewardHolder, true);
        const bool item =
            reward.reward == SeasonalEventReward::Board || reward.reward == SeasonalEventReward::Character;
        if (eng::ui::Image* icon = slot.rewardIcon.Get()) {
            ShowSlotPicture(*icon, GetRewardSprite(reward.reward));
            // An item fills its slot, having no amount under it; an icon leaves room for one.
            const eng::ui::RectTransform* holder =
                icon->GetObject().Parent()
                    ? icon->GetObject().Parent()->GetComponent<eng::ui::RectTransform>()
                    : nullptr;
            if (auto* rect = icon->GetObject().GetComponent<eng::ui::RectTransform>(); rect && holder) {
                // The insets scale with the holder's width: 100 wide gives 14, 8, 14 and 30, the
                // largest making room for the amount.
                const float size = holder->sizeDelta.x;
                rect->Stretch(item ? eng::Vec4(0.0f)
                                   : eng::Vec4(size * 0.14f, size * 0.08f, size * 0.14f, size * 0.3f));
            }
        }
        if (eng::ui::Text* amount = slot.rewardAmountText.Get()) {
            amount->GetObject().SetActive(!item);
            if (!item)
                amount->SetText(
                    fmt::format("x<size=150%>{}", eng::culture::FormatThousands(reward.idOrAmount)));
        }
    }
}

// Can be called repeatedly on the same row, and each call rebuilds its whole state from the level
// data and SaveData. The row keeps a pointer to data, so the level must stay at the same address
// until the next SetUp.
void SeasonalEventLevelItem::SetUp(int index, SeasonalEventManager::LevelData& data,
                                   std::function<void(int)> onClaim) {
    levelIndex = index;
    levelData = &data;
    onClaimAction = std::move(onClaim);
    SetText(levelText, eng::culture::FormatInt(index + 1));
    // Both colours go back to normal first, because a row that was the current level keeps its
    // highlight otherwise.
    if (eng::ui::Image* background = backgroundImage.Get())
        background->color = otherItemSprite;
    if (eng::ui::Image* panel = rightPanel.Get())
        panel->color = rightPanelNormal;

    const int reached = SaveData::SeasonalEventLevel();
    // A collected reward wins over any level comparison. For the rest, with level 3 reached,
    // indices 0 to 2 can be claimed, index 3 shows progress and index 4 onwards shows as not
    // started.
    if (data.CollectedReward()) {
        eng::SetActive(claimButton, false);
        eng::SetActive(claimedHolder, true);
        eng::SetActive(notStartedHolder, false);
        eng::SetActive(progressHolder, false);
    } else if (index < reached) {
        eng::SetActive(claimButton, true);
        eng::SetActive(claimedHolder, false);
        eng::SetActive(notStartedHolder, false);
        eng::SetActive(progressHolder, false);
    } else {
        eng::SetActive(claimButton, false);
        eng::SetActive(claimedHolder, false);
        const bool current = index == reached;
        eng::SetActive(progressHolder, current);
        eng::SetActive(notStartedHolder, !current);
        if (current) {
            const int tokens = SaveData::SeasonalTokensCollected();
            SetText(progressText, fmt::format("{}/{}", tokens, data.tokenGoal));
            // 30 tokens of 40 fill 0.75 of the bar, and surplus tokens stop at 1. A goal of 0
            // counts as full, which also avoids dividing by zero.
            if (eng::ui::Image* fill = progressFill.Get())
                fill->fillAmount =
                    data.tokenGoal > 0
                        ? std::clamp(static_cast<float>(tokens) / static_cast<float>(data.tokenGoal), 0.0f,
                                     1.0f)
                        : 1.0f;
            if (eng::ui::Image* background = backgroundImage.Get())
                background->color = currentItemSprite;
            if (eng::ui::Image* panel = rightPanel.Get())
                panel->color = rightPanelCurrent;
        }
    }
    FillRewards(rewardItems, data);
}

// The claim runs first, so that the SetUp after it reads the new collected state and swaps the
// button for the claimed mark. SetUp takes the callback by value, so passing the row's own member
// is fine even though SetUp then replaces it.
void SeasonalEventLevelItem::ClaimOnClick() {
    if (onClaimAction)
        onClaimAction(levelIndex);
    if (levelData)
        SetUp(levelIndex, *levelData, onClaimAction);
}

// --- the screen ---

void MenuSeasonalEvents::Start() {
    // Connects a button to a member function and skips buttons the scene does not have.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuSeasonalEvents::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(closeButton, &MenuSeasonalEvents::OnBackButtonPressed);
    bind(claimPanelCloseButton, &MenuSeasonalEvents::ClaimPanelCloseOnClick);
    bind(claimPanelDoubleUpButton, &MenuSeasonalEvents::ClaimPanelDoubleRewardsOnClick);

    // The buttons are bound before this exit, so the screen can still be closed when there is no
    // manager or row factory and the list stays empty.
    SeasonalEventManager* manager = SeasonalEventManager::Instance();
    if (!manager || !makeRow)
        return;
    for (size_t i = 0; i < manager->levels.size(); ++i) {
        SeasonalEventManager::LevelData& level = manager->levels[i];
        // The row kind is fixed at creation from the level's rewards; a level with both a board
        // and a character gets the board row.
        RowKind kind = RowKind::Plain;
        const auto has = [&level](SeasonalEventReward reward) {
            return std::any_of(level.rewards.begin(), level.rewards.end(),
                               [reward](const auto& r) { return r.reward == reward; });
        };
        if (has(SeasonalEventReward::Board))
            kind = RowKind::Board;
        else if (has(SeasonalEventReward::Character))
            kind = RowKind::Character;
        SeasonalEventLevelItem& row = makeRow(kind);
        row.SetUp(static_cast<int>(i), level, [this](int index) { ClaimOnClick(index); });
        // Rows are appended in level order, one per level, and Show relies on that when it pairs
        // row i with level i.
        levelItemsList.emplace_back(row);
    }
}

// Refreshes texts, progress and rows before the base class shows the panel, so stale values from
// the last visit are not displayed. Without a current event the title, description and picture
// keep what they had.
void MenuSeasonalEvents::Show(bool animate) {
    SetText(seasonText, fmt::format("Season {}", SaveData::SeasonalEventIndex()));
    if (const EventTexts* texts = TextsOf(SeasonalEventManager::CurrentEvent())) {
        SetText(eventTitleText, texts->title);
        SetText(eventDescriptionText, texts->description);
        if (eng::ui::Image* picture = seasonImage.Get())
            picture->SetPicture(SpriteManager::ItemSpriteOr(
                ItemMenuType::Character, SeasonalEventCharacter(SaveData::SeasonalEventIndex()),
                texts->emblem));
    }
    // The saved level counts from 0 and the label from 1, as in the rows.
    SetText(levelText, eng::culture::FormatInt(SaveData::SeasonalEventLevel() + 1));
    SeasonalEventManager* manager = SeasonalEventManager::Instance();
    if (SeasonalEventManager::IsEventComplete() || !manager) {
        SetText(tokenProgressText, "MAX");
        if (eng::ui::Image* slider = tokenProgressSlider.Get())
            slider->fillAmount = 1.0f;
    } else {
        const int goal = SeasonalEventManager::GetTokensNeeded();
        const int tokens = SaveData::SeasonalTokensCollected();
        SetText(tokenProgressText, fmt::format("{}/{}", tokens, goal));
        if (eng::ui::Image* slider = tokenProgressSlider.Get())
            slider->fillAmount =
                goal > 0 ? std::clamp(static_cast<float>(tokens) / static_cast<float>(goal), 0.0f, 1.0f)
                         : 1.0f;
    }
    // Levels may have been reached or claimed since Start, so each row is set up again. The double
    // bound covers a list that is shorter or longer than the manager's levels, for example when
    // Start made no rows.
    if (manager)
        for (size_t i = 0; i < levelItemsList.size() && i < manager->levels.size(); ++i)
            if (SeasonalEventLevelItem* row = levelItemsList[i].Get())
                row->SetUp(static_cast<int>(i), manager->levels[i],
                           [this](int index) { ClaimOnClick(index); });
    eng::SetActive(mainWindow, true);
    // A claim window left open on an earlier visit is closed, which also withdraws its doubling
    // offer.
    eng::SetActive(claimWindow, false);
    IMenu::Show(animate);
    // Only the first showing resets the scroll offset; later ones leave the list where the player
    // had it.
    if (!seenPanelYet) {
        if (eng::ui::ScrollView* list = scroll.Get())
            list->SetOffset(eng::Vec2(0.0f));
        seenPanelYet = true;
    }
    // Has to follow IMenu::Show, because UpdateTimerText does nothing while the panel is not
    // showing.
    UpdateTimerText();
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Seasonal_Event_Menu");
}

void MenuSeasonalEvents::UpdateTimerText() {
    if (!IsPanelShowing())
        return;
    SetText(timerText, SeasonalScreenTimerText(SeasonalEventManager::TimeUntilEventEnd));
}

// Back closes one layer at a time: the claim window if it is open, otherwise the whole menu.
void MenuSeasonalEvents::OnBackButtonPressed() {
    if (eng::Object* claim = claimWindow.Get(); claim && claim->ActiveSelf()) {
        ClaimPanelCloseOnClick();
        return;
    }
    if (world && world->manager)
        world->manager->PopMenu();
}

// Pays the single reward at once, so closing the window loses nothing but the doubling. The level
// is remembered in claimPanelIndex for ClaimDoubleOnWatched, and the double-up button is switched
// on again because an earlier doubling hides it.
void MenuSeasonalEvents::ClaimOnClick(int level) {
    if (SeasonalEventManager* manager = SeasonalEventManager::Instance()) {
        manager->ClaimLevelRewards(level, false);
        claimPanelIndex = level;
        eng::SetActive(claimWindow, true);
        eng::SetActive(claimPanelDoubleUpButton, true);
        // Only the display is guarded by this range check; the claim above has already been passed
        // the level as it came.
        if (level >= 0 && level < static_cast<int>(manager->levels.size()))
            SeasonalEventLevelItem::FillRewards(claimPanelRewardItems,
                                                manager->levels[static_cast<size_t>(level)]);
    }
}

void MenuSeasonalEvents::ClaimPanelCloseOnClick() {
    eng::SetActive(claimWindow, false);
}

void MenuSeasonalEvents::ClaimPanelDoubleRewardsOnClick() {
    // The advert or questionnaire can finish after this menu has been destroyed, so the callback
    // holds a Ref and checks it instead of capturing this.
    eng::Ref<MenuSeasonalEvents> self(*this);
    auto watched = [self] {
        if (MenuSeasonalEvents* menu = self.Get())
            menu->ClaimDoubleOnWatched();
    };
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "SeasonalDoubleUp");
    // When the questionnaire takes the video's place it receives the same callback, so finishing
    // it earns the same reward and no advert is requested.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    auto failed = [] {
        WFMsgBox::Show("An Error Ocurred", "Something went wrong with the advert, please try again later.",
                       WFMsgBoxType::OK);
    };
    // With no advert service the player gets the same message as for a failed advert, rather than
    // a button that does nothing.
    if (!world || !world->adverts) {
        failed();
        return;
    }
    world->adverts->Rewarded().Show("SeasonalDoubleUp", watched, failed);
}

void MenuSeasonalEvents::ClaimDoubleOnWatched() {
    // Counted before the offer is checked, so a finished video adds to the total even when it pays
    // nothing. Questionnaires arrive through the same callback and are counted too.
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // The offer belongs to the claim window it was made in. A video (or questionnaire) that ends
    // after the window has gone, because the event rolled over meanwhile, pays nothing: it would
    // pay the level again and mark the new event's level of that number as claimed.
    const eng::ui::Button* offer = claimPanelDoubleUpButton.Get();
    // Tests the whole hierarchy, so a hidden window ends the offer as surely as a hidden button
    // does.
    if (!offer || !offer->GetObject().ActiveInHierarchy())
        return;
    if (SeasonalEventManager* manager = SeasonalEventManager::Instance())
        manager->ClaimLevelRewards(claimPanelIndex, true);
    // Withdraws the offer once paid; the check above then turns away a second completion for the
    // same claim. The claim window itself stays open until the player closes it.
    eng::SetActive(claimPanelDoubleUpButton, false);
}

} // namespace fq
