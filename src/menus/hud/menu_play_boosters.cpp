// The start-of-run boosters (super boost and score multiplier) with their buy windows, the
// closest-task popup beside them, the pause button that replaces them, and the countdown that
// restarts the run after the pause menu.
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/hud_text.h"
#include "menus/hud/menu_play.h"
#include "player/boost/superboost_clouds.h"
#include "player/combat/boss_fight_manager.h"
#include "progression/tasks/daily_tasks_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "services/tweens/wf_ienum_utility.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

// Shows or hides the object that carries the label. A reference that resolves to nothing is
// skipped, so callers need no check of their own.
void SetLabelShown(const eng::Ref<eng::ui::Text>& label, bool shown) {
    if (eng::ui::Text* t = label.Get())
        t->GetObject().SetActive(shown);
}

std::string N0(int value) {
    return eng::culture::FormatThousands(value);
}

// The scale is set to zero before the object is activated, so it does not appear at full size
// before the half-second tween to scale one begins.
void GrowIn(const eng::Ref<eng::Object>& object) {
    if (eng::Object* o = object.Get()) {
        o->SetLocalScale(eng::Vec3(0.0f));
        o->SetActive(true);
        hud::TweenScale(*o, 0.5f, eng::Vec3(1.0f));
    }
}

void LogBooster(MenuWorld* world, const char* booster) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("BoostersUsed", "Booster", std::string(booster));
}

} // namespace

// The order of the tests matters. FREE applies to the super boost alone and wins over any stock; a
// stock of zero or less gives BUY; otherwise the count is shown, so a stock of 3 reads "3".
void MenuPlay::SetBoosterLabel(Powerup& button, bool superBoost) {
    const GameData* game = world ? world->game : nullptr;
    std::string label;
    if (superBoost && game && game->FreeSuperBoosts)
        label = "FREE";
    else if ((superBoost ? SaveData::SuperBoost() : SaveData::ScoreMultiplier()) <= 0)
        label = "BUY";
    else
        label = N0(superBoost ? SaveData::SuperBoost() : SaveData::ScoreMultiplier());
    SetText(button.PowerupAmount, label);
}

// May be called again for the same button. The old subscription is released and the click event
// emptied before the new handler goes in, so one tap does not run the handler twice. The
// subscription is kept in a member because the handler captures this object.
void MenuPlay::BindBoosterButton(Powerup& button, bool superBoost) {
    SetActive(button.PowerupButtonObject, false);
    eng::Subscription& click = superBoost ? superBoostClick_ : scoreMultiplierClick_;
    click.Reset();
    if (eng::ui::Button* b = button.PowerupButton.Get()) {
        b->onClick.Clear();
        click = b->onClick.Subscribe([this, superBoost] {
            if (superBoost)
                SuperBoostButtonOnClick();
            else
                ScoreMultiplierButtonOnClick();
        });
    }
    // The label is filled before the button grows in. The next line points SuperBoostAmount or
    // ScoreMultiplierAmount at the same text, which is how the click handlers reach it later to
    // write the remaining stock.
    SetBoosterLabel(button, superBoost);
    (superBoost ? SuperBoostAmount : ScoreMultiplierAmount) = button.PowerupAmount;
    GrowIn(button.PowerupButtonObject);
}

// Until the tutorial is completed, the pause button is hidden and no booster is offered.
void MenuPlay::ShowPowerups() {
    HidePauseButton();
    if (!SaveData::CompletedTutorial())
        return;
    GameData* game = world ? world->game : nullptr;
    // The trial starts the super boost without a tap. The flag is set before the click handler is
    // called, so later calls do not start it again while the flag stands.
    if (game && game->TrialActive && !game->UsedTrialSuperBoost) {
        game->UsedTrialSuperBoost = true;
        SuperBoostButtonOnClick();
    }
    ShowPowerupButtons();
}

void MenuPlay::ShowPowerupButtons() {
    BindBoosterButton(SuperBoostPowerup, true);
    BindBoosterButton(scoreMultiplierPowerup, false);
    ShowClosestMissionPopup(false);
}

void MenuPlay::ShowPause() {
    const GameData* game = world ? world->game : nullptr;
    const BossFightManager* boss = world && world->run ? world->run->boss : nullptr;
    // From the moment the boss is asked for (even while a super boost's flight holds it back)
    // until the fight is over, the run cannot be paused.
    if ((game && game->InBossFight) || (boss && boss->hasStartedBossFight)) {
        HidePauseButton();
        return;
    }
    eng::ui::Button* pause = PauseButton.Get();
    // An already active pause button means the swap has been made. Returning here keeps repeated
    // calls from starting the shrink routines for the boosters and the task popup again.
    if (!pause || pause->GetObject().ActiveSelf())
        return;
    pause->GetObject().SetActive(true);
    StartRoutine(HidePowerupButtons());
    ShowClosestMissionPopup(true);
}

