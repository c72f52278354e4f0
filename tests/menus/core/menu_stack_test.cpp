/*
 * Drives the menu manager through a shared fixture, using screens that record their show, hide,
 * tick, pause and back calls. Tests push, stack, pop or clear those screens, then compare the
 * stack from bottom to top, and sometimes the shared log, with what is expected. Fixture tests
 * other than the first call Begin, which leaves firstRun as the only screen on the stack. Time
 * passes only when a test runs frames or moves the clock, so the order of setup, frames and checks
 * matters throughout. The version comparison at the end needs no fixture.
 */
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "menus_core_fixture.h"

namespace fq::test {
namespace {

// The save is written before the first frame, and Begin is not called because that frame is itself
// under test. Character 4 and volume 0.25 must have reached game by the end of it.
TEST_F(MenusCoreTest, FirstFrameShowsTheFirstRunMenuOnceAndTheHubAfterwards) {
    SaveData::SetCharacterSelected(4);
    SaveData::SetSound(0.25f);
    Frame();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{firstRun});
    EXPECT_TRUE(firstRun->IsPanelShowing());
    EXPECT_EQ(game.previousSelectedCharacter, 4);
    EXPECT_FLOAT_EQ(game.OptionSoundVolume, 0.25f);
    // Emptying the stack falls back to the main menu, which is the hub from now on.
    manager->PopMenu();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{hub});
    EXPECT_TRUE(hub->IsPanelShowing());
    EXPECT_FALSE(firstRun->IsPanelShowing());
}

TEST_F(MenusCoreTest, PushingTheTopAgainDoesNothingAndEveryPopShowsTheScreenBelowAgain) {
    Begin();
    CountingScreen& shop = Screen("shop");
    manager->PushMenu(&shop);
    manager->PushMenu(&shop);
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{firstRun, &shop}));
    // Two pushes leave one hide and one show, so the repeated push is dropped before it touches
    // either screen. The order counts as well: the old top hides before the new one shows.
    EXPECT_EQ(log, (std::vector<std::string>{"firstRun:hide", "shop:show"}));
    log.clear();
    manager->PopMenu();
    EXPECT_EQ(log, (std::vector<std::string>{"shop:hide", "firstRun:show"}));
}

TEST_F(MenusCoreTest, StackedScreensStayHiddenUntilShownAndPlayOutOnePopAtATime) {
    Begin();
    CountingScreen& death = Screen("death");
    CountingScreen& levelUp = Screen("levelUp");
    manager->ClearToMainMenu(false, false);
    EXPECT_TRUE(manager->MenuStack.empty());
    // StackMenu adds a screen without showing it, and the last one stacked is the first to play.
    // Death goes in first so that it follows levelUp.
    manager->StackMenu(&death, false);
    manager->StackMenu(&levelUp, false);
    EXPECT_FALSE(death.IsPanelShowing());
    EXPECT_FALSE(levelUp.IsPanelShowing());
    Frame(3);
    EXPECT_EQ(levelUp.updates, 3); // only the top is ticked, shown or not
    EXPECT_EQ(death.updates, 0);
    log.clear();
    // Nothing stacked is visible until this call. The first pop then hides levelUp and shows
    // death; the second empties the stack, which brings in the hub.
    manager->ShowMenuTopOfStack();
    manager->PopMenu();
    manager->PopMenu();
    EXPECT_EQ(log, (std::vector<std::string>{"levelUp:show", "levelUp:hide", "death:show", "death:hide",
                                             "hub:show"}));
}

TEST_F(MenusCoreTest, ClearingUnderTheCurrentScreenLeavesItShowingAlone) {
    Begin();
    CountingScreen& shop = Screen("shop");
    CountingScreen& popup = Screen("popup");
    manager->PushMenu(&shop);
    manager->PushMenuNoHide(&popup);
    // At this point firstRun is hidden, while shop still shows beneath popup because
    // PushMenuNoHide left it alone. Clearing removes both, but only shop has anything to hide,
    // hence the single log entry.
    log.clear();
    manager->ClearMenuStackDontHideCurrent(false);
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{&popup}));
    EXPECT_EQ(log, (std::vector<std::string>{"shop:hide"})); // the hub was hidden already
    EXPECT_TRUE(popup.IsPanelShowing());
    manager->PopMenu(); // the main menu comes back beneath it
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{hub}));
}

