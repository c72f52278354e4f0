/*
 * Runs the hub's main menu. Start connects the buttons and data events to their handlers; Show
 * refreshes the labels, badges and reward buttons from save data and remote config, then takes one
 * of four paths: crate lesson, straight into a run, plain display, or display behind a preloader
 * on the first showing. That last choice depends on MenuMain::ShownMenuBefore, which both menus
 * share. While the panel shows, OnUpdate keeps the camera framed above the crate row and runs the
 * timed lobby invitation. Hide removes the characters again.
 */
#include "menus/hub/menu_main2_new.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main.h"
#include "menus/items/menu_item_select.h"
#include "online/events/event_widgets.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/runner/game_player.h"
#include "progression/gifts/video_reward_decider.h"
#include "progression/inbox/inbox_data.h"
#include "progression/tasks/challenge_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "state/items/character_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

void MenuMain2New::Start() {
    // Connects one button to one member function. An empty reference is skipped, so a scene may
    // leave a button out. The inner lambda copies this and handler and therefore does not depend
    // on bind, which ends with Start.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuMain2New::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(playButton, &MenuMain2New::TapToPlayOnClick);
    bind(hamburgerButton, &MenuMain2New::HamburgerButtonOnClick);
    bind(charactersButton, &MenuMain2New::CharactersButtonOnClick);
    bind(shopButton, &MenuMain2New::ShopOnClick);
    bind(careerButton, &MenuMain2New::CareerHubOnClick);
    bind(legendaryCrateOpenButton, &MenuMain2New::ClaimLegendaryCrateOnClick);
    bind(freeCrateOpenButton, &MenuMain2New::ClaimFreeCrateOnClick);
    bind(freeVideoCrateOpenButton, &MenuMain2New::ClaimFreeVideoCrateOnClick);
    bind(videoRewardButton, &MenuMain2New::FreeGiftOnClick);
    bind(getCoinsButton, &MenuMain2New::CoinClick);
    bind(getGemsButton, &MenuMain2New::GemClick);
    bind(getEventTokensButton, &MenuMain2New::EventTokensOnClick);
    bind(xpRewardButton, &MenuMain2New::XpGiftOnClick);
    bind(legendaryCrateButton, &MenuMain2New::DailyTaskOnClick);
    bind(trialCharacterButton, &MenuMain2New::TrialCharacterOnClick);
    bind(settingsButton, &MenuMain2New::SettingsButtonOnClick);
    bind(inboxButton, &MenuMain2New::InboxOnClick);
    bind(hamburgerCloseButton, &MenuMain2New::HamburgerCloseOnClick);
    bind(supplyDropTutorialButton, &MenuMain2New::SupplyDropTutorialOnClick);
    bind(eventsHubButton, &MenuMain2New::EventsHubOnClick);
    // The onboarding button shares the handler of the normal events button.
    bind(eventOnboardingButton, &MenuMain2New::EventsHubOnClick);
    bind(eventLobbyInviteDeclineButton, &MenuMain2New::DeclineEventLobbyOnClick);
    bind(eventLobbyInviteAcceptButton, &MenuMain2New::AcceptEventLobbyOnClick);
    bind(seasonalEventButton, &MenuMain2New::SeasonalEventsOnClick);

    // The event reports later changes, so UpdateCurrency is also called once directly to fill the
    // labels with the present amounts.
    subscriptions_.push_back(SaveData::CurrencyUpdated().Subscribe([this] { UpdateCurrency(); }));
    UpdateCurrency();
    subscriptions_.push_back(InboxData::inboxUpdated().Subscribe([this] { UpdateInboxStuff(); }));
    if (NMenuManager* manager = NMenuManager::Manager())
        subscriptions_.push_back(
            manager->onIdleStateEntered.Subscribe([this](eng::Animator* a) { SetNewIdleAnim(a); }));
}

// Answers false when there is no advert service, which hides the video gift buttons in Show.
bool MenuMain2New::VideoReady() const {
    return world && world->adverts && world->adverts->Rewarded().IsReady();
}

void MenuMain2New::LogPageView(const char* page) {
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView(page);
}

