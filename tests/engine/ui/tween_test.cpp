/*
 * Steps number and panel animations by hand with ticks of a sixtieth of a second, so the results
 * do not depend on a clock. CountTo, Show and Hide start a change, and Tick carries it on. The
 * easing curve and the damping function are also checked on their own.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/tween.h"
#include "engine/ui/widgets/text.h"
#include "ui_fixture.h"

using namespace eng;
using namespace eng::ui;

namespace {
struct Tweens : uitest::UiFixture {};
} // namespace

TEST_F(Tweens, NumbersCountUpToExactlyTheTarget) {
    Object& o = Node("score", nullptr, Vec2(0.5f), Vec2(0), Vec2(300, 80));
    auto& count = o.AddComponent<CountUp>();
    count.label = Ref<Text>(o.AddComponent<Text>());
    count.format = [](int64_t v) { return "#" + std::to_string(v); };
    // Writes the label at once, so label and format have to be set first.
    count.SetNow(5);
    EXPECT_EQ(count.label->Value(), "#5");
    count.CountTo(18420);
    int64_t last = 5;
    for (int i = 0; i < 30; ++i) {
        count.Tick(1.0f / 60.0f);
        EXPECT_GE(count.Shown(), last);
        last = count.Shown();
    }
    EXPECT_GT(last, 5);
    EXPECT_LT(last, 18420); // half way through its time, still counting
    for (int i = 0; i < 60; ++i)
        count.Tick(1.0f / 60.0f);
    EXPECT_TRUE(count.Done());
    EXPECT_EQ(count.label->Value(), "#18420");
}

TEST_F(Tweens, PanelsEaseInAndOutThenHide) {
    Object& panel = Node("panel", nullptr, Vec2(0.5f), Vec2(0), Vec2(300, 300));
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& tween = panel.AddComponent<PanelTween>();
    // Show applies the starting state itself: small and transparent before the first tick.
    tween.Show();
    EXPECT_LT(panel.LocalScale().x, 1.0f);
    EXPECT_EQ(group.alpha, 0.0f);
    for (int i = 0; i < 30; ++i)
        tween.Tick(1.0f / 60.0f);
    EXPECT_FALSE(tween.Animating());
    EXPECT_EQ(panel.LocalScale().x, 1.0f);
    EXPECT_EQ(group.alpha, 1.0f);
    tween.Hide();
    for (int i = 0; i < 30; ++i)
        tween.Tick(1.0f / 60.0f);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(group.alpha, 0.0f);

    EXPECT_FLOAT_EQ(Evaluate(Ease::OutBack, 1.0f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f); // overshoots before settling
    // SmoothDamp keeps its velocity in v between calls, so v must live outside the loop.
    float v = 0.0f, x = 10.0f;
    for (int i = 0; i < 200; ++i)
        x = SmoothDamp(x, 0.0f, v, 0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(x, 0.0f, 1e-3f);
}
