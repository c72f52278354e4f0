#pragma once
// An older two-step prompt that asks whether the player enjoys the game and then whether they
// will rate it.

#include <functional>

namespace fq::WFRateMe {

using RateMePopupClosed = std::function<void()>;

// "Having Fun?" / "Are you enjoying this app?" as a yes/no box. YES goes on to the rating
// question; any other answer calls `closed` (when given). `openStoreToRate` opens the store's
// rating page (the platform layer's), and may be empty.
void ShowRateMePopup(RateMePopupClosed closed, std::function<void()> openStoreToRate = {});
// "Having Fun?" / "Would you like to rate this game 5 stars?": YES opens the rating page; then,
// for any answer, `closed` is called when given.
void UserIsEnjoying(RateMePopupClosed closed, std::function<void()> openStoreToRate = {});

} // namespace fq::WFRateMe
