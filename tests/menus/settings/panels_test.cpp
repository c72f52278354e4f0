// The rating request, the update notice and the offline video popup in the running game.
#include "menus/panels/no_internet_popup.h"
#include "menus/panels/rate_me_panel.h"
#include "menus/panels/update_available_panel.h"
#include "menus/settings/settings_app.h"
#include "platform/local_review.h"
#include "state/save_data.h"

namespace fq::settingstest {
namespace {

using PanelsTest = SettingsApp;

TEST_F(PanelsTest, TheRatingRequestLaunchesTheSheetOnceThenNeverAsksAgain) {
    Start();
    Manager().DisplaySettingsMenu();
    RateMePanel& panel = *Manager().rateMePanel;
    ASSERT_FALSE(SaveData::HasRated());
    // The request takes two steps: TryGetRateFlow() fetches a ticket, and ShowRateMe() spends it
    // on the sheet. HasRated() turns true when the sheet is launched, not when it closes, and from
    // then on no new ticket is kept.
    panel.TryGetRateFlow();
    Step(0.05f);
    ASSERT_TRUE(panel.IsRateFlowReady());

    Manager().ShowRateMe();
    EXPECT_TRUE(SaveData::HasRated()) << "asked, whatever follows";
    EXPECT_EQ(Top(), "RateMePanel");
    EXPECT_TRUE(panel.reviewManager->SheetOpen());
    // The frames after this carry the closed sheet to the panel, which leaves the menu stack and
    // gives up its spent ticket.
    panel.reviewManager->CloseSheet();
    Step(0.05f);
    EXPECT_EQ(Top(), "MenuOptions");
    EXPECT_FALSE(panel.IsRateFlowReady());

    panel.TryGetRateFlow();
    Step(0.05f);
    EXPECT_FALSE(panel.IsRateFlowReady()) << "no ticket once asked";
    // Reached without a ticket, it closes itself at once.
    Manager().ShowRateMe();
    EXPECT_EQ(Top(), "MenuOptions");
    EXPECT_FALSE(panel.reviewManager->SheetOpen());
}

TEST(LocalReview, ATicketLaunchesOnceAndASecondLaunchFails) {
    LocalReview review;
    const auto request = review.RequestReviewFlow();
    ASSERT_TRUE(request->isDone && request->ticket);
    const auto launch = review.LaunchReviewFlow(*request->ticket);
    EXPECT_FALSE(launch->isDone);
    // The first launch spends the ticket, so the same one is refused even while its sheet is still
    // open.
    EXPECT_EQ(review.LaunchReviewFlow(*request->ticket)->error, ReviewErrorCode::InvalidRequest);
    review.CloseSheet();
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewErrorCode::NoError);
    EXPECT_EQ(review.LaunchReviewFlow(ReviewTicket{})->error, ReviewErrorCode::InvalidRequest);
}

TEST_F(PanelsTest, TheUpdateNoticeOpensTheStorePageAndClosesOnItsButton) {
    Start();
    eng::Object& object = *Manager().updateReadyPanel;
    object.SetActive(true);
    Step(0.05f);
    UpdateAvailablePanel& panel = *object.GetComponent<UpdateAvailablePanel>();
    EXPECT_EQ(TextOf(panel.updateSubText), "Update will open Google Play Store");
    Click(panel.updateButton);
    ASSERT_EQ(launcher.spawned.size(), 1u);
    EXPECT_EQ(launcher.spawned[0],
              (std::vector<std::string>{"xdg-open", "market://details?id=com.fernquill.game"}));
    // Opening the store leaves the notice up; the close button takes it down.
    EXPECT_TRUE(object.ActiveSelf());
    Click(panel.closeButton);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(PanelsTest, TheOfflinePopupRetriesOnlyItsLastPressAndShowsCloseAfterTheDelay) {
    Start();
    NoInternetPopup& popup = *Manager().noInternetRewardedPopup;
    popup.Show();
    EXPECT_TRUE(popup.Showing());
    EXPECT_FALSE(ButtonShows(popup.closeButton));
    // 1.3 s falls short of the delay and the 0.4 s that follow go past it, so the close button
    // comes up between about 1.3 and 1.7 s after Show().
    Step(1.3f);
    EXPECT_FALSE(ButtonShows(popup.closeButton));
    Step(0.4f);
    EXPECT_TRUE(ButtonShows(popup.closeButton));

    app->Http().SetNetworkEnabled(false);
    Click(popup.retryButton);
    EXPECT_EQ(TextOf(popup.noInternetText), "Retrying");
    EXPECT_TRUE(Shows(popup.loadingAdObject));
    Step(0.3f);
    Click(popup.retryButton); // the first wait is dropped
    Step(0.3f);
    // This is 0.6 s after the first press and 0.3 s after the second. One wait takes between 0.3
    // and 0.6 s, so the first would have ended by now had it been kept.
    EXPECT_EQ(TextOf(popup.noInternetText), "Retrying");
    Step(0.3f);
    EXPECT_EQ(TextOf(popup.noInternetText), "No internet found, try again.");
    // A failed retry hides the close button again, though its delay had already passed.
    EXPECT_FALSE(ButtonShows(popup.closeButton));

    app->Http().SetNetworkEnabled(true);
    Click(popup.retryButton);
    Step(0.6f);
    EXPECT_FALSE(popup.Showing()) << "the video takes over";
    Click(popup.closeButton);
}

} // namespace
} // namespace fq::settingstest