void MenuMain2New::SetRunnerCamera(bool enabled) {
    // The runner's camera follows the runner; on the hub the menu's camera preset holds it still.
    if (world && world->run && world->run->player)
        if (csSmoothFollow* follow = world->run->player->cameraSmoothFollow.Get())
            follow->SetEnabled(enabled);
}

namespace {
constexpr float kFeetClearance = 10.0f; // reference pixels between the feet and the crate row
} // namespace

// Returns the hub's camera preset with its pitch adjusted so that the character's feet stay above
// the crate row. The position stays that of the preset, and OnUpdate relies on this.
CutsceneCameraTransform MenuMain2New::FramedCamera() const {
    CutsceneCameraTransform preset = CutsceneCameraTransform::MainMenu;
    const eng::Object* feet = playerObject.Get();
    const eng::Object* row = supplyDropRowHolder.Get();
    const eng::Object* cameraObject =
        world && world->run && world->run->controller ? world->run->controller->mainCamObject.Get() : nullptr;
    const eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
    const eng::ui::RectTransform* rect = row ? row->GetComponent<eng::ui::RectTransform>() : nullptr;
    const eng::ui::Canvas* canvas = row ? row->GetComponentInParent<eng::ui::Canvas>() : nullptr;
    // Until the row has been laid out its rectangle says nothing about the screen, so the plain
    // preset is used; OnUpdate asks again on each frame and corrects the view later.
    if (!feet || !camera || !rect || !rect->LaidOut() || !canvas)
        return preset;
    // Converts the row's edge from reference units to pixels. With an area starting at 0, a row at
    // 1500 and a scale of 2, the line is (1500 - 10) * 2 = 2980. Taking the clearance off before
    // scaling keeps it in proportion on all screen sizes.
    const float line = canvas->Area().min.y + (rect->LayoutRect().min.y - kFeetClearance) * canvas->Scale();
    // The line and the target height must both be in pixels, because the pitch is worked out from
    // the two together.
    preset.CamRotation.x =
        PitchToShowAbove(preset.CamPosition, preset.CamRotation.x, camera->Settings().fieldOfView,
                         feet->Position(), line, static_cast<float>(camera->TargetSize().y));
    return preset;
}

// Jumps to the framed placement. OnUpdate then recognises the camera by its position and keeps its
// pitch up to date.
void MenuMain2New::StartCameraTransition() {
    if (world && world->run && world->run->controller)
        world->run->controller->ApplyInstantCameraTransform(FramedCamera(), true);
}

void MenuMain2New::TryShowBanner() {
    // The event promotion panel covers the banner's place while it shows.
    if (const NewEventPanel* promo = eventPromoPanel.Get(); promo && promo->ActiveSelf())
        return;
    IMenu::TryShowBanner();
}