eng::Routine MenuPlay::HidePowerupButtons() {
    for (Powerup* button : {&SuperBoostPowerup, &scoreMultiplierPowerup})
        if (eng::Object* o = button->PowerupButtonObject.Get())
            hud::TweenScale(*o, 0.5f, eng::Vec3(0.0f));
    // Both buttons shrink together, and the wait equals the tween's half second. Deactivating them
    // earlier would cut the animation short; change the two durations together.
    co_await eng::WaitSeconds{0.5f};
    SetActive(SuperBoostPowerup.PowerupButtonObject, false);
    SetActive(scoreMultiplierPowerup.PowerupButtonObject, false);
}

// Either starts the super boost or, with nothing to spend, opens the buy window. The first check
// makes a tap during a running boost do nothing, so no stock is lost to it.
void MenuPlay::SuperBoostButtonOnClick() {
    GameData* game = world ? world->game : nullptr;
    if (!game || game->IsSuperBoosting)
        return;
    // Free boosts and the trial both pass with an empty stock. Otherwise the game is paused here,
    // and CloseBoost lifts that pause.
    if (SaveData::SuperBoost() <= 0 && !game->FreeSuperBoosts && !game->TrialActive) {
        game->IsPaused = true;
        SetText(boostCoinsText, N0(SaveData::Coins()));
        SetText(boostAmountText, "You have: " + N0(SaveData::SuperBoost()));
        SetText(boostCostText, N0(kBoosterPrice));
        SetActive(buyBoostWindow, true);
        StartRoutine(UpdateCoins());
        return;
    }
    // Free boosts leave the stock alone, and the test for a positive stock keeps a trial with none
    // from taking it to -1.
    if (!game->FreeSuperBoosts && SaveData::SuperBoost() > 0)
        SaveData::SetSuperBoost(SaveData::SuperBoost() - 1);
    game->IsSuperBoosting = game->SpawnBoostTiles = game->SpawnFlightTiles = true;
    if (world->run && world->run->controller)
        world->run->controller->ClearUninitilized(true);
    SetText(SuperBoostAmount, N0(SaveData::SuperBoost()));
    SetActive(SuperBoostPowerup.PowerupButtonObject, false);
    game->boostsUsedThisRun += 1;
    LogBooster(world, "Bus");
    if (world->run && world->run->boostClouds)
        world->run->boostClouds->StartClouds(14.0f);
}

// Works like the super boost's handler but has no free or trial path: it needs stock, or it pauses
// the game and opens the buy window. Once scoreMultiplierApplied is set, further taps return at
// once and spend nothing.
void MenuPlay::ScoreMultiplierButtonOnClick() {
    GameData* game = world ? world->game : nullptr;
    if (!game || game->scoreMultiplierApplied)
        return;
    if (SaveData::ScoreMultiplier() > 0) {
        SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() - 1);
        SetText(ScoreMultiplierAmount, N0(SaveData::ScoreMultiplier()));
        game->scoreMultiplierApplied = true;
        UpdateMultiplier(true);
        SetActive(scoreMultiplierPowerup.PowerupButtonObject, false);
        game->boostsUsedThisRun += 1;
        LogBooster(world, "ScoreMultiplier");
        return;
    }
    game->IsPaused = true;
    SetText(scoreMultiplierCoinsText, N0(SaveData::Coins()));
    SetText(scoreMultiplierCostText, N0(kBoosterPrice));
    SetText(scoreMultiplierAmountText, "You have: " + N0(SaveData::ScoreMultiplier()));
    SetActive(buyScoreMultiplierWindow, true);
    StartRoutine(UpdateCoins());
}

// Buys one boost and uses it at once through the click handler. With 5,000 coins and no stock,
// coins drop to 3,000, stock rises to 1, and the handler takes it back to 0. If a boost is already
// running, the handler returns early and the new one stays in stock.
void MenuPlay::BuyBoost() {
    NMenuManager* manager = NMenuManager::Manager();
    if (!manager || !manager->CanAfford(true, kBoosterPrice, true))
        return;
    // Reached only after CanAfford has agreed; a refusal or a missing manager leaves coins and
    // stock untouched.
    SaveData::SetCoins(SaveData::Coins() - kBoosterPrice);
    SaveData::SetSuperBoost(SaveData::SuperBoost() + 1);
    SetText(boostCoinsText, N0(SaveData::Coins()));
    SetText(boostAmountText, "You have: " + N0(SaveData::SuperBoost()));
    SuperBoostButtonOnClick();
}

// The label is worked out again because a purchase may have changed the stock while the window was
// open.
void MenuPlay::CloseBoost() {
    SetBoosterLabel(SuperBoostPowerup, true);
    SetActive(buyBoostWindow, false);
    if (world && world->game)
        world->game->IsPaused = false;
}

