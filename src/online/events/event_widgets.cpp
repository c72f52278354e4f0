/*
 * Fills and drives the small parts of the event screens. The promotion panel leads either back to
 * the main menu, with its banner restored, or past two checks, connection and loaded events, into
 * the event lobby. The leaderboard and prize rows are filled by one SetUp call per row and keep no
 * data of their own beyond what their labels show. Rows and dots can be copied, so each of them
 * redirects its references to the copy's own children.
 */
#include "online/events/event_widgets.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "online/backend/velmont_manager.h"
#include "online/events/ai_data_generator.h"
#include "online/events/event_hub_rules.h"
#include "online/events/event_no_internet_popup.h"
#include "online/events/event_time_text.h"
#include "services/platform/wf_admob.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

// The comma expression runs the three registrations while the program's globals are initialised;
// the bool exists only to give them a place to run.
[[maybe_unused]] const bool kCopyable =
    (eng::Scene::RegisterCopyable<EventLeaderboardItem>(), eng::Scene::RegisterCopyable<EventRewardItem>(),
     eng::Scene::RegisterCopyable<EventHubNavDots>(), true);

// Outside text (other players' names and levels) is shown as it stands, never read for tags.
void SetLiteral(const eng::Ref<eng::ui::Text>& label, std::string text) {
    if (eng::ui::Text* t = label.Get())
        t->SetLiteral(std::move(text));
}

} // namespace

// --- the new-event panel ---

void NewEventPanel::Start() {
    if (eng::ui::Button* close = closeButton.Get())
        bindings_.push_back(close->onClick.Subscribe([this] { CloseOnClick(); }));
    if (eng::ui::Button* play = playButton.Get())
        bindings_.push_back(play->onClick.Subscribe([this] { PlayOnClick(); }));
}

bool NewEventPanel::ActiveSelf() const {
    return GetObject().ActiveSelf();
}

void NewEventPanel::Show() {
    // The offset is assigned, not added, so showing the panel repeatedly never pushes the holder
    // further. Without game data it falls back to 0.
    if (eng::ui::RectTransform* holder = menuHolder.Get()) {
        const float top = world && world->game ? world->game->SafeAreaTopAmount() : 0.0f;
        holder->anchoredPosition.y = top;
    }
    GetObject().SetActive(true);
}

void NewEventPanel::CloseOnClick() {
    GetObject().SetActive(false);
    // The main menu keeps its banner away while this panel shows, so closing has to bring it back,
    // unless banners are disabled remotely or a purchase was made. Missing remote data counts as
    // not disabled.
    const bool bannersDisabled = world && world->remote && world->remote->BannersDisabled();
    if (bannersDisabled || SaveData::IapPurchased())
        return;
    eng::Log::Info("EventPromo: BannerAds show");
    if (world && world->adverts)
        world->adverts->Banner().Show();
}

void NewEventPanel::PlayOnClick() {
    EventNoInternetPopup* popup = EventNoInternetPopup::Instance();
    // A missing world or an unset isOnline callback counts as offline. In both early exits the
    // panel stays open, so the player can press play again.
    if (!(world && world->isOnline && world->isOnline())) {
        if (popup)
            popup->Show();
        return;
    }
    VelmontManager* backend = VelmontManager::Instance();
    if (!backend || !backend->HasLoadedEvents()) {
        // Loading is asked for again here, so a later press can succeed.
        if (backend)
            backend->RetryEvents();
        if (popup)
            popup->Show("Events loading not yet completed. Please try again soon");
        return;
    }
    // Hidden directly and not through CloseOnClick, which would bring up the banner just as the
    // lobby opens.
    GetObject().SetActive(false);
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::SkyDiving;
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayEventsLobby();
    }
}

// --- one leaderboard row ---

namespace {
constexpr size_t kNameLetters = 20; // more would shrink the row's text past reading
} // namespace

void EventLeaderboardItem::SetUp(int place, eng::Rgba8 colour, const std::string& userId,
                                 const std::string& userData, float score) {
    SetText(positionText, fmt::format("#{}", place));
    eng::Log::Info("Pos = {}, userId = {}, userData = {}, score = {}", place, userId, userData, score);
    const int ownLevel = world && world->xp ? world->xp->XPLevelUser() : 1;
    LeaderboardRowUser user = ReadLeaderboardUser(userId, userData, SaveData::VelmontUserId(), ownLevel);
    // Only a rival without a name gets a generated one; the player's own row is never given an
    // invented name.
    if (!user.isPlayer && user.name.empty())
        user.name = AIDataGenerator::GenerateRandomAIName();
    SetLiteral(userNameText, ShortPlayerName(user.name, kNameLetters));
    SetLiteral(userLevelText, user.level);
    if (eng::ui::Image* background = backgroundImage.Get()) {
        // Both the box and the tint are set on every call, so a row reused for another user keeps
        // nothing of the previous look. White leaves the player's box in its own colours.
        background->SetBox(user.isPlayer ? meBackground : normalBackground);
        background->color = user.isPlayer ? 0xFFFFFFFFu : colour;
    }
    SetText(userTimeText, FormatFinishTime(score));
}

// A copied row must write to its own labels, not to those of the row it was copied from. A new
// reference member has to be added here too; world is a plain pointer shared by all rows and needs
// no remapping.
void EventLeaderboardItem::RemapReferences(const eng::CopyMap& remap) {
    backgroundImage = remap(backgroundImage);
    positionText = remap(positionText);
    userNameText = remap(userNameText);
    userLevelText = remap(userLevelText);
    userTimeText = remap(userTimeText);
}

// --- one prize row ---

void EventRewardItem::SetUp(int place, eng::Rgba8 colour, const MenuEventHub::Rewards& prize) {
    if (eng::ui::Image* background = backgroundImage.Get())
        background->color = colour;
    SetText(positionText, fmt::format("#{}", place));
    // A prize of 0 hides its whole holder, icon and text together. Each holder is switched both
    // ways, so a refilled row can show again what it hid before.
    eng::SetActive(tokensHolder, prize.tokenRewards > 0);
    SetText(tokenAmountText, PrizeAmountText(prize.tokenRewards));
    eng::SetActive(coinsHolder, prize.coinRewards > 0);
    SetText(coinsAmountText, PrizeAmountText(prize.coinRewards));
    eng::SetActive(xpHolder, prize.xpRewards > 0);
    SetText(xpAmountText, PrizeAmountText(prize.xpRewards));
}

void EventRewardItem::RemapReferences(const eng::CopyMap& remap) {
    backgroundImage = remap(backgroundImage);
    tokensHolder = remap(tokensHolder);
    coinsHolder = remap(coinsHolder);
    xpHolder = remap(xpHolder);
    positionText = remap(positionText);
    tokenAmountText = remap(tokenAmountText);
    coinsAmountText = remap(coinsAmountText);
    xpAmountText = remap(xpAmountText);
}

// --- one carousel dot ---

void EventHubNavDots::SetDotActive(bool active) {
    eng::SetActive(activeDot, active);
}

void EventHubNavDots::RemapReferences(const eng::CopyMap& remap) {
    activeDot = remap(activeDot);
}

} // namespace fq
