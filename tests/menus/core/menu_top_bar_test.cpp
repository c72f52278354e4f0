/*
 * Checks the bar that the menu manager shows with some of its screens: when it appears, what its
 * darkening covers, which screen receives its clicks, and how it fits the balances. Screens
 * created with true as the second argument bring the bar with them. Balances are changed through
 * SaveData and read back from the bar's widgets. Drawing order is tested by asking the canvas what
 * a touch would hit, and sizes are measured only after frames, a layout or a build have brought
 * them up to date.
 */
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
    // A panel with a solid face that takes touches, at `at` (reference pixels, from the top left).
    eng::Object& Solid(eng::Object& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
        eng::Object& o = eng::ui::theme::Panel(parent, name);
        eng::ui::RectTransform& rt = *o.GetComponent<eng::ui::RectTransform>();
        // With both anchors and the pivot at zero, the position is the panel's top left corner and
        // sizeDelta is its full size, whatever the parent measures.
        rt.anchorMin = rt.anchorMax = rt.pivot = eng::Vec2(0.0f);
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
        o.AddComponent<eng::ui::Image>();
        return o;
    }
    // What the topmost of the canvas's drawing is at `p`, with the darkening taking touches.
    const eng::Object* DrawnOnTop(eng::Vec2 p) {
        eng::ui::Canvas& canvas = *layer->GetComponentInParent<eng::ui::Canvas>();
        eng::ui::Image& shade = *bar->tutorialDarken->GetComponent<eng::ui::Image>();
        // The hit test sees only what takes touches, so the darkening is made to take them for
        // this one query. It ends up false whatever it was before.
        shade.raycastTarget = true;
        // Laid out on every call because tests switch panels on and off between calls without
        // running a frame. The size matches the coordinates the tests use.
        canvas.Layout(eng::Vec2(540.0f, 960.0f));
        const eng::Object* hit = canvas.HitTest(p);
        shade.raycastTarget = false;
        return hit;
    }
};

TEST_F(MenusTopBarTest, ShowsWithItsScreenAndRefreshesTheLevelOnlyWhenItWasHidden) {
    Begin();
    CountingScreen& shop = Screen("shop", true);
    CountingScreen& items = Screen("items", true);
    manager->PushMenu(&shop);
    EXPECT_TRUE(bar->panel->ActiveInHierarchy());
    EXPECT_EQ(Label(bar->xpLevelText), "Level 1");
    // A marker written by hand: if the next push refreshed the bar, the text would return to the
    // level.
    bar->xpLevelText->SetText("stale");
    manager->PushMenu(&items); // already showing: no new show
    EXPECT_EQ(Label(bar->xpLevelText), "stale");
    manager->PushMenu(firstRun); // a screen without the bar hides it at once
    // No frame runs between the push and this check, so the bar must be hidden within the push
    // itself.
    EXPECT_FALSE(bar->panel->ActiveSelf());
}

