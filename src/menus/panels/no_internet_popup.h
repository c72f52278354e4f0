#pragma once
// The rewarded video's offline popup: "No internet found, try again." with a retry that asks
// for the last video again once the device is online, and a close button that appears after a
// short wait.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct MenuWorld;

class NoInternetPopup final : public eng::Behaviour {
public:
    static constexpr float kCloseDelay = 1.5f; // game seconds before the close button
    static constexpr float kRetryDelay = 0.5f; // game seconds before a retry checks

    // --- set with the scene ---
    MenuWorld* world = nullptr;
    eng::Ref<eng::Object> popup; // shown and hidden; this behaviour's own object stays on
    eng::Ref<eng::ui::Button> closeButton, retryButton;
    eng::Ref<eng::Object> loadingAdObject;
    eng::Ref<eng::ui::Text> noInternetText;

    void Start() override;
    void Show();
    void Hide();
    void RetryOnClick();
    bool Showing() const;

    // The end of a retry's wait: the video again when online, else the popup's first state.
    void FinishRetry();

private:
    std::vector<eng::Subscription> bindings_;
};

} // namespace fq
