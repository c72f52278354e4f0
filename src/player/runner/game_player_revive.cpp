// The revive and the end of a run: the revive routine and its protection, the reset of the run's
// data and objects, the totals and best score, the payout, the reports and the stack of screens
// that follows a run.

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/rounding.h"
#include "engine/scene/object.h"
#include "player/animation/player_animation.h"
#include "player/boost/superboost_clouds.h"
#include "player/camera/game_camera.h"
#include "player/combat/boss_fight_manager.h"
#include "player/movement/player_movement.h"
#include "player/runner/game_player.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "services/platform/wf_game_services.h"
#include "services/pools/pooling_manager.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/game_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// Names as analytics takes them: no blanks, "-" as "_".
std::string AnalyticsName(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ')
            continue;
        // For example, "Snow-Hill 2" becomes "Snow_Hill2".
        out.push_back(c == '-' ? '_' : c);
    }
    return out;
}

constexpr int kOnboardingGunId = 15;

} // namespace

// --- Revive.

void GamePlayer::OpenResurrectionPrompt() {
    isInResurrectionMenu = true;
    Hooks().OpenResurrectionMenu();
}

void GamePlayer::OnMenuResurrect() {
    GameData& game = Game();
    // The fight is closed before the run goes on, so a later death is not reported as lost to this
    // boss.
    game.InBossFight = false;
    if (world_.boss) {
        world_.boss->hasStartedBossFight = false;
        world_.boss->ClearBossFight();
    }
    reviveRoutine_ = StartRoutine(WaitForResurrection(this));
}

eng::Routine GamePlayer::WaitForResurrection(GamePlayer* self) {
    float waited = 0;
    // Half a second of unpaused time passes before the runner stands up. The routine gives up if
    // it may no longer run.
    while (waited < 0.5f) {
        co_await eng::NextFrame{};
        if (!self->RoutineMayRun())
            co_return;
        if (self->Game().GameState != GameState::Pause)
            waited += self->FrameDelta();
    }
    GameData& game = self->Game();
    // Cleared before the new cells are made below, so a boost or flight stretch asked for before
    // the death does not carry over.
    game.SpawnBoostTiles = game.SpawnFlightTiles = game.SpawnFlightTiles2 = false;
    stCell* cell = self->CurrentCell();
    // The track goes on in the theme of the cell where the runner fell, or in Suburb when there is
    // no cell. The stream and the new cells must be given the same one.
    const enCellTheme theme = cell ? cell->CellTheme : enCellTheme::Suburb;
    if (self->world_.stream)
        self->world_.stream->CurrentTheme = theme;
    if (self->playerShadow)
        self->playerShadow->SetActive(true);
    self->isInResurrectionMenu = false;
    self->currentPlayerState = PlayerState::Running;
    // Reopens the handling of a death; while it is set, this life's death counts as dealt with.
    self->collision.deathHandled = false;
    // Protection goes on before the new cells are built and before the runner moves again.
    self->ActivatePaidResurrection(true);
    if (self->world_.controller)
        self->world_.controller->CreateResurrectionCells(theme);
    self->collision.restartSweep = true;

    co_await eng::NextFrame{};
    self->ForceSmoothCameraToPlayerPos();
    // Each jump comes two frames after the last step, and a death in between ends the routine. If
    // the second finds the runner still rising, OnJump acts on it only when a double jump is
    // available.
    for (int jump = 0; jump < 2; ++jump) {
        co_await eng::NextFrame{};
        co_await eng::NextFrame{};
        if (!self->RoutineMayRun() || self->currentPlayerState == PlayerState::Dead)
            co_return;
        self->OnJump();
    }
}

