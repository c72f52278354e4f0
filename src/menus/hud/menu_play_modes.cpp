// The HUD's other layouts (boss fight, racing and shooting sections) and the small displays that
// gameplay drives: ammunition, the loot-crate pick-up, the kill and token counters.
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/hud/hud_text.h"
#include "menus/hud/menu_play.h"
#include "menus/items/sprite_manager.h"
#include "player/combat/boss_fight_manager.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "run/levels/level_stream_state.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fq {

namespace {

// The value is clamped to 0..1 before it is set, so a ratio above full or below empty pins the
// slider at its end. A slider that isn't set is skipped.
void SetSlider(const eng::Ref<eng::ui::Slider>& slider, float value) {
    if (eng::ui::Slider* s = slider.Get())
        s->SetValue(std::clamp(value, 0.0f, 1.0f), false);
}

void SetSliderShown(const eng::Ref<eng::ui::Slider>& slider, bool shown) {
    if (eng::ui::Slider* s = slider.Get())
        s->GetObject().SetActive(shown);
}

// Star i shows exactly when the count reaches i + 1.
void ShowStars(const std::vector<eng::Ref<eng::Object>>& stars, int count) {
    for (size_t i = 0; i < stars.size(); ++i)
        SetActive(stars[i], count >= static_cast<int>(i) + 1);
}

// The best stars of a portal section, kept in the preference store.
int StoredStars(const std::string& key) {
    // The default of 0 makes a section with nothing stored read as no stars.
    save::WFSaveInt stars(key, 0);
    return stars.Value();
}

// Overwrites whatever is stored, so the caller has to check first that the new count is higher.
void StoreStars(const std::string& key, int value) {
    save::WFSaveInt stars(key, 0);
    stars.SetValue(value);
}

// Spherical interpolation of two positions: the direction turns, the length blends.
eng::Vec3 SphericalBlend(eng::Vec3 from, eng::Vec3 to, float k) {
    // A vector of almost no length has no direction to turn, and dividing by its length would blow
    // up, so such a pair is blended in a straight line instead.
    const float a = glm::length(from), b = glm::length(to);
    if (a <= 1e-6f || b <= 1e-6f)
        return from + (to - from) * k;
    const eng::Vec3 u = from / a, v = to / b;
    // Rounding can push the dot product of two unit vectors slightly past 1, and acos would then
    // give NaN.
    const float dot = std::clamp(glm::dot(u, v), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    eng::Vec3 dir;
    // For nearly parallel directions sin(angle) approaches 0 and the weights below would divide by
    // it; a linear blend is as good at that size.
    if (angle < 1e-4f) {
        dir = u + (v - u) * k;
    } else {
        // Each direction is weighted by the sine of its share of the angle. At a right angle with
        // k = 0.5 both weights are sin 45° / sin 90°, about 0.707, which gives a unit vector
        // halfway between them.
        const float s = std::sin(angle);
        dir = u * (std::sin((1.0f - k) * angle) / s) + v * (std::sin(k * angle) / s);
    }
    // The length is blended apart from the direction: from 100 to 200 at k = 0.5 the result is 150
    // long.
    return dir * (a + (b - a) * k);
}

// Medal lists are read through this so that a list shorter than three entries gives 0 instead of
// reading past its end.
float At(const std::vector<float>& values, size_t i) {
    return i < values.size() ? values[i] : 0.0f;
}

// The reward is dropped silently when there is no world or no XP data, so callers need no check of
// their own.
void GainXP(MenuWorld* world, int amount, const char* reason) {
    if (world && world->xp)
        world->xp->AddXP(amount, reason);
}

} // namespace

// --- boss fight ---

void MenuPlay::SetBossIncoming() {
    SetActive(bossIncomingHolder, true);
}

void MenuPlay::ShowBossIntro() {
    SetActive(bossIntroAnimHolder, true);
}

// Swaps the normal run display for the fight's and clears what SetBossIncoming and ShowBossIntro
// put up. The XP bar is switched separately from normalRunHolder, so it has to be hidden on its
// own.
void MenuPlay::SetBossFightStarted() {
    SetActive(bossIntroAnimHolder, false);
    SetActive(bossIntroPanel, false);
    SetActive(normalRunHolder, false);
    SetActive(bossFightHolder, true);
    SetActive(xpBarHolder, false);
    SetActive(bossIncomingHolder, false);
}

// Shows one of two displays, chosen again on every call: while a wave is being dodged the shield
// slider leads and health goes to a secondary slider, otherwise the health slider and its
// percentage are shown.
void MenuPlay::UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxhealth,
                               bool dodgingWave) {
    // A maximum of 0 or less counts as an empty bar, which avoids dividing by zero.
    const float h = maxhealth > 0.0f ? health / maxhealth : 0.0f;
    SetActive(bossFightShieldInstructions, dodgingWave);
    SetSliderShown(bossFightShieldSlider, dodgingWave);
    SetActive(bossFightHealthInstructions, !dodgingWave);
    SetSliderShown(bossFightHealthSlider, !dodgingWave);
    if (dodgingWave) {
        SetSlider(bossFightShieldSlider, maxShieldEnergy > 0.0f ? shieldEnergy / maxShieldEnergy : 0.0f);
        SetSlider(bossFightShieldHealthSlider, h);
    } else {
        SetSlider(bossFightHealthSlider, h);
        // The percentage is cut, not rounded, so 0.996 reads 99% and a boss with any damage never
        // shows 100%. A sliver of health below one percent reads 0%.
        SetText(bossFightHealthPercentText, fmt::format("{}%", static_cast<int>(std::trunc(h * 100.0f))));
    }
}

