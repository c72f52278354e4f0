// The play-test HUD's panels that answer the run's events: the glider meter and the glide
// prompts, the drop-down notification banner, the boss fight, the racing and shooting sections
// and the power-up fills.

#include "editor/playtest/playtest_character.h"
#include "editor/playtest/playtest_rules.h"
#include "editor/playtest/re_menu_play.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "player/combat/boss_controller.h"
#include "player/combat/boss_fight_manager.h"
#include "player/runner/player_state.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/tweens/wf_ienum_utility.h"
#include "services/utility/wf_utility.h"
#include "state/game_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

// One entry takes 3.4 seconds. The shown time and the gap both count from the start of a slide, so
// the banner rests for about 2.8 seconds and stays away for about 0.2 before the next.
constexpr float kBannerSlideSeconds = 0.2f;
constexpr float kBannerShownSeconds = 3.0f;
constexpr float kBannerGapSeconds = 0.4f;
constexpr float kTiltPromptSeconds = 3.0f;
constexpr float kTiltPromptShrinkSeconds = 0.3f;
constexpr float kDanceFadeSeconds = 0.2f;
constexpr int kDanceLayer = 5; // the end-of-fight screen's own rendering layer

// Gives null when either the world or its game data is absent; callers test the result before use.
GameData* Game(MenuWorld* world) {
    return world ? world->game : nullptr;
}

// Both tests are needed, since the pause flag is kept apart from the game state.
bool PlayingUnpaused(const GameData* game) {
    return game && game->GameState == GameState::Playing && !game->IsPaused;
}

// Clamps, so callers may pass a ratio above 1 or below 0; an unbound image is skipped.
void SetFill(const eng::Ref<eng::ui::Image>& image, float amount) {
    if (eng::ui::Image* i = image.Get())
        i->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void SetAlpha(eng::ui::Image& image, float alpha) {
    image.color = hud::WithAlpha(image.color, alpha);
}

// The size tag is left open, so everything after it is drawn at half size: the unit has to stay
// last.
std::string MedalLine(const char* medal, float value, const char* unit) {
    return std::string(medal) + " - " + eng::culture::FormatReal(value) + "<size=50%>" + unit;
}

// A list with fewer than three values gives 0 for the missing medals and is not read past its end.
float At(const std::vector<float>& values, size_t index) {
    return index < values.size() ? values[index] : 0.0f;
}

// Slides the banner to a place given with y up from the top edge.
void SlideBanner(eng::Object& banner, float seconds, eng::Vec3 place) {
    eng::ui::RectTransform* rect = banner.GetComponent<eng::ui::RectTransform>();
    if (!rect)
        return;
    const eng::Vec2 to = REIMenu::OnCanvas(place);
    // Without the tween service the banner jumps to its place, so notifications still appear and
    // leave.
    if (WFIEnumUtility* tweens = WFIEnumUtility::Instance(banner.GetScene().GetEngine().Scenes()))
        tweens->TweenPositionAnchored(*rect, seconds, to);
    else
        rect->anchoredPosition = to;
}

} // namespace

// Only three of the icons can come out of here; whatever is not an award or a treasure hunt gets
// the mission icon. The result refers to a member, so it is valid only as long as this object.
const std::string& REMenuPlay::NotifSprites::GetSprite(NotifSpriteType type) const {
    switch (playtest::NotificationIcon(type)) {
    case playtest::NotifIcon::Award:
        return awardSprite;
    case playtest::NotifIcon::TreasureHunt:
        return treasurehuntSprite;
    case playtest::NotifIcon::Mission:
        break;
    }
    return missionSprite;
}

// --- Glider ---

