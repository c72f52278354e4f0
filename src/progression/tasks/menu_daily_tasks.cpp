/*
 * Shows the saved keys against the price of a legendary crate and trades them for one.
 * KeysForLegendaryCrate is the one source of the price, for the progress text, bar and claim
 * button in Show, for the claim itself and for the badge on the collections screen. The key
 * balance lives in SaveData, so what Show displays is the balance at the moment it ran.
 */
#include "progression/tasks/menu_daily_tasks.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/daily_task_panel.h"
#include "services/platform/wf_firebase.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

// Static, so another screen can ask without an instance. Callers may pass a null world: that, or a
// world without remote data, gives 50.
int MenuDailyTasks::KeysForLegendaryCrate(const MenuWorld* world) {
    return world && world->remote ? world->remote->SupplyDropKeys() : 50;
}

void MenuDailyTasks::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuDailyTasks::*handler)()) {
        if (eng::ui::Button* b = ref.Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(careerHubButton, &MenuDailyTasks::CareerHubOnClick);
    bind(challengesButton, &MenuDailyTasks::ChallengesOnClick);
    bind(collectionsButton, &MenuDailyTasks::CollectionsOnClick);
    bind(playButton, &MenuDailyTasks::PlayOnClick);
    bind(claimLegendaryCrateButton, &MenuDailyTasks::ClaimLegendaryCrateOnClick);
    bind(closeButton, &MenuDailyTasks::OnBackButtonPressed);
}

void MenuDailyTasks::Show(bool /*animate*/) {
    IMenu::Show(false);
    if (DailyTaskPanel* panel = dailyTaskPanel.Get()) {
        // The list's object is switched on before its tabs are updated; UpdateTabs runs even if
        // that object is unset.
        if (eng::Object* p = panel->panel.Get())
            p->SetActive(true);
        panel->UpdateTabs();
    }
    // Balance and price are read once, so the text, the bar and the button agree with each other.
    const int keys = SaveData::DailyTaskKeys();
    const int price = KeysForLegendaryCrate(world);
    if (eng::ui::Text* t = legendaryCrateProgressText.Get())
        t->SetText(fmt::format("{}/{}", keys, price));
    // 20 keys at a price of 50 fill 0.4 of the bar, and 70 keys stop at 1.0. A price of zero or
    // less is never divided by and gives a full bar.
    if (eng::ui::Image* bar = legendaryCrateSlider.Get())
        bar->fillAmount =
            price > 0 ? std::clamp(static_cast<float>(keys) / static_cast<float>(price), 0.0f, 1.0f) : 1.0f;
    if (eng::ui::Button* b = claimLegendaryCrateButton.Get())
        b->GetObject().SetActive(keys >= price);
    if (eng::Object* badge = challengesExclamation.Get())
        badge->SetActive(ChallengeManager::Instance().ChallengeReadyToCollect());
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Daily_Task_Menu");
}

// Undoes Show's activation of the list before the base class hides the screen.
void MenuDailyTasks::Hide() {
    if (DailyTaskPanel* panel = dailyTaskPanel.Get())
        if (eng::Object* p = panel->panel.Get())
            p->SetActive(false);
    IMenu::Hide();
}

void MenuDailyTasks::CareerHubOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayCareerHubMenu();
    }
}

void MenuDailyTasks::ChallengesOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->PopMenu(true, true);
        manager->DisplayChallengesMenu();
    }
}

void MenuDailyTasks::CollectionsOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->PopMenu(true, true);
        manager->DisplayCollectionsMenu();
    }
}

void MenuDailyTasks::PlayOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, true);
}

// Checks the balance again because the button's visibility was settled by the last Show. A price
// of zero or less is refused, since the balance test alone would let it through without any keys.
void MenuDailyTasks::ClaimLegendaryCrateOnClick() {
    const int price = KeysForLegendaryCrate(world);
    // Only a full set of keys buys the crate, however the press arrives.
    if (price <= 0 || SaveData::DailyTaskKeys() < price)
        return;
    // Only the price is taken, so a surplus carries over: 70 keys at a price of 50 leave 20. The
    // test above keeps the result from falling below zero.
    SaveData::SetDailyTaskKeys(SaveData::DailyTaskKeys() - price);
    // Stacked, the crate stays owed until its opening credits it.
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->StackSupplyDropOpeningMenu(SupplyDropCrateRarity::Legendary, "Legend_Keys", true);
}

} // namespace fq
