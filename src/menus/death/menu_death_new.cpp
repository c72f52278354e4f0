/*
 * Runs the end-of-run screen from opening to leaving. Show writes the starting texts and launches
 * ShowSequence, which waits for the consent form and advert, sets up the character and the video
 * buttons, and hands over to AnimatedShow. On a run's first showing that copies the run's figures
 * into members, ends the run and starts TallyScores; later showings write the stored copies back.
 * HasSeenDeathScreenThisRun tells the two cases apart, so it is set last. The leaving buttons go
 * through AnimatedHide, except the crate lesson's, and every click handler does nothing while
 * isAnimating is set.
 */
#include "menus/death/menu_death_new.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/core/rewarded_video.h"
#include "menus/death/death_rules.h"
#include "menus/death/item_details.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/character_preview.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/progress_kinds.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// Score, coins, XP and best score all pass through here, so a running counter and its final total
// are grouped alike.
std::string N0(int64_t value) {
    return eng::culture::FormatThousands(value);
}

} // namespace

// With 1000 to count and a frame of 1/60 s the step is 25, so the count takes 40 frames. A total
// of 10 would give a share of 0.25, and the minimum of 1 keeps the counter moving, without which
// the loops in TallyScores would never end.
int MenuDeathNew::TallyStep(int shown, int total, float frameSeconds, bool snapNearTotal) {
    const double share = static_cast<double>(frameSeconds) * kTallyRate * static_cast<double>(total);
    // The share is capped before the cast because a double beyond int's range has no defined
    // conversion. The sum below is 64-bit for the same reason: shown plus step may pass the int
    // limit before it is cut to the total.
    const int step = std::max(1, static_cast<int>(std::min(share, 2.0e9)));
    const int64_t next = static_cast<int64_t>(shown) + step;
    // Skips a last step of 1: with a total of 10, a counter at 8 would go to 9, and shows 10
    // instead.
    if (snapNearTotal && next > static_cast<int64_t>(total) - 2)
        return total;
    return static_cast<int>(std::min<int64_t>(next, total));
}

void MenuDeathNew::Start() {
    // A button the scene leaves unset is skipped. Each call adds new subscriptions, so running
    // Start twice would make one click call its handler twice.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuDeathNew::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(PlayButton, &MenuDeathNew::PlayButtonOnClick);
    bind(careerHubButton, &MenuDeathNew::CareerHubOnClick);
    bind(shopButton, &MenuDeathNew::ShopOnClick);
    bind(doubleCoinsButton, &MenuDeathNew::DoubleCoinOnClick);
    bind(doubleXpButton, &MenuDeathNew::DoubleXpOnClick);
    bind(supplyDropTutorialButton, &MenuDeathNew::SupplyDropTutorialOnClick);
    bind(closeButton, &MenuDeathNew::HomeOnClick);
}

// Reads the copies that AnimatedShow took on the run's first showing, not the live game data.
void MenuDeathNew::ShowStoredValues() {
    SetText(xpGainedText, "+" + N0(xpGainedThisRun));
    SetText(coinsValue, N0(coinsCollectedThisRun));
    SetText(scoreValue, N0(scoreThisRun));
}

// The best score needs no world, so it is written before the check; the level and its bar stay as
// they were when there is no XP data. VideoShownXp calls this again because the added XP can move
// both.
void MenuDeathNew::ShowLevel() {
    SetText(bestValue, N0(static_cast<int64_t>(SaveData::BestScore())));
    if (!world || !world->xp)
        return;
    SetText(levelText, fmt::format("Level {}", world->xp->XPLevelUser()));
    if (eng::ui::Image* fill = levelFill.Get())
        fill->fillAmount = LevelFill(*world->xp);
}

void MenuDeathNew::Show(bool animate) {
    const GameData* game = world ? world->game : nullptr;
    // The flag is read here before ShowSequence sets it. A new run starts from zeros, so the last
    // run's numbers don't stand there while the advert is awaited.
    if (game && game->HasSeenDeathScreenThisRun) {
        ShowStoredValues();
    } else {
        SetText(xpGainedText, "+0");
        SetText(coinsValue, "0");
        SetText(scoreValue, "0");
    }
    ShowLevel();
    StartRoutine(ShowSequence(this, animate));
    eng::SetActive(testingBox, game && game->DeveloperModeEnabled);
    UpdateShopButtonBanner();
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnShow();
}

