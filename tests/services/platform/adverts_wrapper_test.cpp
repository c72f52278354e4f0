// The advert layer over the local network: every attempt ends once and the blocker comes down.

#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "platform/local_adverts.h"
#include "services/platform/ad_adjuster.h"
#include "services/platform/ad_mediation.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_admob.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// ads is built on network and settings, so it is declared after them and destroyed before them.
// subs comes later still and is released first. Both strings are running logs in which order
// matters.
struct AdvertsTest : ::testing::Test {
    LocalAdverts network;
    WFAdMobData settings;
    std::unique_ptr<WFAdMobInterface> ads;
    std::string blocker; // "+" raised, "-" released
    std::string journal;
    std::vector<eng::Subscription> subs;

    void Make(bool create = true) {
        ads = std::make_unique<WFAdMobInterface>(network, settings);
        // The listeners are connected before Create, so events raised during creation would be
        // recorded too.
        subs.push_back(ads->advertBlocker.Subscribe([this](bool on) { blocker += on ? "+" : "-"; }));
        subs.push_back(ads->fullscreenAdvertOpening.Subscribe([this] { journal += "opening "; }));
        subs.push_back(ads->fullscreenAdvertClosing.Subscribe([this] { journal += "closing "; }));
        subs.push_back(
            ads->bannerLabel.Subscribe([this](bool on) { journal += on ? "label+ " : "label- "; }));
        // Stopping here leaves an interface that is connected but has nothing loading, which the
        // offline test needs.
        if (!create)
            return;
        ads->Create();
        Advance(3.0f);
        ASSERT_EQ(ads->CreationStatus(), WFAdMobCreationStatus::Created);
    }
    void Advance(float seconds) {
        // Ticks in steps of 0.05. The small margin keeps float rounding from adding a step, so
        // Advance(0.2f) gives four ticks and not five.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            ads->Tick(0.05f);
    }
    void ShowRewarded() {
        // Both outcomes write to the same journal as the opening and closing events, so one string
        // shows how they interleave.
        ads->Rewarded().Show(
            "revive", [this] { journal += "complete "; }, [this] { journal += "fail "; });
    }
};

TEST_F(AdvertsTest, RewardedAttemptsEndOnceAndReleaseTheBlocker) {
    struct Case {
        RewardedAnswer answer;
        const char* journal;
    };
    // The order differs by outcome: a reward is reported before the advert closes, but an advert
    // closed early reports failure after closing. An advert that fails or never loads does not
    // open at all.
    const Case cases[] = {
        {RewardedAnswer::Earn, "opening complete closing "},
        {RewardedAnswer::Close, "opening closing fail "},
        {RewardedAnswer::Fail, "fail "},
        {RewardedAnswer::Unready, "fail "}, // after waiting 4 seconds for the load
    };
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        network.SetRewardedAnswer(c.answer);
        // The interface is kept from case to case, so the logs are cleared and each attempt must
        // leave it ready for the next.
        blocker.clear();
        journal.clear();
        ShowRewarded();
        // Long enough for the slowest case, which waits four seconds before it fails.
        Advance(10.0f);
        EXPECT_EQ(journal, c.journal);
        // One raise and one release, in that order. A second release or a missing one would show
        // up in the string.
        EXPECT_EQ(blocker, "+-");
        EXPECT_FALSE(ads->Rewarded().Attempting());
    }
}

TEST_F(AdvertsTest, AnUnreadyVideoIsWaitedForUpToFourSeconds) {
    Make();
    network.SetRewardedAnswer(RewardedAnswer::Unready);
    ShowRewarded();
    Advance(3.5f);
    // Half a second before the limit, neither callback has run and the request is still pending.
    EXPECT_EQ(journal, "");
    network.SetRewardedAnswer(RewardedAnswer::Earn); // it loads in time
    // The waiting request picks up the loaded video by itself, without a second Show. The blocker
    // stays up across the wait, so there is still a single "+-".
    Advance(5.0f);
    EXPECT_EQ(journal, "opening complete closing ");
    EXPECT_EQ(blocker, "+-");
}

