/*
 * Drives the display of a run: it turns the shared GameData into bars, counters and prompts, and
 * it books XP gains. Awake subscribes to XP and ammunition, Start to the buttons; Show puts the
 * displays into a fresh state and OnUpdate refreshes them while the panel shows. Data flows mostly
 * from GameData to the widgets, but the glider code also writes GliderPower back. XP may arrive
 * while the panel is hidden, so AddXP picks an animated routine or a direct update, and both share
 * xpLevel and announcedLevel_.
 */
#include "menus/hud/menu_play.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/rounding.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hud/hud_text.h"
#include "online/backend/velmont_manager.h"
#include "player/camera/game_camera.h"
#include "player/combat/boss_end_sequence.h"
#include "player/combat/boss_fight_manager.h"
#include "player/runner/game_player.h"
#include "player/runner/player_state.h"
#include "run/levels/wf_tile.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_firebase.h"
#include "services/tweens/wf_ienum_utility.h"
#include "services/utility/rect_extensions.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// This and Runner are asked at each use instead of being cached, and either may give nullptr, so
// callers test the result.
GameData* Game(MenuWorld* world) {
    return world ? world->game : nullptr;
}

GamePlayer* Runner(MenuWorld* world) {
    return world && world->run ? world->run->player : nullptr;
}

// A new label like the template: same place, type, outline and colour.
eng::Object& CopyLabel(const eng::ui::Text& source, eng::Object& parent) {
    // Only the look is copied, not the wording: the caller sets the text and then activates the
    // copy.
    eng::Object& copy = parent.GetScene().CreateObject(source.GetObject().Name(), &parent);
    auto& rect = copy.AddComponent<eng::ui::RectTransform>();
    if (const auto* from = source.GetObject().GetComponent<eng::ui::RectTransform>()) {
        rect.anchorMin = from->anchorMin;
        rect.anchorMax = from->anchorMax;
        rect.pivot = from->pivot;
        rect.anchoredPosition = from->anchoredPosition;
        rect.sizeDelta = from->sizeDelta;
    }
    auto& text = copy.AddComponent<eng::ui::Text>();
    text.settings = source.settings;
    text.outlineWidth = source.outlineWidth;
    text.outlineColor = source.outlineColor;
    text.shadowOffset = source.shadowOffset;
    text.color = source.color;
    // The copy floats over the HUD, so it must not catch touches meant for what lies beneath it.
    text.raycastTarget = false;
    return copy;
}

} // namespace

// --- power-up bars ---

void MenuPlay::PowerFill::SetValue(PowerType type, float value) {
    // wasActive remembers that this bar has shown something, which the end sound below depends on.
    if (value > 0.0f) {
        SetActive(holder, true);
        wasActive = true;
    }
    // The bars are sorted anew each frame, so the effect behind a bar can change while it stays
    // visible; the icon is therefore set on every call.
    if (eng::ui::Image* icon = powerImg.Get()) {
        if (parent) {
            const std::string* sprite = &parent->magnetSprite;
            switch (type) {
            case PowerType::Magnet:
                sprite = &parent->magnetSprite;
                break;
            case PowerType::Shield:
                sprite = &parent->helmetSprite;
                break;
            case PowerType::DoubleJump:
                sprite = &parent->doubleJumpSprite;
                break;
            case PowerType::DoubleScore:
                sprite = &parent->x2Sprite;
                break;
            case PowerType::DoubleCoins:
                sprite = &parent->doubleCoinsSprite;
                break;
            }
            icon->SetSvg(*sprite);
        }
    }
    if (eng::ui::Image* bar = powerBar.Get())
        bar->fillAmount = std::clamp(value, 0.0f, 1.0f);
    // An idle bar receives 0 frame after frame. Testing wasActive lets the end sound play only on
    // the step from a positive value to zero.
    if (value <= 0.0f) {
        SetActive(holder, false);
        if (wasActive) {
            GameAudioController::PlayPickupTimerEnd();
            wasActive = false;
        }
    }
}

// --- life cycle ---