void REMenuPlay::UpdateGliderBar(PlayerState currentState, float timeRemaining) {
    // Works in two phases. Outside flight the bar follows the collected power, and each call
    // records the fill and the glide time that power buys. In flight the bar drains from that
    // record, so at least one unpaused call must come before take-off.
    GameData* game = Game(world);
    if (currentState == PlayerState::Flying) {
        if (PlayingUnpaused(game)) {
            eng::SetActive(MaxBoostText, false);
            // Scales the take-off fill by the share of time left: with a fill of 0.5, a glide of 4
            // seconds and 3 seconds left, the bar shows 0.5 / 4 * 3 = 0.375. A glide time of 0
            // gives an empty bar and no division.
            gliderFillAmount = timeTick > 0.0f ? gliderTopFillAmount / timeTick * timeRemaining : 0.0f;
        }
    } else if (PlayingUnpaused(game)) {
        // The power is brought into 0 to 1 in the game data as well as on the bar, so the glide
        // time below is worked out from the limited value.
        gliderFillAmount = game->GliderPower;
        if (game->GliderPower <= 0.0f) {
            eng::SetActive(MaxBoostText, false);
            gliderFillAmount = game->GliderPower = 0.0f;
        } else if (game->GliderPower >= 1.0f) {
            eng::SetActive(MaxBoostText, true);
            gliderFillAmount = game->GliderPower = 1.0f;
        } else {
            eng::SetActive(MaxBoostText, false);
        }
        // Overwritten on every unpaused call outside flight; the last values before take-off are
        // the ones the flight uses.
        gliderTopFillAmount = gliderFillAmount;
        timeTick = playtest::GlideSeconds(game->GliderPower, game->MaxGlider, game->BaseGlider);
        // Power does not carry over while running. This comes after the record is taken, so a
        // power of 0.6 is still shown and recorded in this call, and the next running call finds
        // 0.
        if (currentState == PlayerState::Running)
            game->GliderPower = 0.0f;
    }
    // Also reached while paused, where it writes the last fill again.
    SetFill(GliderBarFill, gliderFillAmount);
}

void REMenuPlay::TapGlider(PlayerState currentState) {
    GameData* game = Game(world);
    const eng::Object* meter = GliderBarObject.Get();
    // A tap counts only while the meter is on, before the flight and outside a pause. The bar
    // itself changes at the next UpdateGliderBar.
    if (currentState == PlayerState::Flying || !meter || !meter->ActiveSelf() || !PlayingUnpaused(game))
        return;
    game->GliderPower = playtest::TapGliderPower(game->GliderPower);
}

void REMenuPlay::ShowGliderMeter() {
    if (eng::Object* meter = GliderBarObject.Get(); meter && !meter->ActiveSelf())
        meter->SetActive(true);
}

void REMenuPlay::HideGliderMeter() {
    eng::SetActive(GliderBarObject, false);
}

void REMenuPlay::ShowHillTutorial() {
    eng::SetActive(TapGliderCenter, true);
}

void REMenuPlay::HideHillTutorial() {
    eng::SetActive(TapGliderCenter, false);
}

// The flag lets one prompt through per glide: repeated calls do nothing until HideGliderTutorial
// or Reset clears it, so a caller may ask every frame.
void REMenuPlay::ShowGliderTutorial() {
    if (startedShowGlide)
        return;
    if (eng::Object* prompt = TiltGliderCenter.Get()) {
        // The scale has to be set again each time, because HideGliderTut shrinks the prompt to 0.
        prompt->SetLocalScale(eng::Vec3(0.8f));
        prompt->SetActive(true);
    }
    StartRoutine(HideGliderTut());
    startedShowGlide = true;
}

// Counts its own time so that a pause does not use it up: a prompt paused after 1 second still has
// 2 seconds left after the resume.
eng::Routine REMenuPlay::HideGliderTut() {
    for (float counted = 0.0f; counted < kTiltPromptSeconds;) {
        const GameData* game = Game(world);
        if (!game || (game->GameState != GameState::Playing && game->GameState != GameState::Pause))
            co_return; // the run is over: the prompt is left as it is
        if (game->GameState != GameState::Pause)
            counted += Time().deltaTime;
        co_await eng::NextFrame{};
    }
    // The prompt ends at scale 0 but stays active; HideGliderTutorial is what switches it off.
    if (eng::Object* prompt = TiltGliderCenter.Get())
        hud::TweenScale(*prompt, kTiltPromptShrinkSeconds, eng::Vec3(0.0f));
}

void REMenuPlay::HideGliderTutorial() {
    startedShowGlide = false;
    eng::SetActive(TiltGliderCenter, false);
}

void REMenuPlay::ShowDeathRocketTilt() {
    eng::SetActive(TiltGliderCenter, false);
}

