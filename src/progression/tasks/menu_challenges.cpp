/*
 * Builds one row per challenge chain, keeps the rows current and handles the screen's buttons.
 * SetupRows ties each row to its chain and hands it to the shared ChallengeManager, which then
 * refreshes and sorts the rows whenever Show runs. Collecting a reward goes from the row to the
 * manager, whose update event brings the count of finished chains up to date. The game's
 * ready-to-collect flag is raised through the rows and lowered by Show.
 */
#include "progression/tasks/menu_challenges.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/challenge_panel.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "services/platform/wf_firebase.h"
#include "services/ui/menu_sounds.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

// Runs once: a second pass would append another set of rows to the manager and subscribe to its
// event again. The chains are set up before any row is filled from them. Without duplicateRow no
// rows are made, but the chains are still set up and the template still hidden.
void MenuChallenges::SetupRows() {
    if (rowsBound_)
        return;
    rowsBound_ = true;
    ChallengeManager& manager = ChallengeManager::Instance();
    std::vector<Challenge>& chains = ChallengeDefinitions::Challenges();
    manager.SetupChallenges(chains);
    if (duplicateRow)
        for (Challenge& chain : chains) {
            ChallengePanel& row = duplicateRow();
            // The row keeps a pointer into the definitions' vector, so that vector must not grow
            // or be reordered while rows exist.
            row.challenge = &chain;
            row.markReady = [this] {
                if (world && world->game)
                    world->game->ChallengeRewardReadyToCollect = true;
            };
            // The callback outlives this turn of the loop, so it captures plain pointers to the
            // chain and its row; both must stay at the same address as long as the row can be
            // pressed.
            Challenge* c = &chain;
            ChallengePanel* r = &row;
            row.collectRewardPressed = [c, r] { ChallengeManager::Instance().Collect(*c, r); };
            manager.awardPanels.emplace_back(row);
            manager.SetPanelData(chain, row);
        }
    // The template stands for no chain, so it is hidden whether or not copies were made.
    if (ChallengePanel* base = baseAwardPanel.Get())
        base->GetObject().SetActive(false);
    bindings_.push_back(manager.onChallengeUpdated.Subscribe([this] { UpdateChallengesCompletedText(); }));
}

void MenuChallenges::Start() {
    auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuChallenges::*handler)()) {
        if (eng::ui::Button* b = ref.Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(careerHubButton, &MenuChallenges::CareerHubOnClick);
    bind(dailyTasksButton, &MenuChallenges::DailyTasksOnClick);
    bind(collectionsButton, &MenuChallenges::CollectionsOnClick);
    bind(playButton, &MenuChallenges::PlayOnClick);
    bind(closeButton, &MenuChallenges::BackButtonOnClick);
}

// The rows are refreshed before they are sorted, so that the order can follow their new contents.
// The flag is lowered after the refresh, so one raised by a row's markReady during it does not
// outlast the opening.
void MenuChallenges::Show(bool /*animate*/) {
    eng::Log::Info("Menu Awards:: Update Panels");
    ChallengeManager& manager = ChallengeManager::Instance();
    manager.UpdatePanelData();
    manager.SortPanels();
    if (world && world->game)
        world->game->ChallengeRewardReadyToCollect = false;
    IMenu::Show(false);
    StartRoutine(RefreshLayout(this));
    UpdateChallengesCompletedText();
    if (eng::Object* badge = dailyTasksExclamation.Get())
        badge->SetActive(SaveData::DailyTaskKeys() >= MenuDailyTasks::KeysForLegendaryCrate(world));
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Challenges_Menu");
}

// Switches the size fitters off for a frame and on again, so that they take the layout up anew
// after the menu is shown. The routine reads the menu through self after each wait, so the menu
// must still exist then.
eng::Routine MenuChallenges::RefreshLayout(MenuChallenges* self) {
    co_await eng::NextFrame{};
    if (auto* fit = self->scrollSizeFitter.Get())
        fit->SetEnabled(false);
    if (auto* fit = self->characterChallengesSizeFitter.Get())
        fit->SetEnabled(false);
    // Without this wait both switches would fall in the same frame, and the fitters would never
    // spend a frame disabled. The references are looked up again afterwards because a widget may
    // have gone in the meantime.
    co_await eng::NextFrame{};
    if (auto* fit = self->scrollSizeFitter.Get())
        fit->SetEnabled(true);
    if (auto* fit = self->characterChallengesSizeFitter.Get())
        fit->SetEnabled(true);
}

// With 3 chains finished out of 20 the text reads "3/20". It runs on each opening and on each
// update event from the manager.
void MenuChallenges::UpdateChallengesCompletedText() {
    if (eng::ui::Text* t = challengesCompletedText.Get())
        t->SetLiteral(fmt::format("{}/{}", ChallengeManager::Instance().ChallengesFullyComplete(),
                                  ChallengeDefinitions::Challenges().size()));
}

// Clears the menus before displaying the hub, where the next two handlers pop only one. In all
// three the removal has to come first, or it would act on the menu just opened.
void MenuChallenges::CareerHubOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayCareerHubMenu();
    }
}

void MenuChallenges::DailyTasksOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->PopMenu(false, false);
        manager->DisplayDailyTasksMenu();
    }
}

void MenuChallenges::CollectionsOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->PopMenu(false, false);
        manager->DisplayCollectionsMenu();
    }
}

void MenuChallenges::PlayOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, true);
}

// A press during an animation is dropped before the sound, so an ignored press is also silent.
void MenuChallenges::BackButtonOnClick() {
    if (animating)
        return;
    if (world && world->sounds)
        world->sounds->PlayMenuBack();
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, false);
}

// Takes the same path as the close button, so the animation check holds for both.
void MenuChallenges::OnBackButtonPressed() {
    BackButtonOnClick();
}

// Unlike the buttons that switch pages, this and the two handlers below leave the screen in place,
// neither popping nor clearing before they open the shop.
void MenuChallenges::CoinClick() {
    if (world && world->sounds)
        world->sounds->PlayMenuBack();
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayShopMenu(ShopNavigation::COINS, "Awards Menu");
}

void MenuChallenges::GemClick() {
    if (world && world->sounds)
        world->sounds->PlayMenuBack();
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayShopMenu(ShopNavigation::GEMS, "Awards Menu");
}

void MenuChallenges::EventTokensOnClick() {
    if (world && world->sounds)
        world->sounds->PlayMenuBack();
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->DisplayEventsShop();
}

} // namespace fq