void MenuPlay::Awake() {
    IMenu::Awake();
    powerupvalues = {{PowerFill::PowerType::DoubleCoins, 0.0f},
                     {PowerFill::PowerType::DoubleJump, 0.0f},
                     {PowerFill::PowerType::Magnet, 0.0f},
                     {PowerFill::PowerType::Shield, 0.0f},
                     {PowerFill::PowerType::DoubleScore, 0.0f}};
    // Every gain passes through here, the ones paid before any first frame too (the onboarding
    // repair): this listener is the one that stores them, ahead of the displays that read them.
    if (world && world->xp)
        subscriptions_.push_back(world->xp->XPUpdated().Subscribe(
            [this](int gained, const std::string& reason, std::optional<eng::Vec3> position,
                   std::optional<int> shown) { AddXP(gained, reason, position, shown); }));
    // The ammunition label follows this event instead of being polled in OnUpdate.
    if (GameData* game = Game(world))
        subscriptions_.push_back(game->currentGunAmmoInClipUpdated.Subscribe([this] { UpdateAmmoText(); }));
}

void MenuPlay::Start() {
    if (eng::ui::Button* b = PauseButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { PauseButtonOnClick(); }));
    if (eng::ui::Button* b = buyBoostButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { BuyBoost(); }));
    if (eng::ui::Button* b = buyBoostCloseButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { CloseBoost(); }));
    if (eng::ui::Button* b = buyScoreMultiplierButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { BuyScoreMultiplier(); }));
    if (eng::ui::Button* b = buyScoreMultiplierCloseButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { CloseScoreMultiplier(); }));
    if (eng::ui::Button* b = racingUseNitroButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] {
            if (GamePlayer* runner = Runner(world))
                runner->CheckUseNitro();
        }));
    // The bars take their icon names from this menu; a bar without a parent would leave its icon
    // untouched.
    powerBar1.parent = powerBar2.parent = powerBar3.parent = powerBar4.parent = this;
    // An empty meter holds the flames one flame-height below the bar, a full one at its top.
    if (eng::ui::RectTransform* flames = gliderBarFlames.Get()) {
        // The stored y is the negated flame height, for example -200 for flames 200 high.
        // PlaceFlames relies on that sign, and reads a stored 0 as a height not yet known.
        gliderFlamesOrigPos = eng::Vec2(0.0f, -WFUtility::TrueRectSizeDelta(*flames).y);
        PlaceFlames(0.0f);
    }
    // The crate display's rest places, as rectangle positions.
    if (eng::ui::Image* image = pickeupUpCrateImage.Get())
        if (const auto* rect = image->GetObject().GetComponent<eng::ui::RectTransform>())
            pickedUpCrateImageOrigPos = eng::Vec3(rect->anchoredPosition, 0.0f);
    if (eng::Object* holder = pickedUpCrateHolder.Get())
        if (const auto* rect = holder->GetComponent<eng::ui::RectTransform>())
            pickedUpCrateHolderOrigPos = eng::Vec3(rect->anchoredPosition, 0.0f);
}

void MenuPlay::OnDestroy() {
    // The handlers capture this menu, so their subscriptions must not outlive it.
    subscriptions_.clear();
}

void MenuPlay::Reset() {
    // Lets the tilt prompt appear again in the next run, since ShowGliderTutorial refuses while
    // this flag is set.
    startedShowGlide = false;
}

