// The advert and consent cards follow their services and their buttons answer them.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fake_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "platform/advert_cards.h"
#include "platform/consent_card.h"
#include "platform/local_adverts.h"
#include "platform/local_consent.h"
#include "platform/local_store.h"
#include "platform/store_sheet.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Members are built in the order they stand, each from those above it: the resources need the
// renderer, the scene the engine, the canvas the root and the resources. Reordering them would use
// objects not yet built. The tests on this fixture run no engine frames, so they tick the services
// and call Refresh themselves.
struct CardsTest : ::testing::Test {
    eng::Engine engine;
    uitest::FakeRenderer renderer;
    eng::ui::UiResources resources{renderer};
    eng::Scene scene{engine, "cards"};
    eng::Object& root = scene.CreateObject("Canvas");
    eng::ui::Canvas& canvas = root.AddComponent<eng::ui::Canvas>(resources);
    eng::ui::RectTransform& rootRect = root.AddComponent<eng::ui::RectTransform>();
    // Receives what the canvas draws; the tests look only at the buttons found.
    eng::UiBatch batch;

    // The button of that name when it can be pressed now (shown and not covered).
    eng::ui::Button* Button(const char* name) {
        // The canvas is rebuilt at every lookup, so the result reflects cards shown or hidden by
        // the latest Refresh.
        canvas.Build(eng::Vec2(540.0f, 960.0f), batch);
        for (const eng::ui::ButtonInfo& b : canvas.FindButtons())
            if (b.fieldName == name)
                return b.button;
        // Null is an expected result: tests use it to prove a button is out of reach, and must
        // check for it before clicking.
        return nullptr;
    }
};

TEST_F(CardsTest, TheAdvertCardShowsWhileAnAdvertShowsAndItsCloseButtonClosesIt) {
    LocalAdverts adverts;
    eng::Object& holder = scene.CreateObject("Adverts", &root);
    holder.AddComponent<eng::ui::RectTransform>().Stretch();
    AdvertCards& cards = holder.AddComponent<AdvertCards>(adverts);
    cards.Refresh();
    EXPECT_FALSE(cards.FullscreenShowing());
    EXPECT_EQ(Button("advertCloseButton"), nullptr);

    bool earned = false, closed = false;
    // Only closing and earning are watched; the callbacks for opening and failing stay null.
    adverts.ShowRewarded({nullptr, [&] { closed = true; }, [&] { earned = true; }, nullptr});
    adverts.Tick(0.0f);
    cards.Refresh();
    EXPECT_TRUE(cards.FullscreenShowing());
    EXPECT_EQ(cards.CountdownText(), "3");
    adverts.Tick(1.2f);
    cards.Refresh();
    // After 1.2 of 3 seconds, 1.8 remain, and the card shows 2 rather than cutting the fraction
    // off to 1.
    EXPECT_EQ(cards.CountdownText(), "2");

    eng::ui::Button* close = Button("advertCloseButton");
    ASSERT_NE(close, nullptr);
    // The click reaches the advert service directly: the closing is reported before any further
    // tick, and no reward comes with it.
    close->Click();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(earned);
    // The service has already closed the advert, but the card hides only when it next refreshes.
    cards.Refresh();
    EXPECT_FALSE(cards.FullscreenShowing());

    // The banner has its own state and shows after a refresh, with no tick in between.
    adverts.ShowBanner();
    cards.Refresh();
    EXPECT_TRUE(cards.BannerShowing());
}

TEST_F(CardsTest, TheConsentCardAnswersTheForm) {
    eng::MemoryKeyValueStore store;
    LocalConsent consent(store, ConsentAnswer::Ask);
    eng::Object& holder = scene.CreateObject("Consent", &root);
    holder.AddComponent<eng::ui::RectTransform>().Stretch();
    ConsentCard& card = holder.AddComponent<ConsentCard>(consent);
    // Consent is still unanswered here, yet the card stays hidden until the form is asked for.
    EXPECT_FALSE(card.Showing());
    consent.ShowForm();
    card.Refresh();
    ASSERT_TRUE(card.Showing());
    eng::ui::Button* necessary = Button("consentNecessaryButton");
    ASSERT_NE(necessary, nullptr);
    // This button allows adverts but refuses personalisation, which is why the two checks below
    // differ.
    necessary->Click();
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_FALSE(consent.Personalised());
    card.Refresh();
    EXPECT_FALSE(card.Showing());
}

// Reads the back key where the menus do: in a late update of the game's scene.
struct BackKeyReader : eng::Behaviour {
    // Counts frames in which either key reads as pressed; both names share one condition, so a
    // frame adds at most one.
    int presses = 0;
    // A press counts only if no card has taken the key earlier in the same frame.
    void LateUpdate() override {
        const eng::Input& input = GetEngine().GetInput();
        if (input.KeyPressed("escape") || input.KeyPressed("back"))
            ++presses;
    }
};

// Keeps just the reason of each failed purchase, in order, so a test can tell a cancelled purchase
// from other failures and see that it was reported once. The remaining overrides only satisfy the
// interface.
struct FailureRecorder : StoreListener {
    std::vector<StorePurchaseFailureReason> failures;
    void OnInitialized(LocalStore&, LocalStore&) override {}
    void OnInitializeFailed(StoreInitFailureReason, const std::string&) override {}
    StoreProcessingResult ProcessPurchase(const StorePurchaseEvent&) override {
        return StoreProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct&, const StorePurchaseFailureDescription& failure) override {
        failures.push_back(failure.reason);
    }
};

