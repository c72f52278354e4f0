// The settings screen in the running game: toggles kept across a restart, developer mode, the
// links and the support mail, the wipe with its confirmation, game-services sign-in and the
// footer's status.
#include "menus/settings/menu_options.h"
#include "menus/settings/settings_app.h"
#include "services/audio/audio_manager.h"
#include "services/platform/wf_game_services.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>

namespace fq::settingstest {
namespace {

// Start has to come before Open. The menu returned belongs to the running game, so the tests fetch
// it again after a restart. Open checks the top screen with EXPECT, since ASSERT cannot be used in
// a function that returns a value.
struct MenuOptionsTest : SettingsApp {
    MenuOptions& Open() {
        Manager().DisplaySettingsMenu();
        Step(0.1f);
        EXPECT_EQ(Top(), "MenuOptions");
        return *Manager().menuSettings;
    }
};

// The second Start stands for the restart. The flags are checked before it while the menu is still
// open, which shows that a toggle does not wait for the screen to close.
TEST_F(MenuOptionsTest, EveryToggleWritesAtOnceAndIsKeptOverARestart) {
    Start();
    MenuOptions* menu = &Open();
    for (const auto* text :
         {&menu->sfxText, &menu->musicText, &menu->vibrationsText, &menu->notificationsText})
        EXPECT_EQ(TextOf(*text), "ON");
    Click(menu->sfxButton);
    Click(menu->musicButton);
    Click(menu->vibrationButton);
    Click(menu->notificationsButton);
    EXPECT_TRUE(AudioManager::IsSFXMuted());
    EXPECT_TRUE(AudioManager::IsMusicMuted());
    EXPECT_FALSE(SaveData::VibrationsEnabled());
    EXPECT_FALSE(SaveData::NotificationsEnabled());

    Start();
    menu = &Open();
    for (const auto* text :
         {&menu->sfxText, &menu->musicText, &menu->vibrationsText, &menu->notificationsText})
        EXPECT_EQ(TextOf(*text), "OFF");
    // Only two toggles are turned back, in the same run, to show that a stored "OFF" can be
    // reversed.
    Click(menu->sfxButton);
    Click(menu->vibrationButton);
    EXPECT_EQ(TextOf(menu->sfxText), "ON");
    EXPECT_FALSE(AudioManager::IsSFXMuted());
    EXPECT_EQ(TextOf(menu->vibrationsText), "ON");
    EXPECT_TRUE(SaveData::VibrationsEnabled());
}

// The taps are counted across visits: five in the first and one in the second make the six that
// switch the mode.
TEST_F(MenuOptionsTest, SixTapsOverSeveralVisitsSwitchDeveloperModeAndTheFirstOpeningSwitchesItOff) {
    Start();
    World().game->DeveloperModeEnabled = true; // by other means, before the first opening
    MenuOptions* menu = &Open();
    // The mode is switched off by opening the screen, before a single tap.
    EXPECT_FALSE(World().game->DeveloperModeEnabled);
    for (int tap = 0; tap < 5; ++tap)
        Click(menu->developerModeButton);
    EXPECT_FALSE(World().game->DeveloperModeEnabled);
    Click(menu->closeButton);
    EXPECT_NE(Top(), "MenuOptions");

    menu = &Open();
    Click(menu->developerModeButton);
    EXPECT_TRUE(World().game->DeveloperModeEnabled);
    EXPECT_TRUE(Shows(menu->fpsCounter));
    // The message box comes up a little after the tap, so time has to pass before its title is
    // read.
    Step(0.2f);
    EXPECT_EQ(MsgTitle(), "DEVELOPER MODE");
    EXPECT_EQ(MsgText(), "Developer Mode Enabled");
    WFMsgBox::Instance()->ButtonOkOnClick();
    // The count starts afresh after a switch, so leaving the mode takes six taps again.
    for (int tap = 0; tap < 6; ++tap)
        Click(menu->developerModeButton);
    EXPECT_FALSE(World().game->DeveloperModeEnabled);
    EXPECT_FALSE(Shows(menu->fpsCounter));
    const auto events = Events("DevMode");
    // Just the two switches made by tapping are reported. The silent switching off at the first
    // opening adds no event.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], std::vector<std::string>{"Action=Enabled"});
    EXPECT_EQ(events[1], std::vector<std::string>{"Action=Disabled"});
}

// The addresses are set after Start but before Open, because opening decides which link buttons
// show.
TEST_F(MenuOptionsTest, LinksWithoutAnAddressAreHiddenAndTheOthersOpenByArgumentVector) {
    Start();
    World().settings.privacyUrl = "https://example.org/privacy";
    World().settings.supportEmail = "help@example.org";
    World().settings.termsUrl.clear();
    World().settings.deviceModel = "x86_64";
    World().settings.operatingSystem = "Linux 6.1";
    World().game->VersionNumber = "1.2.3";
    MenuOptions& menu = Open();
    EXPECT_TRUE(ButtonShows(menu.privacyButton));
    EXPECT_FALSE(ButtonShows(menu.termsButton));
    EXPECT_TRUE(ButtonShows(menu.supportButton));

    Click(menu.privacyButton);
    Click(menu.supportButton);
    ASSERT_EQ(launcher.spawned.size(), 2u);
    // The address is a single argument of its own, so no shell gets to read the characters in it.
    EXPECT_EQ(launcher.spawned[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy"}));
    // Subject and body are escaped so that blanks, colons and line breaks survive in the address:
    // a blank is %20, a colon %3A and a line break %0A. Seven line breaks leave the player room to
    // write above the device details.
    EXPECT_EQ(launcher.spawned[1],
              (std::vector<std::string>{
                  "xdg-open", "mailto:help@example.org?subject=What%20I%20think%20of%20Fernquill&body="
                              "%0A%0A%0A%0A%0A%0A%0AModel%3A%20x86_64%0AOperating%20System%3A%20Linux%206.1"
                              "%0AApp%20Version%3A%201.2.3"}));
}

// Blanks become %20 and not the plus sign of form encoding, while a real plus becomes %2B, so the
// two cannot be confused.
TEST(MyEscapeURL, FormEncodesEveryReservedCharacterAndWritesBlanksAsPercent20) {
    EXPECT_EQ(MyEscapeURL("a b+c&d=e?f/g"), "a%20b%2Bc%26d%3De%3Ff%2Fg");
    EXPECT_EQ(MyEscapeURL("Az09-_.*"), "Az09-_.*");
    // The letter is two bytes in UTF-8, C3 and A9, and each byte is escaped by itself.
    EXPECT_EQ(MyEscapeURL("é"), "%C3%A9");
}

TEST_F(MenuOptionsTest, TheWipeAsksFirstNoKeepsEverythingAndYesStartsAgainFromDefaults) {
    Start();
    SaveData::SetCoins(4321);
    MenuOptions* menu = &Open();
    EXPECT_FALSE(Shows(menu->cloudSaveHolder)) << "a testers' tool";
    // The wipe is only within reach in developer mode, so the six taps come first and the message
    // they raise is dismissed before the wipe asks its own question.
    for (int tap = 0; tap < 6; ++tap)
        Click(menu->developerModeButton);
    Step(0.2f);
    WFMsgBox::Instance()->ButtonOkOnClick();
    ASSERT_TRUE(Shows(menu->cloudSaveHolder));
    Click(menu->deleteCloudSavesButton);
    Step(0.2f);
    EXPECT_EQ(MsgTitle(), "DELETE CLOUD SAVE");
    // After a No the balance is untouched and the settings screen is still on top.
    WFMsgBox::Instance()->ButtonNoOnClick();
    Step(0.2f);
    EXPECT_EQ(SaveData::Coins(), 4321);
    EXPECT_EQ(Top(), "MenuOptions");

    Click(menu->deleteCloudSavesButton);
    Step(0.2f);
    WFMsgBox::Instance()->ButtonYesOnClick();
    // A Yes starts the game again, so the test runs on until the main screen is back before it
    // reads the balance. The menu pointer from before is not used after this.
    ASSERT_TRUE(RunUntilMain());
    EXPECT_EQ(SaveData::Coins(), 0);
}

TEST_F(MenuOptionsTest, ConnectSignsInBehindTheBlockerAndDisconnectSignsOut) {
    // The remote value is given before Start, so that it is already there when the game comes up
    // and the integrations are shown.
    Remote(R"({"GooglePlayButtonEnabled": "true"})");
    Start();
    MenuOptions& menu = Open();
    EXPECT_TRUE(Shows(menu.integrationsHolder));
    EXPECT_EQ(TextOf(menu.gameServicesTitleText), "Google Play Games");
    EXPECT_EQ(TextOf(menu.gameServicesConnectButtonText), "Connect");
    Click(menu.gameServicesConnectButton);
    // Signing in is given time to finish. By then the blocker must be down again, and the button
    // offers the way out, in red.
    Step(0.2f);
    EXPECT_EQ(World().gameServices->IsSignedIn(), GameServicesSignedIn::SignedIn);
    EXPECT_EQ(TextOf(menu.gameServicesConnectButtonText), "Disconnect");
    EXPECT_EQ(menu.gameServicesConnectButtonText->color, eng::PackRgba(255, 0, 0));
    EXPECT_FALSE(Shows(Manager().gameServicesBlocker));

    // Signing out needs no such wait: state and caption are checked right after the click.
    Click(menu.gameServicesConnectButton);
    EXPECT_EQ(World().gameServices->IsSignedIn(), GameServicesSignedIn::NotSignedIn);
    EXPECT_EQ(TextOf(menu.gameServicesConnectButtonText), "Connect");
    const auto events = Events("GooglePlayServices");
    EXPECT_EQ(events, (std::vector<std::vector<std::string>>{{"Action=Connect"}, {"Action=Disconnected"}}));
}

// The caption names what the next press would do, not the present state: while invincible it reads
// "Turn God Mode OFF".
TEST_F(MenuOptionsTest, TheCheatBoxGivesXpAndGodModeOfferingTheOppositeState) {
    Remote(R"({"CheatBoxEnabled": "true"})");
    Start();
    MenuOptions& menu = Open();
    ASSERT_TRUE(Shows(menu.cheatBox));
    std::vector<std::pair<int, std::string>> gifts;
    const eng::Subscription listening =
        World().xp->XPUpdated().Subscribe([&](int amount, const std::string& reason, std::optional<eng::Vec3>,
                                              std::optional<int>) { gifts.emplace_back(amount, reason); });
    Click(menu.addSmallXpButton);
    Click(menu.addMediumXpButton);
    Click(menu.addLargeXpButton);
    EXPECT_EQ(gifts, (std::vector<std::pair<int, std::string>>{
                         {500, "Small Cheater"}, {1000, "Medium Cheater"}, {10000, "Large Cheater"}}));

    // The run's start-up shield uses the same flag, so either state may come first.
    for (int press = 0; press < 2; ++press) {
        // Read before the click, so the test does not depend on which state the game starts in.
        // Two presses cover both directions.
        const bool was = World().game->IsInvincible;
        Click(menu.godModeButton);
        EXPECT_EQ(World().game->IsInvincible, !was);
        EXPECT_EQ(TextOf(menu.godModeButtonText), was ? "Turn God Mode ON" : "Turn God Mode OFF");
    }
}

// No remote value enables the cheat box here. The flag is changed from outside, and showing the
// menu again must still refresh the caption.
TEST_F(MenuOptionsTest, WithTheCheatBoxHiddenTheGodModeCaptionIsStillKeptCurrent) {
    Start();
    MenuOptions& menu = Open();
    EXPECT_FALSE(Shows(menu.cheatBox));
    for (const bool invincible : {true, false}) {
        World().game->IsInvincible = invincible;
        menu.Show(true);
        EXPECT_EQ(TextOf(menu.godModeButtonText), invincible ? "Turn God Mode OFF" : "Turn God Mode ON");
    }
}

TEST_F(MenuOptionsTest, TheFooterReportsEachServiceAndTheNetwork) {
    Start();
    // Gives the services time to come up, so that the first footer describes a running game.
    Step(3.0f);
    MenuOptions& menu = Open();
    const std::string online = TextOf(menu.footerText);
    EXPECT_NE(online.find("Fernquill v"), std::string::npos) << online;
    EXPECT_NE(online.find("Ads   [IA/BI/GAIC/FI/"), std::string::npos) << online; // the store is up
    app->Http().SetNetworkEnabled(false);
    // The footer is written when the menu is shown, so it is shown again after the network goes
    // down. The first entry then changes from IA to NIA.
    menu.Show(true);
    EXPECT_NE(TextOf(menu.footerText).find("[NIA/"), std::string::npos);
}

// The same button is pressed twice. The first press is refused because the form is open; once a
// choice has been made, the second one closes the screen.
TEST_F(MenuOptionsTest, CloseIsRefusedWhileTheConsentFormShows) {
    Start();
    MenuOptions& menu = Open();
    ASSERT_TRUE(ButtonShows(menu.personalisedAdsButton));
    Click(menu.personalisedAdsButton);
    ASSERT_TRUE(World().consent->ConsentFormShowing());
    Click(menu.closeButton);
    EXPECT_EQ(Top(), "MenuOptions");
    app->Services().ConsentPlatform().Choose(true);
    Click(menu.closeButton);
    EXPECT_NE(Top(), "MenuOptions");
}

} // namespace
} // namespace fq::settingstest