// The animate argument is ignored and the base class always gets true. Order matters below: the
// portal blocks come before the boss fight check, and the counters are reset before the game state
// decides between the pause button and the offers.
void MenuPlay::Show(bool /*animate*/) {
    GameData* game = Game(world);
    SetActive(closestMissionPopup, false);
    UpdateGruntKilledText();
    IMenu::Show(true);

    const bool seasonalActive =
        world && world->run && world->run->hooks && world->run->hooks->IsSeasonalEventActive();
    SetActive(seasonalEventTokenHolder, seasonalActive);
    if (seasonalActive)
        UpdateSeasonalTokens();

    if (game && !game->inRacingPortal) {
        SetActive(normalRunHolder, true);
        SetActive(raceModeHolder, false);
        SetActive(universalItemsHolder, true);
    }
    if (game && !game->inShootingPortal) {
        SetActive(normalRunHolder, true);
        SetActive(shootingModeHolder, false);
        SetActive(universalItemsHolder, true);
    }
    // Stands after the two portal blocks because they switch normalRunHolder on, and a boss fight
    // must end up with it hidden.
    if (game && game->InBossFight)
        SetActive(normalRunHolder, false);
    else
        HideBossFightUI(false);

    SetActive(testingBox, game && game->DeveloperModeEnabled);
    if (!SaveData::CompletedTutorial())
        StartRoutine(UpdateMainTutorial());

    if (world && world->xp) {
        XPData& xp = *world->xp;
        SetText(xpLevelText, eng::culture::FormatInt(xp.XPLevelUser()));
        if (eng::ui::Image* pre = xpBarPreFill.Get())
            pre->fillAmount = 0.0f;
        if (eng::ui::Slider* bar = xpBarFill.Get()) {
            // A span of zero or less has no progress to divide by, so the bar shows full.
            // Otherwise 150 XP into a level of 600 gives 0.25.
            const int span = xp.MaxXPForLevel();
            bar->SetValue(span > 0 ? static_cast<float>(xp.CurrentXPForLevel()) / static_cast<float>(span)
                                   : 1.0f,
                          false);
        }
    }
    UpdateRedExoTokenCount();

    // Clearing the remembered count lets the first coins of a new run flash even if the last run
    // ended with more. Coins already collected flash once when the HUD shows.
    oldCoin = 0;
    SetActive(TapGliderCenter, false);
    SetActive(TiltGliderCenter, false);
    UpdateCoinDisplay();
    // While the game is playing and not paused, passing Running also clears any glider charge left
    // in GameData.
    UpdateGliderBar(PlayerState::Running, 0.0f);
    HideGliderMeter();
    // Forced, because the label must be written even if the multiplier equals the last one shown.
    UpdateMultiplier(true);

    if (game && game->GameState == GameState::Playing) {
        // A run that has already covered 20 gets its pause button straight away, while a younger
        // one gets the power-up offers.
        if (game->DistanceThisRun >= 20)
            ShowPause();
        else
            ShowPowerups();
        // Follows ShowPowerups so that these two offers end up hidden during the tutorial whatever
        // that call switched on.
        if (!SaveData::CompletedTutorial()) {
            SetActive(SuperBoostPowerup.PowerupButtonObject, false);
            SetActive(scoreMultiplierPowerup.PowerupButtonObject, false);
        }
    }
    if (eng::ui::Text* t = ResumeLabel.Get())
        t->GetObject().SetActive(false);
    if (eng::ui::Text* t = ResumeCountdownLabel.Get())
        t->GetObject().SetActive(false);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Play_Menu");
}

void MenuPlay::Hide() {
    IMenu::Hide();
}

void MenuPlay::OnUpdate() {
    // A hidden HUD does no per-frame work; XP gains still reach it through the subscription made
    // in Awake.
    if (!IsPanelShowing())
        return;
    UpdatePowerups();
    UpdateMultiplier(false);
    GameData* game = Game(world);
    if (eng::ui::Slider* reload = ammoReloadSlider.Get()) {
        if (game && game->currentGunReloadTime > 0.0f) {
            reload->GetObject().SetActive(true);
            const float speed = game->currentGunReloadSpeed;
            // The slider shows the reload time as a share of currentGunReloadSpeed: 0.5 against 2
            // reads 0.25. The test for a positive divisor avoids dividing by zero.
            reload->SetValue(speed > 0.0f ? game->currentGunReloadTime / speed : 0.0f, false);
        } else if (reload->GetObject().ActiveSelf()) {
            reload->GetObject().SetActive(false);
        }
    }
    UpdateRaceMode();

    // A set flag means this frame is skipped, and it flips each time, so the score and overlay
    // texts are rebuilt on every second frame only. Bars and race mode above still update each
    // frame.
    const bool skip = updateThisFrame;
    updateThisFrame = !updateThisFrame;
    if (skip || !game)
        return;
    SetText(ScoreText, hud::N0(game->ScoreThisRun));

    // The developer overlay's labels, shown or not.
    const hud::TrackReadouts track = hud::ReadTrack(*game);
    SetText(segmentName, track.segment);
    SetText(previousSegmentName, track.previousSegment);
    SetText(tileName, track.tile);
    SetText(speedText, eng::culture::FormatThousandsFixed(game->PreviousPlayerRunSpeed, 2));
}

// --- pause, back key, focus ---

