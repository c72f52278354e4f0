// The hub's buttons.
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "progression/gifts/video_reward_decider.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "state/save_data.h"

namespace fq {

namespace {

NMenuManager* Manager() {
    return NMenuManager::Manager();
}

void PlayMenuForward() {
    GameAudioController::PlayMenuForward();
}

} // namespace

// The trial offer comes before the run: while it stands, a tap opens the offer and starts nothing.
// CanShowTrial is already false without a manager, so the early return is not taken with a null
// one.
void MenuMain2New::TapToPlayOnClick() {
    if (CanShowTrial()) {
        if (NMenuManager* manager = Manager())
            manager->DisplayTrialCharacterMenu(true);
        return;
    }
    StartRun();
}

void MenuMain2New::CharactersButtonOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayCharacterSelect();
    PlayMenuForward();
}

void MenuMain2New::ShopOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayShopMenu(ShopNavigation::NEITHER, "MainMenu");
}

void MenuMain2New::CareerHubOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayCareerHubMenu();
    PlayMenuForward();
}

void MenuMain2New::DailyTaskOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayDailyTasksMenu();
    PlayMenuForward();
}

void MenuMain2New::SettingsButtonOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplaySettingsMenu();
    PlayMenuForward();
}

void MenuMain2New::SupplyDropOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplaySupplyDropMenu();
    PlayMenuForward();
}

void MenuMain2New::SupplyDropTutorialOnClick() {
    // The sound and the analytics event come before the screen opens, and neither depends on a
    // manager being there.
    PlayMenuForward();
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", std::string("CrateButton_2"));
    if (NMenuManager* manager = Manager())
        manager->DisplaySupplyDropMenu();
}

void MenuMain2New::ClaimLegendaryCrateOnClick() {
    NMenuManager* manager = Manager();
    // Without a manager the lookup gives null and the tap does nothing; the claim itself is left
    // to the daily tasks screen.
    if (MenuDailyTasks* tasks = manager ? ScreenOf(manager->menuDailyTasks) : nullptr)
        tasks->ClaimLegendaryCrateOnClick();
}

void MenuMain2New::ClaimFreeCrateOnClick() {
    // Hidden before the stock is checked, so a second tap cannot claim the same crate. If stock
    // remains, the once-a-second update in hub_displays.cpp shows the button again while the hub
    // is up.
    eng::SetActive(freeCrateOpenButton, false);
    if (SaveData::SupplyDropRareFreeStockpile() <= 0) {
        WFMsgBox::Show("Error", "An error occurred opening this supply drop. Try again later.",
                       WFMsgBoxType::OK);
        return;
    }
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance())
        crates->RareFreeOpenOnClick();
}

void MenuMain2New::ClaimFreeVideoCrateOnClick() {
    // The same order as for the free crate, but this button returns only when no free crate is in
    // stock, a video crate is, and a rewarded advert is ready.
    eng::SetActive(freeVideoCrateOpenButton, false);
    if (SaveData::SupplyDropRareVideoStockpile() <= 0) {
        WFMsgBox::Show("Error", "An error occurred opening this supply drop. Try again later.",
                       WFMsgBoxType::OK);
        return;
    }
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance())
        crates->RareVideoOpenOnClick();
}

void MenuMain2New::FreeGiftOnClick() {
    if (VideoRewardDecider* gifts = videoRewardManager.Get())
        gifts->GetRewardOnClick();
}

void MenuMain2New::XpGiftOnClick() {
    VideoRewardDecider* gifts = videoRewardManager.Get();
    if (!gifts)
        return;
    // The callback may run after the hub is gone. It therefore holds a Ref, which then gives null,
    // where a captured this would dangle.
    eng::Ref<MenuMain2New> self(*this);
    gifts->GetXpGiftOnClick([self] {
        MenuMain2New* hub = self.Get();
        // The decider is looked up again through the hub instead of capturing the gifts pointer,
        // which may no longer be valid by then. The button stays only if another XP reward can be
        // had.
        if (VideoRewardDecider* decider = hub ? hub->videoRewardManager.Get() : nullptr)
            eng::SetActive(hub->xpRewardButton, decider->CanGetXpReward());
    });
}

void MenuMain2New::TrialCharacterOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayTrialCharacterMenu(false);
}

// The open panel covers the menu button, and the mail count shows on its inbox button instead.
void MenuMain2New::HamburgerButtonOnClick() {
    // The panel must change state first: UpdateInboxStuff reads whether it is open to decide if
    // the menu button's count may show.
    eng::SetActive(hamburglerPanel, true);
    UpdateInboxStuff();
}

void MenuMain2New::HamburgerCloseOnClick() {
    eng::SetActive(hamburglerPanel, false);
    UpdateInboxStuff();
}

void MenuMain2New::InboxOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayInboxMenu();
}

void MenuMain2New::EventsHubOnClick() {
    destroyCharacter = false;
    PlayMenuForward();
    // The hint's darkening goes with it; the event hub shows its own first-visit hint.
    if (eventOnboardingTutorial && eventOnboardingTutorial->ActiveSelf())
        SetTutorialDarken(false);
    // Must follow the test above, which reads whether the hint is active. Hidden earlier, the hint
    // would fail that test and the darkening would stay on.
    eng::SetActive(eventOnboardingTutorial, false);
    if (NMenuManager* manager = Manager())
        manager->DisplayEventsHub();
}

void MenuMain2New::SeasonalEventsOnClick() {
    PlayMenuForward();
    if (NMenuManager* manager = Manager())
        manager->DisplaySeasonalEventsMenu();
}

void MenuMain2New::AcceptEventLobbyOnClick() {
    // Accepting starts with the same clean-up as declining: the invitation closes and its timers
    // go to zero. The invited event type is not touched there, so it can still be read below.
    DeclineEventLobbyOnClick();
    if (world && world->game)
        world->game->EventType = lobbyInviteEventType;
    if (NMenuManager* manager = Manager()) {
        // The order matters: clearing back to the main menu after opening the lobby would act on
        // the lobby too.
        manager->ClearToMainMenu(false, false);
        manager->DisplayEventsLobby();
    }
}

// Puts the usual buttons back in the invitation's place. Both timers are zeroed so that no part of
// the old invitation's countdown carries over.
void MenuMain2New::DeclineEventLobbyOnClick() {
    eng::SetActive(normalMenuItemsHolder, true);
    eng::SetActive(eventLobbyInviteHolder, false);
    lobbyInviteCountdown = 0.0f;
    lobbyInviteWaitTime = 0.0f;
}

} // namespace fq
