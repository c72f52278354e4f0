/*
 * Checks how small menu widgets move over time: panels that open one at a time, a page-turning
 * picture, a swinging object and a looping carousel with dots. The accordion and carousel fixtures
 * build their nodes, components and references by hand on top of FxFixture and switch the
 * outermost node on last. The tests then press, drag or let time pass, and read back heights,
 * angles, positions and active states. Run() advances by seconds and Frames() by frames, and some
 * samples are taken in the middle of a movement, not just at its end.
 */
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "menus/fx_fixture.h"
#include "menus/widgets/expand_drop.h"
#include "menus/widgets/image_looper.h"
#include "menus/widgets/pinata_swing.h"
#include "menus/widgets/scroll_loop.h"
#include "menus/widgets/whats_new.h"

#include <string>

using namespace eng;
using fxtest::FxFixture;

namespace {

struct FxAccordionTest : FxFixture {
    fq::ExpandDropManager* accordion = nullptr;
    std::vector<Object*> panels;
    std::vector<Object*> hints; // hidden while their panel is open

    void SetUp() override {
        FxFixture::SetUp();
        Object& list = Node("upgrades", nullptr, Vec2(500.0f, 800.0f));
        list.AddComponent<ui::ColumnLayout>();
        accordion = &list.AddComponent<fq::ExpandDropManager>();
        accordion->layoutGroup = Ref<ui::ColumnLayout>(list.GetComponent<ui::ColumnLayout>());
        for (const char* name : {"first", "second"}) {
            Object& panel = Node(name, &list, Vec2(500.0f, 140.0f));
            auto& expand = panel.AddComponent<fq::PanelExpand>();
            Object& button = Node("expand", &panel);
            expand.expandButton = Ref<ui::Button>(button.AddComponent<ui::Button>());
            Object& hint = Node("hint", &panel);
            expand.disableOnExpandObject.emplace_back(hint);
            for (Object* o : {&button, &hint, &panel})
                o->SetActive(true);
            panels.push_back(&panel);
            hints.push_back(&hint);
        }
        // The list goes on last, once its references are set and its children are in place; the
        // frame after it lets the column lay them out.
        list.SetActive(true);
        Frames(1);
    }
    fq::PanelExpand& Panel(size_t i) { return *panels[i]->GetComponent<fq::PanelExpand>(); }
    // Raises the click event itself, without a pointer, so a press can come at any moment of a
    // resize.
    void Press(size_t i) { Panel(i).expandButton->onClick.Raise(); }
    float Height(size_t i) { return Rt(*panels[i]).sizeDelta.y; }
};

} // namespace

TEST_F(FxAccordionTest, OpeningOnePanelClosesTheOtherInTheSameTime) {
    Press(0);
    EXPECT_FALSE(hints[0]->ActiveSelf()); // at once
    // Opening takes a panel from 140 to 270, and a height between 150 and 260 here shows that it
    // grows over time rather than jumping. The 0.12 s that follow bring the total to 0.22 s,
    // enough to finish.
    Run(0.1f);
    EXPECT_GT(Height(0), 150.0f);
    EXPECT_LT(Height(0), 260.0f);
    Run(0.12f);
    EXPECT_FLOAT_EQ(Height(0), 270.0f);
    EXPECT_TRUE(Panel(0).isExpanded);

    Press(1);
    Run(0.22f);
    EXPECT_FLOAT_EQ(Height(1), 270.0f);
    EXPECT_FLOAT_EQ(Height(0), 140.0f);
    EXPECT_FALSE(Panel(0).isExpanded);
    EXPECT_TRUE(hints[0]->ActiveSelf());
    EXPECT_FALSE(hints[1]->ActiveSelf());
    // The column places them one under the other at their new heights.
    EXPECT_FLOAT_EQ(Rt(*panels[1]).LayoutRect().min.y - Rt(*panels[0]).LayoutRect().min.y, 140.0f);
}