void MenuPlay::PauseButtonOnClick() {
    // The button, the back key and a lost focus all end here, so the conditions for pausing are
    // kept in one place: a game in play and a runner who is not dead.
    GameData* game = Game(world);
    GamePlayer* runner = Runner(world);
    if (!game || game->GameState != GameState::Playing)
        return;
    if (runner && runner->currentPlayerState == PlayerState::Dead)
        return;
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->DisplayPauseMenu();
}

void MenuPlay::OnBackButtonPressed() {
    GameData* game = Game(world);
    // The back key is stricter than the button: it does nothing during the boss end sequence, the
    // blast door cutscene or an unfinished tutorial.
    const BossFightManager* boss = world && world->run ? world->run->boss : nullptr;
    if (boss && boss->endSequence && boss->endSequence->SequenceActive)
        return;
    if ((game && game->inBlastDoorCutscene) || !SaveData::CompletedTutorial())
        return;
    PauseButtonOnClick();
}

void MenuPlay::OnApplicationFocus(bool focused) {
    if (focused)
        return;
    // With a buy window open the game is only marked as paused, so that the pause menu does not
    // come up on top of the purchase.
    if (BuyWindowOpen()) {
        if (GameData* game = Game(world))
            game->IsPaused = true;
        return;
    }
    PauseButtonOnClick();
}

bool MenuPlay::BuyWindowOpen() const {
    const eng::Object* boost = buyBoostWindow.Get();
    const eng::Object* multiplier = buyScoreMultiplierWindow.Get();
    return (boost && boost->ActiveSelf()) || (multiplier && multiplier->ActiveSelf());
}

void MenuPlay::HidePauseButton() {
    if (eng::ui::Button* b = PauseButton.Get())
        b->GetObject().SetActive(false);
}

// --- score, multiplier, coins ---

void MenuPlay::UpdateMultiplier(bool forceUpdate) {
    GameData* game = Game(world);
    if (!game)
        return;
    const int multiplier = game->ScoreMultiplier();
    // OnUpdate asks every frame, so an unchanged multiplier returns before any text is built.
    if (multiplier == lastScoreMulti && !forceUpdate)
        return;
    SetText(ScoreMultiplierText, "x" + eng::culture::FormatInt(multiplier));
    lastScoreMulti = multiplier;
}

void MenuPlay::UpdateCoinDisplay() {
    GameData* game = Game(world);
    if (!game)
        return;
    SetText(CoinText, eng::culture::FormatThousands(game->CoinsCollectedOnRun));
    // Only a rise flashes. The running flash is stopped first, or two routines would write the
    // label's colour and scale at the same time.
    if (game->CoinsCollectedOnRun > oldCoin) {
        oldCoin = game->CoinsCollectedOnRun;
        StopRoutine(coinTextRoutine);
        coinTextRoutine = StartRoutine(CoinFlash());
    }
}

eng::Routine MenuPlay::CoinFlash() {
    float t = 0.0f;
    for (;;) {
        // The flash lasts one second, from green at 1.25 times the size to white at normal size;
        // halfway through, the scale is 1.125. The frame with k at 1 is still drawn before the
        // routine ends, so the label finishes exactly at rest.
        t += Time().deltaTime / 1.0f;
        const float k = std::min(t, 1.0f);
        if (eng::ui::Text* label = CoinText.Get()) {
            label->color = hud::Blend(green, eng::PackRgba(255, 255, 255), k);
            label->GetObject().SetLocalScale(eng::Vec3(1.25f + (1.0f - 1.25f) * k));
        }
        if (t >= 1.0f)
            co_return;
        co_await eng::NextFrame{};
    }
}

