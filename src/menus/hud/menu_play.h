#pragma once
// The run's HUD: score, coins, multiplier, the power-up bars, the pause button, the glider meter
// with its prompts and the XP bar with its floating gains; the boss-fight, racing and shooting
// layouts, the ammunition bar, the loot-crate pick-up and the token counters; the first run's
// lesson prompts; the start-of-run boosters with their buy windows and the closest-task popup;
// and the countdown that restarts the run after the pause menu.
//
// The HUD is one screen for the whole process. Its waiting routines belong to its object and go
// on while its panel is hidden (under the pause menu or the revive prompt). Its XP listener is
// subscribed in Awake, so that it hears every gain made before any first frame: it alone adds
// gains to the saved total and announces each level once.
//
// The logic is split by topic: menu_play.cpp (life cycle, score, power-ups, glider, XP),
// menu_play_modes.cpp (boss, portals, ammunition, crates, tokens), menu_play_tutorial.cpp and
// menu_play_boosters.cpp (boosters, buy windows, closest task, resume countdown).

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "menus/core/imenu.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace eng::ui

namespace fq {

enum class PlayerState;

class MenuPlay final : public IMenu {
public:
    // One power-up timer bar.
    struct PowerFill {
        enum class PowerType { Magnet = 0, Shield = 1, DoubleJump = 2, DoubleScore = 3, DoubleCoins = 4 };
        eng::Ref<eng::Object> holder;
        eng::Ref<eng::ui::Image> powerBar;
        eng::Ref<eng::ui::Image> powerImg;
        MenuPlay* parent = nullptr;
        bool wasActive = false;

        void SetUp(MenuPlay& owner) { parent = &owner; }
        void SetValue(PowerType type, float value);
    };
    struct PowerupFills {
        PowerFill::PowerType type;
        float value;
    };
    // A start-of-run booster button.
    struct Powerup {
        eng::Ref<eng::Object> PowerupButtonObject;
        eng::Ref<eng::ui::Button> PowerupButton;
        eng::Ref<eng::ui::Text> PowerupAmount;
        eng::Ref<eng::ui::Image> BoostImage;
    };

    static constexpr int kBoosterPrice = 2000;
    static constexpr int kUnreadLevel = -23;

    // --- scene objects ---
    eng::Ref<eng::Object> tutorial, TutorialLeftArrow, TutorialRightArrow, TutorialDownArrow, TutorialUpArrow,
        FingerTap;
    eng::Ref<eng::Object> GliderBarObject, MaxBoostText, TapGliderCenter, TiltGliderCenter;
    eng::Ref<eng::Object> buyBoostWindow, buyScoreMultiplierWindow;
    eng::Ref<eng::Object> bossFightHolder, normalRunHolder, closestMissionPopup, raceModeHolder,
        shootingModeHolder, ammoBar, testingBox, universalItemsHolder;
    eng::Ref<eng::Object> racingIntroHolder, racingMainHolder, racingExitHolder, shootingIntroHolder,
        shootingMainHolder, shootingExitHolder;
    eng::Ref<eng::Object> pickedUpCrateHolder, redExoTokensHolder, racingUseNitroHolder, racingNitroFillBar,
        sliderLockObject;
    eng::Ref<eng::Object> bossIntroPanel, bossIntroAnimHolder, bossFightEndedPanel, xpBarHolder;
    eng::Ref<eng::Object> bossEndedEscapedHolder, bossEndedDefeatedHolder, bossEndedDefeatedStarOne,
        bossEndedDefeatedStarTwo, bossEndedDefeatedStarThree, bossFightHealthInstructions,
        bossFightShieldInstructions, bossIncomingHolder;
    eng::Ref<eng::Object> seasonalEventTokenHolder, seasonalLevelHolder;
    std::vector<eng::Ref<eng::Object>> pickedUpCrateIcons, racingIntroStars, racingExitStars,
        shootingIntroStars, shootingMainTicks, shootingExitStars;