TEST_F(AdvertsTest, OfflineAndNotLoadingFailsAfterEightChecks) {
    Make(false); // not created: nothing is loading
    ads->SetOnline(false);
    ShowRewarded();
    Advance(3.9f);
    EXPECT_EQ(journal, "");
    // Takes the total from 3.9 to 4.1 seconds. Failing between the two fits eight checks half a
    // second apart.
    Advance(0.2f);
    EXPECT_EQ(journal, "fail ");
    EXPECT_EQ(blocker, "+-");
}

TEST_F(AdvertsTest, WithRewardedAdvertsOffARequestFailsAtOnce) {
    // Set before Make, so the interface is built with rewarded adverts already off.
    settings.useRewardedAdverts = false;
    Make();
    ShowRewarded();
    // No time is advanced after the request: the failure is reported from inside Show, and the
    // blocker is still raised and released.
    EXPECT_EQ(journal, "fail ");
    EXPECT_EQ(blocker, "+-");
}

TEST_F(AdvertsTest, ShowAgainReplaysThePlacementAndCallbacks) {
    Make();
    // With no earlier request to repeat, the call still releases the blocker, so a screen waiting
    // behind it is not left covered.
    ads->Rewarded().ShowAgain();
    EXPECT_EQ(blocker, "-") << "never shown: nothing to replay";
    blocker.clear();
    ShowRewarded();
    Advance(5.0f);
    ads->Rewarded().ShowAgain();
    Advance(5.0f);
    // ShowAgain takes no arguments, yet "complete" appears twice, so the callbacks of the first
    // request were kept and used again.
    EXPECT_EQ(journal, "opening complete closing opening complete closing ");
    EXPECT_EQ(blocker, "+-+-");
}

TEST_F(AdvertsTest, InterstitialsReleaseTheBlockerWhetherShownOrFailed) {
    Make();
    ads->Interstitial().Show();
    // Raised inside Show, before the first tick, so the screen is covered from the moment of the
    // request.
    EXPECT_EQ(blocker, "+");
    Advance(5.0f);
    EXPECT_EQ(journal, "opening closing ");
    EXPECT_EQ(blocker, "+-");
    EXPECT_FALSE(ads->Interstitial().IsOpen());

    network.SetInterstitialAnswer(InterstitialAnswer::Fail);
    ads->Interstitial().Show();
    Advance(1.0f);
    EXPECT_EQ(blocker, "+-+-");
    EXPECT_FALSE(ads->Interstitial().IsOpen());

    // Differs from a rewarded video: an interstitial that is not ready is not waited for, and the
    // blocker is never raised.
    network.SetInterstitialAnswer(InterstitialAnswer::Unready);
    ads->Interstitial().Show();
    EXPECT_EQ(blocker, "+-+-") << "not ready: nothing happens";
}

TEST_F(AdvertsTest, ABannerAskedForDuringAnInterstitialShowsAfterIt) {
    Make();
    ads->Interstitial().Show();
    Advance(0.2f);
    // Asked for 0.2 seconds in, while the interstitial is open. The request is kept, not dropped,
    // and "label+" must come after "closing" in the journal.
    ads->Banner().Show();
    Advance(1.0f);
    EXPECT_FALSE(ads->Banner().IsBannerShowing());
    Advance(4.0f);
    EXPECT_TRUE(ads->Banner().IsBannerShowing());
    EXPECT_TRUE(network.BannerShowing());
    EXPECT_EQ(journal, "opening closing label+ ");
}

