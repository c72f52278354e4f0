// The events' offline popup: its texts, the close button's wait and the retry.
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/fx_fixture.h"
#include "online/events/event_hub_layout.h"
#include "online/events/event_no_internet_popup.h"

namespace fq {
namespace {

// Builds the popup under the fixture's root with a menu world whose connection answer is read from
// `online`, so a test changes what a retry finds by flipping that field. The tests then raise
// button events and let time run, since both the close button and the outcome of a retry arrive
// after a delay.
struct EventPopupTest : fxtest::FxFixture {
    MenuWorld world;
    bool online = false;
    EventNoInternetPopup* popup = nullptr;

    void SetUp() override {
        FxFixture::SetUp();
        world.isOnline = [this] { return online; };
        popup = &BuildEventNoInternetPopup(*root, world);
        Frames(1);
    }
    // An unset reference counts as not shown, and a button under an inactive parent does too, as
    // the whole hierarchy is asked.
    static bool Shows(const eng::Ref<eng::ui::Button>& b) {
        return b.Get() && b->GetObject().ActiveInHierarchy();
    }
    std::string Text() const { return popup->noInternetText->Value(); }
    // Raises the event directly, whether or not the button is visible at that moment.
    void Click(const eng::Ref<eng::ui::Button>& b) { b->onClick.Raise(); }
};

TEST_F(EventPopupTest, ShowExplainsAndOffersCloseOnlyAfterTheWait) {
    ASSERT_EQ(EventNoInternetPopup::Instance(), popup);
    EventNoInternetPopup::Instance()->Show("Events loading not yet completed. Please try again soon");
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(Text(), "Events loading not yet completed. Please try again soon");
    EXPECT_FALSE(Shows(popup->closeButton));
    EXPECT_FALSE(popup->retryObject->ActiveSelf());
    Run(1.3f);
    EXPECT_FALSE(Shows(popup->closeButton));
    // Together with the 1.3 before it this makes 1.6 seconds, so the wait must end between those
    // two marks.
    Run(0.3f);
    EXPECT_TRUE(Shows(popup->closeButton));
    Click(popup->closeButton);
    EXPECT_FALSE(popup->Showing());
}

TEST_F(EventPopupTest, ARetryOfflineFallsBackToTheDefaultTextAndOnlineCloses) {
    popup->Show("a message of its own");
    Click(popup->retryButton);
    EXPECT_EQ(Text(), "Retrying...");
    EXPECT_TRUE(popup->retryObject->ActiveSelf());
    // Outlasts the retry but not the new wait for the close button, which begins again with the
    // default text.
    Run(1.6f);
    EXPECT_TRUE(popup->Showing());
    EXPECT_EQ(Text(), EventNoInternetPopup::kDefaultText);
    EXPECT_FALSE(popup->retryObject->ActiveSelf());
    EXPECT_FALSE(Shows(popup->closeButton)) << "a further wait before close";

    online = true;
    Click(popup->retryButton);
    // Being online does not close the popup at once: the retry's delay runs out first, somewhere
    // between 1.0 and 1.6 seconds.
    Run(1.0f);
    EXPECT_TRUE(popup->Showing());
    Run(0.6f);
    EXPECT_FALSE(popup->Showing());
}

} // namespace
} // namespace fq
