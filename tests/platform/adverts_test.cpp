// The local advertising network and consent platform: how each steerable answer plays out.

#include "engine/io/key_value_store.h"
#include "platform/local_adverts.h"
#include "platform/local_consent.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Callbacks written down in order.
struct Journal {
    // Every callback adds its word and a trailing space, so one string comparison checks which
    // callbacks ran, in what order and how often.
    std::string text;
    // The callbacks write through this journal, so it must stay alive while an advert can still
    // report. Their order is opened, closed, earned, failed; the failure's code and message are
    // dropped.
    FullscreenCallbacks Callbacks() {
        return {[this] { text += "opened "; }, [this] { text += "closed "; }, [this] { text += "earned "; },
                [this](int, const std::string&) { text += "failed "; }};
    }
};

void Advance(LocalAdverts& adverts, float seconds) {
    // The float sum can land just short of the target and add one more step, so callers keep a
    // margin: 2.5 seconds stays inside the three-second video and 4 seconds outlasts it.
    for (float t = 0.0f; t < seconds; t += 0.1f)
        adverts.Tick(0.1f);
}

TEST(LocalAdverts, EachAnswerPlaysItsOwnPath) {
    struct Case {
        const char* answer;
        bool rewarded;
        bool ready;
        const char* journal;
    };
    // The reward is reported before the closing, so "earn" gives "opened earned closed " while
    // "close" leaves out the middle word. An unready advert is not asked for at all, hence its
    // empty journal.
    const Case cases[] = {
        {"earn", true, true, "opened earned closed "},
        {"close", true, true, "opened closed "},
        {"fail", true, true, "failed "},
        {"unready", true, false, ""},
        {"show", false, true, "opened closed "},
        {"fail", false, true, "failed "},
        {"unready", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.rewarded ? " rewarded" : " interstitial"));
        // A new network for each row keeps the answer and advert of the previous row out of this
        // one.
        LocalAdverts adverts;
        Journal journal;
        if (c.rewarded) {
            RewardedAnswer answer{};
            ASSERT_TRUE(ParseRewardedAnswer(c.answer, answer));
            adverts.SetRewardedAnswer(answer);
            EXPECT_EQ(adverts.RewardedReady(), c.ready);
            if (c.ready)
                adverts.ShowRewarded(journal.Callbacks());
        } else {
            InterstitialAnswer answer{};
            ASSERT_TRUE(ParseInterstitialAnswer(c.answer, answer));
            adverts.SetInterstitialAnswer(answer);
            EXPECT_EQ(adverts.InterstitialReady(), c.ready);
            if (c.ready)
                adverts.ShowInterstitial(journal.Callbacks());
        }
        // Even a failure waits for a tick, so the asking code never has a callback run in the
        // middle of its own call.
        EXPECT_EQ(journal.text, "") << "nothing is reported inside the call that asked";
        Advance(adverts, 4.0f);
        EXPECT_EQ(journal.text, c.journal);
        EXPECT_FALSE(adverts.Current());
    }
    // A word outside the known answers makes the parser return false instead of falling back to a
    // default.
    RewardedAnswer unused{};
    EXPECT_FALSE(ParseRewardedAnswer("maybe", unused));
}

TEST(LocalAdverts, TheVideoLastsAboutThreeSecondsAndClosingEarlyForfeitsTheReward) {
    LocalAdverts adverts;
    Journal journal;
    adverts.ShowRewarded(journal.Callbacks());
    // A tick of zero length opens the advert without using up its time, so the full 3.0 seconds
    // can be read.
    adverts.Tick(0.0f);
    ASSERT_TRUE(adverts.Current());
    EXPECT_FLOAT_EQ(adverts.Current()->remaining, 3.0f);
    Advance(adverts, 2.5f);
    EXPECT_EQ(journal.text, "opened ");
    // About half a second remains here. Closing is reported within this call, with no tick needed,
    // and "earned" is absent.
    adverts.PlayerClose();
    EXPECT_EQ(journal.text, "opened closed ");
}

