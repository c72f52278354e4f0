/*
 * Keeps the front end's stack of screens and turns frame ticks, back presses, and pause and resume
 * into calls on its top entry. Start pushes the main menu; from then on PushMenu, PopMenu and the
 * clearing methods change the stack, and DisplayMainMenu refills it when a pop that shows the next
 * screen leaves it empty. Entries are references that can resolve to null, so callers test Top()
 * before using it. The advert subscription made in Awake sets the flag that OnApplicationPause
 * reads when it decides whether a long absence restarts the application.
 */
#include "menus/core/nmenu_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "menus/core/imenu.h"
#include "menus/core/menu_top_bar.h"
#include "menus/core/menu_world.h"
#include "platform/native_utilities.h"
#include "progression/inbox/inbox_data.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <optional>

namespace fq {

namespace {

eng::Ref<NMenuManager>& Published() {
    static eng::Ref<NMenuManager> manager;
    return manager;
}

// Whether a stack entry is that screen; by slot, so that the screen's class need not be known here.
template <class T> bool IsScreen(const eng::Ref<IMenu>& entry, const eng::Ref<T>& screen) {
    // The empty-id test matters: an unset screen reference and a null stack entry would otherwise
    // compare equal.
    return screen.Id() != eng::SlotId{} && entry.Id() == screen.Id();
}

// A dotted version (major.minor, optionally build and revision) after everything but digits and
// dots is removed; components that are missing compare below zero, so 1.2 < 1.2.0. Trailing
// dots (left where a suffix was removed) are ignored; anything else that does not parse gives
// nothing.
std::optional<std::array<int, 4>> ParseVersion(std::string_view text) {
    // For example "1.2-beta" cleans to "1.2" and gives {1, 2, -1, -1}, while "1.2.0" gives {1, 2,
    // 0, -1}. Digits inside a suffix survive the cleaning and join the component before them.
    std::string clean;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.')
            clean += c;
    while (!clean.empty() && clean.back() == '.')
        clean.pop_back();
    std::array<int, 4> parts{-1, -1, -1, -1};
    size_t count = 0, start = 0;
    // The bound is inclusive so that empty text enters the loop once and is rejected as an empty
    // component. After the last component start is size + 1, which ends the loop.
    while (start <= clean.size()) {
        const size_t end = std::min(clean.find('.', start), clean.size());
        // Rejects a fifth component before it could be written past the array, and an empty one,
        // as in "1..2".
        if (count == parts.size() || end == start)
            return std::nullopt;
        int value = 0;
        const auto [ptr, error] = std::from_chars(clean.data() + start, clean.data() + end, value);
        // A component too large for an int fails here as well, so it cannot wrap into a small
        // number.
        if (error != std::errc{} || ptr != clean.data() + end)
            return std::nullopt;
        parts[count++] = value;
        start = end + 1;
    }
    if (count < 2)
        return std::nullopt;
    return parts;
}

} // namespace

NMenuManager::NMenuManager(MenuWorld& world) : world_(world) {
    applicationVersion = std::string(GameConstants::VersionNumber);
}

NMenuManager::~NMenuManager() = default;

NMenuManager* NMenuManager::Manager() {
    return Published().Get();
}

void NMenuManager::Awake() {
    Published() = this;
    // A full-screen advert has the player away: its blocker shows, and a resume meanwhile is not
    // taken for a return after a long absence.
    if (world_.adverts) {
        // An advert that closes while the application is still paused leaves leftForAdvert set,
        // because the resume that follows must still see it to skip the restart.
        advertSubscription_ = world_.adverts->advertBlocker.Subscribe([this](bool showing) {
            // Cleared on the resume that follows; an advert that closes with the game in front
            // (no trip to the background) clears it at once.
            if (showing)
                leftForAdvert = true;
            else if (!GetEngine().GetInput().Paused())
                leftForAdvert = false;
            if (eng::Object* blocker = advertBlocker.Get())
                blocker->SetActive(showing);
        });
        // The label over the banner shows while the banner does.
        bannerLabelSubscription_ = world_.adverts->bannerLabel.Subscribe([this](bool showing) {
            // The controller and its label are looked up on each change rather than captured, so a
            // run that appears after Awake is still reached.
            if (world_.run && world_.run->controller)
                if (eng::Object* label = world_.run->controller->bannerAdLabel.Get())
                    label->SetActive(showing);
        });
    }
}

void NMenuManager::OnDestroy() {
    advertSubscription_ = {};
    // Clears the published reference only if it still names this manager, so a successor that has
    // already published itself stays reachable.
    if (Published().Get() == this)
        Published().Reset();
}

void NMenuManager::Start() {
    LoadGameData();
    DisplayMainMenu();
    if (world_.game)
        world_.game->previousSelectedCharacter = SaveData::CharacterSelected();
}

void NMenuManager::OnUpdate() {
    const eng::Input& input = GetEngine().GetInput();
    // Escape (or P) on a keyboard, the system's back button on a device.
    if (input.KeyPressed("escape") || input.KeyPressed("p") || input.KeyPressed("back"))
        BackButtonPressed();
    // Top() is read after the back key is handled, since that may have changed the stack; the tick
    // goes to whichever screen is on top now.
    if (IMenu* top = Top())
        top->OnUpdate();
    if (world_.remote && world_.remote->LobbyInviteEnabled())
        AddHubLobbyInviteTime(GetEngine().time.deltaTime);
}

bool NMenuManager::BackKeyBlocked() const {
    const auto active = [](const eng::Ref<eng::Object>& object, bool inHierarchy) {
        const eng::Object* o = object.Get();
        return o && (inHierarchy ? o->ActiveInHierarchy() : o->ActiveSelf());
    };
    if (MenuStack.empty())
        return true;
    if (ConsentFormUp() || active(preloaderObject, false) || active(gameServicesBlocker, false))
        return true;
    // The top screen's own bar is asked, so a darkening on a covered screen's bar does not block
    // the key.
    if (const IMenu* top = MenuStack.back().Get())
        if (const MenuTopBar* bar = top->topBar.Get(); bar && bar->IsTutorialDarkenActive())
            return true;
    return QuestionnaireShowing();
}

bool NMenuManager::ConsentFormUp() const {
    // The form is the consent platform's own: it may have no object in the scene.
    const eng::Object* form = consentFormObj.Get();
    return (form && form->ActiveInHierarchy()) || (world_.consent && world_.consent->ConsentFormShowing());
}

void NMenuManager::BackButtonPressed() {
    if (BackKeyBlocked())
        return;
    if (IMenu* top = Top())
        top->OnBackButtonPressed();
}

void NMenuManager::OnApplicationPause(bool paused) {
    const eng::DateTime now = GetEngine().GetClock().Now();
    if (paused) {
        timePaused = now;
        InboxData::SaveData();
    } else {
        leftAppForNotifPermission = false;
        wasInEventLobby = false;
        const bool purchasing = world_.game && world_.game->PurchasingProduct;
        // timePaused starts at the maximum date, so a resume with no pause before it fails
        // timePaused < now; so does a clock set back while away. An absence of exactly 60 seconds
        // does not restart, 61 seconds does.
        if (!leftForAdvert && !purchasing && timePaused < now &&
            (now - timePaused) > eng::TimeSpan::FromMinutes(1.0)) {
            eng::Log::Info("NMenuManager:: back after more than a minute away; restarting");
            if (world_.native && !world_.native->RestartApplication())
                eng::Log::Warning("NMenuManager:: the restart did not start; playing on");
        }
        // Cleared only after the test above has used it, so one advert excuses one resume.
        leftForAdvert = false;
    }
    if (IMenu* top = Top())
        top->ApplicationPaused(paused);
}

void NMenuManager::DisplayMainMenu() {
    if (IsVersionOlderThanConfigVersion())
        if (eng::Object* panel = updateReadyPanel.Get())
            panel->SetActive(true);
    IMenu* screen = nullptr;
    // The first call picks menuMain and later ones menuMain2New. The flag is set even when
    // menuMain is absent, so the next call moves on to the other screen.
    if (!shownMainMenu) {
        shownMainMenu = true;
        screen = AsMenu(menuMain);
    } else {
        screen = AsMenu(menuMain2New);
    }
    if (!screen) {
        eng::Log::Warning("NMenuManager:: no main menu in this scene");
        return;
    }
    PushMenu(screen);
}

bool NMenuManager::IsVersionOlderThanConfigVersion() {
    // Until the remote configuration has been fetched the flag stays set, and a later
    // DisplayMainMenu asks again. Once fetched, the comparison runs a single time, so the update
    // panel is not raised on every return to the menu.
    if (!shouldRecompareVersions || !world_.analytics || !world_.analytics->RemoteConfig().HasFetched())
        return false;
    shouldRecompareVersions = false;
    const std::string configured = world_.remote ? world_.remote->LatestReleaseVersion() : std::string();
    return IsNewerRelease(applicationVersion, configured);
}

bool IsNewerRelease(std::string_view applicationVersion, std::string_view latestVersion) {
    const auto ours = ParseVersion(applicationVersion);
    const auto latest = ParseVersion(latestVersion);
    if (!ours || !latest) {
        eng::Log::Warning(fmt::format("NMenuManager:: cannot compare the versions \"{}\" and \"{}\"",
                                      applicationVersion, latestVersion));
        return false;
    }
    // Arrays compare component by component as numbers: 1.10 is later than 1.9, and 1.2.0 is later
    // than 1.2.
    return *latest > *ours;
}

IMenu* NMenuManager::Top() const {
    return MenuStack.empty() ? nullptr : MenuStack.back().Get();
}

std::vector<std::string> NMenuManager::ScreenNames() const {
    std::vector<std::string> names;
    for (const eng::Ref<IMenu>& entry : MenuStack)
        names.emplace_back(entry ? entry->ScreenName() : "(none)");
    return names;
}

void NMenuManager::ShowMenu(IMenu* menu, bool animate) {
    GameAudioController::ResumeMusic();
    if (menu)
        menu->Show(animate);
}

void NMenuManager::PushMenu(IMenu* menu) {
    // Only the top entry is checked, so a screen lower down can be on the stack twice. Pushing the
    // current top does nothing: it is neither hidden nor shown again.
    if (!MenuStack.empty() && MenuStack.back() == eng::Ref<IMenu>(menu))
        return;
    if (IMenu* top = Top())
        top->Hide();
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

// Lays a screen over the current one, which stays visible but loses the per-frame tick and the
// back key until the new one is popped.
void NMenuManager::PushMenuNoHide(IMenu* menu) {
    if (!MenuStack.empty() && MenuStack.back() == eng::Ref<IMenu>(menu))
        return;
    MenuStack.emplace_back(menu);
    ShowMenu(menu, true);
}

// Unlike the pushes, this neither checks for a duplicate nor hides the old top nor resumes the
// music. With show false the screen waits unseen until a pop uncovers it.
void NMenuManager::StackMenu(IMenu* menu, bool show) {
    MenuStack.emplace_back(menu);
    if (show && menu)
        menu->Show(true);
}

void NMenuManager::PopMenu(bool showNextMenu, bool animateShow) {
    if (MenuStack.empty())
        return;
    const eng::Ref<IMenu> popped = MenuStack.back();
    // The entry leaves the stack before Hide runs, so code called from Hide already sees the
    // screen below as Top().
    MenuStack.pop_back();
    if (IMenu* menu = popped.Get())
        menu->Hide();
    if (!showNextMenu)
        return;
    if (MenuStack.empty())
        DisplayMainMenu();
    else if (IMenu* top = Top())
        ShowMenu(top, animateShow);
}

void NMenuManager::ClearToMainMenu(bool showMainMenu, bool shouldGoStraightToRun) {
    while (!MenuStack.empty()) {
        const eng::Ref<IMenu> popped = MenuStack.back();
        MenuStack.pop_back();
        // Screens stacked unseen are dropped without a Hide, since their panel is not showing.
        if (IMenu* menu = popped.Get(); menu && menu->IsPanelShowing())
            menu->Hide();
    }
    // Set before the main menu is displayed, so the flag already holds its new value when that
    // screen's Show runs.
    SetHubGoStraightToRun(shouldGoStraightToRun);
    if (showMainMenu)
        DisplayMainMenu();
}

void NMenuManager::ClearMenuStackDontHideCurrent(bool showMainMenu) {
    if (MenuStack.empty()) {
        ClearToMainMenu(showMainMenu, false);
        return;
    }
    // The current screen is lifted off while the rest is cleared, then put back without a Show.
    // With showMainMenu true the stack ends as main menu, then current.
    const eng::Ref<IMenu> current = MenuStack.back();
    MenuStack.pop_back();
    ClearToMainMenu(showMainMenu, false);
    MenuStack.push_back(current);
}

void NMenuManager::ShowMenuTopOfStack() {
    if (MenuStack.empty()) {
        DisplayMainMenu();
        return;
    }
    if (IMenu* top = Top())
        top->Show(true);
}

// Shows nothing afterwards, so the stack may be left empty or with a hidden top; the caller
// decides what comes next.
void NMenuManager::HideMenuTopOfStack() {
    if (MenuStack.empty())
        return;
    const eng::Ref<IMenu> popped = MenuStack.back();
    MenuStack.pop_back();
    if (IMenu* menu = popped.Get())
        menu->Hide();
}

void NMenuManager::HideAgeSelect() {
    // Removes the entry without calling Hide on it, and only when the age screen is on top.
    if (!MenuStack.empty() && IsScreen(MenuStack.back(), ageVerificationMenu))
        MenuStack.pop_back();
}

void NMenuManager::ReShowTopBar() {
    if (IMenu* top = Top())
        top->ReShowTopBar();
}

void NMenuManager::CheckShop() {
    if (MenuStack.size() <= 1)
        return;
    const eng::Ref<IMenu> top = MenuStack.back();
    // The top is taken off for the moment so that the shop or item screen is itself the top while
    // its Show refreshes it. The old top then goes back without a Show of its own.
    MenuStack.pop_back();
    const eng::Ref<IMenu> below = MenuStack.back();
    if (below && (IsScreen(below, menuShop) || IsScreen(below, menuItemSelect)))
        below->Show(true);
    MenuStack.push_back(top);
}

} // namespace fq