void MenuPlay::UpdatePowerups() {
    GameData* game = Game(world);
    if (!game)
        return;
    // Gives 0 for a spent effect and also for a full time of zero, which would otherwise divide by
    // zero. The result may exceed 1; SetValue clamps it for the bar.
    auto fraction = [](float remaining, float full) {
        return remaining > 0.0f && full > 0.0f ? remaining / full : 0.0f;
    };
    powerupMagnetValue = fraction(game->MagnetTimeRemaining, game->currentCharMagnetTime);
    powerupDoubleScoreValue = fraction(game->scoreDoublerTimeRemaining, game->currentCharScoreDoublerTime);
    powerupShieldValue = fraction(game->ShieldTimeRemaining, game->currentCharShieldTime);
    // The saved upgrade level is clamped to the table, so a level outside it uses the nearest
    // entry instead of reading out of bounds.
    const size_t jumpLevel = static_cast<size_t>(std::clamp(
        SaveData::DoubleJumpUpgradeLevel(), 0, static_cast<int>(GameConstants::DoubleJumpValue.size()) - 1));
    powerupJumpValue = fraction(game->DoubleJumpTimeRemaining, GameConstants::DoubleJumpValue[jumpLevel]);
    powerupDoubleCoinsValue = fraction(game->DoubleCoinsTimeRemaining, game->currentCharDoubleCoinsTime);

    using Type = PowerFill::PowerType;
    powerupvalues = {{Type::DoubleCoins, powerupDoubleCoinsValue},
                     {Type::DoubleJump, powerupJumpValue},
                     {Type::Magnet, powerupMagnetValue},
                     {Type::Shield, powerupShieldValue},
                     {Type::DoubleScore, powerupDoubleScoreValue}};
    // Fullest first: with magnet at 0.3 and shield at 0.8, the shield takes the first bar. The
    // stable sort keeps equal values in the order listed, so ties do not swap bars from frame to
    // frame.
    std::stable_sort(powerupvalues.begin(), powerupvalues.end(),
                     [](const PowerupFills& a, const PowerupFills& b) { return a.value > b.value; });
    PowerFill* bars[] = {&powerBar1, &powerBar2, &powerBar3, &powerBar4};
    // There are five effects for four bars, so the one with the least left is not shown when all
    // five run.
    for (size_t i = 0; i < 4; ++i)
        bars[i]->SetValue(powerupvalues[i].type, powerupvalues[i].value);
}

// --- glider ---

void MenuPlay::PlaceFlames(float fill) {
    // The flames hang below their full position by the unfilled share of their height. With a
    // stored y of -200, a fill of 0.25 gives -(0.75) * -200 = 150 downwards, and a fill of 1 gives
    // 0.
    eng::ui::RectTransform* flames = gliderBarFlames.Get();
    // Before the canvas's first layout the flames' height may read 0: taken again when known.
    if (flames && gliderFlamesOrigPos.y == 0.0f) {
        float h = WFUtility::TrueRectSizeDelta(*flames).y;
        if (h <= 0.0f)
            h = flames->sizeDelta.y;
        gliderFlamesOrigPos = eng::Vec2(0.0f, -h);
    }
    if (flames)
        // Positions count y upwards here; the canvas counts it downwards.
        flames->anchoredPosition = eng::Vec2(0.0f, -(1.0f - fill) * gliderFlamesOrigPos.y);
}

void MenuPlay::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    UpdateGliderBar(currentState, timeRemaining);
}

void MenuPlay::UpdateGliderBar(PlayerState currentState, float timeRemaining) {
    GameData* game = Game(world);
    // Outside active play nothing moves, and GliderPower is neither clamped nor cleared.
    if (!game || game->IsPaused || game->GameState != GameState::Playing)
        return;
    if (currentState == PlayerState::Flying) {
        SetActive(MaxBoostText, false);
        // In flight the bar drains from the fill it had at take-off in step with the time left.
        // With a top fill of 0.5, a timeTick of 5 and 2.5 remaining, it reads 0.25.
        gliderFillAmount = timeTick > 0.0f ? gliderTopFillAmount / timeTick * timeRemaining : 0.0f;
    } else {
        gliderFillAmount = game->GliderPower;
        if (game->GliderPower <= 0.0f) {
            SetActive(MaxBoostText, false);
            gliderFillAmount = 0.0f;
            // Taps and pickups may push the charge past its range, so it is written back within 0
            // to 1 before the flight time is worked out from it.
            game->GliderPower = 0.0f;
        } else if (game->GliderPower >= 1.0f) {
            SetActive(MaxBoostText, true);
            gliderFillAmount = 1.0f;
            game->GliderPower = 1.0f;
        } else {
            SetActive(MaxBoostText, false);
        }
        // The top fill and flight time are stored on each update outside flight and stay fixed
        // during it, which gives the drain above a steady base. With MaxGlider 6, BaseGlider 2 and
        // a charge of 0.5, timeTick is 5.
        gliderTopFillAmount = gliderFillAmount;
        timeTick = game->MaxGlider * game->GliderPower + game->BaseGlider;
        // A charge does not carry over into running. It is cleared only after the values above
        // were taken from it.
        if (currentState == PlayerState::Running)
            game->GliderPower = 0.0f;
    }
    PlaceFlames(gliderFillAmount);
}