void REMenuPlay::HideDeathRocketTilt() {
    eng::SetActive(TiltGliderCenter, false);
}

// --- Notifications ---

void REMenuPlay::ShowNotification(const std::string& title, const std::string& description,
                                  NotifSpriteType spriteType) {
    // The icon's file name is looked up and copied now, so the entry does not depend on the sprite
    // table later.
    notificationQueue.push_back({title, description, "", "", notifSprite.GetSprite(spriteType)});
    // While a banner is up the entry just waits: the running routine starts the next one when it
    // ends.
    if (!currentlyShowingNotification)
        ShowDropDown();
}

void REMenuPlay::ShowDropDown() {
    StartRoutine(DropDownNotification());
}

// Shows one entry, then starts itself again; the pass that finds the queue empty clears the flag.
// The flag thus stays set through the gap between banners, and an entry that arrives then does not
// start a second routine. Two entries queued together free the banner after about 6.8 seconds.
eng::Routine REMenuPlay::DropDownNotification() {
    currentlyShowingNotification = true;
    if (notificationQueue.empty()) {
        currentlyShowingNotification = false;
        co_return;
    }
    // A copy, because pop_front destroys the queued entry while its texts are still needed.
    const Notification entry = notificationQueue.front();
    notificationQueue.pop_front();
    eng::ui::SetText(NotificationDescription, entry.Description);
    eng::ui::SetText(NotificationTitle, entry.Title);
    eng::ui::SetText(WordBlack, entry.WordOfTheDayBlack);
    eng::ui::SetText(WordWhite, entry.WordOfTheDayWhite);
    if (eng::ui::Image* icon = notificationImage.Get())
        icon->SetSvg(entry.Icon);
    eng::SetActive(WordHolder, !entry.WordOfTheDayBlack.empty());
    if (eng::Object* banner = NotificationObject.Get())
        SlideBanner(*banner, kBannerSlideSeconds, NotificationDropDownPos);
    co_await eng::WaitSeconds{kBannerShownSeconds};
    if (eng::Object* banner = NotificationObject.Get())
        SlideBanner(*banner, kBannerSlideSeconds, OrigNotificationPos);
    co_await eng::WaitSeconds{kBannerGapSeconds};
    ShowDropDown();
}

// --- Boss fight ---

void REMenuPlay::SetBossIncoming() {
    if (eng::ui::Text* text = bossIncomingText.Get())
        text->GetObject().SetActive(true);
}

void REMenuPlay::SetBossFightStarted() {
    // The name is set only if the boss data is found; the panels are switched in either case.
    if (world && world->run && world->run->boss && world->run->bosses)
        if (const BossController::Data* data =
                world->run->bosses->GetDataForID(world->run->boss->currentBossId))
            eng::ui::SetText(bossNameText, data->bossName);
    eng::SetActive(normalRunHolder, false);
    // Covers a fight that begins while the last one's end screen is still on.
    eng::SetActive(bossFightEndedHolder, false);
    eng::SetActive(bossFightHolder, true);
    eng::SetActive(bossIncomingText, false);
}

void REMenuPlay::UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxhealth,
                                 const std::string& m_TutorialText) {
    // A maximum of 0 gives an empty bar and avoids the division; 30 of 40 gives 0.75.
    SetFill(bossEnergyBarFill, maxShieldEnergy > 0.0f ? shieldEnergy / maxShieldEnergy : 0.0f);
    SetFill(bossHealthBarFill, maxhealth > 0.0f ? health / maxhealth : 0.0f);
    eng::ui::SetText(bossTutorialText, m_TutorialText);
}

void REMenuPlay::UpdateGruntKilledText() {
    if (const GameData* game = Game(world))
        eng::ui::SetText(bossGruntsKilledText, eng::culture::FormatThousands(game->EnemiesKilledThisRun()));
}

