#include "menus/hub/menu_main2_new.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/hub_rules.h"
#include "menus/hub/menu_main.h"
#include "menus/items/menu_item_select.h"
#include "online/backend/velmont_manager.h"
#include "online/events/event_widgets.h"
#include "player/animation/player_animation.h"
#include "player/camera/cs_smooth_follow.h"
#include "player/runner/game_player.h"
#include "progression/gifts/video_reward_decider.h"
#include "progression/inbox/inbox_data.h"
#include "progression/seasonal/seasonal_event_manager.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "shop/screen/menu_shop.h"
#include "shop/supply/menu_supply_drop_new.h"
#include "shop/supply/supply_drop_row_manager.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>

namespace fq {

namespace {

// Where the characters stand on the start tile, and which way they face.
constexpr eng::Vec3 kCharacterSpot{-0.311f, 0.0f, -5.8f};
constexpr float kCharacterYaw = 156.0f;
constexpr eng::Vec3 kTrialSpot{0.326f, 0.105f, -5.096f};
constexpr float kTrialYaw = -158.545f;

NMenuManager* Manager() {
    return NMenuManager::Manager();
}

void PlayMenuForward() {
    GameAudioController::PlayMenuForward();
}

// A copy of a character's template standing on the tile, animated by the characters' shared
// controller. Null when the run has no model for it.
eng::Object* PlaceCharacter(MenuWorld& world, eng::Object& tile, int characterId, eng::Vec3 spot, float yaw) {
    if (!world.run || !world.run->player || !world.scene)
        return nullptr;
    const std::vector<eng::Ref<eng::Object>>& templates = world.run->player->templates.characters;
    if (characterId < 0 || static_cast<size_t>(characterId) >= templates.size())
        return nullptr;
    const eng::Object* source = templates[static_cast<size_t>(characterId)].Get();
    if (!source)
        return nullptr;
    eng::Object& copy = world.scene->Instantiate(*source, &tile);
    copy.SetLocalPosition(spot);
    copy.SetLocalEulerAngles(eng::Vec3(0.0f, yaw, 0.0f));
    copy.SetActive(true);
    if (!copy.GetComponentInChildren<eng::Animator>(true) && world.engine)
        if (auto controller = PlayerAnimation::CharacterController(world.engine->Assets().Settings().root))
            copy.AddComponent<eng::Animator>(controller);
    return &copy;
}

void Remove(eng::Ref<eng::Object>& object) {
    if (eng::Object* o = object.Get())
        o->GetScene().Destroy(*o);
    object.Reset();
}

eng::Routine IdleAfter(MenuMain2New* hub, float waitTime, int animIndex) {
    co_await eng::WaitSeconds{waitTime};
    if (!hub->IsPanelShowing())
        co_return; // the change stays pending until the hub schedules the next one
    int index = animIndex;
    if (index < 0 && hub->world && hub->world->random)
        index = hub->world->random->Range(0, 8);
    if (eng::Animator* animator = hub->playerAnims.Get())
        animator->SetTrigger(IdleTrigger(index));
    co_await eng::NextFrame{};
    hub->waitingToRefreshIdle = false;
}

eng::Routine SecondUpdate(MenuMain2New* hub) {
    while (hub->IsPanelShowing()) {
        // The free crate's countdown is the supply-drop hub's.
        if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance()) {
            hub->freeCrateTimespan = crates->GetRareCrateCountdown();
            SetText(hub->freeCrateTimerText, FreeCrateTimerText(hub->freeCrateTimespan));
        }
        if (SaveData::SupplyDropRareFreeStockpile() > 0) {
            eng::SetActive(hub->freeCrateOpenButton, true);
            eng::SetActive(hub->freeVideoCrateOpenButton, false);
        } else if (SaveData::SupplyDropRareVideoStockpile() > 0 && hub->world && hub->world->adverts &&
                   hub->world->adverts->Rewarded().IsReady()) {
            eng::SetActive(hub->freeCrateOpenButton, false);
            eng::SetActive(hub->freeVideoCrateOpenButton, true);
        }
        // The countdown stands in the crate's place while no crate can be claimed.
        if (eng::ui::Text* timer = hub->freeCrateTimerText.Get())
            if (eng::Object* pill = timer->GetObject().Parent()) {
                const eng::ui::Button* free = hub->freeCrateOpenButton.Get();
                const eng::ui::Button* video = hub->freeVideoCrateOpenButton.Get();
                pill->SetActive(!(free && free->GetObject().ActiveSelf()) &&
                                !(video && video->GetObject().ActiveSelf()));
            }
        co_await eng::WaitSeconds{1.0f};
    }
}

eng::Routine TrialCharacterWaves(MenuMain2New* hub) {
    co_await eng::WaitSeconds{2.0f};
    while (hub->Panel && hub->Panel->ActiveSelf()) {
        eng::SetActive(hub->trialTutorialTapper, hub->indexToShowTrialTutorial <= 0);
        if (eng::Animator* animator = hub->trialCharAnims.Get())
            animator->SetTrigger("Wave");
        co_await eng::WaitSeconds{5.0f};
        eng::SetActive(hub->trialTutorialTapper, false);
        hub->indexToShowTrialTutorial =
            hub->indexToShowTrialTutorial <= 0 ? 2 : hub->indexToShowTrialTutorial - 1;
    }
}

} // namespace