void MenuPlay::ShowGliderMeter() {
    eng::Object* meter = GliderBarObject.Get();
    if (!meter || meter->ActiveSelf())
        return;
    // The flames are placed before the meter becomes visible, so that it does not open with an old
    // fill.
    PlaceFlames(gliderFillAmount);
    meter->SetActive(true);
}

void MenuPlay::HideGliderMeter() {
    SetActive(GliderBarObject, false);
}

void MenuPlay::TapGlider(PlayerState currentState) {
    GameData* game = Game(world);
    const eng::Object* meter = GliderBarObject.Get();
    // Taps count only while the meter is up and the flight has not begun, since the charge fixes
    // the flight time beforehand.
    if (!game || !meter || !meter->ActiveSelf() || currentState == PlayerState::Flying)
        return;
    if (game->GameState != GameState::Playing || game->IsPaused || game->GliderPower >= 1.0f)
        return;
    // A sixth of the meter per tap, so six taps fill an empty one. A tap at 0.9 overshoots to
    // about 1.07, which UpdateGliderBar brings back to 1.
    game->GliderPower += 0.16666667f;
}

void MenuPlay::ShowGliderTutorial() {
    if (startedShowGlide)
        return;
    if (eng::Object* prompt = TiltGliderCenter.Get()) {
        // TiltPromptHide leaves the prompt active but shrunk to nothing, so its scale must be
        // restored each time it is shown.
        prompt->SetLocalScale(eng::Vec3(0.8f));
        prompt->SetActive(true);
    }
    StartRoutine(TiltPromptHide());
    // Stays set after the prompt has shrunk away, so repeated calls do not bring it back until
    // HideGliderTutorial or Reset clears the flag.
    startedShowGlide = true;
}

eng::Routine MenuPlay::TiltPromptHide() {
    float t = 0.0f;
    for (;;) {
        co_await eng::EndOfFrame{};
        const GameData* game = Game(world);
        if (!game)
            co_return;
        // Ends the countdown when the run is over, but a pause only suspends it: the three seconds
        // count play time alone.
        if (game->GameState != GameState::Playing && game->GameState != GameState::Pause)
            co_return;
        if (game->GameState != GameState::Pause)
            t += Time().deltaTime;
        if (t >= 3.0f) {
            if (eng::Object* prompt = TiltGliderCenter.Get())
                hud::TweenScale(*prompt, 0.3f, eng::Vec3(0.0f));
            co_return;
        }
    }
}

void MenuPlay::HideGliderTutorial() {
    startedShowGlide = false;
    SetActive(TiltGliderCenter, false);
}

void MenuPlay::ShowHillTutorial() {
    SetActive(TapGliderCenter, true);
}

void MenuPlay::HideHillTutorial() {
    SetActive(TapGliderCenter, false);
}

void MenuPlay::ShowDeathRocketTilt() {
    SetActive(TiltGliderCenter, false);
}

void MenuPlay::HideDeathRocketTilt() {
    SetActive(TiltGliderCenter, false);
}

// --- XP ---
//
// xpLevel is the level the bar shows; announcedLevel_ the highest level told and paid. Both
// paths (the animated bar while the HUD shows, the direct one while it is hidden) move xpLevel
// only up to the level the saved total has reached, and announce a level only once, so a gain
// that arrives while the bar animates, a hide in the middle of it, or the top of the curve
// neither pays a level twice nor runs ahead of the total.

float MenuPlay::LevelPreFill() const {
    XPData& xp = *world->xp;
    // The share of the shown level that the saved total has covered. For a level running from 300
    // to 500, a total of 450 gives 0.75 and one of 600 gives 1.5, so callers clamp it. world->xp
    // must be set, which AddXP checks before it starts the routine.
    const int start = xp.LevelMaxXP(xpLevel);
    const int span = xp.LevelMaxXP(xpLevel + 1) - start;
    if (span <= 0)
        return 1.0f;
    return static_cast<float>(xp.XP() - start) / static_cast<float>(span);
}