void GamePlayer::ActivatePaidResurrection(bool andSetRessurection) {
    // With false, the runner is only set upright and turned to the track, and the protection is
    // left as it was.
    if (andSetRessurection)
        Game().IsResurrectionActive = true;
    // The heading is taken from the cell, since the runner may have died part way through a turn.
    if (const stCell* cell = CurrentCell())
        PlayerDirection = cell->CellDirection;
    ResetPlayerHeight();
    if (playerAnim)
        playerAnim->SetState(PlayerAnimation::AnimationState::RUNNING);
}

void GamePlayer::UpdateResurrectionTimers() {
    GameData& game = Game();
    const float delta = FrameDelta();
    if (game.IsResurrectionActive) {
        // The time goes on falling below zero while the protection waits for its chance to end.
        game.ResurrectionTimeLeft -= delta;
        if (game.ResurrectionTimeLeft <= 0) {
            // Protection that has run out still holds until PlayerTimer, the time in the current
            // cell, is under 0.3. It therefore ends near the start of a cell and not in the middle
            // of one, and a cell crossed in the meantime is marked as used.
            if (PlayerTimer < 0.3f)
                game.IsResurrectionActive = false;
            else if (stCell* cell = CurrentCell())
                cell->RezUsedOnCell = true;
        }
    }
    // The cooldown runs only while neither protection is on, so the two periods follow each other
    // instead of overlapping.
    if (!game.IsResurrectionActive && !game.IsSuperResurrectionActive)
        game.ResurrectionCooldownLeft -= delta;
}

void GamePlayer::OnUsedResurrection() {
    GameData& game = Game();
    game.IsResurrectionActive = game.IsSuperResurrectionActive = false;
    game.ResurrectionTimeLeft = 0;
    // The cooldown starts at 4 and begins to fall on the next update, as both protections were
    // just switched off.
    game.ResurrectionCooldownLeft = 4;
}

bool GamePlayer::CanUseResurrect() const {
    const GameData& game = Game();
    return game.GameState == GameState::Playing && !game.IsResurrectionActive &&
           !game.IsSuperResurrectionActive;
}

// --- Reset and clean-up.

void GamePlayer::ResetPlayerData() {
    GameData& game = Game();
    game.ShouldDeathRocket = false;
    game.HelicopterMod = 1;
    timeRunning = 0;
    // This wipes the speed the run ended with, so whoever reports it must do so before calling
    // here.
    game.PlayerRunSpeed = game.PlayerSpawnSpeed = game.speeds.MinSpeed;
    game.IsResurrectionActive = game.IsSuperResurrectionActive = false;
    game.MagnetTimeRemaining = game.DoubleJumpTimeRemaining = 0;
    game.IsSuperBoosting = false;
    stumble = 0;
    if (playerMovement)
        playerMovement->playerJumpHeight = playerMovement->playerSlide = 0;
    game.BoughtResurrectionsThisRun = 0;
    isInResurrectionMenu = false;
    // The state is left at Running, so a caller that is ending the run has to set Dead afterwards.
    currentPlayerState = PlayerState::Running;
    newRotation = eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    yRotation = 0;
    if (world_.boostClouds)
        world_.boostClouds->ForceStopClouds();
}

// --- Totals.

void GamePlayer::SavePlayerData() {
    GameData& game = Game();
    SaveData::SetTotalDistanceEverRan(SaveData::TotalDistanceEverRan() + game.DistanceThisRun);
    if (world_.gameServices)
        AchievementManager(*world_.gameServices).CheckRunDistanceAchievementProgress(game.DistanceThisRun);
    SaveData::SetBestDistance(std::max(SaveData::BestDistance(), static_cast<float>(game.DistanceThisRun)));
    SaveData::SetTotalCoinsEverCollected(SaveData::TotalCoinsEverCollected() + game.CoinsCollectedOnRun);
    // The achievement reads the total back from the save, so it must come after the coins have
    // been added.
    if (world_.gameServices)
        AchievementManager(*world_.gameServices)
            .CheckCollectCoinsAchievementProgress(SaveData::TotalCoinsEverCollected());
    // The best score is kept and shown as a whole number, so only a whole number that beats it is
    // a new best: a run of a fraction of a point (a failed intro dive) beats nothing.
    const float wholeScore = std::trunc(game.ScoreThisRun);
    // With a best of 1234, a run of 1234.9 is cut to 1234 and is no new best; 1235.0 is.
    if (SaveData::BestScore() < wholeScore) {
        SaveData::SetBestScore(wholeScore);
        game.HitHighscore = true;
        // The cap keeps the value within a 32-bit int, whose largest value is 2147483647.
        // Converting a larger float would be undefined.
        game.BestScore = static_cast<int>(std::min(wholeScore, 2.0e9f));
    }
    // The score of every finished run is sent, not only a new best.
    if (world_.gameServices && !Leaderboards().empty())
        world_.gameServices->UpdateLeaderboard(Leaderboards().front(),
                                               static_cast<int64_t>(game.ScoreThisRun));
}