void MenuMain2New::Start() {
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
    bind(eventOnboardingButton, &MenuMain2New::EventsHubOnClick);
    bind(eventLobbyInviteDeclineButton, &MenuMain2New::DeclineEventLobbyOnClick);
    bind(eventLobbyInviteAcceptButton, &MenuMain2New::AcceptEventLobbyOnClick);
    bind(seasonalEventButton, &MenuMain2New::SeasonalEventsOnClick);

    subscriptions_.push_back(SaveData::CurrencyUpdated().Subscribe([this] { UpdateCurrency(); }));
    UpdateCurrency();
    subscriptions_.push_back(InboxData::inboxUpdated().Subscribe([this] { UpdateInboxStuff(); }));
    if (NMenuManager* manager = Manager())
        subscriptions_.push_back(
            manager->onIdleStateEntered.Subscribe([this](eng::Animator* a) { SetNewIdleAnim(a); }));
}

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

void MenuMain2New::StartCameraTransition() {
    if (world && world->run && world->run->controller)
        world->run->controller->ApplyInstantCameraTransform(CutsceneCameraTransform::MainMenu, true);
}

void MenuMain2New::TryShowBanner() {
    // The event promotion panel covers the banner's place while it shows.
    if (const NewEventPanel* promo = eventPromoPanel.Get(); promo && promo->ActiveSelf())
        return;
    IMenu::TryShowBanner();
}

void MenuMain2New::CreateCharacterOnBus(bool andShowStartTile) {
    if (andShowStartTile)
        eng::SetActive(startTile, true);
    if (!createdCharacter) {
        Remove(playerObject);
        playerAnims.Reset();
        if (eng::Object* tile = startTile.Get(); tile && world) {
            if (eng::Object* copy = PlaceCharacter(*world, *tile, SaveData::CharacterSelected(),
                                                   kCharacterSpot, kCharacterYaw)) {
                playerObject = copy;
                playerAnims = copy->GetComponentInChildren<eng::Animator>(true);
            }
        }
        waitingToRefreshIdle = true;
    }
    createdCharacter = true;
}

void MenuMain2New::RemoveTrialCharacter() {
    Remove(trialCharacterObject);
    trialCharAnims.Reset();
    if (testCharAnimRoutine) {
        StopRoutine(testCharAnimRoutine);
        testCharAnimRoutine = {};
    }
}

