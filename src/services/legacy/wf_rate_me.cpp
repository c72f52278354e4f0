#include "services/legacy/wf_rate_me.h"

#include "services/msgbox/wf_msgbox.h"

namespace fq::WFRateMe {

void ShowRateMePopup(RateMePopupClosed closed, std::function<void()> openStoreToRate) {
    WFMsgBox::Show("Having Fun?", "Are you enjoying this app?", WFMsgBoxType::YES_NO,
                   [closed = std::move(closed), open = std::move(openStoreToRate)](WFMsgBoxResponse r) {
                       if (r == WFMsgBoxResponse::YES)
                           UserIsEnjoying(closed, open);
                       else if (closed)
                           closed();
                   });
}

void UserIsEnjoying(RateMePopupClosed closed, std::function<void()> openStoreToRate) {
    WFMsgBox::Show("Having Fun?", "Would you like to rate this game 5 stars?", WFMsgBoxType::YES_NO,
                   [closed = std::move(closed), open = std::move(openStoreToRate)](WFMsgBoxResponse r) {
                       if (r == WFMsgBoxResponse::YES && open)
                           open();
                       if (closed)
                           closed();
                   });
}

} // namespace fq::WFRateMe
