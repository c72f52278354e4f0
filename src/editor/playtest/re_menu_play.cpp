/*
 * Drives the HUD of a play-test run. Show brings the panels, labels and buttons in line with the
 * game data, and Update then refreshes the readouts from that data in each frame while the panel
 * is showing. The distance run decides between the boost buttons and the pause button alone. After
 * a pause, WaitForPauseResume counts down and only then sets the game playing and the sound going
 * again. The boost buttons start nothing themselves: they set flags in the game data.
 */
#include "editor/playtest/re_menu_play.h"

#include "editor/playtest/playtest_rules.h"
#include "editor/playtest/ren_menu_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "player/runner/game_player.h"
#include "player/runner/player_state.h"
#include "run/controller/cs_hobbin.h"
#include "run/levels/wf_tile.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

constexpr float kBoostSlideSeconds = 0.5f;
constexpr float kCountdownStep = 0.7f;   // seconds between the resume countdown's ticks
constexpr float kCountdownShrink = 0.6f; // each tick's label shrinks from 3 to 1 in this time
constexpr int kPauseDistance = 20;       // from here on the boosts give way to the pause button

GameData* Game(MenuWorld* world) {
    return world ? world->game : nullptr;
}

void SetShown(const eng::Ref<eng::ui::Text>& label, bool shown) {
    if (eng::ui::Text* t = label.Get())
        t->GetObject().SetActive(shown);
}

} // namespace

void REMenuPlay::Start() {
    if (eng::ui::Button* pause = PauseButton.Get())
        subscriptions_.push_back(pause->onClick.Subscribe([this] { PauseButtonOnClick(); }));
    for (PowerFill& fill : powerBars)
        fill.SetUp(*this);
    // Looked up once here; PauseButtonOnClick does nothing if no player was found.
    m_PlayerObject = GetScene().FindComponent<GamePlayer>(true);
}

