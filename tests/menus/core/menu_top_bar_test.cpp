#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus_core_fixture.h"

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

} // namespace
} // namespace fq::test
