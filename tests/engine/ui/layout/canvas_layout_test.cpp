#include "../ui_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/text.h"

using namespace eng;
using namespace eng::ui;

namespace {
struct CanvasLayout : uitest::UiFixture {};
} // namespace

TEST_F(CanvasLayout, AnchorsHoldFromTallToWideWindows) {
    // A bar along the top, a button low in the middle, a square in the bottom-right corner.
    Object& top = Node("top", nullptr, Vec2(0, 0), Vec2(0), Vec2(0, 80));
    Rt(top).anchorMax = Vec2(1, 0);
    Rt(top).pivot = Vec2(0.5f, 0.0f);
    Object& play = Node("play", nullptr, Vec2(0.5f, 1.0f), Vec2(0, -200), Vec2(300, 100));
    Object& corner = Node("corner", nullptr, Vec2(1, 1), Vec2(-10, -10), Vec2(50, 50), Vec2(1, 1));

    const struct {
        const char* name;
        Vec2 window;
        float scale;
        Rect area;
    } cases[] = {
        {"9:16", {1080, 1920}, 2.0f, {{0, 0}, {1080, 1920}}},
        {"9:21", {900, 2100}, 900.0f / 540.0f, {{0, 0}, {900, 2100}}},
        {"3:4", {1200, 1600}, 1600.0f / 960.0f, {{0, 0}, {1200, 1600}}},
        // Wider than 3:4: the canvas keeps 3:4 and sits in the middle.
        {"16:9", {1920, 1080}, 1080.0f / 960.0f, {{555, 0}, {810, 1080}}},
        // Taller than 9:21: kept at 9:21, centred.
        {"1:3", {600, 1800}, 600.0f / 540.0f, {{0, 200}, {600, 1400}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.window);
        EXPECT_NEAR(canvas.Scale(), c.scale, 1e-4f);
        EXPECT_NEAR(canvas.Area().min.x, c.area.min.x, 0.5f);
        EXPECT_NEAR(canvas.Area().min.y, c.area.min.y, 0.5f);
        EXPECT_NEAR(canvas.Area().size.x, c.area.size.x, 0.5f);
        EXPECT_NEAR(canvas.Area().size.y, c.area.size.y, 0.5f);
        const Rect a = canvas.Area();
        const float s = canvas.Scale();
        const Rect bar = Rt(top).ScreenRect();
        EXPECT_NEAR(bar.min.x, a.min.x, 0.01f);
        EXPECT_NEAR(bar.size.x, a.size.x, 0.01f);
        EXPECT_NEAR(bar.min.y, a.min.y, 0.01f);
        EXPECT_NEAR(bar.size.y, 80 * s, 0.01f);
        const Rect p = Rt(play).ScreenRect();
        EXPECT_NEAR(p.Center().x, a.Center().x, 0.01f);
        EXPECT_NEAR(p.Center().y, a.Max().y - 200 * s, 0.01f);
        EXPECT_NEAR(p.size.x, 300 * s, 0.01f);
        const Rect k = Rt(corner).ScreenRect();
        EXPECT_NEAR(k.Max().x, a.Max().x - 10 * s, 0.01f);
        EXPECT_NEAR(k.Max().y, a.Max().y - 10 * s, 0.01f);
        // Everything stays on the canvas.
        for (const Rect& r : {bar, p, k}) {
            EXPECT_GE(r.min.x, a.min.x - 0.01f);
            EXPECT_LE(r.Max().x, a.Max().x + 0.01f);
        }
    }
}

TEST_F(CanvasLayout, SafeAreaInsetsAndObjectScale) {
    Object& safe = scene.CreateObject("safe", &root);
    safe.AddComponent<RectTransform>().Stretch();
    safe.AddComponent<SafeArea>();
    Object& bar = Node("bar", &safe, Vec2(0.5f, 0), Vec2(0), Vec2(100, 50), Vec2(0.5f, 0));
    canvas.SetSafeInsets(Vec4(0, 88, 0, 68)); // window pixels
    Build(Vec2(1080, 1920));
    EXPECT_NEAR(Rt(bar).ScreenRect().min.y, 88.0f, 0.01f);
    EXPECT_NEAR(Rt(safe).ScreenRect().Max().y, 1920.0f - 68.0f, 0.01f);

    // Local scale shrinks about the pivot, children with it.
    Object& panel = Node("panel", nullptr, Vec2(0.5f), Vec2(0), Vec2(200, 200));
    Object& child = Node("child", &panel, Vec2(0, 0), Vec2(0), Vec2(100, 100), Vec2(0, 0));
    panel.SetLocalScale(Vec3(0.5f, 0.5f, 1.0f));
    Build(Vec2(540, 960));
    EXPECT_NEAR(Rt(panel).ScreenRect().size.x, 100.0f, 0.01f);
    EXPECT_NEAR(Rt(panel).ScreenRect().Center().x, 270.0f, 0.01f);
    EXPECT_NEAR(Rt(child).ScreenRect().min.x, 220.0f, 0.01f);
    EXPECT_NEAR(Rt(child).ScreenRect().size.x, 50.0f, 0.01f);
}

// The extent of the vertices drawn since `first`.
Rect DrawnSince(const UiBatch& batch, size_t first) {
    Vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = first; i < batch.vertices.size(); ++i) {
        lo = glm::min(lo, batch.vertices[i].position);
        hi = glm::max(hi, batch.vertices[i].position);
    }
    return {lo, hi - lo};
}

