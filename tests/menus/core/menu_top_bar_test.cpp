#include "engine/ui/canvas.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus_core_fixture.h"

#include <cstdlib>
#include <cstring>

namespace fq::test {
namespace {

struct MenusTopBarTest : MenusCoreTest {
    std::string Label(const eng::Ref<eng::ui::Text>& text) { return text->Value(); }
    // Where an object comes in the canvas's drawing, which follows the hierarchy depth first.
    int DrawIndex(const eng::Object& target) {
        int index = 0, found = -1;
        const auto walk = [&](const auto& self, const eng::Object& o) -> void {
            if (&o == &target)
                found = index;
            ++index;
            for (size_t i = 0; i < o.ChildCount(); ++i)
                self(self, *o.Child(i));
        };
        walk(walk, *layer->Parent());
        return found;
    }
};

TEST_F(MenusTopBarTest, ShowsWithItsScreenAndRefreshesTheLevelOnlyWhenItWasHidden) {
    Begin();
    CountingScreen& shop = Screen("shop", true);
    CountingScreen& items = Screen("items", true);
    manager->PushMenu(&shop);
    EXPECT_TRUE(bar->panel->ActiveInHierarchy());
    EXPECT_EQ(Label(bar->xpLevelText), "Level 1");
    bar->xpLevelText->SetText("stale");
    manager->PushMenu(&items); // already showing: no new show
    EXPECT_EQ(Label(bar->xpLevelText), "stale");
    manager->PushMenu(firstRun); // a screen without the bar hides it at once
    EXPECT_FALSE(bar->panel->ActiveSelf());
}

TEST_F(MenusTopBarTest, TheDarkeningShadesAHintedScreenUnderItsHintsAndCoversOthersWhole) {
    Begin();
    CountingScreen& hinted = Screen("hinted", true);
    eng::Object& content = eng::ui::theme::Panel(*hinted.Panel, "content");
    eng::Object& hints = eng::ui::theme::Panel(*hinted.Panel, "hints");
    eng::Object& above = eng::ui::theme::Panel(*hinted.Panel, "sidePanel");
    hinted.tutorialHints = hints;
    CountingScreen& plain = Screen("plain", true);
    eng::Object& darken = *bar->tutorialDarken;

    manager->PushMenu(&hinted);
    hinted.SetTutorialDarken(true);
    hinted.SetTutorialDarken(true); // again: it stays where it is
    Frame();
    EXPECT_TRUE(darken.ActiveInHierarchy());
    EXPECT_LT(DrawIndex(content), DrawIndex(darken));
    EXPECT_LT(DrawIndex(darken), DrawIndex(hints));
    EXPECT_LT(DrawIndex(hints), DrawIndex(above));
    EXPECT_EQ(darken.Parent()->ChildCount(), 4u);

    manager->PushMenu(&plain); // every show switches it off, back in the bar
    EXPECT_FALSE(darken.ActiveSelf());
    EXPECT_EQ(darken.Parent(), &bar->GetObject());
    EXPECT_EQ(hinted.Panel->ChildCount(), 3u);
    plain.SetTutorialDarken(true);
    EXPECT_TRUE(darken.ActiveInHierarchy());
    EXPECT_EQ(darken.Parent(), &bar->GetObject());
    EXPECT_GT(DrawIndex(darken), DrawIndex(*plain.Panel));
}

TEST_F(MenusTopBarTest, PlusButtonsFollowTheScreenAndTheButtonsReachTheServedScreen) {
    Begin();
    CountingScreen& items = Screen("items", true);
    items.showPlusButtons = false;
    manager->PushMenu(&items);
    for (const auto& plus : bar->plusBtns)
        EXPECT_FALSE(plus->ActiveSelf());
    EXPECT_TRUE(bar->coinsText->GetObject().ActiveInHierarchy());
    bar->coinsButton->onClick.Raise();
    bar->gemsButton->onClick.Raise();
    EXPECT_EQ(items.coinClicks, 1);
    EXPECT_EQ(items.gemClicks, 1);
    EXPECT_EQ(firstRun->coinClicks, 0);
}

TEST_F(MenusTopBarTest, BalancesShowAtOnceWithThousandsSeparators) {
    Begin();
    SaveData::SetCoins(123456789);
    SaveData::SetGems(1000);
    SaveData::SetEventTokens(2500);
    EXPECT_EQ(Label(bar->coinsText), "123,456,789");
    EXPECT_EQ(Label(bar->gemsText), "1,000");
    EXPECT_EQ(Label(bar->eventTokensText), "2,500");
}

TEST_F(MenusTopBarTest, TheBalancesShareTheRowByTheirLengthAndStayInsideIt) {
    Begin();
    CountingScreen& hubWithBar = Screen("hubWithBar", true);
    manager->PushMenu(&hubWithBar);
    for (const char* size : {"540x960", "540x1260", "720x960"}) {
        SCOPED_TRACE(size);
        const int width = std::atoi(size), height = std::atoi(std::strchr(size, 'x') + 1);
        engine->SetFrameSize(width, height);
        SaveData::SetCoins(123456789);
        SaveData::SetGems(48);
        Frame(3);
        const auto rect = [](const eng::Ref<eng::ui::Button>& b) {
            return b->GetObject().GetComponent<eng::ui::RectTransform>()->LayoutRect();
        };
        const eng::ui::Rect row = bar->bar->GetComponent<eng::ui::RectTransform>()->LayoutRect();
        const eng::ui::Rect coins = rect(bar->coinsButton), gems = rect(bar->gemsButton),
                            tokens = rect(bar->eventTokensButton);
        EXPECT_GT(coins.size.x, gems.size.x);
        EXPECT_LE(coins.min.x + coins.size.x, gems.min.x);
        EXPECT_LE(gems.min.x + gems.size.x, tokens.min.x);
        EXPECT_LE(tokens.min.x + tokens.size.x, row.min.x + row.size.x + 0.5f);
        SaveData::SetGems(987654321);
        SaveData::SetEventTokens(123456789);
        Frame(3);
        EXPECT_NEAR(rect(bar->coinsButton).size.x, rect(bar->gemsButton).size.x, 0.5f);
        EXPECT_LE(rect(bar->eventTokensButton).min.x + rect(bar->eventTokensButton).size.x,
                  row.min.x + row.size.x + 0.5f);
        // Three nine-digit balances still read, whole, at the narrowest width; one alone at full size.
        eng::ui::Canvas& canvas = *bar->GetObject().GetComponentInParent<eng::ui::Canvas>();
        const eng::Vec2 window(static_cast<float>(width), static_cast<float>(height));
        eng::UiBatch batch;
        canvas.Build(window, batch); // drawn, so the labels lay out their text
        for (const auto* text : {&bar->coinsText, &bar->gemsText, &bar->eventTokensText}) {
            EXPECT_TRUE((*text)->LastLayout().fits);
            EXPECT_GE((*text)->LastLayout().size, 13.0f);
        }
        SaveData::SetGems(48);
        SaveData::SetEventTokens(250);
        Frame(3);
        canvas.Build(window, batch);
        EXPECT_GE(bar->coinsText->LastLayout().size, 20.0f);
    }
}

} // namespace
} // namespace fq::test