void REMenuPlay::Show(bool animate) {
    GameData* game = Game(world);
    // The run reports its boss fights and sections to this HUD as well: one that goes on under
    // a pause keeps its panel in place of the ordinary one when the HUD comes back.
    const eng::Object* boss = bossFightHolder.Get();
    if (!(game && game->InBossFight && boss && boss->ActiveSelf()))
        HideBossFightUI(false);
    else
        eng::SetActive(normalRunHolder, false);
    // A mode's panel is hidden unless the run is in that portal. One that is still up afterwards
    // takes the place of the ordinary panel in the loop below.
    if (!game || !game->inRacingPortal)
        eng::SetActive(raceModeHolder, false);
    if (!game || !game->inShootingPortal)
        eng::SetActive(shootingModeHolder, false);
    for (const eng::Ref<eng::Object>* section : {&raceModeHolder, &shootingModeHolder})
        if (const eng::Object* holder = section->Get(); holder && holder->ActiveSelf())
            eng::SetActive(normalRunHolder, false);
    UpdateGruntKilledText();
    REIMenu::Show(animate);
    // The banner back at rest, its queue forgotten.
    if (eng::Object* banner = NotificationObject.Get())
        if (eng::ui::RectTransform* rect = banner->GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition = OnCanvas(OrigNotificationPos);
    // Messages still waiting are dropped, so none from before this showing appears later.
    notificationQueue.clear();
    currentlyShowingNotification = false;
    // Must come before UpdateCoinDisplay: with 12 coins already collected, 12 is more than 0, so
    // the label gets its text and flashes once on showing.
    oldCoin = 0;
    eng::SetActive(TapGliderCenter, false);
    eng::SetActive(TiltGliderCenter, false);
    UpdateCoinDisplay();
    UpdateGliderBar(PlayerState::Running, 0.0f);
    HideGliderMeter();
    // Under a pause the state is not Playing, and the buttons are left to WaitForPauseResume.
    if (game && game->GameState == GameState::Playing) {
        if (game->DistanceThisRun >= kPauseDistance)
            ShowPause();
        else
            ShowPowerups();
        if (!SaveData::CompletedTutorial()) {
            eng::SetActive(SuperBoostPowerup.PowerupButtonObject, false);
            eng::SetActive(DeathRocketPowerup.PowerupButtonObject, false);
        }
    }
    SetShown(ResumeLabel, false);
    SetShown(ResumeCountdownLabel, false);
}

void REMenuPlay::Update() {
    if (!IsPanelShowing())
        return;
    UpdateRaceMode();
    UpdateEventCounts();
    if (const GameData* game = Game(world)) {
        eng::ui::SetText(speedText, eng::culture::FormatThousandsFixed(game->PlayerRunSpeed, 2));
        eng::ui::SetText(ScoreText, hud::N0(game->ScoreThisRun));
    }
    eng::ui::SetText(helmetAmount, kUnlimited);
    UpdateTileLabels();
    UpdateTutorial();
}

void REMenuPlay::UpdateEventCounts() {
    // The run tells its kills to the game's HUD only; this HUD shows the shooting and boss
    // panels too, so it reads the counts itself while they are up.
    const GameData* game = Game(world);
    if (game && game->inShootingPortal && !game->portalCutsceneActive)
        UpdateShootingMode();
    if (const eng::Object* boss = bossFightHolder.Get(); boss && boss->ActiveSelf())
        UpdateGruntKilledText();
}

void REMenuPlay::UpdateTileLabels() {
    const GameData* game = Game(world);
    // Without a current cell the labels are made from a null tile, so the texts of the last tile
    // do not stay on the screen.
    const stCell* cell = game ? game->PlayerCurrentCell : nullptr;
    const playtest::TileLabels labels = playtest::MakeTileLabels(cell ? cell->TileDefinition.get() : nullptr);
    eng::ui::SetText(segmentName, labels.segmentName);
    eng::ui::SetText(tileName, labels.tileName);
    eng::ui::SetText(tileType, labels.tileType);
    eng::ui::SetText(segmentSubTheme, labels.segmentSubTheme);
}

void REMenuPlay::SetTutorialObjsInactive() {
    for (const eng::Ref<eng::Object>* guide :
         {&TutorialLeftArrow, &TutorialRightArrow, &TutorialUpArrow, &TutorialDownArrow, &FingerTap})
        eng::SetActive(*guide, false);
}

// Called in each frame of a lesson. A guide that is already up is left alone, and a new one first
// clears the others, so one guide shows at a time.
void REMenuPlay::ShowGuide(eng::Object* guide) {
    if (!guide || guide->ActiveSelf())
        return;
    SetTutorialObjsInactive();
    guide->SetActive(true);
}

void REMenuPlay::UpdateTutorial() {
    const GameData* game = Game(world);
    const stCell* cell = game ? game->PlayerCurrentCell : nullptr;
    const WFTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    // The closing text comes before the check of the tile's name. Its time runs down only while
    // the player is on an end tile; once used up, the tile is treated like the rest.
    if (tile && tile->Type == enCellType::TutorialEnd && endTutorialTime > 0.0f) {
        eng::SetActive(tutorial, true);
        SetTutorialObjsInactive();
        eng::ui::SetText(tutorialText, std::string(playtest::kTutorialEndText));
        endTutorialTime -= Time().deltaTime;
        return;
    }
    if (!tile || !playtest::IsTutorialTile(tile->Name)) {
        eng::SetActive(tutorial, false);
        return;
    }
    // On the way from hidden to shown, the guides are cleared so that none from an earlier lesson
    // comes back with the panel.
    if (eng::Object* holder = tutorial.Get(); holder && !holder->ActiveSelf()) {
        SetTutorialObjsInactive();
        holder->SetActive(true);
    }
    const playtest::TutorialPrompt prompt = playtest::PickTutorialPrompt(tile->Name);
    eng::ui::SetText(tutorialText, prompt.text);
    switch (prompt.guide) {
    case playtest::TutorialGuide::Left:
        ShowGuide(TutorialLeftArrow.Get());
        break;
    case playtest::TutorialGuide::Right:
        ShowGuide(TutorialRightArrow.Get());
        break;
    case playtest::TutorialGuide::Up:
        ShowGuide(TutorialUpArrow.Get());
        break;
    case playtest::TutorialGuide::Down:
        ShowGuide(TutorialDownArrow.Get());
        break;
    case playtest::TutorialGuide::Finger:
        ShowGuide(FingerTap.Get());
        break;
    // Leaves whichever guide is up, so only the text changes.
    case playtest::TutorialGuide::Keep:
        break;
    }
    // Picks the flag that belongs to the lesson. Other names give null and are not logged, and a
    // set flag keeps the event from being sent again in each frame on the tile.
    bool* logged = prompt.analytics == "Jump"         ? &tutorialLogJump
                   : prompt.analytics == "Grind"      ? &tutorialLogGrind
                   : prompt.analytics == "Double_Tap" ? &tutorialLogDoubleTap
                                                      : nullptr;
    if (logged && !*logged) {
        *logged = true;
        if (world && world->analytics)
            world->analytics->Analytics().LogEvent("Tutorial", "Playing", prompt.analytics);
    }
}

void REMenuPlay::UpdateCoinDisplay() {
    const GameData* game = Game(world);
    const int coins = game ? game->CoinsCollectedOnRun : 0;
    eng::ui::SetText(CoinText, eng::culture::FormatThousands(coins));
    // Only a rise starts the flash: from 5 to 8 it plays and 8 is remembered, while an unchanged
    // or lower count just updates the text.
    if (coins > oldCoin) {
        oldCoin = coins;
        // The earlier flash is stopped first, or two routines would write the same colour and
        // scale.
        if (IsRoutineRunning(coinTextCoroutine))
            StopRoutine(coinTextCoroutine);
        coinTextCoroutine = StartRoutine(CoinTextAnim());
    }
}

// Takes one second from green and 1.25 times the size to white and normal size; at 0.4 seconds the
// scale is 1.15. The clamp makes the last step land exactly on 1.
eng::Routine REMenuPlay::CoinTextAnim() {
    for (float t = 0.0f;;) {
        t = std::clamp(t + Time().deltaTime, 0.0f, 1.0f);
        if (eng::ui::Text* text = CoinText.Get()) {
            text->color = hud::Blend(green, eng::PackRgba(255, 255, 255), t);
            text->GetObject().SetLocalScale(eng::Vec3(1.25f + (1.0f - 1.25f) * t));
        }
        if (t >= 1.0f)
            co_return;
        co_await eng::NextFrame{};
    }
}

// A pause is refused when the player is dead or the game is not in play, which includes the resume
// countdown, as the state is still Pause then.
void REMenuPlay::PauseButtonOnClick() {
    const GamePlayer* player = m_PlayerObject.Get();
    const GameData* game = Game(world);
    if (!player || player->currentPlayerState == PlayerState::Dead || !game ||
        game->GameState != GameState::Playing)
        return;
    if (RENMenuManager* manager = RENMenuManager::Manager())
        manager->DisplayPauseMenu();
}

// The run stays paused for the whole countdown of three ticks of 0.7 seconds, 2.1 in all. The
// pause button is hidden first so that it cannot be pressed meanwhile.
eng::Routine REMenuPlay::WaitForPauseResume() {
    HidePauseButton();
    SetShown(ResumeLabel, true);
    SetShown(ResumeCountdownLabel, true);
    for (const char* count : {"3", "2", "1"}) {
        eng::ui::SetText(ResumeCountdownLabel, count);
        GameAudioController::PlayCountdown();
        if (eng::ui::Text* label = ResumeCountdownLabel.Get()) {
            // The size is set back to 3 for each number, and the shrinking ends 0.1 seconds before
            // the next one.
            label->GetObject().SetLocalScale(eng::Vec3(3.0f));
            hud::TweenScale(label->GetObject(), kCountdownShrink, eng::Vec3(1.0f));
        }
        co_await eng::WaitSeconds{kCountdownStep};
    }
    GameAudioController::PlayCountdownGo();
    SetShown(ResumeLabel, false);
    SetShown(ResumeCountdownLabel, false);
    GameData* game = Game(world);
    // The pause button always comes back: a short run whose lessons are done would otherwise
    // be left with no way to pause (the boosts are offered only while the lessons are not done).
    if (game && game->DistanceThisRun >= kPauseDistance)
        ShowPause();
    else if (!SaveData::CompletedTutorial())
        ShowPowerups();
    else
        eng::SetActive(PauseButton, true);
    // Set only after the countdown and the choice of buttons. The sound follows, undoing both
    // pauses that REMenuPause::Show made: the general one and the one for the obstacles.
    if (game)
        game->GameState = GameState::Playing;
    if (AudioManager* audio = AudioManager::Manager())
        audio->ResumeAll();
    if (world && world->run && world->run->controller)
        world->run->controller->PauseObstacleAudio(false);
}

void REMenuPlay::ShowPause() {
    // Nothing is done when the pause button is already up. WaitForPauseResume hides it beforehand,
    // so its call gets past this check.
    if (const eng::ui::Button* pause = PauseButton.Get(); pause && pause->GetObject().ActiveSelf())
        return;
    eng::SetActive(PauseButton, true);
    StartRoutine(HidePowerupButtons());
}

eng::Routine REMenuPlay::HidePowerupButtons() {
    for (Powerup* boost : {&SuperBoostPowerup, &DeathRocketPowerup})
        if (eng::Object* button = boost->PowerupButtonObject.Get())
            hud::TweenScale(*button, kBoostSlideSeconds, eng::Vec3(0.0f));
    // Waits as long as the shrinking takes; switching the buttons off sooner would cut it short.
    co_await eng::WaitSeconds{kBoostSlideSeconds};
    eng::SetActive(SuperBoostPowerup.PowerupButtonObject, false);
    eng::SetActive(DeathRocketPowerup.PowerupButtonObject, false);
}

void REMenuPlay::ShowPowerups() {
    eng::SetActive(PauseButton, true);
    ShowPowerupButtons();
}

// Leaves everything as it was if the button or its object is missing. The amount label is also
// handed out through the reference, so that the click handler can change its text later.
void REMenuPlay::ShowBoostButton(Powerup& boost, eng::Ref<eng::ui::Text>& amount,
                                 void (REMenuPlay::*action)()) {
    eng::ui::Button* button = boost.PowerupButton.Get();
    eng::Object* object = boost.PowerupButtonObject.Get();
    if (!button || !object)
        return;
    // The button's earlier actions are replaced.
    const size_t slot = &boost == &SuperBoostPowerup ? 0 : 1;
    // One slot for each boost, overwritten on each showing. Adding to a growing list instead would
    // run the action several times for one click.
    boostClicks_[slot] = button->onClick.Subscribe([this, action] { (this->*action)(); });
    eng::ui::SetText(boost.PowerupAmount, kUnlimited);
    amount = boost.PowerupAmount;
    object->SetActive(true);
    // Starts from nothing and grows to full size; this also recovers a button that
    // HidePowerupButtons has shrunk to zero.
    object->SetLocalScale(eng::Vec3(0.0f));
    hud::TweenScale(*object, kBoostSlideSeconds, eng::Vec3(1.0f));
}

void REMenuPlay::ShowPowerupButtons() {
    // Both are switched off first, so a boost that ShowBoostButton turns down does not stay
    // visible.
    eng::SetActive(SuperBoostPowerup.PowerupButtonObject, false);
    eng::SetActive(DeathRocketPowerup.PowerupButtonObject, false);
    ShowBoostButton(DeathRocketPowerup, DeathRocketAmount, &REMenuPlay::DeathRocketButtonOnClick);
    ShowBoostButton(SuperBoostPowerup, SuperBoostAmount, &REMenuPlay::SuperBoostButtonOnClick);
}

// The flag is both the request to the run and the guard: while it is set, a further click neither
// asks again nor raises the count of boosts used.
void REMenuPlay::SuperBoostButtonOnClick() {
    GameData* game = Game(world);
    if (!game || game->IsSuperBoosting)
        return;
    game->IsSuperBoosting = true;
    game->SpawnFlightTiles = true;
    eng::ui::SetText(SuperBoostAmount, kUnlimitedUsed);
    eng::SetActive(SuperBoostPowerup.PowerupButtonObject, false);
    game->boostsUsedThisRun += 1;
}

// Works like the super boost with its own flag, but asks for no flight tiles.
void REMenuPlay::DeathRocketButtonOnClick() {
    GameData* game = Game(world);
    if (!game || game->ShouldDeathRocket)
        return;
    game->ShouldDeathRocket = true;
    eng::ui::SetText(DeathRocketAmount, kUnlimitedUsed);
    eng::SetActive(DeathRocketPowerup.PowerupButtonObject, false);
    game->boostsUsedThisRun += 1;
}

void REMenuPlay::HidePauseButton() {
    eng::SetActive(PauseButton, false);
}

} // namespace fq