void MenuPlay::BuyScoreMultiplier() {
    NMenuManager* manager = NMenuManager::Manager();
    if (!manager || !manager->CanAfford(true, kBoosterPrice, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - kBoosterPrice);
    SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() + 1);
    SetText(scoreMultiplierCoinsText, N0(SaveData::Coins()));
    SetText(scoreMultiplierAmountText, "You have: " + N0(SaveData::ScoreMultiplier()));
    ScoreMultiplierButtonOnClick();
}

void MenuPlay::CloseScoreMultiplier() {
    SetBoosterLabel(scoreMultiplierPowerup, false);
    SetActive(buyScoreMultiplierWindow, false);
    if (world && world->game)
        world->game->IsPaused = false;
}

// Serves both buy windows, rereading the saved coins every half second so that a balance changed
// elsewhere shows up. It ends by itself once they are closed, which is why the click handlers
// activate their window before starting it.
eng::Routine MenuPlay::UpdateCoins() {
    auto open = [](const eng::Ref<eng::Object>& window) {
        const eng::Object* o = window.Get();
        return o && o->ActiveSelf();
    };
    while (open(buyBoostWindow)) {
        SetText(boostCoinsText, N0(SaveData::Coins()));
        co_await eng::WaitSeconds{0.5f};
    }
    while (open(buyScoreMultiplierWindow)) {
        SetText(scoreMultiplierCoinsText, N0(SaveData::Coins()));
        co_await eng::WaitSeconds{0.5f};
    }
}

void MenuPlay::ShowClosestMissionPopup(bool close) {
    if (close) {
        StartRoutine(HideClosestMissionPopup());
        return;
    }
    DailyTasksManager* tasks = DailyTasksManager::Manager();
    DailyTask* task = tasks ? tasks->GetClosestTask() : nullptr;
    // With no task to show, the popup is left as it is.
    if (task == nullptr)
        return;
    const int goal = task->Goal();
    SetText(closestMissionCompletion, fmt::format("{}/{}", task->Progress(), goal));
    if (eng::ui::Text* name = closestMissionName.Get())
        name->SetLiteral(task->taskDescription);
    // Progress 3 of 12 fills the bar to 0.25. The cast avoids integer division, and a goal of zero
    // gives an empty bar instead of a division by zero.
    if (eng::ui::Slider* bar = closestMissionSlider.Get())
        bar->SetValue(goal > 0 ? static_cast<float>(task->Progress()) / static_cast<float>(goal) : 0.0f,
                      false);
    if (eng::Object* popup = closestMissionPopup.Get()) {
        popup->SetActive(true);
        popup->SetLocalScale(eng::Vec3(0.0f));
        hud::TweenScale(*popup, 0.5f, eng::Vec3(1.0f));
    }
}

eng::Routine MenuPlay::HideClosestMissionPopup() {
    if (eng::Object* popup = closestMissionPopup.Get())
        hud::TweenScale(*popup, 0.5f, eng::Vec3(0.0f));
    co_await eng::WaitSeconds{0.5f};
    SetActive(closestMissionPopup, false);
}

// --- the resume countdown ---

void MenuPlay::StartPauseResume() {
    StartRoutine(WaitForPauseResume());
}

// Counts down three steps of 0.7 seconds, about 2.1 seconds in all, and only then sets the state
// to Playing and resumes the sound.
eng::Routine MenuPlay::WaitForPauseResume() {
    HidePauseButton();
    SetLabelShown(ResumeLabel, true);
    SetLabelShown(ResumeCountdownLabel, true);
    for (const char* count : {"3", "2", "1"}) {
        SetText(ResumeCountdownLabel, count);
        GameAudioController::PlayCountdown();
        if (eng::ui::Text* label = ResumeCountdownLabel.Get()) {
            // Each digit starts at three times its size and shrinks to normal in 0.6 seconds, so
            // it settles before the next one replaces it at 0.7.
            label->GetObject().SetLocalScale(eng::Vec3(3.0f));
            hud::TweenScale(label->GetObject(), 0.6f, eng::Vec3(1.0f));
        }
        co_await eng::WaitSeconds{0.7f};
    }
    GameAudioController::PlayCountdownGo();
    SetLabelShown(ResumeLabel, false);
    SetLabelShown(ResumeCountdownLabel, false);
    GameData* game = world ? world->game : nullptr;
    // Below a distance of 20 the pause button is not brought back here, since ShowPause would also
    // dismiss the start-of-run boosters. At 20 or more, ShowPause still applies its own boss-fight
    // check.
    if (game && game->DistanceThisRun >= 20)
        ShowPause();
    if (game)
        game->GameState = GameState::Playing;
    if (AudioManager* audio = AudioManager::Manager())
        audio->ResumeAll();
    if (world && world->run && world->run->controller)
        world->run->controller->PauseObstacleAudio(false);
}

} // namespace fq