    // --- labels ---
    eng::Ref<eng::ui::Text> tutorialText, ResumeLabel, ResumeCountdownLabel, ScoreText, CoinText,
        ScoreMultiplierText;
    eng::Ref<eng::ui::Text> boostCoinsText, boostAmountText, boostCostText, scoreMultiplierCoinsText,
        scoreMultiplierAmountText, scoreMultiplierCostText;
    eng::Ref<eng::ui::Text> bossGruntsKilledText, bossFightEndStatusText, xpMessage, xpLevelText,
        doubleXPText, closestMissionName, closestMissionCompletion;
    eng::Ref<eng::ui::Text> segmentName, previousSegmentName, tileName, speedText;
    eng::Ref<eng::ui::Text> raceModeCurrentTime, raceModeGoldTime, raceModeSilverTime, raceModeBronzeTime,
        shootingModeCurrentKills, shootingModeGoldKills, shootingModeSilverKills, shootingModeBronzeKills,
        ammoClipCapacityText, racingIntroLevelText, racingExitLevelText, shootingIntroLevelText,
        shootingIntroTargetText, shootingExitLevelText, redExoTokensText, bossFightHealthPercentText;
    eng::Ref<eng::ui::Text> seasonalEventTokenCount, seasonalLevelName, SuperBoostAmount,
        ScoreMultiplierAmount;

    // --- pictures (icon names) ---
    std::string magnetSprite, helmetSprite, x2Sprite, doubleJumpSprite, doubleCoinsSprite;
    std::string exclamationRedSprite, exclamationYellowSprite;

    PowerFill powerBar1, powerBar2, powerBar3, powerBar4;

    eng::Ref<eng::ui::RectTransform> gliderBarFlames;
    eng::Ref<eng::ui::Image> xpBarPreFill, pickeupUpCrateImage, ammoBarExclamationImage,
        seasonalEventTokenIcon, seasonalLevelIcon, racingNitroFill;
    Powerup SuperBoostPowerup, scoreMultiplierPowerup;
    eng::Ref<eng::ui::Button> PauseButton, buyBoostButton, buyBoostCloseButton, buyScoreMultiplierButton,
        buyScoreMultiplierCloseButton, racingUseNitroButton;
    eng::Ref<eng::ui::Slider> xpBarFill, closestMissionSlider, ammoReloadSlider, shootingCurrentKillsSlider,
        bossFightHealthSlider, bossFightShieldSlider, bossFightShieldHealthSlider;
    eng::Ref<eng::ui::RectTransform> uiCanvas;

    // --- state ---
    int oldCoin = 0;
    int xpLevel = kUnreadLevel;
    int lastScoreMulti = 0;
    float third = 0.33333334f;
    float endTutorialTime = 2.0f;
    float gliderFillAmount = 0.0f;
    float gliderTopFillAmount = 0.0f;
    float timeTick = 0.0f;
    float powerupMagnetValue = 0, powerupDoubleScoreValue = 0, powerupShieldValue = 0, powerupJumpValue = 0,
          powerupDoubleCoinsValue = 0;
    std::vector<float> currentRacingSegmentTimes, currentShootingSegmentKills;
    bool activateTutorial = false;
    bool startedShowGlide = false;
    bool running = false;
    bool updateThisFrame = false;
    eng::Vec3 pickedUpCrateImageOrigPos{0.0f}, pickedUpCrateHolderOrigPos{0.0f};
    eng::Vec2 gliderFlamesOrigPos{0.0f};
    std::vector<PowerupFills> powerupvalues;
    eng::Rgba8 green = eng::PackRgba(119, 219, 31);
    eng::RoutineHandle coinTextRoutine, ammoEmptyAnimRoutine, seasonLevelUpDisablerRoutine;
    std::string currentRacingSegmentName, currentShootingSegmentName;
    bool loggedTutorialStart = false;

    explicit MenuPlay(MenuWorld& menuWorld) { world = &menuWorld; }

    bool RobotDoorTutorialActive() const { return robotDoorTutorialActive_; }

    const char* ScreenName() const override { return "MenuPlay"; }

    // --- engine entries ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // --- screen ---
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    void PauseButtonOnClick();
    void Reset();

    // --- score, coins, power-ups ---
    void UpdateCoinDisplay();
    void UpdateMultiplier(bool forceUpdate);
    void UpdatePowerups();