void MenuMain2New::ShowFreeCrateButtons(bool resetBoth) {
    if (resetBoth) {
        eng::SetActive(freeCrateOpenButton, false);
        eng::SetActive(freeVideoCrateOpenButton, false);
    }
    if (SaveData::SupplyDropRareFreeStockpile() > 0)
        eng::SetActive(freeCrateOpenButton, true);
    else if (SaveData::SupplyDropRareVideoStockpile() > 0 && VideoReady())
        eng::SetActive(freeVideoCrateOpenButton, true);
}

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
    destroyCharacter = true;
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnShow();
    if (game)
        game->ChallengeRewardReadyToCollect = false;
    ChallengeManager::Instance().UpdatePanelData();
    showBanner = !(remote && remote->HideMainMenuBanner());
    CreateCharacterOnBus(false);

    eng::SetActive(trialTutorialTapper, false);
    RemoveTrialCharacter();
    if (CanShowTrailCharacter()) {
        if (eng::Object* tile = startTile.Get(); tile && world)
            if (eng::Object* copy = PlaceCharacter(*world, *tile, kTrialCharacter, kTrialSpot, kTrialYaw)) {
                trialCharacterObject = copy;
                trialCharAnims = copy->GetComponentInChildren<eng::Animator>(true);
                if (eng::Animator* a = trialCharAnims.Get())
                    a->SetTrigger("Sit");
            }
        indexToShowTrialTutorial = 1;
        testCharAnimRoutine = StartRoutine(TrialCharacterWaves(this));
        eng::SetActive(trialCharacterButton, true);
    } else {
        eng::SetActive(trialCharacterButton, false);
    }

    UpdateSeasonalEventsObject();
    InboxData::CheckMail();
    if (VideoRewardDecider* gifts = videoRewardManager.Get())
        if (eng::ui::Button* gift = videoRewardButton.Get())
            if (eng::Object* content = gift->GetObject().Find("Content"))
                gifts->SetUpGift(content->GetComponentInChildren<eng::ui::Image>(true));
    // The badge on the item screens' button: something the player owns can be upgraded now.
    {
        NMenuManager* manager = Manager();
        MenuItemSelect* items = manager ? ScreenOf(manager->menuItemSelect) : nullptr;
        eng::SetActive(characterExclamation, items && items->CanAffordUpgrade());
    }

    const int keysNeeded = std::max(1, remote ? remote->SupplyDropKeys() : 50);
    const int keys = SaveData::DailyTaskKeys();
    if (eng::ui::Image* slider = legendaryCrateSlider.Get())
        slider->fillAmount =
            std::clamp(static_cast<float>(keys) / static_cast<float>(keysNeeded), 0.0f, 1.0f);
    SetText(legendaryChestSliderText, fmt::format("{}/{}", keys, keysNeeded));
    eng::SetActive(legendaryCrateOpenButton, keys >= keysNeeded);

    ShowFreeCrateButtons(true);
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
    eng::SetActive(supplyDropTutorial, false);

    const bool dances = !remote || remote->EnableDanceMoves();
    if (remote && remote->UseNewDeathMenu() &&
        stage == static_cast<int>(OnboardingTutorialStage::Death2CrateTutorial)) {
        eng::SetActive(supplyDropTutorial, true);
        IMenu::Show(animate);
        StartCameraTransition();
        StartSecondUpdate();
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
    } else if ((game && game->TrialActive) || shouldGoStraightToRun) {
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
        if (MenuTopBar* bar = topBar.Get())
            bar->SetShouldShow(false, false);
        StartRun();
    } else if (MenuMain::ShownMenuBefore) {
        IMenu::Show(animate);
        StartCameraTransition();
        if (dances) {
            waitingToRefreshIdle = true;
            const bool tileShowing = startTile && startTile->ActiveSelf();
            ScheduleIdle(tileShowing ? 0.1f : 2.0f, world && world->random ? world->random->Range(3, 8) : 3);
        }
        StartSecondUpdate();
        eng::SetActive(startTile, true);
        SetRunnerCamera(false);
        CheckShowEventHubTutorial();
    } else {
        if (world && world->adverts)
            world->adverts->Banner().Hide();
        MenuMain::ShownMenuBefore = true;
        if (NMenuManager* manager = Manager()) {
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
                    hub->tempShouldHideBanner = true;
                    hub->IMenu::Show(true);
                    eng::SetActive(hub->startTile, true);
                    hub->SetRunnerCamera(false);
                    if (dances) {
                        hub->waitingToRefreshIdle = true;
                        hub->ScheduleIdle(
                            2.0f, hub->world && hub->world->random ? hub->world->random->Range(3, 8) : 3);
                    }
                    hub->StartCameraTransition();
                    const bool bannersDisabled =
                        hub->world && hub->world->remote && hub->world->remote->BannersDisabled();
                    const NewEventPanel* promo = hub->eventPromoPanel.Get();
                    if (!hub->CheckShowEventHubTutorial() && !bannersDisabled && !SaveData::IapPurchased() &&
                        !(promo && promo->ActiveSelf()) && hub->world && hub->world->adverts)
                        hub->world->adverts->Banner().Show();
                    hub->StartSecondUpdate();
                    if (hub->world && hub->world->run && hub->world->run->controller)
                        hub->world->run->controller->SetIsAcceptingTouches(true);
                });
        }
    }
    LogPageView("Main_Menu");
}

void MenuMain2New::Hide() {
    if (SupplyDropRowManager* row = supplyDropManager.Get())
        row->OnHide();
    IMenu::Hide();
    if (destroyCharacter) {
        createdCharacter = false;
        Remove(playerObject);
        playerAnims.Reset();
    }
    RemoveTrialCharacter();
}