TEST_F(CanvasLayout, RotationTurnsDrawingAndTouchesAboutThePivot) {
    // A 200 x 100 panel in the middle with a 20 x 20 knob in its top-right corner; the panel
    // draws nothing, the knob is the only touch target.
    Object& panel = Node("panel", nullptr, Vec2(0.5f), Vec2(0), Vec2(200, 100));
    Object& knob = Node("knob", &panel, Vec2(1, 0), Vec2(0), Vec2(20, 20), Vec2(1, 0));
    Solid(knob);
    Build();
    ASSERT_EQ(canvas.HitTest(Vec2(360, 440)), &knob);

    // A quarter turn anticlockwise about the panel's centre (270, 480) carries the knob's centre
    // from (360, 440) to (230, 390); what is drawn, the button centre and the touches follow it.
    panel.SetLocalEulerAngles(Vec3(0, 0, 90));
    Build();
    const Rect drawn = DrawnSince(batch, 0);
    EXPECT_NEAR(drawn.Center().x, 230.0f, 0.01f);
    EXPECT_NEAR(drawn.Center().y, 390.0f, 0.01f);
    EXPECT_NEAR(drawn.size.x, 20.0f, 0.01f);
    EXPECT_NEAR(Rt(knob).ScreenCenter().x, 230.0f, 0.01f);
    EXPECT_NEAR(Rt(knob).ScreenCenter().y, 390.0f, 0.01f);
    EXPECT_EQ(canvas.HitTest(Vec2(230, 390)), &knob);
    EXPECT_EQ(canvas.HitTest(Vec2(360, 440)), nullptr);
    // The layout itself stays upright.
    EXPECT_NEAR(Rt(knob).ScreenRect().Center().x, 360.0f, 0.01f);

    // The knob's own turn adds to its parent's: a further quarter turn about its own pivot
    // (its top-right corner, drawn at (220, 380)) swings the square round that corner.
    knob.SetLocalEulerAngles(Vec3(0, 0, 90));
    Build();
    const Rect both = DrawnSince(batch, 0);
    EXPECT_NEAR(both.Center().x, 230.0f, 0.01f);
    EXPECT_NEAR(both.Center().y, 370.0f, 0.01f);
    EXPECT_EQ(canvas.HitTest(Vec2(230, 370)), &knob);
    EXPECT_EQ(canvas.HitTest(Vec2(230, 390)), nullptr);

    // A tilt about x is seen straight on: 60 degrees halves the height, the width stays.
    knob.SetLocalEulerAngles(Vec3(0));
    panel.SetLocalEulerAngles(Vec3(60, 0, 0));
    Build();
    const Rect tilted = DrawnSince(batch, 0);
    EXPECT_NEAR(tilted.size.x, 20.0f, 0.01f);
    EXPECT_NEAR(tilted.size.y, 10.0f, 0.01f);
    EXPECT_NEAR(tilted.Center().y, 460.0f, 0.01f); // 40 above the centre, halved
}

