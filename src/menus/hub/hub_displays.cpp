// What the hub shows of the player's state: balances, level, inbox, the seasonal event, the
// shop's banner and the free crate with its once-a-second countdown.
#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/widgets/image_looper.h"
#include "online/backend/velmont_manager.h"
#include "progression/inbox/inbox_data.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "services/platform/wf_admob.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

// Refreshes the crate's place on the hub once a second. The loop ends by itself once the panel no
// longer shows, so each new showing has to start it again through StartSecondUpdate.
eng::Routine SecondUpdate(MenuMain2New* hub) {
    while (hub->IsPanelShowing()) {
        // The free crate's countdown is the supply-drop hub's.
        if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance()) {
            hub->freeCrateTimespan = crates->GetRareCrateCountdown();
            SetText(hub->freeCrateTimerText, FreeCrateTimerText(hub->freeCrateTimespan));
        }
        // A free crate goes before a video one, and since they share one place, showing either
        // hides the other. With one of each in stock only the free button shows; the video one
        // follows when the free stock reaches 0 and an advert is ready.
        if (SaveData::SupplyDropRareFreeStockpile() > 0) {
            eng::SetActive(hub->freeCrateOpenButton, true);
            eng::SetActive(hub->freeVideoCrateOpenButton, false);
        } else if (SaveData::SupplyDropRareVideoStockpile() > 0 && hub->world && hub->world->adverts &&
                   hub->world->adverts->Rewarded().IsReady()) {
            eng::SetActive(hub->freeCrateOpenButton, false);
            eng::SetActive(hub->freeVideoCrateOpenButton, true);
        }
        // The countdown stands in the crate's place while no crate can be claimed.
        if (eng::ui::Text* timer = hub->freeCrateTimerText.Get())
            if (eng::Object* pill = timer->GetObject().Parent()) {
                const eng::ui::Button* free = hub->freeCrateOpenButton.Get();
                const eng::ui::Button* video = hub->freeVideoCrateOpenButton.Get();
                // Read after the buttons were set above, so the pill follows this second's state
                // and not the last one's. A missing button counts as hidden.
                pill->SetActive(!(free && free->GetObject().ActiveSelf()) &&
                                !(video && video->GetObject().ActiveSelf()));
            }
        co_await eng::WaitSeconds{1.0f};
    }
}

} // namespace

// Switches on at most one button, the free crate's first. With resetBoth both are hidden
// beforehand, so the result depends on the stock alone; without it a button that is already on
// stays on.
void MenuMain2New::ShowFreeCrateButtons(bool resetBoth) {
    if (resetBoth) {
        eng::SetActive(freeCrateOpenButton, false);
        eng::SetActive(freeVideoCrateOpenButton, false);
    }
    if (SaveData::SupplyDropRareFreeStockpile() > 0)
        eng::SetActive(freeCrateOpenButton, true);
    else if (SaveData::SupplyDropRareVideoStockpile() > 0 && VideoReady())
        eng::SetActive(freeVideoCrateOpenButton, true);
}

void MenuMain2New::StartSecondUpdate() {
    // One at a time: a showing again (a pop, an answered message box) restarts it.
    if (secondUpdate_)
        StopRoutine(secondUpdate_);
    // The handle is kept so that the next call can stop this loop; two running together would do
    // the same work twice a second.
    secondUpdate_ = StartRoutine(SecondUpdate(this));
}

void MenuMain2New::UpdateCurrency() {
    SetText(coinsText, eng::culture::FormatThousands(SaveData::Coins()));
    SetText(gemsText, eng::culture::FormatThousands(SaveData::Gems()));
    SetText(eventTokensText, eng::culture::FormatThousands(SaveData::EventTokens()));
}

void MenuMain2New::UpdateXPData() {
    // Without XP data the level text and bar keep what they last showed.
    if (!world || !world->xp)
        return;
    SetText(xpLevelText, fmt::format("Level {}", world->xp->XPLevelUser()));
    if (eng::ui::Image* fill = xpSlider.Get())
        fill->fillAmount = LevelFill(*world->xp);
}