void MenuMain2New::OnUpdate() {
    IMenu::OnUpdate();
    if (!IsPanelShowing() || SaveData::OnboardingStageInt() < kOnboardingEndStage ||
        !SaveData::CompletedEventOnboarding())
        return;
    const float dt = Time().unscaledDeltaTime;
    if (lobbyInviteCountdown > 0.0f) {
        lobbyInviteCountdown -= dt;
        if (eng::ui::Image* slider = eventLobbyInviteCountdownSlider.Get())
            slider->fillAmount = lobbyInviteMaxTime > 0.0f ? lobbyInviteCountdown / lobbyInviteMaxTime : 0.0f;
        SetText(
            eventLobbyInviteCountdownText,
            fmt::format("{}<size=75%>s", static_cast<int>(std::ceil(std::max(0.0f, lobbyInviteCountdown)))));
        if (lobbyInviteCountdown <= 0.0f)
            DeclineEventLobbyOnClick();
        return;
    }
    const WFRemoteConfigData* remote = world ? world->remote : nullptr;
    const bool online = world && world->isOnline && world->isOnline();
    const bool tutorialShowing = eventOnboardingTutorial && eventOnboardingTutorial->ActiveSelf();
    if (remote && remote->LobbyInviteEnabled() &&
        lobbyInviteWaitTime >= remote->LobbyInviteSecondsBetween() &&
        remote->LobbyInviteEventType() != GameData::EventTypeEnum::None && !tutorialShowing && online) {
        lobbyInviteWaitTime = 0.0f;
        lobbyInviteEventType = remote->LobbyInviteEventType();
        SetText(eventLobbyInviteSubtitleText, "SkyDiving event starting soon");
        lobbyInviteMaxTime = lobbyInviteCountdown = remote->LobbyInviteResponseTime();
        eng::SetActive(normalMenuItemsHolder, false);
        eng::SetActive(eventLobbyInviteHolder, true);
    }
}

void MenuMain2New::OnBackButtonPressed() {
    if (WFMsgBox::IsShowingDialog())
        return;
    if (NMenuManager* manager = Manager();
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
    SaveData::SaveAll();
    const std::string name =
        world && world->characters ? world->characters->Selected().Name() : std::string();
    MenuWorld* menus = world;
    WFMsgBox::Show("Are You Sure?", name + " still needs your help!\nAre you sure you want to quit?",
                   WFMsgBoxType::YES_NO, [menus](WFMsgBoxResponse response) {
                       if (response != WFMsgBoxResponse::YES)
                           return;
                       MenuMain::ShownMenuBefore = false;
                       if (menus && menus->quit)
                           menus->quit();
                   });
}

// --- handlers ---

void MenuMain2New::TapToPlayOnClick() {
    if (CanShowTrial()) {
        if (NMenuManager* manager = Manager())
            manager->DisplayTrialCharacterMenu(true);
        return;
    }
    StartRun();
}

void MenuMain2New::CharactersButtonOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayCharacterSelect();
    PlayMenuForward();
}

void MenuMain2New::ShopOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayShopMenu(ShopNavigation::NEITHER, "MainMenu");
}

void MenuMain2New::CareerHubOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayCareerHubMenu();
    PlayMenuForward();
}

void MenuMain2New::DailyTaskOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayDailyTasksMenu();
    PlayMenuForward();
}

void MenuMain2New::SettingsButtonOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplaySettingsMenu();
    PlayMenuForward();
}

void MenuMain2New::SupplyDropOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplaySupplyDropMenu();
    PlayMenuForward();
}

void MenuMain2New::SupplyDropTutorialOnClick() {
    PlayMenuForward();
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("Onboarding", "value", std::string("CrateButton_2"));
    if (NMenuManager* manager = Manager())
        manager->DisplaySupplyDropMenu();
}

void MenuMain2New::ClaimLegendaryCrateOnClick() {
    NMenuManager* manager = Manager();
    if (MenuDailyTasks* tasks = manager ? ScreenOf(manager->menuDailyTasks) : nullptr)
        tasks->ClaimLegendaryCrateOnClick();
}

void MenuMain2New::ClaimFreeCrateOnClick() {
    eng::SetActive(freeCrateOpenButton, false);
    if (SaveData::SupplyDropRareFreeStockpile() <= 0) {
        WFMsgBox::Show("Error", "An error occurred opening this supply drop. Try again later.",
                       WFMsgBoxType::OK);
        return;
    }
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance())
        crates->RareFreeOpenOnClick();
}

