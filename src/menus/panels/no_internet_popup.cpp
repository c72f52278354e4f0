/*
 * Runs the offline popup as a few states joined by timed routines. Show presents the message and
 * starts the wait for the close button; a retry cancels that wait, shows the loading bar and ends
 * in FinishRetry, which either asks for the video or returns to Show.
 */
#include "menus/panels/no_internet_popup.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "services/platform/wf_admob.h"

namespace fq {

namespace {

void SetButton(const eng::Ref<eng::ui::Button>& button, bool active) {
    if (eng::ui::Button* b = button.Get())
        b->GetObject().SetActive(active);
}

// Takes a reference and resolves it after the waits, as the popup may be gone by then. The waits
// add up to kCloseDelay, 1.0 + 0.5 = 1.5 game seconds, so that constant must not fall below 1.
eng::Routine ShowCloseLater(eng::Ref<NoInternetPopup> ref) {
    co_await eng::WaitSeconds{1.0f};
    co_await eng::WaitSeconds{NoInternetPopup::kCloseDelay - 1.0f};
    if (NoInternetPopup* popup = ref.Get())
        SetButton(popup->closeButton, true);
}

eng::Routine RetryLater(eng::Ref<NoInternetPopup> ref) {
    co_await eng::WaitSeconds{NoInternetPopup::kRetryDelay};
    if (NoInternetPopup* popup = ref.Get())
        popup->FinishRetry();
}

} // namespace

// The handlers capture this, so their subscriptions are kept in the behaviour's own bindings_.
void NoInternetPopup::Start() {
    if (eng::ui::Button* close = closeButton.Get())
        bindings_.push_back(close->onClick.Subscribe([this] { Hide(); }));
    if (eng::ui::Button* retry = retryButton.Get())
        bindings_.push_back(retry->onClick.Subscribe([this] { RetryOnClick(); }));
}

bool NoInternetPopup::Showing() const {
    const eng::Object* p = popup.Get();
    return p && p->ActiveSelf();
}

void NoInternetPopup::Show() {
    SetActive(popup, true);
    SetActive(loadingAdObject, false);
    SetButton(closeButton, false);
    SetText(noInternetText, "No internet found, try again.");
    StartRoutine(ShowCloseLater(eng::Ref<NoInternetPopup>(*this)));
}

void NoInternetPopup::RetryOnClick() {
    StopAllRoutines(); // a pending close button stays hidden
    SetActive(loadingAdObject, true);
    SetButton(closeButton, false);
    SetText(noInternetText, "Retrying");
    StartRoutine(RetryLater(eng::Ref<NoInternetPopup>(*this)));
}

void NoInternetPopup::FinishRetry() {
    const bool online = world && world->isOnline && world->isOnline();
    // Without an advert service there is no video to ask for, so that case ends like being
    // offline.
    if (!online || !world->adverts) {
        Show();
        return;
    }
    // The video takes over from here: the popup has done its part and goes.
    Hide();
    world->adverts->Rewarded().ShowAgain();
}

void NoInternetPopup::Hide() {
    // Keeps a pending wait from finishing a retry after the popup has closed.
    StopAllRoutines();
    SetActive(popup, false);
}

} // namespace fq
