#pragma once
// The one popup with which the event screens and the skydiving scene say that the events cannot
// be reached. It lives with the main scene; everyone reaches it through Instance().

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class EventNoInternetPopup final : public eng::Behaviour {
public:
    static constexpr float kWait = 1.5f; // seconds before the close button, and of a retry
    static constexpr const char* kDefaultText =
        "Uh Oh! No internet found\nPlease check your connection and try again";

    static EventNoInternetPopup* Instance();
    // Shows the popup with its default text, or with `message`.
    void Show();
    void Show(std::string_view message);

    // --- set with the scene ---
    eng::Ref<eng::Object> panel, retryObject;
    eng::Ref<eng::ui::Button> closeButton, retryButton;
    eng::Ref<eng::ui::Text> noInternetText;
    // The device's reachability (null: never reachable).
    std::function<bool()> isOnline;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Hide();
    void RetryOnClick();
    bool Showing() const;

    // The routines' ends.
    void ShowCloseButton();
    void FinishRetry();

private:
    std::vector<eng::Subscription> bindings_;
};

} // namespace fq