void MenuMain2New::ClaimFreeVideoCrateOnClick() {
    eng::SetActive(freeVideoCrateOpenButton, false);
    if (SaveData::SupplyDropRareVideoStockpile() <= 0) {
        WFMsgBox::Show("Error", "An error occurred opening this supply drop. Try again later.",
                       WFMsgBoxType::OK);
        return;
    }
    if (MenuSupplyDropNew* crates = MenuSupplyDropNew::Instance())
        crates->RareVideoOpenOnClick();
}

void MenuMain2New::FreeGiftOnClick() {
    if (VideoRewardDecider* gifts = videoRewardManager.Get())
        gifts->GetRewardOnClick();
}

void MenuMain2New::XpGiftOnClick() {
    VideoRewardDecider* gifts = videoRewardManager.Get();
    if (!gifts)
        return;
    eng::Ref<MenuMain2New> self(*this);
    gifts->GetXpGiftOnClick([self] {
        MenuMain2New* hub = self.Get();
        if (VideoRewardDecider* decider = hub ? hub->videoRewardManager.Get() : nullptr)
            eng::SetActive(hub->xpRewardButton, decider->CanGetXpReward());
    });
}

void MenuMain2New::TrialCharacterOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayTrialCharacterMenu(false);
}

void MenuMain2New::HamburgerButtonOnClick() {
    eng::SetActive(hamburglerPanel, true);
}

void MenuMain2New::HamburgerCloseOnClick() {
    eng::SetActive(hamburglerPanel, false);
}

void MenuMain2New::InboxOnClick() {
    if (NMenuManager* manager = Manager())
        manager->DisplayInboxMenu();
}

void MenuMain2New::EventsHubOnClick() {
    destroyCharacter = false;
    PlayMenuForward();
    // The hint's darkening goes with it; the event hub shows its own first-visit hint.
    if (eventOnboardingTutorial && eventOnboardingTutorial->ActiveSelf())
        SetTutorialDarken(false);
    eng::SetActive(eventOnboardingTutorial, false);
    if (NMenuManager* manager = Manager())
        manager->DisplayEventsHub();
}

void MenuMain2New::SeasonalEventsOnClick() {
    PlayMenuForward();
    if (NMenuManager* manager = Manager())
        manager->DisplaySeasonalEventsMenu();
}

void MenuMain2New::AcceptEventLobbyOnClick() {
    DeclineEventLobbyOnClick();
    if (world && world->game)
        world->game->EventType = lobbyInviteEventType;
    if (NMenuManager* manager = Manager()) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayEventsLobby();
    }
}

void MenuMain2New::DeclineEventLobbyOnClick() {
    eng::SetActive(normalMenuItemsHolder, true);
    eng::SetActive(eventLobbyInviteHolder, false);
    lobbyInviteCountdown = 0.0f;
    lobbyInviteWaitTime = 0.0f;
}

// --- other operations ---

void MenuMain2New::UpdateCurrency() {
    SetText(coinsText, eng::culture::FormatThousands(SaveData::Coins()));
    SetText(gemsText, eng::culture::FormatThousands(SaveData::Gems()));
    SetText(eventTokensText, eng::culture::FormatThousands(SaveData::EventTokens()));
}

void MenuMain2New::UpdateXPData() {
    if (!world || !world->xp)
        return;
    SetText(xpLevelText, fmt::format("Level {}", world->xp->XPLevelUser()));
    if (eng::ui::Image* fill = xpSlider.Get())
        fill->fillAmount = LevelFill(*world->xp);
}

void MenuMain2New::UpdateSeasonalEventsObject() {
    if (!SeasonalEventManager::IsEventActive) {
        eng::SetActive(seasonalEventButton, false);
        return;
    }
    eng::SetActive(seasonalEventButton, true);
    if (eng::ui::Button* button = seasonalEventButton.Get()) {
        if (auto* label = button->GetObject().GetComponentInChildren<eng::ui::Text>(true))
            label->SetText(SeasonalTimerText(SeasonalEventManager::TimeUntilEventEnd));
        if (eng::Object* content = button->GetObject().Find("Content"))
            if (auto* icon = content->GetComponentInChildren<eng::ui::Image>(true)) {
                const int event = SaveData::SeasonalEventIndex();
                icon->SetSvg(event == 1   ? "seasonal_banana.svg"
                             : event == 2 ? "seasonal_fish.svg"
                                          : "seasonal_tomato.svg");
            }
    }
}