// The refreshes come first because they apply to all the paths below. Without remote config,
// defaults stand in: 50 keys for a crate, 4 XP videos a day, banner and dances on.
void MenuMain2New::Show(bool animate) {
    const WFRemoteConfigData* remote = world ? world->remote : nullptr;
    GameData* game = world ? world->game : nullptr;
    const int stage = SaveData::OnboardingStageInt();

    // The XP listener joins on the first showing, behind the HUD's, which stores the XP the
    // label reads; Show itself refreshes the label for anything gained before.
    if (!xpSubscription_ && world && world->xp)
        xpSubscription_.emplace(
            world->xp->XPUpdated().Subscribe([this](int, const std::string&, std::optional<eng::Vec3>,
                                                    std::optional<int>) { UpdateXPData(); }));
    // Makes the next Hide remove the character. Code that wants to keep it must clear this after
    // Show has run.
    destroyCharacter = true;
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnShow();
    if (game)
        game->ChallengeRewardReadyToCollect = false;
    ChallengeManager::Instance().UpdatePanelData();
    showBanner = !(remote && remote->HideMainMenuBanner());
    CreateCharacterOnBus(false);

    eng::SetActive(trialTutorialTapper, false);
    // A trial character left from an earlier showing is removed first, so that repeated calls to
    // Show do not pile up copies.
    RemoveTrialCharacter();
    ShowTrialCharacter();

    UpdateSeasonalEventsObject();
    if (VideoRewardDecider* gifts = videoRewardManager.Get())
        if (eng::ui::Button* gift = videoRewardButton.Get())
            if (eng::Object* content = gift->GetObject().Find("Content"))
                gifts->SetUpGift(content->GetComponentInChildren<eng::ui::Image>(true));
    // The badge on the item screens' button: something the player owns can be upgraded now.
    {
        // If the item screen cannot be found, the badge is switched off rather than left as it
        // was.
        NMenuManager* manager = NMenuManager::Manager();
        MenuItemSelect* items = manager ? ScreenOf(manager->menuItemSelect) : nullptr;
        eng::SetActive(characterExclamation, items && items->CanAffordUpgrade());
    }

    // At least 1, because the slider divides by it and the configured value could be zero.
    const int keysNeeded = std::max(1, remote ? remote->SupplyDropKeys() : 50);
    const int keys = SaveData::DailyTaskKeys();
    // 20 keys out of 50 fill the bar to 0.4. With 60 keys the bar stops at 1, while the label
    // still reads 60/50 and the open button shows.
    if (eng::ui::Image* slider = legendaryCrateSlider.Get())
        slider->fillAmount =
            std::clamp(static_cast<float>(keys) / static_cast<float>(keysNeeded), 0.0f, 1.0f);
    SetText(legendaryChestSliderText, fmt::format("{}/{}", keys, keysNeeded));
    eng::SetActive(legendaryCrateOpenButton, keys >= keysNeeded);

    ShowFreeCrateButtons(true);
    // The career badge lights for either reason: enough keys for the crate, or a finished
    // challenge waiting to be collected.
    eng::SetActive(careerExclamation,
                   keys >= keysNeeded || ChallengeManager::Instance().ChallengeReadyToCollect());

    UpdateShopButtonBanner();
    UpdateXPData();
    UpdateCurrency();
    eng::SetActive(hamburglerPanel, false);
    UpdateInboxStuff();

    // Both video gifts need a video; the XP gift also needs today's XP videos not used up.
    const bool videos = !(remote && remote->HideMainMenuVideoButtons()) && VideoReady();
    eng::SetActive(videoRewardButton, videos);
    eng::SetActive(xpRewardButton, videos && world && world->engine &&
                                       CanGetXpReward(world->engine->GetClock().Now(),
                                                      remote ? remote->XpVideoMaxPerDay() : 4));
    // Switched off on each showing; the crate lesson's path below turns it on again.
    eng::SetActive(supplyDropTutorial, false);

    const bool dances = !remote || remote->EnableDanceMoves();
    // The lesson is tested before the straight-to-run case, so it wins when both apply. This path
    // schedules no opening dance and does not check for the events tutorial.
    if (remote && remote->UseNewDeathMenu() &&
        stage == static_cast<int>(OnboardingTutorialStage::Death2CrateTutorial)) {
        eng::SetActive(supplyDropTutorial, true);
        IMenu::Show(animate);
        StartCameraTransition();
        StartSecondUpdate();
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
    } else if ((game && game->TrialActive) || shouldGoStraightToRun) {
        // Goes into the run without IMenu::Show or the hub's camera placement. The tile is still
        // needed as the place where the run starts, and the top bar is kept away.
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
        if (MenuTopBar* bar = topBar.Get())
            bar->SetShouldShow(false, false);
        StartRun();
    } else if (MenuMain::ShownMenuBefore) {
        IMenu::Show(animate);
        StartCameraTransition();
        if (dances) {
            // Must be read before the tile is activated below, otherwise it would be true each
            // time. A tile already on view gets its dance after 0.1 seconds, a new one after 2.
            const bool tileShowing = startTile && startTile->ActiveSelf();
            ScheduleOpeningIdle(tileShowing ? 0.1f : 2.0f);
        }
        StartSecondUpdate();
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
        CheckShowEventHubTutorial();
    } else {
        // Takes the banner down while the preloader is up; the callback below decides whether it
        // comes back.
        if (world && world->adverts)
            world->adverts->Banner().Hide();
        // Set before the preloader starts, so another Show in the meantime takes the plain path
        // and does not ask for a second one.
        MenuMain::ShownMenuBefore = true;
        if (NMenuManager* manager = NMenuManager::Manager()) {
            // The preloader's callbacks run later, so they look the menu up through this reference
            // and stop if it is gone.
            eng::Ref<MenuMain2New> self(this);
            manager->ShowPreloader(
                3.0f, nullptr,
                [self] {
                    if (MenuMain2New* hub = self.Get();
                        hub && hub->world && hub->world->run && hub->world->run->controller)
                        hub->world->run->controller->AttemptToTrimMemory();
                },
                [self, dances] {
                    MenuMain2New* hub = self.Get();
                    if (!hub)
                        return;
                    // Set ahead of IMenu::Show, since the banner is decided separately further
                    // down.
                    hub->tempShouldHideBanner = true;
                    hub->IMenu::Show(true);
                    eng::SetActive(hub->startTile, true);
                    hub->SetRunnerCamera(false);
                    if (dances)
                        hub->ScheduleOpeningIdle(2.0f);
                    hub->StartCameraTransition();
                    const bool bannersDisabled =
                        hub->world && hub->world->remote && hub->world->remote->BannersDisabled();
                    const NewEventPanel* promo = hub->eventPromoPanel.Get();
                    // CheckShowEventHubTutorial stands first because it may open the tutorial as
                    // well as report on it. Placed after the other conditions, it would be skipped
                    // whenever one of them was false. The banner shows if no tutorial opened,
                    // banners are enabled, nothing was purchased and no promotion covers its
                    // place.
                    if (!hub->CheckShowEventHubTutorial() && !bannersDisabled && !SaveData::IapPurchased() &&
                        !(promo && promo->ActiveSelf()) && hub->world && hub->world->adverts)
                        hub->world->adverts->Banner().Show();
                    hub->StartSecondUpdate();
                    if (hub->world && hub->world->run && hub->world->run->controller)
                        hub->world->run->controller->SetIsAcceptingTouches(true);
                });
        }
    }
    // Logged for all four paths, including the one that goes straight into a run.
    LogPageView("Main_Menu");
}

