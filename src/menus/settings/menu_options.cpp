/*
 * Runs the settings screen. Every opening reads saved data, remote settings and services afresh
 * into captions and section visibility, while each toggle writes its change at once and redraws
 * its own caption. The first opening also subscribes the buttons and clears developer mode, so it
 * has to come before the rest of Show. The world and the services it points to may be null; a
 * missing one gives a default or no action. Callbacks that answer later hold a Ref and check it,
 * as the menu may be gone by then.
 */
#include "menus/settings/menu_options.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "platform/native_utilities.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "services/platform/wf_game_services.h"
#include "services/ui/menu_sounds.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

namespace {

constexpr eng::Rgba8 kDisconnectColour = eng::PackRgba(0xff, 0x00, 0x00);
constexpr eng::Rgba8 kConnectColour = eng::PackRgba(0xff, 0xff, 0xff);
// Taps for one switch, on or off alike.
constexpr int kDeveloperModeTaps = 6;
constexpr eng::Rgba8 kToggleOff = eng::PackRgba(0x9a, 0xa2, 0xbc); // an "OFF" toggle's face

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

void SetLabel(const eng::Ref<eng::ui::Text>& label, const std::string& text) {
    if (eng::ui::Text* t = label.Get())
        t->SetText(text);
}

// A toggle's caption, with its button green while on and grey while off.
void SetToggle(const eng::Ref<eng::ui::Text>& label, bool on) {
    eng::ui::Text* text = label.Get();
    if (!text)
        return;
    text->SetText(OnOff(on));
    // The button is found by climbing from the caption, so callers pass the caption alone. A
    // caption with no button above it still gets its text.
    if (eng::ui::Button* button = text->GetObject().GetComponentInParent<eng::ui::Button>())
        if (auto* face = button->GetObject().GetComponent<eng::ui::Image>())
            face->SetBox(eng::ui::theme::ButtonBox(on ? eng::ui::theme::kGo : kToggleOff));
}

// A link's button shows only while the program has an address for it.
void ShowWhenSet(const eng::Ref<eng::ui::Button>& button, const std::string& setting) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(!setting.empty());
}

} // namespace

// Works in two passes: form encoding first, then every "+" becomes "%20". A plus in the text is
// already "%2B" by the second pass, so only blanks are touched: "a+b c" goes to "a%2Bb+c" and then
// to "a%2Bb%20c".
std::string MyEscapeURL(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // Without the cast, bytes above 0x7F could be negative and format wrongly. UTF-8 text is
        // escaped byte by byte, so "é", the bytes C3 A9, becomes "%C3%A9".
        const auto u = static_cast<unsigned char>(c);
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '*';
        if (plain)
            out += c;
        else if (c == ' ')
            out += '+';
        else
            out += fmt::format("%{:02X}", u);
    }
    // The form's "+" for a blank reads as a plus in a mail program.
    std::string spaced;
    spaced.reserve(out.size());
    for (const char c : out)
        spaced += c == '+' ? std::string("%20") : std::string(1, c);
    return spaced;
}

// Show calls this before it reads any state. The flag is set at the top and nothing here clears
// it, so the buttons are subscribed once; a second run would make each tap fire its handler twice.
void MenuOptions::FirstShow() {
    setUp_ = true;
    if (eng::AudioSource* music = GameAudioController::audioSrc())
        music->SetVolume(SaveData::Music());

    // Each row holds the address of a button field and its handler, so the button is looked up in
    // the loop and one that was not wired is skipped. The close button shares the back button's
    // handler, so both obey the same refusals.
    const std::pair<eng::Ref<eng::ui::Button>*, void (MenuOptions::*)()> handlers[] = {
        {&sfxButton, &MenuOptions::SFXOnClick},
        {&musicButton, &MenuOptions::MusicOnClick},
        {&vibrationButton, &MenuOptions::VibrationsOnClick},
        {&notificationsButton, &MenuOptions::NotificationsOnClick},
        {&personalisedAdsButton, &MenuOptions::UpdateConsentOnClick},
        {&privacyButton, &MenuOptions::PrivacyOnClick},
        {&termsButton, &MenuOptions::TermsOnClick},
        {&supportButton, &MenuOptions::ContactOnClick},
        {&developerModeButton, &MenuOptions::DeveloperModeOnClick},
        {&addSmallXpButton, &MenuOptions::AddSmallXPOnClick},
        {&addMediumXpButton, &MenuOptions::AddMediumXPOnClick},
        {&addLargeXpButton, &MenuOptions::AddLargeXPOnClick},
        {&godModeButton, &MenuOptions::GodModeOnClick},
        {&deleteCloudSavesButton, &MenuOptions::DeleteCloudSavesOnClick},
        {&gameServicesConnectButton, &MenuOptions::GameServicesConnectOnClick},
        {&closeButton, &MenuOptions::OnBackButtonPressed},
    };
    for (const auto& entry : handlers)
        if (eng::ui::Button* b = entry.first->Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler = entry.second] { (this->*handler)(); }));

    // Developer mode lasts one process at most, and not past the settings' first opening.
    if (world && world->game)
        world->game->DeveloperModeEnabled = false;
    // The readout must match the mode just cleared. Show sets the cloud-save section again but
    // never touches the readout.
    SetActive(fpsCounter, false);
    SetActive(cloudSaveHeader, false);
    SetActive(cloudSaveHolder, false);
    SetLabel(gameServicesTitleText, "Google Play Games");
}