// Clears the fight's state first, then resets the result widgets, then fills in the outcome. The
// rewards and the kill count are given whether or not the panel is shown; showEndedPanel decides
// only the panel and the routine that animates and closes it.
void MenuPlay::SetBossFightEnded(bool failedFight, bool showEndedPanel) {
    if (world && world->run && world->run->boss)
        world->run->boss->hasStartedBossFight = false;
    if (world && world->game)
        world->game->InBossFight = false;
    // The fight's queued tiles go with it.
    if (world && world->run && world->run->stream)
        world->run->stream->TileSpawnList.clear();
    // Both outcomes and the stars are switched off first, because an earlier fight's result may
    // still be set on the panel; BossResult then turns the stars on one at a time.
    SetActive(bossEndedEscapedHolder, false);
    SetActive(bossEndedDefeatedHolder, false);
    SetActive(bossEndedDefeatedStarOne, false);
    SetActive(bossEndedDefeatedStarTwo, false);
    SetActive(bossEndedDefeatedStarThree, false);
    SetActive(bossFightHolder, false);
    SetActive(normalRunHolder, true);
    if (showEndedPanel)
        SetActive(bossFightEndedPanel, true);
    if (failedFight) {
        SetActive(bossEndedEscapedHolder, true);
        GainXP(world, 50, "Boss Got Away");
    } else {
        SetActive(bossEndedDefeatedHolder, true);
        // The percentage is a random draw between 15 and 80, not worked out from the fight;
        // without a random source it is 15.
        const double better = world && world->random ? world->random->Range(15.0f, 80.0f) : 15.0;
        SetText(bossFightEndStatusText, fmt::format("You are better than {}% of other players!",
                                                    eng::culture::FormatThousandsFixed(better, 1)));
        GainXP(world, 100, "Defeated Boss");
        if (world && world->game)
            world->game->bossesDefeatedThisRun += 1;
    }
    if (showEndedPanel)
        StartRoutine(BossResult(!failedFight));
}

