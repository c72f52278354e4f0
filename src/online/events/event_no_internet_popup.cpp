/*
 * Switches the popup between hidden, shown and retrying, with a timed wait behind the last two.
 * Show, Hide and RetryOnClick first stop the running routines, so at most one wait is pending and
 * an old one cannot change a newer state. A retry ends in Hide or in a fresh Show.
 */
#include "online/events/event_no_internet_popup.h"

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"

#include <string>

namespace fq {

namespace {

eng::Ref<EventNoInternetPopup> instance_;

eng::Routine ShowCloseLater(eng::Ref<EventNoInternetPopup> ref) {
    co_await eng::WaitRealSeconds{EventNoInternetPopup::kWait};
    // The popup may be destroyed during the wait, so it is looked up again through the handle.
    if (EventNoInternetPopup* popup = ref.Get())
        popup->ShowCloseButton();
}

eng::Routine RetryLater(eng::Ref<EventNoInternetPopup> ref) {
    co_await eng::WaitRealSeconds{EventNoInternetPopup::kWait};
    if (EventNoInternetPopup* popup = ref.Get())
        popup->FinishRetry();
}

} // namespace

EventNoInternetPopup* EventNoInternetPopup::Instance() {
    return instance_.Get();
}

void EventNoInternetPopup::Awake() {
    instance_ = eng::Ref<EventNoInternetPopup>(*this);
}

void EventNoInternetPopup::OnDestroy() {
    // Only the current instance clears the handle; a popup that was already replaced leaves its
    // successor in place.
    if (instance_.Get() == this)
        instance_ = {};
}

void EventNoInternetPopup::Start() {
    if (eng::ui::Button* close = closeButton.Get())
        bindings_.push_back(close->onClick.Subscribe([this] { Hide(); }));
    if (eng::ui::Button* retry = retryButton.Get())
        bindings_.push_back(retry->onClick.Subscribe([this] { RetryOnClick(); }));
}

bool EventNoInternetPopup::Showing() const {
    const eng::Object* p = panel.Get();
    return p && p->ActiveSelf();
}

void EventNoInternetPopup::Show() {
    StopAllRoutines(); // a second Show restarts the close button's wait
    eng::SetActive(panel, true);
    eng::SetActive(closeButton, false);
    eng::SetActive(retryObject, false);
    eng::ui::SetText(noInternetText, kDefaultText);
    StartRoutine(ShowCloseLater(eng::Ref<EventNoInternetPopup>(*this)));
}

void EventNoInternetPopup::Show(std::string_view message) {
    Show();
    // Must follow Show(), which writes the default text.
    eng::ui::SetText(noInternetText, std::string(message));
}

void EventNoInternetPopup::Hide() {
    StopAllRoutines();
    eng::SetActive(panel, false);
}

void EventNoInternetPopup::RetryOnClick() {
    StopAllRoutines();
    eng::SetActive(closeButton, false);
    eng::SetActive(retryObject, true);
    eng::ui::SetText(noInternetText, "Retrying...");
    StartRoutine(RetryLater(eng::Ref<EventNoInternetPopup>(*this)));
}

void EventNoInternetPopup::ShowCloseButton() {
    eng::SetActive(closeButton, true);
}

void EventNoInternetPopup::FinishRetry() {
    // Reachability is read after the wait, not at the click. On failure the default text replaces
    // any custom message, and the close button waits another 1.5 seconds.
    if (isOnline && isOnline())
        Hide();
    else
        Show();
}

} // namespace fq