// Everything is refreshed at each opening, as values can change while the screen is closed. The
// argument is ignored and the base is always told true.
void MenuOptions::Show(bool /*animate*/) {
    if (!setUp_)
        FirstShow();
    GameData* game = world ? world->game : nullptr;
    WFRemoteConfigData* remote = world ? world->remote : nullptr;
    SetActive(cheatBox, remote && remote->CheatBoxEnabled());
    // The caption names what a tap will do, not the present state: while IsInvincible is true it
    // reads "Turn God Mode OFF".
    SetLabel(godModeButtonText,
             std::string("Turn God Mode ") + ((game && game->IsInvincible) ? "OFF" : "ON"));

    const std::string product = world ? world->settings.productName : "";
    const std::string version = game ? game->VersionNumber : "";
    const std::string publisher = world ? world->settings.publisherLine : "";
    SetLabel(footerText, fmt::format("{} v{}   {}   {}   [{}]", product, version, publisher,
                                     SaveData::IapPurchased() ? "NoAds" : "Ads", ServiceStatus()));

    // The audio getters answer "muted" while the toggles show "on", hence the negation.
    SetToggle(sfxText, !AudioManager::IsSFXMuted());
    SetToggle(musicText, !AudioManager::IsMusicMuted());
    SetToggle(vibrationsText, SaveData::VibrationsEnabled());
    SetToggle(notificationsText, SaveData::NotificationsEnabled());

    // The wipe is a testers' tool: its section shows only in developer mode.
    const bool developer = game && game->DeveloperModeEnabled;
    SetActive(cloudSaveHeader, developer);
    SetActive(cloudSaveHolder, developer);

    const bool integrations = remote && remote->GooglePlayButtonEnabled();
    SetActive(integrationsHeader, integrations);
    SetActive(integrationsHolder, integrations);
    SetConnectCaption(world && world->gameServices &&
                      world->gameServices->IsSignedIn() == GameServicesSignedIn::SignedIn);

    if (world) {
        ShowWhenSet(privacyButton, world->settings.privacyUrl);
        ShowWhenSet(termsButton, world->settings.termsUrl);
        ShowWhenSet(supportButton, world->settings.supportEmail);
    }

    IMenu::Show(true);

    // Asked afresh at each opening, so a button that UpdateConsentOnClick hid after a failure can
    // come back.
    SetActive(personalisedAdsHolder, world && world->consent && world->consent->CanUpdateConsentStatus());
    // The canvas lays its rows out again before this frame is drawn, so rows that appeared or
    // went away above are placed at once.
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Settings_Menu");
}

// Joins five parts in a fixed order, and a missing service counts as not ready. With no world at
// all the result is "NIA/BNI/GANI/FNI/FRCNF".
std::string MenuOptions::ServiceStatus() const {
    const bool online = world && world->isOnline && world->isOnline();
    std::string status = online ? "IA" : "NIA";
    const bool storeReady = world && world->storeReady && world->storeReady();
    status += storeReady ? "/BI" : "/BNI";
    const WFAdMobCreationStatus adverts =
        world && world->adverts ? world->adverts->CreationStatus() : WFAdMobCreationStatus::NotCreated;
    switch (adverts) {
    case WFAdMobCreationStatus::NotCreated:
        status += "/GANI";
        break;
    case WFAdMobCreationStatus::InProgress:
        status += "/GAIIP";
        break;
    case WFAdMobCreationStatus::Created:
        status += "/GAIC";
        break;
    }
    const WFFirebaseInterface* analytics = world ? world->analytics : nullptr;
    status += analytics && analytics->SetUp() ? "/FI" : "/FNI";
    status += analytics && analytics->RemoteConfig().HasFetched() ? "/FRCF" : "/FRCNF";
    return status;
}