// Runs the result panel over time. After a win the stars appear at 0.5, 1.0 and 1.5 seconds, each
// with a sound, and the panel closes at 4.5 seconds; after an escape it simply closes after 3
// seconds.
eng::Routine MenuPlay::BossResult(bool defeated) {
    if (defeated) {
        // Pointers to the member references are kept, not the objects, so each reference is
        // resolved only when its star is due.
        const eng::Ref<eng::Object>* stars[] = {&bossEndedDefeatedStarOne, &bossEndedDefeatedStarTwo,
                                                &bossEndedDefeatedStarThree};
        for (const eng::Ref<eng::Object>* star : stars) {
            co_await eng::WaitSeconds{0.5f};
            SetActive(*star, true);
            GameAudioController::PlayLevelUpRewardShow();
        }
    }
    co_await eng::WaitSeconds{3.0f};
    SetActive(bossFightEndedPanel, false);
}

// With onlyHideBossUI the run display and XP bar are left as they are, for a caller that manages
// those itself; otherwise both are brought back.
void MenuPlay::HideBossFightUI(bool onlyHideBossUI) {
    SetActive(bossIncomingHolder, false);
    if (!onlyHideBossUI) {
        SetActive(normalRunHolder, true);
        SetActive(xpBarHolder, true);
    }
    SetActive(bossFightHolder, false);
}

void MenuPlay::UpdateGruntKilledText() {
    if (world && world->game)
        SetText(bossGruntsKilledText, eng::culture::FormatThousands(world->game->EnemiesKilledThisRun()));
}

// --- racing section ---

int MenuPlay::RaceStars(float time, const std::vector<float>& raceTimes) {
    // The times are ordered gold, silver, bronze, fastest first, and a time equal to a limit still
    // earns its medal. With {30, 40, 50}, 40 seconds gives 2 stars and 51 gives none.
    if (time <= At(raceTimes, 0))
        return 3;
    if (time <= At(raceTimes, 1))
        return 2;
    if (time <= At(raceTimes, 2))
        return 1;
    return 0;
}

int MenuPlay::ShootingStars(int kills, const std::vector<float>& medalData) {
    // Here more is better, so the list runs from the highest target to the lowest and the first
    // one reached decides. With {30, 20, 10}, 20 kills give 2 stars.
    const float k = static_cast<float>(kills);
    if (k >= At(medalData, 0))
        return 3;
    if (k >= At(medalData, 1))
        return 2;
    if (k >= At(medalData, 2))
        return 1;
    return 0;
}

