#pragma once
// The settings screen: sound, music, vibration and notification toggles that write through at
// once, the privacy, terms and support links, the consent form, game-services sign-in, a footer
// with the version and the services' status, and the testers' tools (developer mode after six
// taps, the remotely enabled cheat box). The cloud-save section with its wipe is built but kept
// hidden.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "menus/core/imenu.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {
class Button;
class Text;
} // namespace eng::ui

namespace fq {

enum class GameServicesSignedIn;

class MenuOptions final : public IMenu {
public:
    // --- set with the scene ---
    eng::Ref<eng::ui::Button> sfxButton, musicButton, vibrationButton, notificationsButton;
    eng::Ref<eng::ui::Button> personalisedAdsButton;
    eng::Ref<eng::ui::Button> privacyButton, termsButton, supportButton;
    eng::Ref<eng::ui::Button> developerModeButton;
    eng::Ref<eng::ui::Button> addSmallXpButton, addMediumXpButton, addLargeXpButton, godModeButton;
    eng::Ref<eng::ui::Button> deleteCloudSavesButton;
    eng::Ref<eng::ui::Button> gameServicesConnectButton;
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::ui::Text> sfxText, musicText, vibrationsText, notificationsText;
    eng::Ref<eng::ui::Text> footerText;
    eng::Ref<eng::ui::Text> godModeButtonText;
    eng::Ref<eng::ui::Text> gameServicesTitleText, gameServicesConnectButtonText;
    eng::Ref<eng::Object> personalisedAdsHolder;
    eng::Ref<eng::Object> cheatBox;
    eng::Ref<eng::Object> fpsCounter;
    eng::Ref<eng::Object> clearDataBlocker;
    eng::Ref<eng::Object> cloudSaveHeader, cloudSaveHolder;
    eng::Ref<eng::Object> integrationsHeader, integrationsHolder;
    eng::Ref<eng::Object> mainAreaRect;

    bool animating = false; // closing is refused while set
    int developerModeButtonClicks = 0;

    void Show(bool animate) override;
    void OnBackButtonPressed() override;
    const char* ScreenName() const override { return "MenuOptions"; }

    void SFXOnClick();
    void MusicOnClick();
    void VibrationsOnClick();
    void NotificationsOnClick();
    void UpdateConsentOnClick();
    void PrivacyOnClick();
    void TermsOnClick();
    void ContactOnClick();
    void DeveloperModeOnClick();
    void AddSmallXPOnClick();
    void AddMediumXPOnClick();
    void AddLargeXPOnClick();
    void GodModeOnClick();
    void DeleteCloudSavesOnClick();
    void GameServicesConnectOnClick();
    void CloseButtonOnClick();
    void GameServicesFinishedSignIn(GameServicesSignedIn status);

    // The footer's service status, e.g. "IA/BI/GAIC/FI/FRCF".
    std::string ServiceStatus() const;
    // The support mail's address, subject and body as one mailto address.
    std::string SupportMailAddress() const;

private:
    // Once, the first time the screen shows in this process: the music's volume, the buttons,
    // developer mode off and the cloud-save section out of sight.
    void FirstShow();
    void AddXp(int amount, const char* reason);
    void SetConnectCaption(bool signedIn);
    void LogEvent(const std::string& name, const std::string& action);

    std::vector<eng::Subscription> bindings_;
    bool setUp_ = false;
};

// The text escaped for a URL query by form encoding, with each "+" then written "%20".
std::string MyEscapeURL(std::string_view text);

} // namespace fq