void MenuDeathNew::UpdateShopButtonBanner() {
    MenuShop::ShowBanner(world, shopButtonBanner, shopButtonBannerText);
}

eng::Routine MenuDeathNew::ShowSequence(MenuDeathNew* self, bool animate) {
    // A Show on a screen that is already open ends here, with no second advert or count. The flag
    // is cleared before the wait below, so a Show that arrives during the advert is turned away as
    // well.
    if (!self->hidden)
        co_return;
    self->hidden = false;
    co_await ConsentAndAdvert(self->world);
    self->IMenu::Show(false);
    SetText(self->coinsValue, "0");
    self->SetUpCharacter();

    const bool crateLesson = SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death2CrateTutorial;
    self->SetTutorialDarken(crateLesson);
    eng::SetActive(self->supplyDropTutorial, crateLesson);

    GameData* game = self->world ? self->world->game : nullptr;
    if (!game)
        co_return;
    // Once per run: the claims are cleared before the button states below read them, and the daily
    // task and page view are counted a single time however often the player comes back.
    if (!game->HasSeenDeathScreenThisRun) {
        game->ClaimedDoubleCoinsThisRun = false;
        game->ClaimedDoubleXpThisRun = false;
        if (self->world->run && self->world->run->hooks)
            self->world->run->hooks->AddDailyTaskProgress(DailyTaskType::RunTimes, 1);
        if (self->world->analytics)
            self->world->analytics->Analytics().LogPageView("Death_Menu");
    }
    // Without a loaded video the whole area is hidden and the two buttons keep their state. With
    // one, a reward already claimed in this run stays hidden on a return.
    const bool videoReady = self->world->adverts && self->world->adverts->Rewarded().IsReady();
    eng::SetActive(self->promoArea, videoReady);
    if (videoReady) {
        eng::SetActive(self->doubleCoinsButton, !game->ClaimedDoubleCoinsThisRun);
        eng::SetActive(self->doubleXpButton, !game->ClaimedDoubleXpThisRun);
    }
    if (animate && !self->isAnimating)
        self->AnimatedShow(game->HasSeenDeathScreenThisRun);
    // Must follow AnimatedShow. Set any earlier, the flag would send the first showing down the
    // stored-values path, and the run's figures would be neither copied nor counted.
    game->HasSeenDeathScreenThisRun = true;
}

void MenuDeathNew::SetUpCharacter() {
    if (!world || !world->characters)
        return;
    const int id = SaveData::CharacterSelected();
    // The spotlight and the floor shadow take the colour of the equipped character's rarity; with
    // no record for the id they keep the colour they had.
    if (const CharacterRecord* character = world->characters->GetDataForID(id))
        LightPreview(ItemRarityColour(world, character->Def().rarity), spotlightImage.Get(),
                     shadowRenderer.Get());
    if (ItemDetails* details = characterDetails.Get())
        details->Setup(world->characters->GetDataForID(id));
    // The details' picture is the equipped character itself, facing the player with the equipped
    // gun in its hands, drawn as the other end-of-run screen draws it.
    ShowCharacterPreview(charCamManager.Get(), world,
                         {.characterId = id,
                          .renderTexturePixels = 720,
                          .yawDegrees = kEndScreenPreviewYaw,
                          .trigger = "HoldingGun",
                          .gunId = SaveData::WeaponSelected(),
                          .gunPitchDegrees = kHoldingGunPitch});
}

