#include "engine/core/image.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/raw_image.h"
#include "services/utility/rect_extensions.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct RectExtensionsTest : ::testing::Test {
    eng::Engine engine;
    eng::ui::UiResources resources{*engine.GetRenderer()};
    eng::Scene scene{engine, "ui"};
    eng::Object& root = scene.CreateObject("Canvas");
    eng::ui::Canvas& canvas = root.AddComponent<eng::ui::Canvas>(resources);
    eng::ui::RectTransform& rootRect = root.AddComponent<eng::ui::RectTransform>();

    eng::ui::RectTransform& Node(eng::Object& parent, eng::Vec2 size) {
        eng::Object& o = scene.CreateObject("Node", &parent);
        auto& rect = o.AddComponent<eng::ui::RectTransform>();
        rect.Place(eng::Vec2(0.5f), eng::Vec2(0.5f), eng::Vec2(0.0f), size);
        return rect;
    }
    void Layout() { canvas.Layout({540.0f, 960.0f}); }
    eng::TextureId Texture(int w, int h) {
        return engine.GetRenderer()->CreateTexture(eng::Image(w, h), false);
    }
};

TEST_F(RectExtensionsTest, SizeToParentKeepsTheTextureAspect) {
    struct Case {
        eng::Vec2 parent;
        float turn;
        float margin;
        eng::Vec2 expected;
    };
    const Case cases[] = {
        {{400, 400}, 0.0f, 0.0f, {400, 200}},
        {{400, 200}, 90.0f, 0.0f, {200, 100}}, // sides swapped by the quarter turn
        {{400, 200}, 0.0f, 0.0f, {400, 200}},
        {{400, 400}, 0.0f, 0.5f, {200, 100}},
        {{400, 400}, 180.0f, 0.0f, {400, 200}},
    };
    for (const Case& c : cases) {
        eng::ui::RectTransform& parent = Node(root, c.parent);
        eng::ui::RectTransform& child = Node(parent.GetObject(), {1, 1});
        auto& image = child.GetObject().AddComponent<eng::ui::RawImage>();
        image.texture = Texture(200, 100);
        child.GetObject().SetLocalEulerAngles({0, 0, c.turn});
        Layout();
        EXPECT_EQ(ExtensionMethods::SizeToParent(image, c.margin), c.expected)
            << c.parent.x << "x" << c.parent.y << " turn " << c.turn << " margin " << c.margin;
    }
}

TEST_F(RectExtensionsTest, SizeToParentWithoutATextureOrParentRectangle) {
    eng::ui::RectTransform& parent = Node(root, {300, 300});
    eng::ui::RectTransform& child = Node(parent.GetObject(), {50, 50});
    child.anchorMin = eng::Vec2(0.0f);
    child.anchorMax = eng::Vec2(1.0f); // stretched: zero size is minus the parent's span
    auto& image = child.GetObject().AddComponent<eng::ui::RawImage>();
    Layout();
    EXPECT_EQ(ExtensionMethods::SizeToParent(image), eng::Vec2(-300.0f));

    eng::Object& loose = scene.CreateObject("Loose");
    auto& looseRect = loose.AddComponent<eng::ui::RectTransform>();
    looseRect.sizeDelta = eng::Vec2(7.0f);
    auto& looseImage = loose.AddComponent<eng::ui::RawImage>();
    looseImage.texture = Texture(4, 4);
    EXPECT_EQ(ExtensionMethods::SizeToParent(looseImage), eng::Vec2(7.0f));
}

TEST_F(RectExtensionsTest, SetPivotKeepsTheRectangleInPlace) {
    eng::ui::RectTransform& rect = Node(root, {120, 60});
    rect.anchoredPosition = eng::Vec2(10.0f, -20.0f);
    rect.GetObject().SetLocalScale({2.0f, 1.0f, 1.0f});
    Layout();
    const eng::ui::Rect before = rect.ScreenRect();
    ExtensionMethods::SetPivot(rect, {0.0f, 1.0f});
    Layout();
    EXPECT_EQ(rect.pivot, eng::Vec2(0.0f, 1.0f));
    EXPECT_NEAR(rect.ScreenRect().min.x, before.min.x, 1e-3f);
    EXPECT_NEAR(rect.ScreenRect().min.y, before.min.y, 1e-3f);
    EXPECT_EQ(WFUtility::TrueRectSizeDelta(rect), eng::Vec2(120.0f, 60.0f));
}

TEST_F(RectExtensionsTest, TrueOffsetsAddTheAnchorsOnTheScreen) {
    eng::ui::RectTransform& rect = Node(root, {100, 40});
    rect.anchorMin = eng::Vec2(0.25f, 0.5f);
    rect.anchorMax = eng::Vec2(0.75f, 0.5f);
    rect.pivot = eng::Vec2(0.5f);
    rect.anchoredPosition = eng::Vec2(10.0f, 0.0f);
    EXPECT_EQ(OffsetMinTrue(rect, {800, 600}), eng::Vec2(200.0f - 40.0f, 300.0f - 20.0f));
    EXPECT_EQ(OffsetMaxTrue(rect, {800, 600}), eng::Vec2(600.0f + 60.0f, 300.0f + 20.0f));
}

} // namespace
} // namespace fq