TEST_F(FxAccordionTest, PressingAnOpenPanelClosesItAndOpensNothing) {
    Press(1);
    Run(0.22f);
    Press(1);
    Run(0.22f);
    EXPECT_FLOAT_EQ(Height(0), 140.0f);
    EXPECT_FLOAT_EQ(Height(1), 140.0f);
    EXPECT_FALSE(Panel(0).isExpanded || Panel(1).isExpanded);
    EXPECT_TRUE(hints[1]->ActiveSelf());
}

TEST_F(FxAccordionTest, PressesDuringAResizeLeaveOnePanelOpenAtMost) {
    // Another panel pressed while the first is still opening: the first closes again.
    Press(0);
    // 0.05 s is well inside a resize, which is over by 0.22 s; the 0.3 s after the second press
    // leave time for a full one.
    Run(0.05f);
    Press(1);
    Run(0.3f);
    EXPECT_FALSE(Panel(0).isExpanded);
    EXPECT_FLOAT_EQ(Height(0), 140.0f);
    EXPECT_TRUE(hints[0]->ActiveSelf());
    EXPECT_TRUE(Panel(1).isExpanded);
    EXPECT_FLOAT_EQ(Height(1), 270.0f);
    // An open panel pressed twice in quick succession closes and opens again, ending open.
    Press(1);
    Run(0.05f);
    Press(1);
    Run(0.3f);
    EXPECT_TRUE(Panel(1).isExpanded);
    EXPECT_FLOAT_EQ(Height(1), 270.0f);
    EXPECT_FALSE(hints[1]->ActiveSelf());
}

using FxWidgetsTest = FxFixture;

TEST_F(FxWidgetsTest, FlipbookTurnsPagesOnRealTimeAndResets) {
    Object& o = Node("inbox");
    o.AddComponent<ui::Image>();
    auto& book = o.AddComponent<fq::ImageLooper>();
    book.sprites = {"icons/a", "icons/b", "icons/c"};
    book.waitTime = 0.1f;
    engine.time.timeScale = 0.0f; // a paused game still turns pages
    o.SetActive(true);
    std::string order;
    for (int i = 0; i < 40; ++i) {
        // A letter is added only when the picture changes, so a page held for several frames gives
        // one letter, and "abcab" shows the third page leading back to the first. The empty() test
        // has to come first, because back() needs a string that is not empty.
        if (order.empty() || order.back() != "abc"[book.CurrentPicture()])
            order += "abc"[book.CurrentPicture()];
        Frames(1);
    }
    EXPECT_EQ(order.substr(0, 5), "abcab");
    book.ResetImage();
    EXPECT_EQ(book.CurrentPicture(), 0);
    engine.time.timeScale = 1.0f;

    Object& single = Node("single");
    single.AddComponent<ui::Image>();
    auto& one = single.AddComponent<fq::ImageLooper>();
    one.sprites = {"icons/a"};
    // With one picture there is nothing to turn to: the 0.5 s below are ten waits, and the index
    // has to stay at 0.
    one.waitTime = 0.05f;
    single.SetActive(true);
    Run(0.5f);
    EXPECT_EQ(one.CurrentPicture(), 0);
}

TEST_F(FxWidgetsTest, SwingEasesBetweenItsLimitsKeepingTheOtherAngles) {
    // The expected angles fit -4 * cos(2 * pi * t): t = 1.75 is three quarters into the second
    // cycle, so the angle is 0 again.
    fq::PinataSwing swing;
    struct Case {
        float t, angle;
    };
    // Defaults: one full cycle a second, -4 at the ends of it, +4 half way, 0 at the quarters.
    for (const Case c :
         {Case{0.0f, -4.0f}, Case{0.25f, 0.0f}, Case{0.5f, 4.0f}, Case{1.0f, -4.0f}, Case{1.75f, 0.0f}})
        EXPECT_NEAR(swing.AngleAt(c.t), c.angle, 1e-4f) << c.t;
    Object& o = Node("pinata");
    // The swing works on z alone; x and y get values other than zero so that overwriting them
    // would show.
    o.SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
    o.AddComponent<fq::PinataSwing>();
    o.SetActive(true);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        const Vec3 e = o.LocalEulerAngles();
        ASSERT_NEAR(e.x, 10.0f, 0.01f);
        ASSERT_NEAR(e.y, 20.0f, 0.01f);
        // An angle may come back in the range 0 to 360, where -4 reads as 356; it is folded back
        // before the check: 356 - 360 = -4.
        const float z = e.z > 180.0f ? e.z - 360.0f : e.z;
        ASSERT_LE(std::abs(z), 4.001f);
    }
}