// The player's character goes only if destroyCharacter is still set, whereas the trial character
// is removed in either case. Clearing createdCharacter goes together with the removal, so the flag
// does not claim a model that no longer exists.
void MenuMain2New::Hide() {
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnHide();
    IMenu::Hide();
    if (destroyCharacter) {
        createdCharacter = false;
        RemovePlayerCharacter();
    }
    RemoveTrialCharacter();
}

void MenuMain2New::OnUpdate() {
    IMenu::OnUpdate();
    // A banner that comes or goes moves the crate row: the camera follows while it holds the hub's
    // placement (not while another move is under way).
    if (IsPanelShowing() && world && world->run && world->run->controller)
        if (eng::Object* camera = world->run->controller->mainCamObject.Get()) {
            const CutsceneCameraTransform framed = FramedCamera();
            // FramedCamera leaves the preset's position unchanged, so a camera within 0.001 units
            // of it (squared, 1e-6) is taken to be at rest on the hub. One in the middle of
            // another move is further off and is left alone.
            const eng::Vec3 offset = camera->Position() - framed.CamPosition;
            if (glm::dot(offset, offset) < 1e-6f)
                camera->SetRotation(eng::EulerDegrees(framed.CamRotation));
        }
    // The lobby invitation below waits until both the general and the event onboarding are
    // finished, so it cannot interrupt a lesson.
    if (!IsPanelShowing() || SaveData::OnboardingStageInt() < kOnboardingEndStage ||
        !SaveData::CompletedEventOnboarding())
        return;
    // Unscaled time keeps the countdown in real seconds even if the game's time is slowed or
    // stopped.
    const float dt = Time().unscaledDeltaTime;
    if (lobbyInviteCountdown > 0.0f) {
        lobbyInviteCountdown -= dt;
        // The bar shows the share of time left: 7.5 of 10 seconds gives 0.75. The test avoids a
        // division by zero.
        if (eng::ui::Image* slider = eventLobbyInviteCountdownSlider.Get())
            slider->fillAmount = lobbyInviteMaxTime > 0.0f ? lobbyInviteCountdown / lobbyInviteMaxTime : 0.0f;
        // Rounded up, so 4.2 seconds reads as 5 and zero appears when the time has run out. The
        // lower limit hides the overshoot of the last frame.
        SetText(
            eventLobbyInviteCountdownText,
            fmt::format("{}<size=75%>s", static_cast<int>(std::ceil(std::max(0.0f, lobbyInviteCountdown)))));
        // Letting the time run out counts as declining.
        if (lobbyInviteCountdown <= 0.0f)
            DeclineEventLobbyOnClick();
        // While an invitation is open the offer below is not reached, so a second one cannot
        // replace it.
        return;
    }
    const WFRemoteConfigData* remote = world ? world->remote : nullptr;
    const bool online = world && world->isOnline && world->isOnline();
    const bool tutorialShowing = eventOnboardingTutorial && eventOnboardingTutorial->ActiveSelf();
    // An invitation needs the feature enabled, enough time since the last one, an event type to
    // offer, no tutorial on view and a connection. Without an isOnline callback the player counts
    // as offline.
    if (remote && remote->LobbyInviteEnabled() &&
        lobbyInviteWaitTime >= remote->LobbyInviteSecondsBetween() &&
        remote->LobbyInviteEventType() != GameData::EventTypeEnum::None && !tutorialShowing && online) {
        // Restarts the spacing between invitations from the moment this one appears, not from the
        // answer.
        lobbyInviteWaitTime = 0.0f;
        lobbyInviteEventType = remote->LobbyInviteEventType();
        SetText(eventLobbyInviteSubtitleText,
                fmt::format("{} event starting soon",
                            EnumNamesOf(lobbyInviteEventType).NameOrNumber(lobbyInviteEventType)));
        // Both take the same value so that the bar starts full and empties in proportion.
        lobbyInviteMaxTime = lobbyInviteCountdown = remote->LobbyInviteResponseTime();
        // The invitation takes the place of the normal menu items, so the two holders are switched
        // together.
        eng::SetActive(normalMenuItemsHolder, false);
        eng::SetActive(eventLobbyInviteHolder, true);
    }
}

