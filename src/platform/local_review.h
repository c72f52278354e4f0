#pragma once
// The in-app review on this machine. There is no store to rate the game in, so a ticket is
// granted at once and launching it opens a sheet that says so; the launch finishes when the
// player closes the sheet. The caller polls the operations it gets, once a frame.

#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace fq {

struct ReviewTicket {
    uint64_t id = 0;
};

enum class ReviewErrorCode { NoError = 0, InvalidRequest = 1, SheetAlreadyOpen = 2 };

struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewTicket> ticket; // a request's result
};

class LocalReview {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // Opens the sheet; the operation is done when CloseSheet runs. A ticket used before, or a
    // second launch while the sheet is open, is done at once with an error.
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewTicket ticket);

    bool SheetOpen() const { return static_cast<bool>(launch_); }
    void CloseSheet();
    eng::Event<bool> sheetChanged; // open or closed

private:
    uint64_t nextTicket_ = 1;
    uint64_t usedUpTo_ = 0;
    std::shared_ptr<ReviewOperation> launch_;
};

} // namespace fq
