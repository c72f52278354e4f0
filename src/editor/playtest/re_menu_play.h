#pragma once
// The HUD of a test run. Besides score, speed and coins it tells the level designer where the
// runner is (the segment and tile under it, the tile's cell type and the segment's sub-theme,
// every frame), replays the lesson prompts on the lesson tiles, offers both start-of-run boosts
// without limit and for free, carries the pause button and counts 3-2-1 after a pause.
//
// The panels that answer the run's events (glider meter and prompts, the notification banner,
// boss fight, racing and shooting sections, power-up fills) are in re_menu_play_panels.cpp.
// While the play-test runs, this HUD alone advances the racing section's clock.

#include "editor/playtest/re_imenu.h"
#include "engine/core/event.h"
#include "engine/render/renderer.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

namespace eng {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class GamePlayer;
class MenuPlay;
enum class PlayerState;
enum class NotifSpriteType;

class REMenuPlay final : public REIMenu {
public:
    // A start-of-run boost button.
    struct Powerup {
        eng::Ref<eng::Object> PowerupButtonObject;
        eng::Ref<eng::ui::Button> PowerupButton;
        eng::Ref<eng::ui::Text> PowerupAmount;
    };
    // One queued drop-down notification.
    struct Notification {
        std::string Title, Description, WordOfTheDayBlack, WordOfTheDayWhite;
        std::string Icon; // the sprite's icon file
    };
    // The notification icons by kind.
    struct NotifSprites {
        std::string missionSprite = "bell.svg", dailyWordSprite = "page.svg", awardSprite = "trophy.svg",
                    treasurehuntSprite = "hud_red_token.svg", pumpkinSprite = "seasonal_tomato.svg",
                    sheriffBadgeSprite = "star.svg", presentSprite = "hub_gift.svg";
        const std::string& GetSprite(NotifSpriteType type) const;
    };
    // One power-up timer bar.
    struct PowerFill {
        enum class PowerType { Magnet = 0, Helmet = 1, DoubleJump = 2, X2 = 3 };
        eng::Ref<eng::Object> holder;
        eng::Ref<eng::ui::Image> powerBar, powerImg;
        MenuPlay* parent = nullptr;     // the game's HUD, which has no sprites of these powers
        REMenuPlay* reParent = nullptr; // the play-test HUD
        void SetUp(REMenuPlay& owner) { reParent = &owner; }
        void SetUp(MenuPlay& owner) { parent = &owner; }
        void SetValue(PowerType power, float value);
    };

    static constexpr eng::Rgba8 kFreshCoin = eng::PackRgba(119, 219, 31);
    static constexpr const char* kUnlimited = "UNLIMITED POWERRRRRR";    // offered
    static constexpr const char* kUnlimitedUsed = "UNLIMITED POWERRRRR"; // after a press

    // --- lesson prompts ---
    eng::Ref<eng::Object> tutorial, TutorialLeftArrow, TutorialRightArrow, TutorialUpArrow, TutorialDownArrow,
        FingerTap;
    eng::Ref<eng::ui::Text> tutorialText;
    float endTutorialTime = 2.0f;
    bool tutorialLogJump = false, tutorialLogGrind = false, tutorialLogDoubleTap = false;

    // --- run labels ---
    eng::Ref<eng::ui::Text> ScoreText, speedText, CoinText, helmetAmount;
    eng::Ref<eng::ui::Text> segmentName, tileName, tileType, segmentSubTheme;
    int oldCoin = 0;
    eng::Rgba8 green = kFreshCoin;

    // --- pause and boosts ---
    eng::Ref<eng::ui::Button> PauseButton;
    eng::Ref<eng::ui::Text> ResumeLabel, ResumeCountdownLabel;
    Powerup SuperBoostPowerup, DeathRocketPowerup;
    eng::Ref<eng::ui::Text> SuperBoostAmount, DeathRocketAmount;
    eng::Ref<GamePlayer> m_PlayerObject;

    // --- glider (re_menu_play_panels.cpp) ---
    eng::Ref<eng::Object> GliderBarObject, MaxBoostText, TapGliderCenter, TiltGliderCenter;
    eng::Ref<eng::ui::Image> GliderBarFill;
    float gliderFillAmount = 0, gliderTopFillAmount = 0, timeTick = 0;
    bool startedShowGlide = false;