void REMenuPlay::SetBossFightEnded() {
    if (world)
        if (eng::Object* holder = dancingCharacterHolder.Get()) {
            // The last fight's dancer goes first, so that two never stand in the holder.
            if (eng::Object* old = m_DancingCharacter.Get())
                old->GetScene().Destroy(*old);
            if (eng::Object* dancer =
                    playtest::PlaceSelectedCharacter(*world, holder, eng::Vec3(0.0f), 0.0f)) {
                WFUtility::MoveToLayer(*dancer, kDanceLayer);
                m_DancingCharacter = dancer;
            }
        }
    if (world && world->run && world->run->boss && world->run->bosses)
        if (const BossController::Data* data =
                world->run->bosses->GetDataForID(world->run->boss->currentBossId))
            eng::ui::SetText(bossFightEndBossNameText, data->bossName);
    if (eng::ui::Image* screen = bossFightEndedHolder.Get()) {
        // Made clear before it is switched on, or it could show for a moment at the opacity left
        // by an earlier fade.
        SetAlpha(*screen, 0.0f);
        screen->GetObject().SetActive(true);
    }
    StartRoutine(FadeDanceScreen(true));
}

// Runs t from 0 to 1 in 0.2 seconds; frames of 0.05 seconds give 0.25, 0.5, 0.75 and 1. Fading in
// uses t as the alpha and then starts the dance, while fading out uses 1 - t and then brings back
// the ordinary HUD.
eng::Routine REMenuPlay::FadeDanceScreen(bool fadeIn) {
    for (float t = 0.0f; t < 1.0f;) {
        t = std::clamp(t + Time().deltaTime / kDanceFadeSeconds, 0.0f, 1.0f);
        if (eng::ui::Image* screen = bossFightEndedHolder.Get())
            SetAlpha(*screen, fadeIn ? t : 1.0f - t);
        // The last step does not wait, so what follows the loop starts in the frame that reaches
        // the final alpha.
        if (t < 1.0f)
            co_await eng::NextFrame{};
    }
    if (fadeIn) {
        co_await eng::NextFrame{};
        if (eng::Object* dancer = m_DancingCharacter.Get())
            if (eng::Animator* animator = dancer->GetComponentInChildren<eng::Animator>(true))
                animator->SetTrigger("Dance1");
    } else {
        // Done after the fade, since switching the screen off earlier would cut it short.
        eng::SetActive(bossFightEndedHolder, false);
        eng::SetActive(bossIncomingText, false);
        eng::SetActive(normalRunHolder, true);
        eng::SetActive(bossFightHolder, false);
    }
}

// With a fade the dancer is destroyed at once and the panels change when the routine ends. Without
// one the panels change now and the dancer stays until the next fight's end or a faded hide
// removes it.
void REMenuPlay::HideBossFightUI(bool fade) {
    if (fade) {
        if (eng::Object* dancer = m_DancingCharacter.Get())
            dancer->GetScene().Destroy(*dancer);
        m_DancingCharacter.Reset();
        StartRoutine(FadeDanceScreen(false));
        return;
    }
    eng::SetActive(bossFightEndedHolder, false);
    eng::SetActive(bossIncomingText, false);
    eng::SetActive(normalRunHolder, true);
    eng::SetActive(bossFightHolder, false);
}

void REMenuPlay::DanceFinished() {
    // Closes the fight: clears its flags, has the controller make resurrection cells in the theme
    // of the runner's current cell, fades the screen out and counts the boss. The count goes up on
    // each call, so call it once per fight.
    GameData* game = Game(world);
    if (world && world->run && world->run->boss)
        world->run->boss->hasStartedBossFight = false;
    if (game) {
        game->InBossFight = false;
        // The theme is read from the current cell, so without a cell this step is skipped.
        if (world && world->run && world->run->controller && game->PlayerCurrentCell)
            world->run->controller->CreateResurrectionCells(game->PlayerCurrentCell->CellTheme);
    }
    HideBossFightUI(true);
    if (game)
        game->bossesDefeatedThisRun += 1;
}

// --- Racing and shooting sections ---