// MuteSFX takes the new muted state, so the old one is read first and negated. If sound was on,
// muted is false: MuteSFX(true) runs and the caption gets false, "OFF".
void MenuOptions::SFXOnClick() {
    const bool muted = AudioManager::IsSFXMuted();
    if (AudioManager* audio = AudioManager::Manager())
        audio->MuteSFX(!muted);
    else
        AudioManager::SetIsSFXMuted(!muted);
    if (world && world->run && world->run->controller)
        world->run->controller->MuteObstacles(!muted);
    SetToggle(sfxText, muted); // was muted: now on
}

void MenuOptions::MusicOnClick() {
    const bool muted = AudioManager::IsMusicMuted();
    // With no manager alive, the setting is still changed through the static setter.
    if (AudioManager* audio = AudioManager::Manager())
        audio->MuteMusic(!muted);
    else
        AudioManager::SetIsMusicMuted(!muted);
    SetToggle(musicText, muted);
}

// The caption is set from the value read back after the write, so it shows what SaveData now
// holds.
void MenuOptions::VibrationsOnClick() {
    SaveData::SetVibrationsEnabled(!SaveData::VibrationsEnabled());
    SetToggle(vibrationsText, SaveData::VibrationsEnabled());
}

void MenuOptions::NotificationsOnClick() {
    SaveData::SetNotificationsEnabled(!SaveData::NotificationsEnabled());
    SetToggle(notificationsText, SaveData::NotificationsEnabled());
}

// Availability can change after Show placed the button, so it is checked again. On failure the
// button is hidden until Show next decides.
void MenuOptions::UpdateConsentOnClick() {
    if (world && world->consent && world->consent->CanUpdateConsentStatus()) {
        world->consent->ShowConsentForm();
        return;
    }
    WFMsgBox::Show("An Error Occurred",
                   "Something went wrong opening the consent form. Please try again later.",
                   WFMsgBoxType::OK);
    SetActive(personalisedAdsHolder, false);
}

// ShowWhenSet hides the button when the address is empty, but only when Show runs; the test here
// keeps an empty address from being opened at any time. The terms and support handlers do
// likewise.
void MenuOptions::PrivacyOnClick() {
    if (world && world->native && !world->settings.privacyUrl.empty())
        world->native->OpenAddress(world->settings.privacyUrl);
}

void MenuOptions::TermsOnClick() {
    if (world && world->native && !world->settings.termsUrl.empty())
        world->native->OpenAddress(world->settings.termsUrl);
}

// Subject and body are escaped, so blanks become "%20" and line breaks "%0A". A product named "My
// Game" gives the subject "What%20I%20think%20of%20My%20Game".
std::string MenuOptions::SupportMailAddress() const {
    const MenuSettings settings = world ? world->settings : MenuSettings{};
    const std::string version = world && world->game ? world->game->VersionNumber : "";
    const std::string body = "\n\n\n\n\n\n\nModel: " + settings.deviceModel +
                             "\nOperating System: " + settings.operatingSystem + "\nApp Version: " + version;
    return "mailto:" + settings.supportEmail +
           "?subject=" + MyEscapeURL("What I think of " + settings.productName) +
           "&body=" + MyEscapeURL(body);
}

void MenuOptions::ContactOnClick() {
    if (world && world->native && !world->settings.supportEmail.empty())
        world->native->OpenAddress(SupportMailAddress());
}

// The first five taps only count; the sixth resets the count and flips the flag, so six more turn
// it off again. With no game there is nothing to flip, and the event and message say "Disabled".
void MenuOptions::DeveloperModeOnClick() {
    if (++developerModeButtonClicks < kDeveloperModeTaps)
        return;
    developerModeButtonClicks = 0;
    bool enabled = false;
    if (world && world->game) {
        world->game->DeveloperModeEnabled = !world->game->DeveloperModeEnabled;
        enabled = world->game->DeveloperModeEnabled;
    }
    LogEvent("DevMode", enabled ? "Enabled" : "Disabled");
    // Applied here because the screen is already open and would otherwise change only at its next
    // Show. Show leaves the readout alone, so it keeps this state when the settings are opened
    // again.
    SetActive(fpsCounter, enabled);
    SetActive(cloudSaveHeader, enabled);
    SetActive(cloudSaveHolder, enabled);
    WFMsgBox::Show("Developer Mode", std::string("Developer Mode ") + (enabled ? "Enabled" : "Disabled"),
                   WFMsgBoxType::OK);
}

void MenuOptions::AddXp(int amount, const char* reason) {
    if (world && world->xp)
        world->xp->AddXP(amount, reason);
}

// The amounts in these three handlers must agree with the captions written in the layout, such as
// "+500".
void MenuOptions::AddSmallXPOnClick() {
    AddXp(500, "Small Cheater");
}

void MenuOptions::AddMediumXPOnClick() {
    AddXp(1000, "Medium Cheater");
}