    // --- notifications ---
    eng::Ref<eng::Object> NotificationObject, WordHolder;
    eng::Ref<eng::ui::Text> NotificationTitle, NotificationDescription, WordBlack, WordWhite;
    eng::Ref<eng::ui::Image> notificationImage;
    std::deque<Notification> notificationQueue;
    bool currentlyShowingNotification = false;
    NotifSprites notifSprite;
    eng::Vec3 OrigNotificationPos{0.0f, 80.0f, 0.0f};
    eng::Vec3 NotificationDropDownPos{0.0f, -90.0f, 0.2f};

    // --- boss fight ---
    eng::Ref<eng::Object> bossFightHolder, normalRunHolder, dancingCharacterHolder;
    eng::Ref<eng::ui::Text> bossNameText, bossTutorialText, bossIncomingText, bossGruntsKilledText,
        bossFightEndBossNameText;
    eng::Ref<eng::ui::Image> bossEnergyBarFill, bossHealthBarFill, bossFightEndedHolder;
    eng::Ref<eng::Object> m_DancingCharacter;

    // --- racing and shooting sections ---
    eng::Ref<eng::Object> raceModeHolder, shootingModeHolder;
    eng::Ref<eng::ui::Text> raceModeCurrentTime, raceModeGoldTime, raceModeSilverTime, raceModeBronzeTime;
    eng::Ref<eng::ui::Image> raceModeNitroFill;
    eng::Ref<eng::ui::Text> shootingModeCurrentTime, shootingModeGoldKills, shootingModeSilverKills,
        shootingModeBronzeKills;

    // --- power-up fills ---
    std::array<PowerFill, 4> powerBars;
    std::string magnetSprite = "hud_magnet.svg", helmetSprite = "hud_shield.svg",
                doubleJumpSprite = "hud_double_jump.svg", x2Sprite = "hud_x2.svg";

    void Start() override;
    void Update() override;
    void Show(bool animate) override;
    void OnBackButtonPressed() override { PauseButtonOnClick(); }

    void PauseButtonOnClick();
    eng::Routine WaitForPauseResume();
    void UpdateCoinDisplay();
    void ShowPause();
    void ShowPowerups();
    void ShowPowerupButtons();
    void HidePauseButton();
    void SuperBoostButtonOnClick();
    void DeathRocketButtonOnClick();
    void SetTutorialObjsInactive();
    void Reset() { startedShowGlide = false; }
    void UpdatePowerups() {}

    // --- the run's events (re_menu_play_panels.cpp) ---
    void UpdateGliderBar(PlayerState currentState, float timeRemaining);
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
        UpdateGliderBar(currentState, timeRemaining);
    }
    void ShowGliderMeter();
    void HideGliderMeter();
    void TapGlider(PlayerState currentState);
    void ShowHillTutorial();
    void HideHillTutorial();
    void ShowGliderTutorial();
    void HideGliderTutorial();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void ShowNotification(const std::string& title, const std::string& description,
                          NotifSpriteType spriteType);
    void SetBossIncoming();
    void SetBossFightStarted();
    void UpdateBossFight(float shieldEnergy, float maxShieldEnergy, float health, float maxhealth,
                         const std::string& m_TutorialText);
    void SetBossFightEnded();
    void DanceFinished();
    void HideBossFightUI(bool fade);
    void UpdateGruntKilledText();
    void StartRaceMode(const std::vector<float>& raceTimes);
    void UpdateRaceMode();
    void EndRaceMode();
    void StartShootingMode(const std::vector<float>& medalData);
    void UpdateShootingMode();
    void EndShootingMode();

    const char* ScreenName() const override { return "REMenuPlay"; }

private:
    eng::Routine HidePowerupButtons();
    eng::Routine CoinTextAnim();
    eng::Routine HideGliderTut();
    eng::Routine DropDownNotification();
    eng::Routine FadeDanceScreen(bool fadeIn);
    void ShowDropDown();
    void UpdateTileLabels();
    void UpdateEventCounts();
    void UpdateTutorial();
    void ShowGuide(eng::Object* guide);
    void ShowBoostButton(Powerup& boost, eng::Ref<eng::ui::Text>& amount, void (REMenuPlay::*action)());
    eng::RoutineHandle coinTextCoroutine{};
    std::vector<eng::Subscription> subscriptions_;
    std::array<eng::Subscription, 2> boostClicks_;
};

} // namespace fq
