// The advert and consent cards follow their services and their buttons answer them.

#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fake_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "platform/advert_cards.h"
#include "platform/consent_card.h"
#include "platform/local_adverts.h"
#include "platform/local_consent.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct CardsTest : ::testing::Test {
    eng::Engine engine;
    uitest::FakeRenderer renderer;
    eng::ui::UiResources resources{renderer};
    eng::Scene scene{engine, "cards"};
    eng::Object& root = scene.CreateObject("Canvas");
    eng::ui::Canvas& canvas = root.AddComponent<eng::ui::Canvas>(resources);
    eng::ui::RectTransform& rootRect = root.AddComponent<eng::ui::RectTransform>();
    eng::UiBatch batch;

    // The button of that name when it can be pressed now (shown and not covered).
    eng::ui::Button* Button(const char* name) {
        canvas.Build(eng::Vec2(540.0f, 960.0f), batch);
        for (const eng::ui::ButtonInfo& b : canvas.FindButtons())
            if (b.fieldName == name)
                return b.button;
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
    adverts.ShowRewarded({nullptr, [&] { closed = true; }, [&] { earned = true; }, nullptr});
    adverts.Tick(0.0f);
    cards.Refresh();
    EXPECT_TRUE(cards.FullscreenShowing());
    EXPECT_EQ(cards.CountdownText(), "3");
    adverts.Tick(1.2f);
    cards.Refresh();
    EXPECT_EQ(cards.CountdownText(), "2");

    eng::ui::Button* close = Button("advertCloseButton");
    ASSERT_NE(close, nullptr);
    close->Click();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(earned);
    cards.Refresh();
    EXPECT_FALSE(cards.FullscreenShowing());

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
    EXPECT_FALSE(card.Showing());
    consent.ShowForm();
    card.Refresh();
    ASSERT_TRUE(card.Showing());
    eng::ui::Button* necessary = Button("consentNecessaryButton");
    ASSERT_NE(necessary, nullptr);
    necessary->Click();
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_FALSE(consent.Personalised());
    card.Refresh();
    EXPECT_FALSE(card.Showing());
}

} // namespace
} // namespace fq