TEST_F(AdvertsTest, BannerHeightsAndTheAdjusterKeepTheFirstMeasure) {
    Make();
    // Before a banner has shown, the height is 0 and the padding of 40 is not added to it.
    EXPECT_EQ(ads->Banner().GetPaddedHeight(960.0f, 960.0f, 40.0f), 0.0f) << "not shown yet";
    AdAdjuster adjuster;
    EXPECT_EQ(adjuster.BottomOffset(ads->Banner(), 960.0f, 1920.0f, 40.0f), 0.0f);
    ads->Banner().Show();
    // A tick of no length lets the banner's new state be taken in without moving time on.
    ads->Tick(0.0f);
    const float raw = static_cast<float>(network.BannerHeightPixels());
    // One pixel is added and the sum scaled by 960 / 1920, which is 0.5. A banner of 100 pixels
    // would give 50.5, or 90.5 with the padding of 40.
    EXPECT_FLOAT_EQ(ads->Banner().GetNonPaddedHeight(960.0f, 1920.0f), (raw + 1.0f) * 0.5f);
    EXPECT_FLOAT_EQ(adjuster.BottomOffset(ads->Banner(), 960.0f, 1920.0f, 40.0f),
                    (raw + 1.0f) * 0.5f + 40.0f);
    ads->Banner().Hide();
    // Hiding sets the offset to 0 but must not lose the height measured earlier.
    EXPECT_EQ(adjuster.BottomOffset(ads->Banner(), 960.0f, 1920.0f, 40.0f), 0.0f);
    ads->Banner().Show();
    ads->Tick(0.0f);
    // Asks with a different height and no padding and still gets the first answer. A fresh measure
    // would have been (raw + 1) * 100 / 1920.
    EXPECT_FLOAT_EQ(adjuster.BottomOffset(ads->Banner(), 100.0f, 1920.0f, 0.0f), (raw + 1.0f) * 0.5f + 40.0f);
}

TEST_F(AdvertsTest, TheAdjusterRaisesTheLowerEdgeOnlyWhileTheBannerShows) {
    Make();
    eng::Engine engine;
    eng::ui::UiResources resources{*engine.GetRenderer()};
    eng::Scene scene{engine, "ui"};
    eng::Object& root = scene.CreateObject("Canvas");
    auto& canvas = root.AddComponent<eng::ui::Canvas>(resources);
    auto& canvasRect = root.AddComponent<eng::ui::RectTransform>();
    eng::Object& panel = scene.CreateObject("Panel", &root);
    auto& panelRect = panel.AddComponent<eng::ui::RectTransform>();
    // Insets the panel by 30 at the top and 0 elsewhere, giving the test a top edge that must not
    // move.
    panelRect.Stretch(eng::Vec4(0.0f, 30.0f, 0.0f, 0.0f));
    auto& adjuster = panel.AddComponent<AdAdjuster>();
    adjuster.rectHolder = &panelRect;
    adjuster.usePaddedHeight = false;
    adjuster.banner = &ads->Banner();
    adjuster.uiCanvasRect = &canvasRect;
    // The first layout gives Update real sizes to work from. The second applies what Update
    // changed, since the checks read laid-out rectangles.
    const auto frame = [&] {
        canvas.Layout({540.0f, 960.0f});
        adjuster.Update();
        canvas.Layout({540.0f, 960.0f});
    };

    frame();
    const float canvasHeight = canvasRect.LayoutRect().size.y;
    EXPECT_FLOAT_EQ(panelRect.LayoutRect().Max().y, canvasHeight);
    ads->Banner().Show();
    ads->Tick(0.0f);
    frame();
    // The banner is measured in screen pixels and the panel in canvas units, so the height is
    // scaled by the canvas height over its height on the screen.
    const float banner = (static_cast<float>(network.BannerHeightPixels()) + 1.0f) * canvasHeight /
                         canvasRect.ScreenRect().size.y;
    EXPECT_FLOAT_EQ(panelRect.LayoutRect().Max().y, canvasHeight - banner);
    EXPECT_FLOAT_EQ(panelRect.LayoutRect().min.y, 30.0f) << "the top edge stays";
    ads->Banner().Hide();
    frame();
    // The edge returns to where it began, so the raise is worked out from the original position
    // and does not build up.
    EXPECT_FLOAT_EQ(panelRect.LayoutRect().Max().y, canvasHeight);
    EXPECT_FLOAT_EQ(panelRect.LayoutRect().min.y, 30.0f);
}