TEST_F(MenusCoreTest, TheEndOfRunScreenFollowsTheRemoteChoice) {
    Begin();
    CountingScreen& death = Screen("death");
    CountingScreen& deathNew = Screen("deathNew");
    // Both end-of-run fields point at counting screens, so the one that gets shown reveals the
    // choice.
    manager->deathMenu = StandIn<MenuDeath>(death);
    manager->menuDeathNew = StandIn<MenuDeathNew>(deathNew);
    remoteSource.fetched = true;
    // The text "false" leads to menuDeathNew and "true" to deathMenu, so the mapping cannot be
    // read off the key's name.
    for (const auto& [value, expected] : {std::pair{"false", &deathNew}, std::pair{"true", &death}}) {
        SCOPED_TRACE(value);
        remoteSource.values["UseNewDeathMenu"] = value;
        // Empties the stack left by the previous round; the check below expects the chosen screen
        // to be alone on it.
        manager->ClearToMainMenu(false, false);
        manager->DisplayLevelEndMenu();
        EXPECT_EQ(Stack(), (std::vector<IMenu*>{expected}));
        EXPECT_TRUE(expected->IsPanelShowing());
    }
}

TEST_F(MenusCoreTest, TheNotificationBannerWaitsOnlyForAllThreeOverlaysAtOnce) {
    Begin();
    eng::Object& form = eng::ui::theme::Panel(*layer, "consentForm");
    manager->consentFormObj = form;
    eng::Object* overlays[] = {&form, manager->preloaderObject.Get(), manager->gameServicesBlocker.Get()};
    // Bit k of mask switches overlays[k], so the eight rounds cover every combination. Mask 5, for
    // example, turns on the form and the blocker but not the preloader, and must give false; only
    // 7 gives true.
    for (int mask = 0; mask < 8; ++mask) {
        SCOPED_TRACE(mask);
        for (int k = 0; k < 3; ++k)
            overlays[k]->SetActive((mask >> k) & 1);
        EXPECT_EQ(manager->IsLoadingOrBlockerActive(), mask == 7);
    }
}

TEST_F(MenusCoreTest, AScreenUnderAnOverlayStaysVisibleButGetsNoTickBackKeyOrPause) {
    Begin();
    CountingScreen& popup = Screen("popup");
    manager->PushMenuNoHide(&popup);
    // Taken as a baseline so that ticks from before the popup do not count. The popup is new and
    // can be compared with a plain 2.
    const int before = firstRun->updates;
    Frame(2);
    EXPECT_TRUE(firstRun->IsPanelShowing());
    EXPECT_EQ(firstRun->updates, before);
    EXPECT_EQ(popup.updates, 2);
    engine->ReportPause(true);
    EXPECT_TRUE(firstRun->pauses.empty());
    EXPECT_EQ(popup.pauses, std::vector<bool>{true});
    PressBack(); // closes the popup
    EXPECT_EQ(popup.backs, 1);
    EXPECT_EQ(firstRun->backs, 0);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{firstRun});
}

