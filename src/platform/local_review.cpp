/*
 * Hands out numbered review tickets and tracks the single launch that may be open.
 */
#include "platform/local_review.h"

namespace fq {

std::shared_ptr<ReviewOperation> LocalReview::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewOperation>();
    operation->ticket = ReviewTicket{nextTicket_++};
    operation->isDone = true;
    return operation;
}

std::shared_ptr<ReviewOperation> LocalReview::LaunchReviewFlow(ReviewTicket ticket) {
    auto operation = std::make_shared<ReviewOperation>();
    // Ids start at 1, so a default ticket is refused. Launching ticket 2 also spends ticket 1.
    if (ticket.id == 0 || ticket.id >= nextTicket_ || ticket.id <= usedUpTo_) {
        operation->error = ReviewErrorCode::InvalidRequest;
        operation->isDone = true;
        return operation;
    }
    if (launch_) {
        operation->error = ReviewErrorCode::SheetAlreadyOpen;
        operation->isDone = true;
        return operation;
    }
    // Reached only past both checks, so a ticket refused because the sheet was open can be
    // launched later.
    usedUpTo_ = ticket.id;
    launch_ = operation;
    sheetChanged.Raise(true);
    return operation;
}

void LocalReview::CloseSheet() {
    if (!launch_)
        return;
    launch_->isDone = true;
    launch_.reset();
    sheetChanged.Raise(false);
}

} // namespace fq