TEST_F(MenusTopBarTest, TheDarkeningCoversEveryScreenButWhatStandsAboveIt) {
    Begin();
    CountingScreen& hinted = Screen("hinted", true);
    Solid(*hinted.Panel, "content", eng::Vec2(0.0f), eng::Vec2(540.0f, 960.0f));
    eng::Object& target = Solid(*hinted.Panel, "target", eng::Vec2(40.0f, 300.0f), eng::Vec2(100.0f));
    eng::Object& hint = Solid(*hinted.Panel, "hint", eng::Vec2(40.0f, 420.0f), eng::Vec2(300.0f, 100.0f));
    // Added after target and hint but not registered below, so it has to end up under the
    // darkening even though it comes later among the panel's children.
    eng::Object& later = Solid(*hinted.Panel, "later", eng::Vec2(300.0f, 300.0f), eng::Vec2(100.0f));
    eng::Object& side = Solid(*hinted.Panel, "side", eng::Vec2(0.0f, 460.0f), eng::Vec2(540.0f, 200.0f));
    // Registered while hidden: side must still take its place above hint when it is switched on
    // later.
    side.SetActive(false);
    for (eng::Object* o : {&target, &hint, &side})
        bar->StandAboveTutorialDarken(*o);
    eng::Object& darken = *bar->tutorialDarken;

    manager->PushMenu(&hinted);
    EXPECT_EQ(DrawnOnTop(eng::Vec2(350.0f, 350.0f)), &later) << "off, nothing is shaded";
    hinted.SetTutorialDarken(true);
    EXPECT_TRUE(bar->IsTutorialDarkenActive());
    // The points are chosen by overlap. (90, 350) lies in target, (190, 470) in hint and (350,
    // 350) in later. Side spans y 460 to 660, so once it is on it covers hint at y 480 but not at
    // y 440.
    EXPECT_EQ(DrawnOnTop(eng::Vec2(90.0f, 350.0f)), &target);
    EXPECT_EQ(DrawnOnTop(eng::Vec2(190.0f, 470.0f)), &hint);
    EXPECT_EQ(DrawnOnTop(eng::Vec2(350.0f, 350.0f)), &darken) << "the rest of the screen is shaded";
    EXPECT_EQ(DrawnOnTop(eng::Vec2(20.0f, 900.0f)), &darken);
    const eng::Vec2 coins =
        bar->coinsButton->GetObject().GetComponent<eng::ui::RectTransform>()->ScreenCenter();
    EXPECT_EQ(DrawnOnTop(coins), &darken) << "the bar is shaded too";
    side.SetActive(true); // a panel opened over the hint covers it
    EXPECT_EQ(DrawnOnTop(eng::Vec2(190.0f, 480.0f)), &side);
    EXPECT_EQ(DrawnOnTop(eng::Vec2(190.0f, 440.0f)), &hint);
    side.SetActive(false);

    CountingScreen& plain = Screen("plain", true);
    Solid(*plain.Panel, "content", eng::Vec2(0.0f), eng::Vec2(540.0f, 960.0f));
    manager->PushMenu(&plain); // every show switches it off
    EXPECT_FALSE(bar->IsTutorialDarkenActive());
    plain.SetTutorialDarken(true);
    EXPECT_EQ(DrawnOnTop(eng::Vec2(450.0f, 150.0f)), &darken) << "a screen without lessons is shaded whole";
}

TEST_F(MenusTopBarTest, PlusButtonsFollowTheScreenAndTheButtonsReachTheServedScreen) {
    Begin();
    CountingScreen& items = Screen("items", true);
    items.showPlusButtons = false;
    manager->PushMenu(&items);
    for (const auto& plus : bar->plusBtns)
        EXPECT_FALSE(plus->ActiveSelf());
    // Hiding the plus buttons must leave the balances themselves visible.
    EXPECT_TRUE(bar->coinsText->GetObject().ActiveInHierarchy());
    // Clicks go to the screen the bar currently serves. FirstRun is still on the stack underneath
    // and must receive none.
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
    // The labels are read without a frame in between, so writing the save must update them
    // directly.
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
        // atoi stops at the "x", so "540x1260" gives 540, and reading again just past the "x"
        // gives 1260.
        const int width = std::atoi(size), height = std::atoi(std::strchr(size, 'x') + 1);
        engine->SetFrameSize(width, height);
        // Coins and gems are set again in each round because the previous one changed the gems.
        // Nine digits against two should make the coins button the wider one.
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
        // Each button must end before the next begins, in the order coins, gems, tokens, and the
        // last must end inside the row, with half a unit allowed for rounding.
        EXPECT_LE(coins.min.x + coins.size.x, gems.min.x);
        EXPECT_LE(gems.min.x + gems.size.x, tokens.min.x);
        EXPECT_LE(tokens.min.x + tokens.size.x, row.min.x + row.size.x + 0.5f);
        // Now all three balances have nine digits. Coins and gems are equally long, so their
        // buttons should come out equally wide.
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
            // Shrinking the text is acceptable down to size 13, but it must still fit completely.
            EXPECT_TRUE((*text)->LastLayout().fits);
            EXPECT_GE((*text)->LastLayout().size, 13.0f);
        }
        // Leaves coins as the only long balance, so its label should grow back to at least 20. The
        // canvas is built again because LastLayout describes the text as last drawn.
        SaveData::SetGems(48);
        SaveData::SetEventTokens(250);
        Frame(3);
        canvas.Build(window, batch);
        EXPECT_GE(bar->coinsText->LastLayout().size, 20.0f);
    }
}

} // namespace
} // namespace fq::test