namespace {

// The "what's new" carousel: four pages of one view's width, with their dots below.
struct FxCarouselTest : FxFixture {
    static constexpr float kCell = 540.0f;
    fq::ScrollLoop* loop = nullptr;
    ui::ScrollView* view = nullptr;
    Object* grid = nullptr;
    std::vector<Object*> pages;
    fq::WhatsNewScroller* scroller = nullptr;
    fq::WhatsNewNavigationDotsManager* dotsManager = nullptr;

    // Builds one page per entry of shown. A false entry still makes a page and lists it among the
    // screens, but leaves it switched off, so it gets no dot.
    void Build(bool selfScroll, std::vector<bool> shown) {
        Object& holder = Node("whatsNew", nullptr, Vec2(540.0f, 500.0f));
        Object& carousel = Node("carousel", &holder, Vec2(kCell, 300.0f));
        view = &carousel.AddComponent<ui::ScrollView>();
        view->horizontal = true;
        view->vertical = false;
        view->decelerationRate = 0.3f; // a push of 1000 glides about 830, just over a page
        grid = &Node("grid", &carousel);
        Rt(*grid).Place(Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(kCell * 4, 300.0f));
        auto& layout = grid->AddComponent<ui::GridLayout>();
        layout.cellSize = {kCell, 300.0f};
        layout.columns = static_cast<int>(shown.size());
        layout.align = ui::LayoutAlign::Start;
        view->content = Ref<ui::RectTransform>(Rt(*grid));
        for (size_t i = 0; i < shown.size(); ++i) {
            Object& page = Node(("page" + std::to_string(i)).c_str(), grid, Vec2(kCell, 300.0f));
            page.AddComponent<ui::Image>();
            page.SetActive(shown[i]);
            pages.push_back(&page);
        }
        grid->SetActive(true);
        loop = &carousel.AddComponent<fq::ScrollLoop>();
        loop->gridLayout = Ref<ui::GridLayout>(layout);
        loop->scrollRect = Ref<ui::ScrollView>(*view);
        loop->SelfScroll = selfScroll;

        Object& dots = Node("dots", &holder, Vec2(300.0f, 60.0f), Vec2(0.0f, 200.0f));
        dots.AddComponent<ui::RowLayout>();
        Object& dot = Node("dot", &dots, Vec2(50.0f));
        // This dot is the template the scroller copies: it serves one shown page itself, and
        // copies are made for the rest.
        auto& nav = dot.AddComponent<fq::NavigationDots>();
        Object& inner = Node("inner", &dot, Vec2(30.0f));
        nav.innerDot = Ref<Object>(inner);
        inner.SetActive(true);
        dot.SetActive(true);
        scroller = &dots.AddComponent<fq::WhatsNewScroller>();
        for (Object* p : pages)
            scroller->screens.emplace_back(*p);
        scroller->navigationDotToDuplicate = Ref<Object>(dot);
        dotsManager = &holder.AddComponent<fq::WhatsNewNavigationDotsManager>();
        dotsManager->scrollLoop = Ref<fq::ScrollLoop>(*loop);
        dotsManager->whatsNewScroller = Ref<fq::WhatsNewScroller>(*scroller);
        for (Object* o : {&dots, &carousel, &holder})
            o->SetActive(true);
        Frames(5);
    }
    // Which dot is filled and large, as a string of 0 and 1.
    std::string Dots() const {
        std::string s;
        for (const auto& d : dotsManager->dots) {
            const bool filled = d->innerDot->ActiveSelf();
            // Size and fill have to agree, so each reading checks both: 60 high when filled, 50
            // when not.
            EXPECT_EQ(Rt(d->GetObject()).sizeDelta.y, filled ? 60.0f : 50.0f);
            s += filled ? '1' : '0';
        }
        return s;
    }
    // The page fully in view.
    std::string PageInView() const {
        for (size_t i = 0; i < grid->ChildCount(); ++i) {
            const ui::Rect r = Rt(*grid->Child(i)).LayoutRect();
            // A page in view starts near x = 0. The margin of 60 is far below the cell width of
            // 540, so two neighbouring pages cannot both match.
            if (std::abs(r.min.x) < 60.0f && grid->Child(i)->ActiveSelf())
                return grid->Child(i)->Name();
        }
        return "none";
    }
    void Drag(float dx) {
        const Vec2 start{270.0f, 480.0f};
        canvas->HandlePointer({0, start, ui::PointerPhase::Down});
        // The drag is spread over twenty frames, 35 a move for dx = 700, so the carousel can react
        // while the pointer is still down.
        for (int i = 1; i <= 20; ++i) {
            canvas->HandlePointer(
                {0, start + Vec2(dx * static_cast<float>(i) / 20.0f, 0.0f), ui::PointerPhase::Move});
            Frames(1);
        }
        canvas->HandlePointer({0, start + Vec2(dx, 0.0f), ui::PointerPhase::Up});
        Frames(1);
    }
};

} // namespace

