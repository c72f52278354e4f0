#pragma once
// The rating request. It has nothing to show of its own: when it comes to the top of the stack
// it marks the player as asked, hands over to the platform's review sheet and pops itself. A
// ticket is asked for at each run start until the player has been asked; the end of a run
// stacks the panel after a new best score when a ticket is held.

#include "engine/core/handle.h"
#include "menus/core/imenu.h"
#include "platform/local_review.h"

#include <memory>
#include <optional>
#include <vector>

namespace eng::ui {
class Button;
}

namespace fq {

class RateMePanel final : public IMenu {
public:
    RateMePanel();
    ~RateMePanel() override;

    // The in-game two-step prompt's parts; the flow hands over to the platform instead.
    eng::Ref<eng::ui::Button> enjoyingYesButton, enjoyingNoButton, rateYesButton, rateNoButton;
    std::vector<eng::Ref<eng::Object>> stars;
    eng::Ref<eng::Object> enjoyingPanel, ratePanel, enjoyingTextObject, rateTextObject, enjoyingTrophy,
        greatObject;

    std::unique_ptr<LocalReview> reviewManager;
    std::optional<ReviewTicket> playReviewInfo;

    bool IsRateFlowReady() const { return playReviewInfo.has_value(); }
    void TryGetRateFlow();
    void Show(bool animate) override;
    const char* ScreenName() const override { return "RateMePanel"; }

    bool requesting = false; // a ticket request is under way
};

} // namespace fq