// --- The end of a run.

void GamePlayer::LogAnalytics(const std::string& name, const std::vector<WFAnalyticsParameter>& parameters) {
    if (world_.analytics)
        world_.analytics->Analytics().LogEvent(name, parameters);
}

void GamePlayer::SendToDeathMenu() {
    GameData& game = Game();
    RunHooks& hooks = Hooks();
    if (alreadySentToDeathMenu) {
        // The run has already ended (the death and the revive prompt's back button both end it).
        eng::Log::Warning("SendToDeathMenu: the run has already ended");
        return;
    }
    // Set before any of the work, so a second call made while the run is being closed returns at
    // once and nothing is counted or paid twice. ResetPlayerData does not clear it.
    alreadySentToDeathMenu = true;
    collision.deathHandled = true;

    // Reported before the flag is cleared just below, which would hide the loss.
    if (game.InBossFight) {
        GameAudioController::PlayBossKillsPlayer();
        LogAnalytics("Boss", {WFAnalyticsParameter("Action", "Lose")});
    }
    game.InBossFight = false;
    if (world_.boss) {
        world_.boss->hasStartedBossFight = false;
        world_.boss->ClearBossFight();
    }
    GameAudioController::SetVolume(0.5f);

    game.SavedNumberOfRuns += 1;
    SaveData::SetNumberOfRuns(game.SavedNumberOfRuns);
    if (world_.gameServices)
        AchievementManager(*world_.gameServices).CheckRunTimesAchievementProgress(game.SavedNumberOfRuns);

    // Where the run ended.
    const stCell* cell = CurrentCell();
    // The cell, the lane and the speed are read here because the reset and the clean-up further
    // down change what they are read from.
    const bool hasTile = cell && cell->TileDefinition;
    const std::string tile = hasTile ? cell->TileDefinition->Name : "Unknown";
    const std::string segment = hasTile ? cell->TileDefinition->Segment : "Unknown";
    std::string lane = "Unknown";
    if (playerMovement)
        lane = playerMovement->targetTilt < 0 ? "Left" : playerMovement->targetTilt > 0 ? "Right" : "Centre";
    LogAnalytics("Run", {WFAnalyticsParameter("Run_Event", "Complete")});
    eng::Log::Info("PlayerTimer STDM = {0}", PlayerTimer);
    LogAnalytics(
        "Death",
        {WFAnalyticsParameter("Segment", AnalyticsName(segment)),
         WFAnalyticsParameter("Tile", AnalyticsName(tile)),
         WFAnalyticsParameter("CellTimer", fmt::format("{:.2f}", eng::RoundHalfAway(PlayerTimer, 2))),
         WFAnalyticsParameter("Lane", lane),
         WFAnalyticsParameter("RunSpeed",
                              fmt::format("{:.2f}", eng::RoundHalfAway(game.PlayerRunSpeed, 2)))});

    // The order matters on both sides. The reports above need the speed that this sets back to the
    // minimum, and the Dead state below must come after it because the reset leaves Running.
    ResetPlayerData();
    game.GameState = GameState::Death;
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();
    if (world_.assetPools)
        world_.assetPools->CleanUpAssetReferences();
    // The reset left the distance, coins and score alone, so the totals can still be taken from
    // them. This call also sets HitHighscore, which decides the last screens below.
    SavePlayerData();
    SaveData::SaveAll();

    if (game.ScoreThisRun > static_cast<float>(game.BestScoreWeekly))
        game.BestScoreWeekly = static_cast<int>(game.ScoreThisRun);
    game.PresentsThisRun = game.BadgesThisRun = game.PumpkinsThisRum = game.WeeklyTokenThisRun = 0;

    // From here on the screens are only stacked, and the call at the very end shows the top one.
    // The last stacked is seen first, so moving a block changes the order the player meets them
    // in.
    hooks.HideMenuTopOfStack();
    if (game.TrialActive) {
        hooks.StackMenu(RunScreen::TrialComplete, false);
        game.TrialActive = false;
        // The trial's loan ends here: character, board and weapon go back to entry 0.
        SaveData::SetCharacterSelected(0);
        SaveData::SetHoverboardSelected(0);
        SaveData::SetWeaponSelected(0);
    } else {
        const bool useNew = world_.remote && world_.remote->UseNewDeathMenu();
        hooks.StackMenu(useNew ? RunScreen::DeathMenu : RunScreen::DeathMenuNew, false);
    }
    if (hooks.SeasonalLevelledUpThisRun()) {
        hooks.SetSeasonalLevelledUpThisRun(false);
        hooks.StackMenu(RunScreen::SeasonalEvents, false);
    }

    // Payout.
    SaveData::AddCoins(game.CoinsCollectedOnRun);
    XPData* xp = world_.xp;
    // Ten coins make one XP, and so do 50 units of distance below. Smaller amounts skip the call,
    // so no empty award is made.
    if (xp && game.CoinsCollectedOnRun / 10 >= 1)
        xp->AddXP(game.CoinsCollectedOnRun / 10, "Coins Collected");
    if (xp && game.DistanceThisRun / 50 >= 1)
        xp->AddXP(game.DistanceThisRun / 50, "Run Distance");
    const int coinsHundred =
        static_cast<int>(eng::RoundHalfEven(static_cast<double>(game.CoinsCollectedOnRun) / 100.0)) * 100;
    // Durations are put into steps of 20 seconds: 47 seconds gives 40 and is reported as "40_59".
    const int duration = static_cast<int>(game.secondsPlayedThisRun / 20) * 20;
    LogAnalytics(
        "Run",
        {WFAnalyticsParameter("CoinsCollected", fmt::format("{0}_{1}", coinsHundred, coinsHundred + 99)),
         WFAnalyticsParameter("DurationRange", fmt::format("{0}_{1}", duration, duration + 19)),
         WFAnalyticsParameter("Count", SaveData::RunsStarted())});

    // Onboarding.
    const int realisticWeapon = world_.remote ? world_.remote->RealisticWeaponOnboarding() : 0;
    // Kept in a local so that only one step is taken per run. The level-up block below reads the
    // saved stage again and therefore sees the step made here.
    const OnboardingTutorialStage stage = SaveData::OnboardingStageEnum();
    if (stage == OnboardingTutorialStage::Run1CapXP) {
        // The top-up brings a new player to at least 380 XP. The same test in the level-up block
        // then no longer holds, so it is not given twice.
        if (xp && xp->XP() <= 379)
            xp->AddXP(380, "Onboarding");
        if (realisticWeapon != 1)
            hooks.ClearItemUnlockQueue();
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death1ForceXPLevel2);
        game.hasLeveledUpThisRun = true;
        LogAnalytics("Onboarding", {WFAnalyticsParameter("value", "MenuTutorialBegin")});
    } else if (stage == OnboardingTutorialStage::Run2CapXPPostRevive) {
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::Death2CrateTutorial);
    }

    // Unlocked items, or the crates waiting to be opened: stacked rare first, so that the
    // legendary ones, on top, open first.
    if (hooks.HasQueuedItemUnlock()) {
        // Queued unlocks go first; unopened crates then stay in the save for the end of a later
        // run.
        hooks.StackNextItemUnlockedMenu(false);
    } else if (SaveData::OnboardingStageInt() >= static_cast<int>(OnboardingTutorialStage::OnboardingEnd)) {
        for (SupplyDropCrateRarity rarity :
             {SupplyDropCrateRarity::Rare, SupplyDropCrateRarity::Epic, SupplyDropCrateRarity::Legendary}) {
            while (SaveData::UnopenedCrateCount(rarity) > 0) {
                // Counted before the stacking: an opener that puts the crate back on the list
                // (none to open it with) must not keep this loop going. The crate leaves the list
                // before the stacking, which writes the opener's queue to disk: a crate is never
                // on disk both as unopened and as queued.
                const int before = SaveData::UnopenedCrateCount(rarity);
                // Read before the removal, after which index 0 may be another crate or none.
                const std::string crateValue = SaveData::UnopenedCrateGetValue(rarity, 0);
                SaveData::RemoveUnopenedCrate(rarity);
                hooks.StackSupplyDropOpeningMenu(rarity, crateValue, false);
                // With 2 crates the removal leaves 1. If the opener puts it back the count is 2
                // again, which is not below the 2 counted before, and the loop stops.
                if (SaveData::UnopenedCrateCount(rarity) >= before)
                    break; // the list did not shrink; never loop on it
            }
        }
    }

    // Level-up and the onboarding's gun.
    if (game.hasLeveledUpThisRun ||
        SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death1ForceXPLevel2) {
        if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death1ForceXPLevel2) {
            if (xp && xp->XP() <= 379)
                xp->AddXP(380, "Onboarding");
            // Without a weapon table there is no gun to unlock, but the screens below are stacked
            // all the same.
            WeaponData::Data* gun = world_.weapons ? world_.weapons->GetDataForID(kOnboardingGunId) : nullptr;
            if (realisticWeapon == 1) {
                if (gun)
                    gun->Unlock(false, false, false);
            } else {
                // Emptied before the gun is unlocked, so that earlier unlocks do not take the
                // place of the gun's own screen.
                hooks.ClearItemUnlockQueue();
                if (realisticWeapon == 2) {
                    if (gun)
                        gun->Unlock(false, false, true);
                    hooks.StackNextItemUnlockedMenu(false);
                } else {
                    if (gun)
                        gun->Unlock(false, false, false);
                    hooks.StackMenu(RunScreen::WeaponOnboardingChoice, false);
                }
            }
        }
        hooks.ForceHideLevelUpNotification();
        // Stacked over the gun's screens, so the level-up is seen before them.
        hooks.StackMenu(RunScreen::LevelUpPanel, false);
        game.hasLeveledUpThisRun = true;
    }

    // A new best score.
    if (game.HitHighscore) {
        if (!SaveData::HasRated() && hooks.IsRateFlowReady() && xp) {
            const int level = xp->XPLevelUser();
            // At level 3 the question waits for a run that did not itself bring a level; above 3
            // it may follow any new best.
            if ((level == 3 && !game.hasLeveledUpThisRun) || level > 3)
                hooks.StackMenu(RunScreen::RateMe, false);
        }
        // Stacked after the rating screen and so shown before it: the player sees the new best
        // first.
        hooks.StackMenu(RunScreen::HighscorePanel, false);
    }

    // Cleared only now, since the rating test above still needs it.
    game.hasLeveledUpThisRun = false;
    // The payout and the onboarding steps changed saved values after the first flush.
    SaveData::SaveAll();
    // Comes last, once everything is stacked and saved, so that no half-built stack is shown.
    hooks.ShowMenuTopOfStack();
}

} // namespace fq