TEST_F(MenusCoreTest, TheBackKeyWaitsForOverlaysTheDarkeningAndTheEmptyStack) {
    Begin();
    CountingScreen& settings = Screen("settings", true);
    struct Case {
        const char* what;
        // Called with true to start the blocking condition and with false to end it.
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"loading overlay", [&](bool on) { manager->preloaderObject->SetActive(on); }},
        {"sign-in blocker", [&](bool on) { manager->gameServicesBlocker->SetActive(on); }},
        {"tutorial darkening", [&](bool on) { bar->SetTutorialDarken(on); }},
        // The consent platform's form has no object in the scene.
        {"consent form",
         [&](bool on) {
             // Giving an answer is what ends the form, whereas the two overlays are simply
             // switched off.
             if (on)
                 consent.ShowConsentForm();
             else
                 consentPlatform.Choose(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The push has to come before the condition is set, because showing a screen with the top
        // bar turns the tutorial darkening off. In the other order that case would block nothing.
        manager->PushMenu(&settings);
        c.set(true);
        PressBack();
        EXPECT_EQ(settings.backs, 0);
        c.set(false);
        // The same key press now works, which shows that the zero above came from the condition
        // and not from a press that never arrived. It also closes settings, so the next round's
        // push is a real one.
        PressBack();
        EXPECT_EQ(settings.backs, 1);
        settings.backs = 0;
    }
    // The advert and purchase blockers do not stop it.
    manager->PushMenu(&settings);
    manager->advertBlocker->SetActive(true);
    manager->iapBlocker->SetActive(true);
    PressBack();
    EXPECT_EQ(settings.backs, 1);
    // Popping the last screen brings the main menu back, but a back press on an already empty
    // stack must leave it empty.
    manager->ClearToMainMenu(false, false);
    PressBack(); // nothing to reach
    EXPECT_TRUE(manager->MenuStack.empty());
}

TEST_F(MenusCoreTest, EachBackKeyClosesTheTopScreen) {
    Begin();
    CountingScreen& settings = Screen("settings");
    for (const char* key : {"escape", "p", "back"}) {
        SCOPED_TRACE(key);
        manager->PushMenu(&settings);
        PressBack(key);
        EXPECT_EQ(settings.backs, 1);
        EXPECT_NE(manager->Top(), &settings);
        settings.backs = 0;
    }
}

TEST_F(MenusCoreTest, AResumeRestartsOnlyAfterMoreThanAMinuteAwayOnItsOwn) {
    Begin();
    struct Case {
        double secondsAway;
        bool advert, purchasing, restarts;
    };
    // The limit is exclusive: exactly 60 seconds does not restart, 61 does. An advert or a
    // purchase in progress cancels the restart even at 61.
    const Case cases[] = {
        {60.0, false, false, false}, {61.0, false, false, true},  {61.0, true, false, false},
        {61.0, false, true, false},  {10.0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAway);
        // The launcher and firstRun keep their records between rounds, so they are emptied before
        // each case.
        launcher.replaced.clear();
        launcher.spawned.clear();
        firstRun->pauses.clear();
        game.PurchasingProduct = c.purchasing;
        engine->ReportPause(true);
        // The advert mark is set between pause and resume. The resume must use it up, since it
        // reads false afterwards in every case.
        if (c.advert)
            manager->leftForAdvert = true;
        clock->Move(c.secondsAway);
        engine->ReportPause(false);
        // A restart may appear in either list, so one entry in either is enough.
        EXPECT_EQ(!launcher.replaced.empty() || !launcher.spawned.empty(), c.restarts);
        EXPECT_FALSE(manager->leftForAdvert);
        EXPECT_EQ(firstRun->pauses, (std::vector<bool>{true, false}));
    }
}

TEST_F(MenusCoreTest, AResumeWithoutAPauseNeverRestarts) {
    Begin();
    // An hour is far past the limit, yet without a reported pause the resume must not count it as
    // time away.
    clock->Move(3600.0);
    engine->ReportPause(false);
    EXPECT_TRUE(launcher.replaced.empty() && launcher.spawned.empty());
}

TEST_F(MenusCoreTest, CanAffordReadsTheRightBalanceAndSaysWhyItFails) {
    Begin();
    SaveData::SetCoins(100);
    SaveData::SetGems(40);
    bool storeReady = false;
    // The lambda reads the local by reference, so changing storeReady in the loop is enough to
    // switch the store for each case.
    world.storeReady = [&] { return storeReady; };
    struct Case {
        bool coinsNotGems;
        int price;
        bool popup, store, affordable;
        const char* box; // the message that shows on failure (the box shows titles in capitals)
    };
    // With 100 coins and 40 gems, a price equal to the balance is affordable. A negative price
    // overrides coinsNotGems: -50 asks for 50 gems and fails, -40 asks for 40 and passes. The
    // popup replaces the box only when the store is ready. The popup case must stay last, because
    // the check after the loop looks for its screen at the end of the names.
    const Case cases[] = {
        {true, 100, false, false, true, "<none>"},
        {true, 0, false, false, true, "<none>"},
        {true, -50, false, false, false, "NOT ENOUGH GEMS"}, // a negative price is gems
        {true, -40, false, false, true, "<none>"},
        {false, 10, true, false, true, "<none>"},
        {false, 41, true, false, false, "NOT ENOUGH GEMS"}, // no store: the plain box
        {true, 101, false, true, false, "NOT ENOUGH COINS"},
        {true, 101, true, true, false, "<none>"}, // the not-enough popup opens instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Closes the previous case's box, whose title would otherwise be read as this case's
        // result.
        WFMsgBox::CloseOpenMessageBox();
        storeReady = c.store;
        EXPECT_EQ(manager->CanAfford(c.coinsNotGems, c.price, c.popup), c.affordable);
        Frame();
        EXPECT_EQ(OpenTitle(), c.box);
    }
    EXPECT_EQ(manager->ScreenNames().back(), "MenuNotEnoughCoins");
    EXPECT_EQ(SaveData::Coins(), 100); // nothing is spent
    EXPECT_EQ(SaveData::Gems(), 40);
}

TEST_F(MenusCoreTest, TheYesOfAShortBalanceOpensTheTopScreensShop) {
    Begin();
    world.storeReady = [] { return true; };
    SaveData::SetGems(0);
    EXPECT_FALSE(manager->CanAfford(false, 5, false));
    Frame();
    // Answering yes is passed on as a gem click to the top screen, here firstRun.
    WFMsgBox::Instance()->ButtonYesOnClick();
    Frame();
    EXPECT_EQ(firstRun->gemClicks, 1);
}

TEST_F(MenusCoreTest, PauseIsRefusedWhileAMessageShows) {
    Begin();
    CountingScreen& pause = Screen("pause");
    manager->menuPause = StandIn<MenuPause>(pause);
    WFMsgBox::Show("Title", "Text");
    Frame();
    manager->DisplayPauseMenu();
    EXPECT_EQ(Stack(), std::vector<IMenu*>{firstRun});
    // Only the message changes between the two identical calls, so the refusal can be put down to
    // it.
    WFMsgBox::CloseOpenMessageBox();
    Frame();
    manager->DisplayPauseMenu();
    EXPECT_EQ(Stack(), (std::vector<IMenu*>{firstRun, &pause}));
}

TEST_F(MenusCoreTest, TheLoadingOverlayLastsEightSecondsOnAWeakDeviceAndCallsEachStepOnce) {
    Begin();
    device.memory = 2000;
    int pre = 0, mid = 0, post = 0;
    float midAt = -1.0f;
    float waited = 0.0f;
    // Three seconds are requested, but with memory at 2000 the overlay lasts eight, and the middle
    // step comes at half of that, four.
    manager->ShowPreloader(
        3.0f, [&] { ++pre; },
        [&] {
            ++mid;
            midAt = waited;
        },
        [&] { ++post; });
    // No frame has run yet, so the first step must happen inside the ShowPreloader call itself.
    EXPECT_EQ(pre, 1);
    EXPECT_TRUE(manager->preloaderObject->ActiveSelf());
    EXPECT_FALSE(manager->eventSystem->ActiveSelf());
    EXPECT_NE(manager->preloaderTipsText->Value().find("Top Tip: "), std::string::npos);
    // The 20 second cap turns a last step that never comes into a failed check instead of an
    // endless loop. The middle callback reads waited before the current frame is added, an error
    // of 1/60 second that the 0.05 tolerance absorbs.
    while (post == 0 && waited < 20.0f) {
        Frame();
        waited += 1.0f / 60.0f;
    }
    EXPECT_NEAR(waited, 8.0f, 0.05f);
    EXPECT_NEAR(midAt, 4.0f, 0.05f);
    EXPECT_EQ(mid, 1);
    EXPECT_FLOAT_EQ(manager->preloaderSlider->Value(), 1.0f);
    EXPECT_TRUE(manager->preloaderObject->ActiveSelf()); // it goes one frame after the last step
    Frame();
    EXPECT_FALSE(manager->preloaderObject->ActiveSelf());
    EXPECT_TRUE(manager->eventSystem->ActiveSelf());
}

TEST_F(MenusCoreTest, NoTouchReachesTheMenusWhileTheEventSystemIsOff) {
    Begin();
    CountingScreen& screen = Screen("settings");
    eng::ui::Button& button =
        eng::ui::theme::BigButton(*screen.Panel, "playButton", eng::ui::theme::kGo, "PLAY");
    eng::ui::theme::Stretch(button.GetObject());
    manager->PushMenu(&screen);
    engine->SetFrameSize(540, 960);
    Frame();
    // Looks for the button by name in the engine's own list. The button itself is never changed,
    // so only the event system can make it come and go.
    const auto reachable = [&] {
        for (const auto& info : engine->Ui().Buttons())
            if (info.fieldName == "playButton")
                return true;
        return false;
    };
    EXPECT_TRUE(reachable());
    manager->eventSystem->SetActive(false);
    Frame();
    EXPECT_FALSE(reachable());
    manager->eventSystem->SetActive(true);
    Frame();
    EXPECT_TRUE(reachable());
}

TEST_F(MenusCoreTest, ItemUnlocksWaitInTheirQueueWhileThereAreNoPopups) {
    Begin();
    manager->QueueUnlocked(ItemMenuType::Character, 3);
    manager->QueueUnlocked(ItemMenuType::Weapon, 2);
    manager->StackNextItemUnlockedMenu(false);
    // The call must neither take an entry nor stack a screen. The front is still 3, the first item
    // queued.
    EXPECT_EQ(manager->itemsUnlockedQueue.size(), 2u);
    EXPECT_EQ(manager->itemsUnlockedQueue.front().itemID, 3);
    EXPECT_EQ(Stack(), std::vector<IMenu*>{firstRun});
}

TEST(ReleaseCheck, ComparesDottedVersionsAsNumbers) {
    struct Case {
        const char* app;
        const char* latest;
        bool newer;
    };
    // Parts compare as numbers, so 10 beats 9 although it sorts lower as text. The suffixes "b"
    // and ".amzn" are ignored. A missing part ranks below zero, which makes "1.2.0" newer than
    // "1.2". A latest version with no numbers, a single part or five parts is never newer.
    const Case cases[] = {
        {"1.2.9b", "1.2.10", true}, {"1.2.9b", "1.2.9", false},    {"1.0.0", "0.0.1", false},
        {"1.2", "1.2.0", true},     {"1.0.0.amzn", "1.0.1", true}, {"1.0.0", "garbage", false},
        {"1.0.0", "2", false},      {"1.0.0", "1.0.0.0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNewerRelease(c.app, c.latest), c.newer) << c.app << " vs " << c.latest;
}

} // namespace
} // namespace fq::test