void MenuPlay::AnnounceLevelUp(int level, bool withEffect) {
    if (level <= announcedLevel_)
        return;
    // Recorded before the calls below, so a nested or later announcement of the same level is
    // dropped.
    announcedLevel_ = level;
    // Levels count from zero inside and from one on screen: level 4 is shown and logged as 5,
    // while the manager receives the plain 4.
    SetText(xpLevelText, eng::culture::FormatInt(level + 1));
    if (withEffect)
        if (GamePlayer* runner = Runner(world))
            runner->SetPlayerLevelUpObjectActive(true);
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->SendLevelUpNotification(level);
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("UserLevel", "Level", int64_t{level + 1});
    if (VelmontManager* backend = VelmontManager::Instance())
        backend->UpdateUserData();
    if (GameData* game = Game(world))
        game->hasLeveledUpThisRun = true;
}

void MenuPlay::AddXP(int xpGained, const std::string& /*reason*/, std::optional<eng::Vec3> customTextPos,
                     std::optional<int> fakeXPToDisplay) {
    if (!world || !world->xp)
        return;
    XPData& xp = *world->xp;
    // The starting level is read at the first gain and before SetXP adds to the total. Read
    // afterwards, a level crossed by this very gain would go unannounced.
    if (xpLevel == kUnreadLevel) {
        xpLevel = xp.XPLevel();
        announcedLevel_ = std::max(announcedLevel_, xpLevel);
    }
    if (IsPanelShowing()) {
        StartRoutine(XPBarRoutine(xpGained, customTextPos, fakeXPToDisplay));
        return;
    }
    xp.SetXP(xp.XP() + xpGained);
    // One gain may cross several levels, and each is announced in turn: from 3 to 5 it tells 4 and
    // then 5. The effect on the runner is left out because the HUD is hidden.
    while (xpLevel < xp.XPLevel()) {
        ++xpLevel;
        AnnounceLevelUp(xpLevel, false);
    }
}