// Needs a world with game data, which ShowSequence checks before calling. The flag is cleared
// again before returning while TallyScores runs on as its own routine, so the buttons answer
// during the count.
void MenuDeathNew::AnimatedShow(bool hasSeenDeathMenuThisRun) {
    isAnimating = true;
    GameData& game = *world->game;
    if (hasSeenDeathMenuThisRun) {
        ShowStoredValues();
    } else {
        // The score is kept as a float, and one too large for an int must be limited before the
        // cast. All the figures are copied before EndGame is called below, and the count, later
        // showings and the coin reward use these copies.
        scoreThisRun = static_cast<int>(std::clamp(game.ScoreThisRun, 0.0f, 2.0e9f));
        distanceThisRun = game.DistanceThisRun;
        coinsCollectedThisRun = game.CoinsCollectedOnRun;
        xpGainedThisRun = game.xpGainedThisRun;
        hasHitHighscore = game.HitHighscore;
        // Belongs to the first showing only, since on a return the run has already been ended.
        if (world->run && world->run->controller) {
            csHobbin& controller = *world->run->controller;
            controller.ApplyInstantCameraTransform(controller.MenuCamTransforms.MainMenu, false);
            controller.EndGame();
        }
        StartRoutine(TallyScores(this, scoreThisRun, coinsCollectedThisRun, xpGainedThisRun));
    }
    // A run without coins shows 1 here, while the XP amount is shown as it is, even when 0.
    SetText(doubleCoinsAmountText, N0(std::max(1, coinsCollectedThisRun)));
    SetText(doubleXpAmountText, N0(xpGainedThisRun));
    isAnimating = false;
}

// Counts the three rows strictly one after the other, each from 0. The totals are passed by value,
// so the count keeps the numbers it started with. With large totals it takes about 2.6 seconds:
// three waits of 0.2 and three counts of about 0.67.
eng::Routine MenuDeathNew::TallyScores(MenuDeathNew* self, int score, int coins, int xp) {
    co_await eng::WaitSeconds{0.2f};
    int shown = 0;
    SetText(self->scoreValue, "0");
    SetText(self->coinsValue, "0");
    SetText(self->xpGainedText, "+0");
    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::PlayScoreTally();

    while (shown < score) {
        co_await eng::EndOfFrame{};
        shown = TallyStep(shown, score, self->Time().deltaTime, true);
        SetText(self->scoreValue, N0(shown));
    }
    // A total of 0 skips the loop, so the final text is written here in any case; the coins and XP
    // rows do the same.
    SetText(self->scoreValue, N0(score));
    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::PlayScoreTally();
    co_await eng::WaitSeconds{0.2f};

    shown = 0;
    while (shown < coins) {
        co_await eng::EndOfFrame{};
        shown = TallyStep(shown, coins, self->Time().deltaTime, false);
        SetText(self->coinsValue, N0(shown));
    }
    SetText(self->coinsValue, N0(coins));
    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::PlayScoreTally();
    co_await eng::WaitSeconds{0.2f};

    shown = 0;
    while (shown < xp) {
        co_await eng::EndOfFrame{};
        shown = TallyStep(shown, xp, self->Time().deltaTime, false);
        SetText(self->xpGainedText, "+" + N0(shown));
    }
    SetText(self->xpGainedText, "+" + N0(xp));
    GameAudioController::PlayScoreTallyEnd();
}

void MenuDeathNew::Hide() {
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnHide();
    if (RenderTexCamManager* camera = charCamManager.Get())
        camera->Disable();
    // Without this the next Show would stop at ShowSequence's first check.
    hidden = true;
    IMenu::Hide();
}

void MenuDeathNew::OnBackButtonPressed() {
    HomeOnClick();
}

// --- Leaving.

eng::Routine MenuDeathNew::AnimatedHide(MenuDeathNew* self, Leave leave) {
    // Blocks further clicks while the move to the next screen is under way; the move itself is
    // made on the next frame.
    self->isAnimating = true;
    co_await eng::NextFrame{};
    NMenuManager* manager = self->world ? self->world->manager : nullptr;
    if (manager) {
        switch (leave) {
        case Leave::Play:
            // The trial character comes first when the hub exists and allows it; a missing hub
            // falls through to the character select.
            if (MenuMain2New* hub = manager->menuMain2New.Get(); hub && hub->CanShowTrial())
                manager->DisplayTrialCharacterMenu(true);
            else
                manager->DisplayCharacterSelect();
            break;
        case Leave::CareerHub:
            manager->DisplayCareerHubMenu();
            break;
        case Leave::Shop:
            manager->DisplayShopMenu(ShopNavigation::NEITHER, "DeathMenu");
            break;
        case Leave::Home:
            manager->ClearToMainMenu(true, false);
            break;
        }
    }
    // Cleared even when there is no manager. ShowSequence skips AnimatedShow while the flag is
    // set, so a screen left with it set would come back without its numbers and with dead buttons.
    self->isAnimating = false;
}