// Each case puts up one card or none, presses a back key for one frame, and checks who received
// it. It then presses again with the card gone, to show that the key was taken for that press
// alone.
TEST(CardsBackKeyTest, AFullScreenAdvertOrTheStoreSheetTakesTheBackKeyFromTheScreensBeneath) {
    enum class Up { Nothing, RewardedVideo, Interstitial, StoreSheet };
    // The last column is the number of presses the menus should have seen after the first press: 1
    // with nothing up, 0 beneath a card.
    const struct {
        Up up;
        const char* key;
        int menusSee;
    } cases[] = {
        {Up::Nothing, "escape", 1},       {Up::Nothing, "back", 1},      {Up::RewardedVideo, "back", 0},
        {Up::RewardedVideo, "escape", 0}, {Up::Interstitial, "back", 0}, {Up::StoreSheet, "escape", 0},
        {Up::StoreSheet, "back", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "case " << static_cast<int>(c.up) << ", key " << c.key);
        // Each case gets its own engine, so no key state, scene or card carries over.
        eng::Engine engine;
        uitest::FakeRenderer renderer;
        eng::ui::UiResources resources{renderer};
        // Filled in by the scene's builder when "main" is loaded, hence the null check before the
        // presses.
        BackKeyReader* menus = nullptr;
        engine.Scenes().Register("main", [&](eng::Scene& scene) {
            menus = &scene.CreateObject("Menus").AddComponent<BackKeyReader>();
        });
        engine.Scenes().LoadNow("main");
        // The cards live where the game keeps them: in the scene that outlasts the others,
        // which updates last.
        eng::Scene& persistent = engine.Scenes().Persistent();
        eng::Object& root = persistent.CreateObject("Cards");
        root.AddComponent<eng::ui::Canvas>(resources);
        root.AddComponent<eng::ui::RectTransform>();
        LocalAdverts adverts;
        eng::Object& advertHolder = persistent.CreateObject("Adverts", &root);
        advertHolder.AddComponent<eng::ui::RectTransform>().Stretch();
        AdvertCards& cards = advertHolder.AddComponent<AdvertCards>(adverts);
        LocalStore store;
        FailureRecorder listener;
        eng::Object& storeHolder = persistent.CreateObject("Store", &root);
        storeHolder.AddComponent<eng::ui::RectTransform>().Stretch();
        StoreSheet& sheet = storeHolder.AddComponent<StoreSheet>(store);

        bool earned = false, closed = false;
        if (c.up == Up::RewardedVideo)
            adverts.ShowRewarded({nullptr, [&] { closed = true; }, [&] { earned = true; }, nullptr});
        if (c.up == Up::Interstitial)
            adverts.ShowInterstitial({nullptr, [&] { closed = true; }, nullptr, nullptr});
        if (c.up == Up::StoreSheet) {
            StoreConfiguration configuration;
            configuration.AddProduct("Coins 1", StoreProductType::Consumable,
                                     {{kGooglePlayStore, "fennoquaycoin1"}});
            store.Initialize(listener, std::move(configuration));
            // The store is ticked between initialising and buying, so that the purchase is not
            // asked for in the same step as the setup.
            store.Tick();
            store.InitiatePurchase("Coins 1");
        }
        adverts.Tick(0.0f); // the advert opens
        // The cards pick up their services' state during this frame; unlike the fixture's tests,
        // nothing here calls Refresh.
        engine.Frame(1.0f / 60.0f);
        ASSERT_NE(menus, nullptr);
        EXPECT_EQ(cards.FullscreenShowing(), c.up == Up::RewardedVideo || c.up == Up::Interstitial);
        EXPECT_EQ(sheet.Showing(), c.up == Up::StoreSheet);

        engine.GetInput().OnKey(c.key, true);
        // The key is down for exactly this frame, in which a card must take it before the menus'
        // late update.
        engine.Frame(1.0f / 60.0f);
        engine.GetInput().OnKey(c.key, false);
        // Both services are ticked before the next frame, so whatever the key set off is settled
        // when the cards update again.
        adverts.Tick(1.0f / 60.0f);
        store.Tick();
        engine.Frame(1.0f / 60.0f);

        EXPECT_EQ(menus->presses, c.menusSee);
        // Back on the card is its close button: the video ends at once, without its reward; on
        // the sheet it is the cancel button.
        EXPECT_FALSE(earned);
        // Both kinds of advert report closing; with nothing up or with the store sheet, no advert
        // was asked for and the flag stays false.
        EXPECT_EQ(closed, c.up == Up::RewardedVideo || c.up == Up::Interstitial);
        EXPECT_FALSE(cards.FullscreenShowing());
        EXPECT_FALSE(sheet.Showing());
        EXPECT_FALSE(store.SheetShowing().has_value());
        // Comparing the whole list also proves that the cancellation was reported exactly once.
        if (c.up == Up::StoreSheet)
            EXPECT_EQ(listener.failures, std::vector{StorePurchaseFailureReason::UserCancelled});
        else
            EXPECT_TRUE(listener.failures.empty());

        // Once the card is gone the back key reaches the menus again.
        engine.GetInput().OnKey(c.key, true);
        engine.Frame(1.0f / 60.0f);
        engine.GetInput().OnKey(c.key, false);
        engine.Frame(1.0f / 60.0f);
        // The count goes from 0 to 1 where a card took the first press, and from 1 to 2 where
        // nothing was up.
        EXPECT_EQ(menus->presses, c.menusSee + 1);
    }
}

} // namespace
} // namespace fq