void MenuOptions::AddLargeXPOnClick() {
    AddXp(10000, "Large Cheater");
}

void MenuOptions::GodModeOnClick() {
    if (!world || !world->game)
        return;
    // The caption is chosen from the old value: if invincibility was on it is now off, so the next
    // tap offers "ON".
    const bool was = world->game->IsInvincible;
    world->game->IsInvincible = !was;
    SetLabel(godModeButtonText, std::string("Turn God Mode ") + (was ? "ON" : "OFF"));
}

void MenuOptions::DeleteCloudSavesOnClick() {
    // The answer may come after the menu is gone, so the callback holds a Ref and gives up when it
    // is empty. Any answer but YES leaves the data alone.
    eng::Ref<MenuOptions> self(*this);
    WFMsgBox::Show("Delete Cloud Save",
                   "WARNING! Continuing with this action will wipe all cloud and local save data.\n"
                   "Do you want to continue?",
                   WFMsgBoxType::YES_NO, [self](WFMsgBoxResponse response) {
                       MenuOptions* menu = self.Get();
                       if (response != WFMsgBoxResponse::YES || !menu)
                           return;
                       // The veil goes up before the wipe, so that touches are blocked by the time
                       // it starts.
                       SetActive(menu->clearDataBlocker, true);
                       // Wipes the store and every cached value, then starts again from the
                       // loading screen.
                       if (menu->world && menu->world->deleteAllData)
                           menu->world->deleteAllData();
                   });
}

// Text and face are reached through separate refs, so one missing does not stop the other.
void MenuOptions::SetConnectCaption(bool signedIn) {
    if (eng::ui::Text* caption = gameServicesConnectButtonText.Get()) {
        caption->SetText(signedIn ? "Disconnect" : "Connect");
        caption->color = signedIn ? kDisconnectColour : kConnectColour;
    }
    // The red caption sits on a white face, the white one on blue.
    if (eng::ui::Button* button = gameServicesConnectButton.Get())
        if (auto* face = button->GetObject().GetComponent<eng::ui::Image>())
            face->SetBox(
                eng::ui::theme::ButtonBox(signedIn ? eng::ui::theme::kWhite : eng::ui::theme::kNavigate));
}

void MenuOptions::GameServicesConnectOnClick() {
    WFGameServicesInterface* services = world ? world->gameServices : nullptr;
    if (!services || !services->GameServicesSupported()) {
        WFMsgBox::Show("Google Play Error",
                       "Google Play Games isn't supported on this device! Cannot sign in!", WFMsgBoxType::OK);
        return;
    }
    if (services->IsSignedIn() != GameServicesSignedIn::NotSignedIn) {
        services->SignOut();
        SetConnectCaption(false);
        LogEvent("GooglePlayServices", "Disconnected");
        return;
    }
    NMenuManager* manager = world->manager;
    // Raised before SignIn, because the callback lowers it: if the callback ran at once, raising
    // it afterwards would leave the veil up.
    if (manager)
        SetActive(manager->gameServicesBlocker, true);
    eng::Ref<MenuOptions> self(*this);
    services->SignIn(true, [self](GameServicesSignedIn status) {
        if (MenuOptions* menu = self.Get())
            menu->GameServicesFinishedSignIn(status);
    });
}

// The veil comes down first, so a failed sign-in frees the screen as well. On failure the caption
// is left as it was.
void MenuOptions::GameServicesFinishedSignIn(GameServicesSignedIn status) {
    if (world && world->manager)
        SetActive(world->manager->gameServicesBlocker, false);
    if (status == GameServicesSignedIn::NotSignedIn) {
        WFMsgBox::Show("Google play Error",
                       "Something went wrong trying to sign in to Google Play Games. Please try again later.",
                       WFMsgBoxType::OK);
        return;
    }
    SetConnectCaption(true);
    LogEvent("GooglePlayServices", "Connect");
}

void MenuOptions::OnBackButtonPressed() {
    CloseButtonOnClick();
}

// Refuses while the menu animates or a consent form is up, since popping would pull the settings
// from under the form. Every refusal comes before the sound, so a refused tap is silent.
void MenuOptions::CloseButtonOnClick() {
    if (animating)
        return;
    if (world && world->manager)
        if (eng::Object* form = world->manager->consentFormObj.Get(); form && form->ActiveInHierarchy())
            return;
    if (world && world->consent && world->consent->ConsentFormShowing())
        return;
    if (world && world->sounds)
        world->sounds->PlayMenuBack();
    if (world && world->manager)
        world->manager->PopMenu();
}

// Events share the parameter name "Action" and are dropped when there is no analytics service.
void MenuOptions::LogEvent(const std::string& name, const std::string& action) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(name, "Action", action);
}

} // namespace fq