TEST_F(AdvertsTest, EveryAdvertShownReportsOneImpressionOfItsUnit) {
    Make();
    std::vector<WFPaidAdImpressionData> paid;
    subs.push_back(
        ads->paidAdImpression.Subscribe([&](const WFPaidAdImpressionData& d) { paid.push_back(d); }));
    ShowRewarded();
    ads->Banner().Show();
    Advance(4.0f);
    ads->Banner().Show(); // already on screen: no second impression
    Advance(0.2f);
    // Three calls to show but two reports: one for the rewarded video and one for the banner,
    // which stays on screen through the second Show.
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].adUnitId, settings.Key(AdvertKind::Rewarded));
    EXPECT_EQ(paid[1].adUnitId, settings.Key(AdvertKind::Banner));
    // The local network earns nothing, so an impression is reported with a value of 0 and not left
    // out.
    EXPECT_EQ(paid[0].valueMicros, 0);
    EXPECT_EQ(paid[0].value, 0.0);
    EXPECT_EQ(paid[0].adSource, "LocalAdverts");
}

TEST_F(AdvertsTest, ConsentReachesTheRequestsAndBothPartners) {
    eng::MemoryKeyValueStore prefs;
    GDPRConsent gdpr(prefs);
    AgeVerification age(prefs);
    gdpr.SetIsInEU(true);
    gdpr.SetShowPersonalisedAds(true);
    age.SelectAge(30);
    MintegralMediation first(network, gdpr, age);
    SecondAdNetworkMediation second(network, gdpr, age);
    // The empty entry must be dropped on the way: only "pixel" may reach the request settings.
    settings.testDeviceIds = {"", "pixel"};
    // Make is not used here, because the consent sources have to be connected before Create for
    // the first settings to carry them.
    ads = std::make_unique<WFAdMobInterface>(network, settings);
    ads->SetConsentSources(&gdpr, &age);
    ads->Create({&first, &second});
    // Checked straight after Create with no tick, so consent has been passed on by the time that
    // call returns.
    EXPECT_TRUE(network.RequestConfig().inEEA);
    EXPECT_EQ(network.RequestConfig().userAge, 30);
    EXPECT_EQ(network.RequestConfig().testDeviceIds, std::vector<std::string>{"pixel"});
    EXPECT_EQ(network.PartnerConsent(first.Name()), true);
    EXPECT_EQ(network.PartnerConsent(second.Name()), true);

    age.SelectAge(11);
    // Picking another age does not rely on a new Create: this call sends the changed age and
    // consent on. The choice for personalised adverts is still true, and the age of 11 overrides
    // it for both partners.
    ads->UpdateConsent();
    EXPECT_EQ(network.RequestConfig().userAge, 11);
    EXPECT_EQ(network.PartnerConsent(first.Name()), false) << "no personalised adverts under age";
    EXPECT_EQ(network.PartnerConsent(second.Name()), false);
}

TEST(WFAdMobData, KeysKeepTheirsWhenGivenNothingAndTestAdvertsUseTheTestKeys) {
    WFAdMobData data;
    // An empty key means "keep the present one", so a blank setting cannot wipe the default.
    data.SetRewardedKeys("");
    EXPECT_EQ(data.Key(AdvertKind::Rewarded), "fernquill-rewarded");
    data.SetRewardedKeys("own");
    EXPECT_EQ(data.Key(AdvertKind::Rewarded), "own");
    // The test keys win even over a key that was set explicitly. The switch is read at lookup, so
    // it works after the keys are in place.
    data.useTestAds = true;
    EXPECT_EQ(data.Key(AdvertKind::Rewarded), data.testRewardedKey);
    EXPECT_EQ(data.Key(AdvertKind::Banner), data.testBannerKey);
}

TEST(ErrorCodeReason, KnownAndUnknownCodes) {
    EXPECT_EQ(ErrorCodeReason(3), "3 - NO_FILL");
    EXPECT_EQ(ErrorCodeReason(10), "10 - REQUEST_ID_MISMATCH");
    // Codes without a known reason, negative ones included, keep their number in the text so that
    // it is not lost from a log.
    EXPECT_EQ(ErrorCodeReason(12), "12 - UNKNOWN_REASON");
    EXPECT_EQ(ErrorCodeReason(-1), "-1 - UNKNOWN_REASON");
}

} // namespace
} // namespace fq
