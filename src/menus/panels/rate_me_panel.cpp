/*
 * Asks for a review in two steps: TryGetRateFlow fetches a ticket ahead of time and Show spends it
 * on the review sheet. Each step starts a routine that checks its operation once a frame until it
 * is done. The panel counts as a menu on the manager's stack and pops itself when the launch ends,
 * or at once when there is no ticket.
 */
#include "menus/panels/rate_me_panel.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "state/game_data.h"
#include "state/save_data.h"

namespace fq {

namespace {

// The shared pointer keeps the operation alive during the wait, while the panel is only referred
// to and may be gone at the end.
eng::Routine RequestReviewObj(eng::Ref<RateMePanel> ref, std::shared_ptr<ReviewOperation> request) {
    while (!request->isDone)
        co_await eng::NextFrame{};
    RateMePanel* panel = ref.Get();
    if (!panel)
        co_return;
    // Cleared before the result is checked, so a failed request can be made again; after a success
    // the stored ticket prevents another.
    panel->requesting = false;
    if (request->error != ReviewErrorCode::NoError || !request->ticket) {
        eng::Log::Error("RateMe:: RequestReviewObj: Error requesting review flow: {}",
                        static_cast<int>(request->error));
        co_return;
    }
    panel->playReviewInfo = request->ticket;
}

eng::Routine LaunchReview(eng::Ref<RateMePanel> ref, std::shared_ptr<ReviewOperation> launch) {
    while (!launch->isDone)
        co_await eng::NextFrame{};
    RateMePanel* panel = ref.Get();
    if (!panel)
        co_return;
    // Dropped whatever the outcome, so a ticket serves a single launch.
    panel->playReviewInfo.reset();
    if (launch->error != ReviewErrorCode::NoError)
        eng::Log::Error("RateMe:: TryLaunchInAppReview: Error launching review flow: {}",
                        static_cast<int>(launch->error));
    // Reached after an error as well; otherwise the blocker raised by Show would stay up and the
    // menu would remain on the stack.
    NMenuManager* manager = panel->world ? panel->world->manager : nullptr;
    if (manager) {
        SetActive(manager->genericBlocker, false);
        manager->PopMenu();
    }
}

} // namespace

RateMePanel::RateMePanel() : reviewManager(std::make_unique<LocalReview>()) {}

RateMePanel::~RateMePanel() = default;

void RateMePanel::TryGetRateFlow() {
    // A ticket in hand or a request under way also ends the call, so requests never overlap.
    if (SaveData::HasRated() || playReviewInfo || requesting)
        return;
    eng::Log::Info("RateMe:: Starting to request review object...");
    requesting = true;
    StartRoutine(RequestReviewObj(eng::Ref<RateMePanel>(*this), reviewManager->RequestReviewFlow()));
}

void RateMePanel::Show(bool /*animate*/) {
    // Asked once, whatever the platform then does.
    SaveData::SetHasRated(true);
    SaveData::SaveAll();
    // The end-of-run screen below shows no interstitial after the review sheet.
    if (world && world->game)
        world->game->rateMeShownThisRun = true;
    NMenuManager* manager = world ? world->manager : nullptr;
    // With no ticket there is no sheet to launch, so the menu simply leaves the stack.
    if (!playReviewInfo) {
        if (manager)
            manager->PopMenu();
        return;
    }
    if (manager)
        SetActive(manager->genericBlocker, true);
    // The ticket stays in playReviewInfo during the launch; LaunchReview releases it only once the
    // operation is done.
    StartRoutine(
        LaunchReview(eng::Ref<RateMePanel>(*this), reviewManager->LaunchReviewFlow(*playReviewInfo)));
}

} // namespace fq
