#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/image.h"
#include "services/tweens/wf_ienum_utility.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct RectTweenTest : ::testing::Test {
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        engine.Frame(1.0f / 60.0f);
    }
    WFIEnumUtility& Utility() { return *WFIEnumUtility::Instance(engine.Scenes()); }
    eng::ui::RectTransform& Rect() {
        return scene->CreateObject("Rect").AddComponent<eng::ui::RectTransform>();
    }
};

TEST_F(RectTweenTest, FadeKeepsTheStartColourAndReachesItsAlphaInDurationTimesRateSteps) {
    auto& image = scene->CreateObject("Image").AddComponent<eng::ui::Image>();
    image.color = eng::PackRgba(10, 20, 30, 0);
    Utility().FadeAlpha(image, 0.2f, 1.0f);
    int steps = 1;
    while ((image.color >> 24) < 255u && steps < 100) {
        image.color = (image.color & 0xFF000000u) | eng::PackRgba(200, 200, 200, 0); // overwritten
        engine.Frame(1.0f / 60.0f);
        ++steps;
    }
    EXPECT_NEAR(steps, 12, 1);
    EXPECT_EQ(image.color, eng::PackRgba(10, 20, 30, 255));
}

TEST_F(RectTweenTest, RectangleTweensMoveTheirOwnValueLinearly) {
    auto& size = Rect();
    size.sizeDelta = eng::Vec2(100.0f);
    auto& anchored = Rect();
    auto& local = Rect();
    local.GetObject().SetLocalPosition({4.0f, 4.0f, 9.0f});
    engine.timeSettings.maxFrameTime = 1.0f;
    Utility().TweenSizeDelta(size, 1.0f, {300.0f, 200.0f});
    Utility().TweenPositionAnchored(anchored, 1.0f, {-60.0f, 30.0f});
    Utility().TweenPosition(local, 1.0f, eng::Vec2(8.0f, 0.0f));
    engine.Frame(0.5f - 1.0f / 60.0f); // with the first step: halfway
    EXPECT_NEAR(size.sizeDelta.x, 200.0f, 0.5f);
    EXPECT_NEAR(size.sizeDelta.y, 150.0f, 0.5f);
    EXPECT_NEAR(anchored.anchoredPosition.x, -30.0f, 0.5f);
    EXPECT_EQ(local.GetObject().LocalPosition().z, 0.0f);
    engine.Frame(0.6f);
    EXPECT_EQ(size.sizeDelta, eng::Vec2(300.0f, 200.0f));
    EXPECT_EQ(anchored.anchoredPosition, eng::Vec2(-60.0f, 30.0f));
    EXPECT_EQ(local.GetObject().LocalPosition(), eng::Vec3(8.0f, 0.0f, 0.0f));
}

} // namespace
} // namespace fq