void MenuMain2New::UpdateShopButtonBanner() {
    MenuShop::ShowBanner(world, shopButtonBanner, shopButtonBannerText);
}

void MenuMain2New::UpdateInboxStuff() {
    const int unclaimed = InboxData::UnclaimedCount();
    const std::string count = eng::culture::FormatThousands(unclaimed);
    for (const eng::Ref<eng::Object>* dot : {&inboxNotifDot, &hamburglerNotificationDot}) {
        eng::SetActive(*dot, unclaimed > 0);
        if (eng::Object* o = dot->Get())
            if (auto* label = o->GetComponentInChildren<eng::ui::Text>(true))
                label->SetText(count);
    }
}

bool MenuMain2New::CheckShowEventHubTutorial() {
    const bool online = world && world->isOnline && world->isOnline();
    const int level = world && world->xp ? world->xp->XPLevelUser() : 1;
    if (SaveData::OnboardingStageInt() < kOnboardingEndStage || SaveData::CompletedEventOnboarding() ||
        !online || level < 2 || !VelmontManager::Instance()->HasLoadedEvents() ||
        SaveData::NumberOfRuns() < 3)
        return false;
    if (world->adverts)
        world->adverts->Banner().Hide();
    eng::SetActive(eventOnboardingTutorial, true);
    SetTutorialDarken(true);
    return true;
}

namespace {

TrialFacts FactsOf(const MenuMain2New& hub) {
    TrialFacts facts;
    const MenuWorld* world = hub.world;
    if (world && world->game) {
        facts.eventType = world->game->EventType;
        facts.trialActive = world->game->TrialActive;
    }
    facts.onboardingStage = SaveData::OnboardingStageInt();
    facts.now = world && world->engine ? world->engine->GetClock().Now() : eng::DateTime{};
    facts.nextTrialTime = SaveData::NextTimeForTrialCharacter();
    bool locked = true;
    if (world && world->weapons)
        if (WeaponRecord* gun = world->weapons->GetDataForID(MenuMain2New::kTrialGun))
            locked = locked && !gun->IsUnlocked();
    if (world && world->characters)
        if (CharacterRecord* character = world->characters->GetDataForID(MenuMain2New::kTrialCharacter))
            locked = locked && !character->IsUnlocked();
    if (world && world->hoverboards)
        if (HoverboardRecord* board = world->hoverboards->GetDataForID(MenuMain2New::kTrialHoverboard))
            locked = locked && !board->IsUnlocked();
    facts.trialItemsLocked = locked;
    facts.videoReady = world && world->adverts && world->adverts->Rewarded().IsReady();
    facts.finishedRuns = SaveData::NumberOfRuns();
    return facts;
}

} // namespace

bool MenuMain2New::CanShowTrailCharacter() {
    return CanShowTrialCharacter(FactsOf(*this));
}

bool MenuMain2New::CanShowTrial() {
    // Play offers the trial only where its offer screen is part of the program: without it, a
    // player at the offer's run count could never start a run.
    NMenuManager* manager = Manager();
    if (!manager || !AsMenu(manager->trialCharacterMenu))
        return false;
    return fq::CanShowTrial(FactsOf(*this));
}

void MenuMain2New::StartSecondUpdate() {
    // One at a time: a showing again (a pop, an answered message box) restarts it.
    if (secondUpdate_)
        StopRoutine(secondUpdate_);
    secondUpdate_ = StartRoutine(SecondUpdate(this));
}

void MenuMain2New::ScheduleIdle(float waitTime, int animIndex) {
    StartRoutine(IdleAfter(this, waitTime, animIndex));
}

void MenuMain2New::SetNewIdleAnim(eng::Animator* animator) {
    const bool dances = !world || !world->remote || world->remote->EnableDanceMoves();
    if (!IsPanelShowing() || waitingToRefreshIdle || !animator || animator != playerAnims.Get() || !dances)
        return;
    waitingToRefreshIdle = true;
    const float wait = world && world->random ? world->random->Range(5.0f, 9.0f) : 5.0f;
    ScheduleIdle(wait, -1);
}

bool MenuMain2New::IsStartingRun() const {
    return startRunRoutine_ && IsRoutineRunning(startRunRoutine_);
}

} // namespace fq