    // --- glider ---
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void UpdateGliderBar(PlayerState currentState, float timeRemaining);
    void ShowGliderMeter();
    void HideGliderMeter();
    void TapGlider(PlayerState currentState);
    void ShowGliderTutorial();
    void HideGliderTutorial();
    void ShowHillTutorial();
    void HideHillTutorial();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void HidePauseButton();

    // --- XP ---
    void AddXP(int xpGained, const std::string& reason, std::optional<eng::Vec3> customTextPos,
               std::optional<int> fakeXPToDisplay);

    // --- boss fight ---
    void SetBossIncoming();
    void ShowBossIntro();
    void SetBossFightStarted();
    void UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxhealth,
                         bool dodgingWave);
    void SetBossFightEnded(bool failedFight, bool showEndedPanel);
    void HideBossFightUI(bool onlyHideBossUI);
    void UpdateGruntKilledText();

    // --- portal sections ---
    void StartRaceMode(const std::string& segmentName, std::vector<float> raceTimes);
    void UpdateRaceMode();
    void EndRaceMode();
    void StartShootingMode(const std::string& segmentName, std::vector<float> medalData);
    void UpdateShootingMode();
    void EndShootingMode();

    // --- ammunition, crates, tokens ---
    void SetAmmoBarActive(bool setActive);
    void UpdateAmmoText();
    void AmmoEmptySignSetActive(bool active);
    void AmmoEmptyAnimStart();
    void LootCratePickedUp();
    void UpdateRedExoTokenCount();
    void UpdateSeasonalTokens();
    void SeasonalEventLevelUp();
    void SetSliderLock(bool activate);

    // --- first-run lessons ---
    void SetTutorialObjsInactive();
    // One step of the lesson prompts; false once the closing message has gone.
    bool TutorialStep(bool first);

    // --- boosters and the closest task ---
    void ShowPowerups();
    void ShowPowerupButtons();
    void ShowPause();
    void SuperBoostButtonOnClick();
    void ScoreMultiplierButtonOnClick();
    void BuyBoost();
    void CloseBoost();
    void BuyScoreMultiplier();
    void CloseScoreMultiplier();
    void ShowClosestMissionPopup(bool close);

    // --- resume after the pause menu ---
    void StartPauseResume();

    // The stars a racing section's time earns (3 gold to 0), and a shooting section's kills.
    static int RaceStars(float time, const std::vector<float>& raceTimes);
    static int ShootingStars(int kills, const std::vector<float>& medalData);
    // The fill of the shooting kill slider: three equal thirds, bronze, silver, gold.
    static float ShootingSliderValue(int kills, const std::vector<float>& medalData);

private:
    eng::Routine CoinFlash();
    eng::Routine TiltPromptHide();
    eng::Routine XPBarRoutine(int xpGained, std::optional<eng::Vec3> customTextPos,
                              std::optional<int> fakeXPToDisplay);
    eng::Routine XPMessageFade(eng::Ref<eng::Object> message);
    eng::Routine BossResult(bool defeated);
    eng::Routine PortalIntro(bool racing);
    eng::Routine PortalExit(bool racing);
    eng::Routine AmmoFlash();
    eng::Routine CrateFly();
    eng::Routine SeasonalBannerHide();
    eng::Routine UpdateMainTutorial();
    eng::Routine HidePowerupButtons();
    eng::Routine HideClosestMissionPopup();
    eng::Routine UpdateCoins();
    eng::Routine WaitForPauseResume();

    void PlaceFlames(float fill);
    float LevelPreFill() const;
    void AnnounceLevelUp(int level, bool withEffect);
    void SetBoosterLabel(Powerup& button, bool superBoost);
    void BindBoosterButton(Powerup& button, bool superBoost);
    bool BuyWindowOpen() const;

    bool robotDoorTutorialActive_ = false;
    // The highest level index announced; a level is announced and paid once.
    int announcedLevel_ = kUnreadLevel;
    std::vector<eng::Subscription> subscriptions_;
    eng::Subscription superBoostClick_, scoreMultiplierClick_;
};

} // namespace fq