// Gives each medal a third of the bar, however far apart the targets are, so the bar meets a
// third, two thirds and full exactly at bronze, silver and gold. With {30, 20, 10}, 5 kills give
// 0.17, 15 give 0.5 and 25 give 0.83.
float MenuPlay::ShootingSliderValue(int kills, const std::vector<float>& medalData) {
    const float k = static_cast<float>(kills);
    const float g = At(medalData, 0), s = At(medalData, 1), b = At(medalData, 2);
    constexpr float kThird = 0.33333334f;
    float value;
    // Each branch checks that its span is above zero before dividing; when two targets coincide,
    // the value jumps to the end of that third.
    if (k <= b)
        value = b > 0.0f ? kThird / b * k : kThird;
    else if (k <= s)
        value = s > b ? kThird + (k - b) * kThird / (s - b) : 2.0f * kThird;
    else
        value = g > s ? (k - s) * kThird / (g - s) + 0.6666667f : 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

// Puts up the intro card with the stars already earned and prepares the main display behind it.
// PortalIntro makes the switch from one to the other later, so racingMainHolder stays hidden here.
void MenuPlay::StartRaceMode(const std::string& segment, std::vector<float> raceTimes) {
    SetActive(universalItemsHolder, false);
    SetActive(normalRunHolder, false);
    SetActive(raceModeHolder, true);
    SetActive(racingIntroHolder, true);
    SetActive(racingMainHolder, false);
    SetActive(racingExitHolder, false);
    currentRacingSegmentName = segment;
    SetText(racingIntroLevelText, segment);
    // The key is built from the segment's name and must match the one in EndRaceMode, or the
    // stored stars would not be found.
    ShowStars(racingIntroStars, StoredStars("RacingSegmentStars_" + segment));
    GameData* game = world ? world->game : nullptr;
    if (game) {
        // Nitro starts empty for each race, so the gauge is shown and the use prompt hidden,
        // matching a count of 0.
        game->nitroCollected = 0;
        SetActive(racingUseNitroHolder, false);
        SetActive(racingNitroFillBar, true);
        if (eng::ui::Image* fill = racingNitroFill.Get())
            fill->fillAmount = game->maxNitroToBeginUsing > 0
                                   ? static_cast<float>(game->nitroCollected) / game->maxNitroToBeginUsing
                                   : 0.0f;
    }
    // raceTimes is moved from here, so the lines below read the member. EndRaceMode judges the
    // result by the same list.
    currentRacingSegmentTimes = std::move(raceTimes);
    SetText(raceModeGoldTime, eng::culture::FormatReal(At(currentRacingSegmentTimes, 0)) + "<size=50%>s");
    SetText(raceModeSilverTime, eng::culture::FormatReal(At(currentRacingSegmentTimes, 1)) + "<size=50%>s");
    SetText(raceModeBronzeTime, eng::culture::FormatReal(At(currentRacingSegmentTimes, 2)) + "<size=50%>s");
    // The argument picks the racing holders; the shooting section shares the routine with false.
    StartRoutine(PortalIntro(true));
}

// Meant to run once a frame, since each call adds a frame's time to the race clock. Nothing
// advances outside the racing portal or during its cutscene.
void MenuPlay::UpdateRaceMode() {
    GameData* game = world ? world->game : nullptr;
    if (!game || !game->inRacingPortal || game->portalCutsceneActive)
        return;
    game->currentRaceModeTime += Time().deltaTime;
    SetText(raceModeCurrentTime,
            eng::culture::FormatThousandsFixed(game->currentRaceModeTime, 2) + "<size=50%>s");
    eng::ui::Image* fill = racingNitroFill.Get();
    // The fill bar has two meanings: while nitro burns it drains with the time left, otherwise it
    // fills with the nitro collected. With 3 of 10 collected it stands at 0.3.
    if (game->nitroTimeLeft > 0.0f) {
        if (fill)
            fill->fillAmount = game->nitroBaseTime > 0.0f ? game->nitroTimeLeft / game->nitroBaseTime : 0.0f;
        SetActive(racingUseNitroHolder, false);
        SetActive(racingNitroFillBar, true);
    } else {
        if (fill)
            fill->fillAmount = game->maxNitroToBeginUsing > 0
                                   ? std::min(1.0f, static_cast<float>(game->nitroCollected) /
                                                        static_cast<float>(game->maxNitroToBeginUsing))
                                   : 1.0f;
        // Once enough is collected the bar gives way to the use prompt; the branch above swaps
        // them back as soon as nitro is burning.
        if (game->nitroCollected >= game->maxNitroToBeginUsing) {
            SetActive(racingUseNitroHolder, true);
            SetActive(racingNitroFillBar, false);
        }
    }
}

// Scores the race from the clock that UpdateRaceMode kept, pays the XP and shows the exit card,
// which PortalExit later takes down.
void MenuPlay::EndRaceMode() {
    SetText(racingExitLevelText, currentRacingSegmentName);
    const float t = world && world->game ? world->game->currentRaceModeTime : 0.0f;
    const std::string key = "RacingSegmentStars_" + currentRacingSegmentName;
    // The stored best is only compared, never shown here: the exit card shows this race's stars,
    // and the XP for a medal is paid again on each finish, improved or not.
    const int best = StoredStars(key);
    const int stars = RaceStars(t, currentRacingSegmentTimes);
    if (stars == 3)
        GainXP(world, 200, "Racing portal Gold medal");
    else if (stars == 2)
        GainXP(world, 100, "Racing portal Silver medal");
    else if (stars == 1)
        GainXP(world, 50, "Racing portal Bronze medal");
    ShowStars(racingExitStars, stars);
    // Only a better result is written, so a poor repeat can't lower the stars shown on the next
    // intro card.
    if (stars > best)
        StoreStars(key, stars);
    SetActive(racingMainHolder, false);
    SetActive(racingExitHolder, true);
    SetActive(universalItemsHolder, false);
    StartRoutine(PortalExit(true));
}

eng::Routine MenuPlay::PortalIntro(bool racing) {
    // Polls once a frame until the cutscene is over. The pointers are checked each time round, so
    // the wait also ends if the world or game data is gone.
    while (world && world->game && world->game->portalCutsceneActive)
        co_await eng::NextFrame{};
    // The two seconds count from the end of the cutscene, not from the start of the section.
    co_await eng::WaitSeconds{2.0f};
    SetActive(racing ? racingIntroHolder : shootingIntroHolder, false);
    SetActive(racing ? racingMainHolder : shootingMainHolder, true);
    SetActive(universalItemsHolder, true);
}

// Waits like PortalIntro, then brings back the normal run display and removes the section's
// holder, exit card included.
eng::Routine MenuPlay::PortalExit(bool racing) {
    while (world && world->game && world->game->portalCutsceneActive)
        co_await eng::NextFrame{};
    co_await eng::WaitSeconds{2.0f};
    SetActive(normalRunHolder, true);
    SetActive(racing ? raceModeHolder : shootingModeHolder, false);
    SetActive(universalItemsHolder, true);
}

// --- shooting section ---

void MenuPlay::StartShootingMode(const std::string& segment, std::vector<float> medalData) {
    SetActive(universalItemsHolder, false);
    SetActive(normalRunHolder, false);
    SetActive(shootingModeHolder, true);
    SetActive(shootingIntroHolder, true);
    SetActive(shootingMainHolder, false);
    SetActive(shootingExitHolder, false);
    // Must be stored before the texts below, which read the targets from the member.
    currentShootingSegmentKills = std::move(medalData);
    currentShootingSegmentName = segment;
    SetText(shootingIntroLevelText, segment);
    SetText(shootingIntroTargetText,
            fmt::format("Shoot {} Robots", eng::culture::FormatReal(At(currentShootingSegmentKills, 0))));
    ShowStars(shootingIntroStars, StoredStars("ShootingSegmentStars_" + segment));
    // Ticks, slider and count may still show the last section's end state, so all are set back to
    // zero kills.
    for (const eng::Ref<eng::Object>& tick : shootingMainTicks)
        SetActive(tick, false);
    SetSlider(shootingCurrentKillsSlider, 0.0f);
    SetText(shootingModeCurrentKills, "0");
    SetText(shootingModeGoldKills, eng::culture::FormatReal(At(currentShootingSegmentKills, 0)));
    SetText(shootingModeSilverKills, eng::culture::FormatReal(At(currentShootingSegmentKills, 1)));
    SetText(shootingModeBronzeKills, eng::culture::FormatReal(At(currentShootingSegmentKills, 2)));
    StartRoutine(PortalIntro(false));
}

// Refreshes the count, the bar and the ticks from the game's kill count; it keeps no total of its
// own, so calling it more often does no harm.
void MenuPlay::UpdateShootingMode() {
    const GameData* game = world ? world->game : nullptr;
    if (!game || !game->inShootingPortal || game->portalCutsceneActive)
        return;
    const int k = game->CurrentShootingModeKills();
    SetText(shootingModeCurrentKills, eng::culture::FormatInt(k));
    SetSlider(shootingCurrentKillsSlider, ShootingSliderValue(k, currentShootingSegmentKills));
    // Ticks run from the easiest medal up while the targets are stored hardest first, so the list
    // is read backwards. With {30, 20, 10} and 20 kills, ticks 0 and 1 show and tick 2 stays off;
    // ticks beyond the list are hidden.
    const size_t n = currentShootingSegmentKills.size();
    for (size_t j = 0; j < shootingMainTicks.size(); ++j)
        SetActive(shootingMainTicks[j],
                  j < n && currentShootingSegmentKills[n - 1 - j] <= static_cast<float>(k));
}

// The shooting counterpart of EndRaceMode, with the same rewards and the same rule for the stored
// best, but judged by kills.
void MenuPlay::EndShootingMode() {
    SetText(shootingExitLevelText, currentShootingSegmentName);
    const int k = world && world->game ? world->game->CurrentShootingModeKills() : 0;
    const std::string key = "ShootingSegmentStars_" + currentShootingSegmentName;
    const int best = StoredStars(key);
    const int stars = ShootingStars(k, currentShootingSegmentKills);
    if (stars == 3)
        GainXP(world, 200, "Shooting portal Gold medal");
    else if (stars == 2)
        GainXP(world, 100, "Shooting portal Silver medal");
    else if (stars == 1)
        GainXP(world, 50, "Shooting portal Bronze medal");
    ShowStars(shootingExitStars, stars);
    if (stars > best)
        StoreStars(key, stars);
    SetActive(shootingMainHolder, false);
    SetActive(shootingExitHolder, true);
    SetActive(universalItemsHolder, false);
    StartRoutine(PortalExit(false));
}

// --- ammunition ---

void MenuPlay::SetAmmoBarActive(bool setActive) {
    SetActive(ammoBar, setActive);
    // The warning needs both the owned ammunition and the clip to be empty. This only raises the
    // sign; AmmoEmptySignSetActive(false) is what takes it down.
    if (SaveData::Ammo() <= 0 && world && world->game && world->game->CurrentGunAmmoInClip() <= 0)
        AmmoEmptySignSetActive(true);
}

void MenuPlay::UpdateAmmoText() {
    const int clip = world && world->game ? world->game->CurrentGunAmmoInClip() : 0;
    const int owned = SaveData::Ammo();
    // The owned total includes what is in the clip, so the reserve is the difference: 50 owned
    // with 8 in the clip reads 8/42.
    SetText(ammoClipCapacityText, fmt::format("{}<size=50%>/{}", clip, owned - clip));
    if (owned <= 0 && clip <= 0)
        AmmoEmptySignSetActive(true);
}

void MenuPlay::AmmoEmptySignSetActive(bool active) {
    if (eng::ui::Image* sign = ammoBarExclamationImage.Get())
        sign->GetObject().SetActive(active);
}

void MenuPlay::AmmoEmptyAnimStart() {
    GameAudioController::PlayAmmoEmptyError();
    // A flash still running is stopped first; two at once would set the sign's colour against each
    // other.
    StopRoutine(ammoEmptyAnimRoutine);
    ammoEmptyAnimRoutine = StartRoutine(AmmoFlash());
}

eng::Routine MenuPlay::AmmoFlash() {
    // Eleven changes, red first and last, 0.1 seconds apart; then yellow for good.
    for (int i = 0; i < 11; ++i) {
        // The image is looked up again after every wait, since it may have gone in the meantime.
        // Even steps are red, so steps 0 and 10 both are.
        if (eng::ui::Image* sign = ammoBarExclamationImage.Get())
            sign->SetSvg(i % 2 == 0 ? exclamationRedSprite : exclamationYellowSprite);
        co_await eng::WaitSeconds{0.1f};
    }
    if (eng::ui::Image* sign = ammoBarExclamationImage.Get())
        sign->SetSvg(exclamationYellowSprite);
}

// --- loot crates ---

// The crate display moves its rectangles: positions here count y downwards (the canvas's way),
// so "below" is +y.
namespace {

eng::ui::RectTransform* RectOf(eng::Object* object) {
    return object ? object->GetComponent<eng::ui::RectTransform>() : nullptr;
}

// Only x and y are used; the z of the stored positions has no place in a rectangle's anchor.
void SetAnchored(eng::Object* object, eng::Vec3 position) {
    if (eng::ui::RectTransform* rect = RectOf(object))
        rect->anchoredPosition = eng::Vec2(position.x, position.y);
}

} // namespace

// Sets the start pose and hands over to CrateFly. The saved crate count must already include the
// new crate, because both methods subtract one to find its slot.
void MenuPlay::LootCratePickedUp() {
    eng::ui::Image* image = pickeupUpCrateImage.Get();
    eng::Object* holder = pickedUpCrateHolder.Get();
    if (image) {
        // The crate starts 50 units below its resting place, at full size and fully transparent.
        // Size has to be reset because the last flight shrank it to nothing.
        SetAnchored(&image->GetObject(), pickedUpCrateImageOrigPos + eng::Vec3(0.0f, 50.0f, 0.0f));
        image->GetObject().SetLocalScale(eng::Vec3(1.0f));
        image->color = eng::PackRgba(255, 255, 255, 0);
        image->GetObject().SetActive(true);
    }
    if (holder) {
        SetAnchored(holder, pickedUpCrateHolderOrigPos + eng::Vec3(100.0f, 0.0f, 0.0f));
        holder->SetActive(true);
    }
    const int held = SaveData::LootCrates();
    // Shows only the crates held before this one. With 3 held, icons 0 and 1 are on and icon 2
    // stays off until the crate lands on it.
    for (size_t i = 0; i < pickedUpCrateIcons.size(); ++i)
        SetActive(pickedUpCrateIcons[i], held - 1 >= static_cast<int>(i) + 1);
    StartRoutine(CrateFly());
}

// Plays the pick-up in three timed steps: in, across to the slot, and out. Positions are computed
// from the stored original ones each frame, so errors don't build up and the last frame lands
// exactly.
eng::Routine MenuPlay::CrateFly() {
    // Resolves the image anew on each use, so a missing one skips its own part while the timing
    // goes on.
    auto image = [this]() -> eng::Object* {
        eng::ui::Image* i = pickeupUpCrateImage.Get();
        return i ? &i->GetObject() : nullptr;
    };
    // (a) The holder slides in, the crate rises into place and fades in.
    for (float t = 0.0f;;) {
        t += Time().deltaTime;
        // Capping k at 1 keeps a long frame from overshooting the end position.
        const float k = std::min(t, 1.0f);
        SetAnchored(pickedUpCrateHolder.Get(),
                    pickedUpCrateHolderOrigPos + eng::Vec3(100.0f * (1.0f - k), 0.0f, 0.0f));
        if (eng::Object* i = image()) {
            SetAnchored(i, pickedUpCrateImageOrigPos + eng::Vec3(0.0f, 50.0f * (1.0f - k), 0.0f));
            pickeupUpCrateImage->color = hud::WithAlpha(eng::PackRgba(255, 255, 255), k);
        }
        if (t >= 1.0f)
            break;
        co_await eng::NextFrame{};
    }
    // (b) It flies on a curve into its slot, shrinking away.
    const int slot = std::clamp(SaveData::LootCrates() - 1, 0, 4);
    eng::Object* icon = slot < static_cast<int>(pickedUpCrateIcons.size())
                            ? pickedUpCrateIcons[static_cast<size_t>(slot)].Get()
                            : nullptr;
    const eng::Vec3 from = pickedUpCrateImageOrigPos;
    // The target defaults to the starting point, so if either rectangle is missing the crate just
    // shrinks where it is.
    eng::Vec3 to = from;
    if (eng::ui::RectTransform* a = RectOf(image()))
        if (eng::ui::RectTransform* b = RectOf(icon)) {
            // The two rectangles may be anchored differently, so their anchored positions can't be
            // compared; the distance between their laid-out centres is added to the crate's own
            // position instead. This relies on the crate resting at its original place, where step
            // (a) left it.
            const eng::Vec2 delta = b->LayoutRect().Center() - a->LayoutRect().Center();
            to = from + eng::Vec3(delta.x, delta.y, 0.0f);
        }
    for (float t = 0.0f;;) {
        co_await eng::NextFrame{};
        t += Time().deltaTime;
        const float k = std::min(t, 1.0f);
        if (eng::Object* i = image()) {
            SetAnchored(i, SphericalBlend(from, to, k));
            i->SetLocalScale(eng::Vec3(1.0f - k));
        }
        if (t >= 1.0f)
            break;
    }
    // The slot's icon takes over at the moment the flying crate has shrunk to nothing.
    if (icon)
        icon->SetActive(true);
    if (eng::Object* i = image())
        i->SetActive(false);
    // (c) A moment later the holder slides away.
    co_await eng::WaitSeconds{2.0f};
    for (float t = 0.0f;;) {
        co_await eng::NextFrame{};
        t += Time().deltaTime;
        const float k = std::min(t, 1.0f);
        SetAnchored(pickedUpCrateHolder.Get(),
                    pickedUpCrateHolderOrigPos + eng::Vec3(100.0f * k, 0.0f, 0.0f));
        if (t >= 1.0f)
            break;
    }
    SetActive(pickedUpCrateHolder, false);
}

// --- tokens and markers ---

void MenuPlay::UpdateRedExoTokenCount() {
    // The counter is shown only while the game is spawning these tokens; otherwise, or without
    // game data, it is hidden and its text left alone.
    GameData* game = world ? world->game : nullptr;
    if (!game || !game->ShouldSpawnRedExoTokens()) {
        SetActive(redExoTokensHolder, false);
        return;
    }
    SetActive(redExoTokensHolder, true);
    SetText(redExoTokensText, fmt::format("{}/{}", SaveData::ExoTokens(), 100));
}

namespace {

// The running event's token (1 banana, 2 fish, 3 tomato; the last one past the third event).
const char* SeasonalTokenPicture(int event) {
    return event == 2 ? "seasonal_fish.svg" : event == 3 ? "seasonal_tomato.svg" : "seasonal_banana.svg";
}

// The event character's head, or the event's token when the character has no picture.
std::string SeasonalCharacterPicture(int event) {
    return SpriteManager::CharHeadSpriteOr(SeasonalEventCharacter(event), SeasonalTokenPicture(event));
}

} // namespace

// Rewrites the count and the icon together, so the picture follows a change of event.
void MenuPlay::UpdateSeasonalTokens() {
    // With every level reached the counter has nothing left to fill.
    if (SeasonalEventManager::IsEventComplete()) {
        SetActive(seasonalEventTokenHolder, false);
        return;
    }
    SetActive(seasonalEventTokenHolder, true);
    SetText(seasonalEventTokenCount,
            fmt::format("{}/{}", eng::culture::FormatInt(SaveData::SeasonalTokensCollected()),
                        eng::culture::FormatInt(SeasonalEventManager::GetTokensNeeded())));
    if (eng::ui::Image* icon = seasonalEventTokenIcon.Get())
        icon->SetSvg(SeasonalTokenPicture(SaveData::SeasonalEventIndex()));
}

// Safe to call again while a banner is up: the pending hide is cancelled first, so the earlier
// timer can't close the new banner early.
void MenuPlay::SeasonalEventLevelUp() {
    StopRoutine(seasonLevelUpDisablerRoutine);
    // Switched off and on again around the changes, so the holder is activated afresh even when it
    // was already showing.
    SetActive(seasonalLevelHolder, false);
    const int event = SaveData::SeasonalEventIndex();
    SetText(seasonalLevelName, event == 2 ? "Fish Event" : event == 3 ? "Tomato Event" : "Banana Event");
    if (eng::ui::Image* icon = seasonalLevelIcon.Get())
        icon->SetPicture(SeasonalCharacterPicture(event));
    SetActive(seasonalLevelHolder, true);
    seasonLevelUpDisablerRoutine = StartRoutine(SeasonalBannerHide());
}

// Its handle is kept in seasonLevelUpDisablerRoutine so that SeasonalEventLevelUp can restart the
// two seconds.
eng::Routine MenuPlay::SeasonalBannerHide() {
    co_await eng::WaitSeconds{2.0f};
    SetActive(seasonalLevelHolder, false);
}

void MenuPlay::SetSliderLock(bool activate) {
    SetActive(sliderLockObject, activate);
}

} // namespace fq
