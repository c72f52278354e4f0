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
    }
}

} // namespace
} // namespace fq::test