TEST_F(CanvasLayout, RowColumnAndGridPlaceChildren) {
    Object& row = Node("row", nullptr, Vec2(0, 0), Vec2(0), Vec2(500, 100), Vec2(0, 0));
    auto& rowLayout = row.AddComponent<RowLayout>();
    rowLayout.spacing = 10;
    rowLayout.padding = Vec4(5, 0, 5, 0);
    rowLayout.align = LayoutAlign::Center;
    Object& a = Node("a", &row, Vec2(0), Vec2(0), Vec2(100, 40));
    Object& b = Node("b", &row, Vec2(0), Vec2(0), Vec2(100, 60));
    Object& hidden = Node("hidden", &row, Vec2(0), Vec2(0), Vec2(100, 60));
    hidden.SetActive(false);
    Object& ignored = Node("ignored", &row, Vec2(0), Vec2(7, 7), Vec2(10, 10), Vec2(0, 0));
    ignored.AddComponent<LayoutElement>().ignoreLayout = true;
    Build();
    // Two children of 100 with 10 between, centred in 490.
    EXPECT_NEAR(Rt(a).LayoutRect().min.x, 5 + (490 - 210) / 2.0f, 0.01f);
    EXPECT_NEAR(Rt(b).LayoutRect().min.x, Rt(a).LayoutRect().Max().x + 10, 0.01f);
    EXPECT_NEAR(Rt(a).LayoutRect().Center().y, 50, 0.01f);
    EXPECT_NEAR(Rt(ignored).LayoutRect().min.x, 7, 0.01f);

    // A flexible child takes the spare room.
    b.AddComponent<LayoutElement>().flexible = Vec2(1, 0);
    Build();
    EXPECT_NEAR(Rt(a).LayoutRect().min.x, 5, 0.01f);
    EXPECT_NEAR(Rt(b).LayoutRect().Max().x, 495, 0.01f);

    // A column that fits its height to its children.
    Object& column = Node("column", nullptr, Vec2(0, 0), Vec2(0, 200), Vec2(300, 10), Vec2(0, 0));
    auto& col = column.AddComponent<ColumnLayout>();
    col.spacing = 4;
    col.padding = Vec4(0, 6, 0, 6);
    col.stretchWidth = true;
    column.AddComponent<ContentSizeFit>();
    for (int i = 0; i < 3; ++i)
        Node("item", &column, Vec2(0), Vec2(0), Vec2(50, 30));
    Build();
    EXPECT_NEAR(Rt(column).LayoutRect().size.y, 6 + 30 * 3 + 4 * 2 + 6, 0.01f);
    EXPECT_NEAR(Rt(*column.Child(2)).LayoutRect().min.y, 200 + 6 + 2 * 34, 0.01f);
    EXPECT_NEAR(Rt(*column.Child(2)).LayoutRect().size.x, 300, 0.01f);

    // A grid wraps into as many columns as fit.
    Object& grid = Node("grid", nullptr, Vec2(0, 0), Vec2(0, 500), Vec2(350, 400), Vec2(0, 0));
    auto& g = grid.AddComponent<GridLayout>();
    g.cellSize = Vec2(100, 80);
    g.cellSpacing = Vec2(10, 10);
    g.align = LayoutAlign::Start;
    for (int i = 0; i < 5; ++i)
        Node("cell", &grid, Vec2(0), Vec2(0), Vec2(1, 1));
    Build();
    EXPECT_EQ(g.ColumnsFor(350), 3);
    EXPECT_EQ(Rt(*grid.Child(3)).LayoutRect(), (Rect{{0, 590}, {100, 80}}));
    EXPECT_EQ(Rt(*grid.Child(4)).LayoutRect(), (Rect{{110, 590}, {100, 80}}));
}

TEST_F(CanvasLayout, ContentFitFollowsTheText) {
    Object& label = Node("label", nullptr, Vec2(0, 0), Vec2(0), Vec2(10, 10), Vec2(0, 0));
    auto& text = label.AddComponent<Text>();
    text.settings.size = 40;
    text.SetText("Score");
    auto& fit = label.AddComponent<ContentSizeFit>();
    fit.fitWidth = true;
    Build();
    const Rect r = Rt(label).LayoutRect();
    EXPECT_GT(r.size.x, 80);
    EXPECT_LT(r.size.x, 160);
    EXPECT_GT(r.size.y, 25);
    text.SetText("Score and more");
    Build();
    EXPECT_GT(Rt(label).LayoutRect().size.x, r.size.x * 2);
    // Held to a width, it grows no wider than that; a shorter text keeps its own width.
    fit.maxWidth = 150;
    Build();
    EXPECT_NEAR(Rt(label).LayoutRect().size.x, 150, 0.01f);
    text.SetText("Score");
    Build();
    EXPECT_NEAR(Rt(label).LayoutRect().size.x, r.size.x, 0.01f);
}