TEST_F(FxCarouselTest, RestsOneCellInWithADotPerShownPage) {
    Build(false, {true, true, false, true});
    // The grid rests one cell to the left, at -540, so a page lies ready on either side of the one
    // in view.
    EXPECT_FLOAT_EQ(loop->GridX(), -kCell);
    EXPECT_FLOAT_EQ(loop->origPos.x, -kCell);
    // Four pages, the third switched off: the template and two copies.
    EXPECT_EQ(scroller->navigationDotObjects.size(), 2u);
    EXPECT_EQ(Dots(), "100");
    // 6 s is longer than the 5 s between automatic pushes, so an unwanted one would show.
    Run(6.0f);
    EXPECT_EQ(Dots(), "100"); // no auto-scroll without SelfScroll
    // Building again replaces the copies at once.
    scroller->BuildDots();
    EXPECT_EQ(Dots(), "100");
    Frames(1);
    EXPECT_EQ(Dots(), "100");
}

TEST_F(FxCarouselTest, AutoScrollAdvancesAPageEveryFiveSecondsWrappingTheDots) {
    Build(true, {true, true, true, true});
    ASSERT_EQ(Dots(), "1000");
    const std::string first = PageInView();
    std::vector<std::string> seen;
    Run(2.5f); // look between pushes, once each glide is over
    EXPECT_EQ(Dots(), "1000");
    for (int step = 0; step < 4; ++step) {
        // After the 2.5 s above, the looks fall at about 7.5, 12.5, 17.5 and 22.5 s, midway
        // between the pushes at 5, 10, 15 and 20 s.
        Run(5.0f);
        seen.push_back(Dots());
        EXPECT_FLOAT_EQ(loop->GridX(), -kCell) << step; // snapped back to rest
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0100", "0010", "0001", "1000"}));
    EXPECT_EQ(PageInView(), first); // four pages on, back to the first
}

TEST_F(FxCarouselTest, DraggingAPageRightMovesTheDotsLeftWrapping) {
    Build(false, {true, true, true, true});
    const std::string before = PageInView();
    // 700 is more than one cell of 540 and less than two, so one page goes by; from the first dot
    // that leads round to the last.
    Drag(700.0f);
    EXPECT_EQ(Dots(), "0001");
    EXPECT_FLOAT_EQ(loop->GridX(), -kCell);
    EXPECT_NE(PageInView(), before);
    Frames(30);
    EXPECT_EQ(Dots(), "0001"); // it stays put
    Drag(-700.0f);
    EXPECT_EQ(Dots(), "1000");
    EXPECT_EQ(PageInView(), before);
}