// Shows the event button only while an event is active, and refreshes its time left and icon on
// each call. The time is written once here, so it moves on only when this is called again.
void MenuMain2New::UpdateSeasonalEventsObject() {
    if (!SeasonalEventManager::IsEventActive) {
        eng::SetActive(seasonalEventButton, false);
        return;
    }
    eng::SetActive(seasonalEventButton, true);
    if (eng::ui::Button* button = seasonalEventButton.Get()) {
        if (auto* label = button->GetObject().GetComponentInChildren<eng::ui::Text>(true))
            label->SetText(SeasonalTimerText(SeasonalEventManager::TimeUntilEventEnd));
        // Searching from Content limits the icon lookup to what lies under it, so a picture
        // elsewhere in the button is not swapped by mistake.
        if (eng::Object* content = button->GetObject().Find("Content"))
            if (auto* icon = content->GetComponentInChildren<eng::ui::Image>(true)) {
                const int event = SaveData::SeasonalEventIndex();
                // Index 1 gives the banana and 2 the fish; any other value, 0 included, falls to
                // the tomato.
                icon->SetSvg(event == 1   ? "seasonal_banana.svg"
                             : event == 2 ? "seasonal_fish.svg"
                                          : "seasonal_tomato.svg");
            }
    }
}

void MenuMain2New::UpdateShopButtonBanner() {
    MenuShop::ShowBanner(world, shopButtonBanner, shopButtonBannerText);
}

// Brings each sign of waiting mail into line with the unclaimed count: the menu button's turning
// icon and the two count badges. It also depends on whether the side panel is open, so call it
// after opening or closing that panel as well as when the count changes.
void MenuMain2New::UpdateInboxStuff() {
    const int unclaimed = InboxData::UnclaimedCount();
    const std::string count = eng::culture::FormatThousands(unclaimed);
    if (ImageLooper* looper = hamburgerNotifLooper.Get()) {
        looper->SetEnabled(unclaimed > 0);
        // Stopping the looper may leave it on the letter, so with no mail left its picture is put
        // back too.
        if (unclaimed <= 0)
            looper->ResetImage();
    }
    // Under the open side panel the menu button's count would peek out past the panel's corner.
    const eng::Object* panel = hamburglerPanel.Get();
    // A missing panel counts as closed.
    const bool panelOpen = panel && panel->ActiveSelf();
    // Walks over the members' addresses, not copies, because the test below tells the menu
    // button's badge by its address. With 3 unclaimed and the panel open, the inbox badge shows 3
    // and the menu button's is hidden.
    for (const eng::Ref<eng::Object>* dot : {&inboxNotifDot, &hamburglerNotificationDot}) {
        eng::SetActive(*dot, unclaimed > 0 && !(panelOpen && dot == &hamburglerNotificationDot));
        if (eng::Object* o = dot->Get())
            if (auto* label = o->GetComponentInChildren<eng::ui::Text>(true))
                label->SetText(count);
    }
}

// Shows the events hint if every condition holds, and answers whether it did. The hint and its
// darkening stay until EventsHubOnClick takes both away.
bool MenuMain2New::CheckShowEventHubTutorial() {
    const bool online = world && world->isOnline && world->isOnline();
    // Without XP data the level counts as 1, which fails the level 2 test below, so no hint shows.
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    const VelmontManager* backend = VelmontManager::Instance(); // none while not connected
    // The null test on backend must stay ahead of HasLoadedEvents, which is called through it.
    if (SaveData::OnboardingStageInt() < kOnboardingEndStage || SaveData::CompletedEventOnboarding() ||
        !online || level < 2 || !backend || !backend->HasLoadedEvents() || SaveData::NumberOfRuns() < 3)
        return false;
    // world needs no test of its own here: online is true only when there is a world, and the
    // return above has dealt with the rest.
    if (world->adverts)
        world->adverts->Banner().Hide();
    eng::SetActive(eventOnboardingTutorial, true);
    SetTutorialDarken(true);
    return true;
}

} // namespace fq