void MenuDeathNew::PlayButtonOnClick() {
    if (isAnimating)
        return;
    StartRoutine(AnimatedHide(this, Leave::Play));
}

void MenuDeathNew::CareerHubOnClick() {
    if (isAnimating)
        return;
    GameAudioController::PlayMenuForward();
    StartRoutine(AnimatedHide(this, Leave::CareerHub));
}

void MenuDeathNew::ShopOnClick() {
    if (isAnimating)
        return;
    GameAudioController::PlayMenuForward();
    StartRoutine(AnimatedHide(this, Leave::Shop));
}

void MenuDeathNew::HomeOnClick() {
    if (isAnimating)
        return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide(this, Leave::Home));
}

void MenuDeathNew::SupplyDropTutorialOnClick() {
    if (isAnimating)
        return;
    // This way out skips AnimatedHide and opens the crate menu at once. Marking the screen hidden
    // lets the next Show run the whole sequence and look at the onboarding stage again.
    hidden = true;
    GameAudioController::PlayMenuForward();
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", "CrateButton_2");
    if (world && world->manager)
        world->manager->DisplaySupplyDropMenu();
}

// --- Videos.

void MenuDeathNew::DoubleCoinOnClick() {
    if (isAnimating || !world || !world->adverts)
        return;
    // Logged on the click, before it is known whether the video plays through; payment waits for
    // VideoShown.
    if (world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "DeathCoins");
    ShowRewardedVideo(*world->adverts, *this, "DeathCoins", &MenuDeathNew::VideoShown,
                      &MenuDeathNew::VideoFailed);
}

void MenuDeathNew::VideoShown() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // The claim is kept in the game data as well as by hiding the button, because ShowSequence
    // sets the button again from it on every return.
    if (world && world->game)
        world->game->ClaimedDoubleCoinsThisRun = true;
    eng::SetActive(doubleCoinsButton, false);
    PayDoubledCoins(coinsCollectedThisRun, world);
    isAnimating = false;
}

// Leaves the claim and the button alone, so the player can try again.
void MenuDeathNew::VideoFailed() {
    isAnimating = false;
}

void MenuDeathNew::DoubleXpOnClick() {
    if (isAnimating || !world || !world->adverts)
        return;
    if (world->analytics)
        world->analytics->Analytics().LogEvent("VideoWatched", "Slot", "DeathXP");
    ShowRewardedVideo(*world->adverts, *this, "DeathXP", &MenuDeathNew::VideoShownXp,
                      &MenuDeathNew::VideoFailedXp);
}

void MenuDeathNew::VideoShownXp() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    if (world && world->game)
        world->game->ClaimedDoubleXpThisRun = true;
    eng::SetActive(doubleXpButton, false);
    if (world && world->xp && world->game)
        world->xp->AddXP(world->game->xpGainedThisRun, "Double Xp Claimed");
    // The XP is already added by now, so a dialog that is still open costs the player only the
    // reward message.
    if (!WFMsgBox::IsShowingDialog())
        WFMsgBox::ShowReward("Reward", "star.svg", static_cast<float>(xpGainedThisRun), {});
    const std::string band = AmountBand(xpGainedThisRun);
    // Integer division rounds down to whole hundreds: 99 becomes 0 and is logged as less than 100,
    // while 250 becomes 200 and is logged with its band.
    if (xpGainedThisRun / 100 * 100 < 100)
        eng::Log::Info(fmt::format("DoubleXpFirebaseEvent. xpGainedThisRun = {0}, logValue = lessThan_100",
                                   xpGainedThisRun));
    else
        eng::Log::Info(fmt::format("DoubleXpFirebaseEvent. xpGainedThisRun = {0}, logValue = {1}",
                                   xpGainedThisRun, band));
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("DoubleXp", "Xp_Amount", band);
    ShowLevel();
    isAnimating = false;
}

void MenuDeathNew::VideoFailedXp() {
    isAnimating = false;
}

} // namespace fq