// Back does one thing per press, in a fixed order: open dialogs, the consent form and sky diving
// swallow it, an open panel is closed, and if none of these apply the quit question appears.
void MenuMain2New::OnBackButtonPressed() {
    if (WFMsgBox::IsShowingDialog())
        return;
    if (NMenuManager* manager = NMenuManager::Manager();
        manager && manager->consentFormObj && manager->consentFormObj->ActiveInHierarchy())
        return;
    if (world && world->game && world->game->IsInSkyDiving)
        return;
    if (hamburglerPanel && hamburglerPanel->ActiveSelf()) {
        HamburgerCloseOnClick();
        return;
    }
    if (NewEventPanel* promo = eventPromoPanel.Get(); promo && promo->ActiveSelf()) {
        promo->CloseOnClick();
        return;
    }
    // Saved before the question is asked, so progress is already stored when the player answers
    // yes.
    SaveData::SaveAll();
    const std::string name =
        world && world->characters ? world->characters->Selected().Name() : std::string();
    // The dialog may outlast this menu, so the lambda keeps the world pointer instead of this.
    MenuWorld* menus = world;
    WFMsgBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?",
                   WFMsgBoxType::YES_NO, [menus](WFMsgBoxResponse response) {
                       if (response != WFMsgBoxResponse::YES)
                           return;
                       // If the process survives the quit, the next main menu counts as a first
                       // showing and uses the preloader again.
                       MenuMain::ShownMenuBefore = false;
                       if (menus && menus->quit)
                           menus->quit();
                   });
}

// The handle is tested first, so the answer is false before any run was started as well as after
// the routine has ended.
bool MenuMain2New::IsStartingRun() const {
    return startRunRoutine_ && IsRoutineRunning(startRunRoutine_);
}

} // namespace fq