eng::Routine MenuPlay::XPBarRoutine(int xpGained, std::optional<eng::Vec3> customTextPos,
                                    std::optional<int> fakeXPToDisplay) {
    XPData& xp = *world->xp;
    SetText(xpLevelText, fmt::format("{}", xpLevel + 1));

    // The floating "+N XP".
    if (eng::ui::Text* tmpl = xpMessage.Get()) {
        eng::Object& source = tmpl->GetObject();
        eng::Object* message = nullptr;
        GamePlayer* runner = Runner(world);
        eng::Camera* camera =
            runner && runner->GameCameraController ? runner->GameCameraController->mainCam.Get() : nullptr;
        eng::Object* panel = Panel.Get();
        eng::ui::RectTransform* area = uiCanvas.Get();
        if (customTextPos && camera && panel && area) {
            const eng::Vec3 screen = camera->WorldToScreenPoint(*customTextPos);
            const glm::ivec2 size = camera->TargetSize();
            // A camera target without a size falls back to 0.5, the middle of the screen, instead
            // of dividing by zero.
            const eng::Vec2 viewport(size.x > 0 ? screen.x / static_cast<float>(size.x) : 0.5f,
                                     size.y > 0 ? screen.y / static_cast<float>(size.y) : 0.5f);
            const eng::Vec2 wh = WFUtility::TrueRectSizeDelta(*area);
            message = &CopyLabel(*tmpl, *panel);
            if (auto* rect = message->GetComponent<eng::ui::RectTransform>()) {
                // The offset is measured from the centre, hence the middle anchors. On a canvas of
                // 1000 by 2000, a viewport point of (0.75, 0.75) becomes (250, -500), to the right
                // of the centre and above it.
                rect->anchorMin = rect->anchorMax = eng::Vec2(0.5f);
                // The canvas counts y downwards, the viewport upwards.
                rect->anchoredPosition =
                    eng::Vec2(viewport.x * wh.x - wh.x / 2, wh.y / 2 - viewport.y * wh.y);
            }
        } else {
            // Without a world position, camera or canvas, the label appears at the template's own
            // place under the same parent.
            message = &CopyLabel(*tmpl, *source.Parent());
        }
        if (auto* text = message->GetComponent<eng::ui::Text>()) {
            // The substitute number changes this label only; the total and the bar use xpGained.
            text->SetText("+" + eng::culture::FormatThousands(fakeXPToDisplay.value_or(xpGained)) + "XP");
            text->color = hud::WithAlpha(text->color, 1.0f);
        }
        message->SetActive(true);
        StartRoutine(XPMessageFade(eng::Ref<eng::Object>(*message)));
    }

    // The gain is stored before the first wait, so it is kept even if the animation below never
    // finishes.
    xp.SetXP(xp.XP() + xpGained);
    if (eng::ui::Image* pre = xpBarPreFill.Get())
        pre->fillAmount = std::clamp(LevelPreFill(), 0.0f, 1.0f);
    // One routine at a time moves the bar. A later gain raises the total and the pre-fill and
    // leaves; the loop already running reads its target anew on each step and picks the rise up.
    if (running) {
        SetText(xpLevelText, fmt::format("{}", xpLevel + 1));
        co_return;
    }
    running = true;
    co_await eng::WaitSeconds{1.0f};

    // Without a slider the bar counts as full, so the filling loops end at once and levels are
    // still announced.
    auto barValue = [this] {
        const eng::ui::Slider* bar = xpBarFill.Get();
        return bar ? bar->Value() : 1.0f;
    };
    auto target = [this] {
        const eng::ui::Image* pre = xpBarPreFill.Get();
        return pre ? pre->fillAmount : std::clamp(LevelPreFill(), 0.0f, 1.0f);
    };
    for (;;) {
        // The bar closes on the pre-fill at half its length per second, so an empty bar takes two
        // seconds to fill.
        while (barValue() < target()) {
            co_await eng::NextFrame{};
            if (eng::ui::Slider* bar = xpBarFill.Get())
                bar->SetValue(std::min(1.0f, bar->Value() + Time().deltaTime * 0.5f), false);
            else
                break;
        }
        // A level is complete only when the total has reached the next one.
        if (target() >= 1.0f && xpLevel < xp.XPLevel()) {
            if (eng::ui::Image* pre = xpBarPreFill.Get())
                pre->fillAmount = 0.0f;
            if (eng::ui::Slider* bar = xpBarFill.Get())
                bar->SetValue(0.0f, false);
            ++xpLevel;
            // Kept in a local because AddXP may raise xpLevel during the waits below if the HUD is
            // hidden.
            const int reached = xpLevel;
            // Measured against the new level. If the total lies beyond that level too, this clamps
            // to 1 and the next pass of the outer loop takes another step.
            if (eng::ui::Image* pre = xpBarPreFill.Get())
                pre->fillAmount = std::clamp(LevelPreFill(), 0.0f, 1.0f);
            co_await eng::WaitSeconds{1.0f};
            while (barValue() < target()) {
                co_await eng::NextFrame{};
                if (eng::ui::Slider* bar = xpBarFill.Get())
                    bar->SetValue(std::min(1.0f, bar->Value() + Time().deltaTime * 0.5f), false);
                else
                    break;
            }
            // The hidden path may have moved on meanwhile: this step announces what it reached.
            AnnounceLevelUp(reached, true);
            co_await eng::NextFrame{};
            continue;
        }
        // Reached when the bar has caught up and no level is left to take. At the top of the curve
        // the bar may be full here, and the level comparison above is what ends the loop.
        running = false;
        SetText(xpLevelText, fmt::format("{}", xpLevel + 1));
        co_return;
    }
}

eng::Routine MenuPlay::XPMessageFade(eng::Ref<eng::Object> message) {
    float t = 0.0f;
    for (;;) {
        // The label is looked up again after each wait, since it may have been destroyed in the
        // meantime.
        eng::Object* m = message.Get();
        if (!m)
            co_return;
        t += Time().deltaTime;
        if (auto* rect = m->GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition.y -= 1.0f; // up: the canvas counts y downwards
        // The label stays opaque for the first third of the second, because values above 1 are
        // clamped; it is at 0.75 halfway and at 0 by the end.
        if (auto* text = m->GetComponent<eng::ui::Text>())
            text->color = hud::WithAlpha(text->color, std::max(0.0f, 1.5f - 1.5f * std::min(t, 1.0f)));
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    co_await eng::WaitSeconds{1.0f};
    // The faded copy is destroyed here because each gain makes a new one and they would otherwise
    // pile up under the panel.
    if (eng::Object* m = message.Get())
        GetScene().Destroy(*m);
}

} // namespace fq