void REMenuPlay::StartRaceMode(const std::vector<float>& raceTimes) {
    eng::SetActive(normalRunHolder, false);
    eng::SetActive(raceModeHolder, true);
    // Before any nitro burns, the bar shows how much is collected: 3 of 12 gives 0.25. The casts
    // keep the division from dropping to whole numbers.
    if (const GameData* game = Game(world))
        SetFill(raceModeNitroFill, game->maxNitroToBeginUsing > 0
                                       ? static_cast<float>(game->nitroCollected) /
                                             static_cast<float>(game->maxNitroToBeginUsing)
                                       : 0.0f);
    // The list is read in the order gold, silver, bronze, in seconds.
    eng::ui::SetText(raceModeGoldTime, MedalLine("GOLD", At(raceTimes, 0), "s"));
    eng::ui::SetText(raceModeSilverTime, MedalLine("SILVER", At(raceTimes, 1), "s"));
    eng::ui::SetText(raceModeBronzeTime, MedalLine("BRONZE", At(raceTimes, 2), "s"));
}

void REMenuPlay::UpdateRaceMode() {
    GameData* game = Game(world);
    if (!game || !game->inRacingPortal || game->portalCutsceneActive)
        return;
    // Adds one frame's time, so a second call in the same frame would count it twice. The clock
    // stands still during the portal cutscene because of the return above.
    game->currentRaceModeTime += Time().deltaTime;
    eng::ui::SetText(raceModeCurrentTime,
                     eng::culture::FormatThousandsFixed(game->currentRaceModeTime, 2) + "<size=50%>s");
    // The bar has two meanings: while nitro burns it shows the time left, otherwise the amount
    // collected towards the next use.
    if (game->nitroTimeLeft > 0.0f)
        SetFill(raceModeNitroFill,
                game->nitroBaseTime > 0.0f ? game->nitroTimeLeft / game->nitroBaseTime : 0.0f);
    else
        SetFill(raceModeNitroFill, game->maxNitroToBeginUsing > 0
                                       ? static_cast<float>(game->nitroCollected) /
                                             static_cast<float>(game->maxNitroToBeginUsing)
                                       : 0.0f);
}

void REMenuPlay::EndRaceMode() {
    // Only the panels change; the race time stays in the game data.
    eng::SetActive(normalRunHolder, true);
    eng::SetActive(raceModeHolder, false);
}

void REMenuPlay::StartShootingMode(const std::vector<float>& medalData) {
    eng::SetActive(normalRunHolder, false);
    eng::SetActive(shootingModeHolder, true);
    // Same order as for the race, but the values are kill counts.
    eng::ui::SetText(shootingModeGoldKills, MedalLine("GOLD", At(medalData, 0), "kills"));
    eng::ui::SetText(shootingModeSilverKills, MedalLine("SILVER", At(medalData, 1), "kills"));
    eng::ui::SetText(shootingModeBronzeKills, MedalLine("BRONZE", At(medalData, 2), "kills"));
}

void REMenuPlay::UpdateShootingMode() {
    // The kills are counted elsewhere; this only shows them, so extra calls do no harm.
    if (const GameData* game = Game(world))
        eng::ui::SetText(shootingModeCurrentTime,
                         eng::culture::FormatThousands(game->CurrentShootingModeKills()) + "<size=50%>kills");
}

void REMenuPlay::EndShootingMode() {
    eng::SetActive(normalRunHolder, true);
    eng::SetActive(shootingModeHolder, false);
}

// --- Power-up fills ---

void REMenuPlay::PowerFill::SetValue(PowerType power, float value) {
    // A positive value brings the bar up and 0 or less hides it, so callers need only send values
    // and never switch the holder themselves.
    if (value > 0.0f)
        eng::SetActive(holder, true);
    // The game's HUD has no sprites of these powers: the icon is always the play-test HUD's.
    if (reParent)
        if (eng::ui::Image* icon = powerImg.Get()) {
            const REMenuPlay& owner = *reParent;
            // The last branch takes whatever is not one of the first three, so a new power type
            // would get the X2 icon until it has its own branch.
            const std::string& sprite = power == PowerType::Magnet       ? owner.magnetSprite
                                        : power == PowerType::Helmet     ? owner.helmetSprite
                                        : power == PowerType::DoubleJump ? owner.doubleJumpSprite
                                                                         : owner.x2Sprite;
            icon->SetSvg(sprite);
        }
    SetFill(powerBar, playtest::PowerFillAmount(value));
    // Hidden last, after the fill has been updated, so the bar does not keep an old amount for its
    // next showing.
    if (value <= 0.0f)
        eng::SetActive(holder, false);
}

} // namespace fq
