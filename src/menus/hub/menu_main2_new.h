#pragma once
// The hub the player returns to between runs: the selected character on the start tile in the
// scene behind the menu, Play, the item screens, the shop and career, the daily keys with their
// legendary crate, the free crates, the video gifts, the side panel with the settings and inbox,
// the events and the seasonal event. Every badge and counter is refreshed on Show, the crate
// buttons and their countdown once a second while it shows. Play starts the run sequence: the
// character walks off, the view fades to white, the run starts and the fade lifts once its first
// cell has loaded.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "run/scenery/cutscene_camera_transform.h"
#include "state/game_data.h"

#include <optional>
#include <vector>

namespace eng {
class Animator;
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class ImageLooper;
class NewEventPanel;
class SupplyDropRowManager;
class VideoRewardDecider;

class MenuMain2New final : public IMenu {
public:
    // --- buttons, set with the scene ---
    eng::Ref<eng::ui::Button> playButton, hamburgerButton, charactersButton, shopButton, careerButton,
        legendaryCrateOpenButton, freeCrateOpenButton, freeVideoCrateOpenButton, videoRewardButton,
        getCoinsButton, getGemsButton, getEventTokensButton, xpRewardButton, legendaryCrateButton,
        trialCharacterButton, settingsButton, inboxButton, hamburgerCloseButton, supplyDropTutorialButton,
        eventsHubButton, eventLobbyInviteDeclineButton, eventLobbyInviteAcceptButton, eventOnboardingButton,
        seasonalEventButton;

    // --- scene objects, set with the scene ---
    eng::Ref<eng::Object> startTile, characterExclamation, careerExclamation, shopButtonBanner,
        trialTutorialTapper, hamburglerPanel, hamburglerNotificationDot, inboxNotifDot, supplyDropTutorial,
        normalMenuItemsHolder, eventLobbyInviteHolder, eventOnboardingTutorial, playerObject,
        trialCharacterObject;

    // --- other references ---
    eng::Ref<eng::Animator> playerAnims, trialCharAnims;
    // The crate row, and where its slots are laid out on the hub.
    eng::Ref<SupplyDropRowManager> supplyDropManager;
    eng::Ref<eng::Object> supplyDropRowHolder;
    eng::Ref<eng::ui::Image> fadePanel, xpSlider, legendaryCrateSlider, eventLobbyInviteCountdownSlider;
    eng::Ref<eng::ui::Text> legendaryChestSliderText, xpLevelText, coinsText, gemsText, eventTokensText,
        freeCrateTimerText, eventLobbyInviteCountdownText, eventLobbyInviteSubtitleText, shopButtonBannerText;

    eng::Ref<VideoRewardDecider> videoRewardManager; // the video gifts' panels
    eng::Ref<ImageLooper> hamburgerNotifLooper;      // the side-panel button's icon while mail waits
    eng::Ref<NewEventPanel> eventPromoPanel;         // a new event's promotion, over the hub
    // The trial character's rim, in the violet of the video that lends it, so that it stands out
    // from the player's own character and the road.
    eng::MaterialParams outlineMaterial = eng::OutlineMaterial({0.663f, 0.345f, 0.941f, 1.0f}, 0.025f);

    // --- state ---
    eng::TimeSpan freeCrateTimespan;
    eng::RoutineHandle testCharAnimRoutine;
    GameData::EventTypeEnum lobbyInviteEventType = GameData::EventTypeEnum::None;
    bool shouldGoStraightToRun = false;
    bool createdCharacter = false;
    bool waitingToRefreshIdle = false;
    bool destroyCharacter = false;
    int indexToShowTrialTutorial = 1;
    float lobbyInviteWaitTime = 0;
    float lobbyInviteMaxTime = 0, lobbyInviteCountdown = 0;

    // The character trial lends these three (all must still be locked for the trial to show).
    static constexpr int kTrialCharacter = 3, kTrialHoverboard = 9, kTrialGun = 4;

    const char* ScreenName() const override { return "MenuMain2New"; }

    void Start() override;
    void Show(bool animate) override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;
    // The main-menu camera tilted down just enough that the character's feet stand clear above
    // the crate row, which a short window or a banner lifts over them.
    CutsceneCameraTransform FramedCamera() const;
    void StartCameraTransition() override;
    void TryShowBanner() override;

    // --- handlers ---
    void TapToPlayOnClick();
    void CharactersButtonOnClick();
    void ShopOnClick();
    void CareerHubOnClick();
    void DailyTaskOnClick();
    void SettingsButtonOnClick();
    void SupplyDropOnClick();
    void SupplyDropTutorialOnClick();
    void ClaimLegendaryCrateOnClick();
    void ClaimFreeCrateOnClick();
    void ClaimFreeVideoCrateOnClick();
    void FreeGiftOnClick();
    void XpGiftOnClick();
    void TrialCharacterOnClick();
    void HamburgerButtonOnClick();
    void HamburgerCloseOnClick();
    void InboxOnClick();
    void EventsHubOnClick();
    void SeasonalEventsOnClick();
    void AcceptEventLobbyOnClick();
    void DeclineEventLobbyOnClick();

    // --- other operations ---
    void CreateCharacterOnBus(bool andShowStartTile);
    void UpdateCurrency();
    void UpdateXPData();
    void UpdateSeasonalEventsObject();
    // The inbox badges: the number of messages not yet claimed.
    void UpdateInboxStuff();
    // The banner over the shop button, as the shop reports it.
    void UpdateShopButtonBanner();
    bool CheckShowEventHubTutorial();
    bool CanShowTrailCharacter();
    bool CanShowTrial();
    void SetNewIdleAnim(eng::Animator* animator);
    // Starts the run sequence (walk-off, fade, run).
    void StartRun();
    // The hub's run sequence is running (Play was pressed and the run has not yet shown).
    bool IsStartingRun() const;

private:
    void ScheduleIdle(float waitTime, int animIndex);
    // The first idle move after the hub shows, a while after it appears.
    void ScheduleOpeningIdle(float waitTime);
    // The trial character sits beside the player's while its offer stands; its button with it.
    void ShowTrialCharacter();
    void StartSecondUpdate();
    void RemovePlayerCharacter();
    void RemoveTrialCharacter();
    void ShowFreeCrateButtons(bool resetBoth);

public:
    // The runner's camera follows the runner only while it is enabled.
    void SetRunnerCamera(bool enabled);

private:
    bool VideoReady() const;
    void LogPageView(const char* page);

    std::vector<eng::Subscription> subscriptions_;
    std::optional<eng::Subscription> xpSubscription_;
    eng::RoutineHandle startRunRoutine_;
    eng::RoutineHandle secondUpdate_;
    friend eng::Routine HubStartRun(MenuMain2New* hub);
};

} // namespace fq