TEST(LocalAdverts, ASecondFullscreenAdvertWhileOneShowsFailsToShow) {
    LocalAdverts adverts;
    Journal first, second;
    adverts.ShowInterstitial(first.Callbacks());
    // This tick opens the interstitial, so the rewarded request below arrives while the screen is
    // taken.
    adverts.Tick(0.1f);
    adverts.ShowRewarded(second.Callbacks());
    adverts.Tick(0.1f);
    EXPECT_EQ(second.text, "failed ");
    Advance(adverts, 4.0f);
    // The refused request neither cuts the first advert short nor adds to its journal.
    EXPECT_EQ(first.text, "opened closed ");
}

TEST(LocalConsent, AcceptNeedsNoFormAndAFormShownAnywayClosesByItselfOnlyUnattended) {
    for (const bool unattended : {true, false}) {
        SCOPED_TRACE(unattended);
        eng::MemoryKeyValueStore store;
        LocalConsent consent(store, ConsentAnswer::Accept);
        consent.SetUnattended(unattended);
        int closed = 0;
        // The first callback counts closings; the second, told whether consent is required, is not
        // needed here.
        consent.SetCallbacks({[&] { ++closed; }, nullptr});
        EXPECT_TRUE(consent.CanRequestAds());
        EXPECT_FALSE(consent.ShouldShowConsentForm());
        consent.ShowForm();
        consent.Tick();
        consent.Tick();
        // A player who opened the form from the settings gets to answer it.
        EXPECT_EQ(consent.FormShowing(), !unattended);
        EXPECT_EQ(closed, unattended ? 1 : 0);
        if (!unattended) {
            // Choosing replaces the accepting answer given at construction, so personalisation
            // ends up off, and the form closes within the call.
            consent.Choose(false);
            EXPECT_EQ(closed, 1);
            EXPECT_FALSE(consent.Personalised());
        }
    }
}

TEST(LocalConsent, AskWaitsForAnAnswerAndEitherAnswerAllowsAdverts) {
    for (const bool personalised : {true, false}) {
        SCOPED_TRACE(personalised);
        // The store is declared before the consent objects because the second one, built at the
        // end, must find the answer written by the first.
        eng::MemoryKeyValueStore store;
        LocalConsent consent(store, ConsentAnswer::Ask);
        int closed = 0;
        bool required = false;
        consent.SetCallbacks({[&] { ++closed; }, [&](bool r) { required = r; }});
        // The first tick reports that consent is required, before any form has been shown.
        consent.Tick();
        EXPECT_TRUE(required);
        EXPECT_FALSE(consent.CanRequestAds());
        EXPECT_TRUE(consent.ShouldShowConsentForm());
        consent.ShowForm();
        // Without the unattended setting a tick leaves the form open; only the choice below closes
        // it.
        consent.Tick();
        EXPECT_TRUE(consent.FormShowing());
        consent.Choose(personalised);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(consent.CanRequestAds());
        EXPECT_FALSE(consent.ShouldShowConsentForm());
        EXPECT_EQ(consent.Personalised(), personalised);
        // The answer is kept for the next start.
        EXPECT_TRUE(LocalConsent(store, ConsentAnswer::Ask).CanRequestAds());
    }
}

TEST(LocalConsent, TheDriverSwitchingToAcceptClosesAnOpenForm) {
    eng::MemoryKeyValueStore store;
    LocalConsent consent(store, ConsentAnswer::Ask);
    consent.ShowForm();
    consent.SetAnswer(ConsentAnswer::Accept);
    // The form is checked after a tick, so the test does not demand that it close inside
    // SetAnswer.
    consent.Tick();
    EXPECT_FALSE(consent.FormShowing());
    EXPECT_TRUE(consent.CanRequestAds());
}

} // namespace
} // namespace fq
