#include "../ui_fixture.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/text.h"
#include "engine/ui/widgets/text_field.h"
#include "engine/ui/widgets/toggle.h"

using namespace eng;
using namespace eng::ui;
using P = eng::ui::PointerPhase;

namespace {

struct PointerRouting : uitest::UiFixture {
    std::vector<std::string> clicks;
    std::vector<Subscription> subs;

    Button& MakeButton(const char* name, Object* parent, Vec2 position, Vec2 size = Vec2(100, 60)) {
        Object& o = Node(name, parent, Vec2(0, 0), position, size, Vec2(0, 0));
        Solid(o);
        auto& b = o.AddComponent<Button>();
        b.fieldName = name;
        subs.push_back(b.onClick.Subscribe([this, name] { clicks.push_back(name); }));
        return b;
    }

    // A clipping view of `size` at `position` whose content, of `contentSize`, scrolls in it.
    ScrollView& MakeScrollView(const char* name, Object* parent, Vec2 position, Vec2 size, Vec2 contentSize) {
        Object& view = Node(name, parent, Vec2(0, 0), position, size, Vec2(0, 0));
        Solid(view, 0x00000000u);
        auto& scroll = view.AddComponent<ScrollView>();
        const std::string contentName = std::string(name) + "Content";
        Object& content = Node(contentName.c_str(), &view, Vec2(0, 0), Vec2(0), contentSize, Vec2(0, 0));
        scroll.content = Ref<RectTransform>(Rt(content));
        return scroll;
    }
};

} // namespace

TEST_F(PointerRouting, TheTopmostTargetTakesTheTap) {
    MakeButton("under", nullptr, Vec2(100, 100));
    Button& over = MakeButton("over", nullptr, Vec2(150, 100));
    Build();
    Tap(Vec2(160, 120)); // both cover this point; the later sibling draws on top
    Tap(Vec2(110, 120));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

    // A plain image on top blocks; one that is not a touch target does not.
    Object& cover = Node("cover", nullptr, Vec2(0, 0), Vec2(0), Vec2(540, 960), Vec2(0, 0));
    ui::Image& glass = Solid(cover, 0x40000000u);
    Build();
    clicks.clear();
    EXPECT_TRUE(Touch(P::Down, Vec2(160, 120)));
    Touch(P::Up, Vec2(160, 120));
    EXPECT_TRUE(clicks.empty());
    glass.raycastTarget = false;
    Build();
    Tap(Vec2(160, 120));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over"}));
    EXPECT_FALSE(Touch(P::Down, Vec2(500, 900))); // nothing there: the game may take it
    Touch(P::Up, Vec2(500, 900));

    // Inactive objects and non-interactable buttons are passed by.
    clicks.clear();
    over.GetObject().SetActive(false);
    Build();
    Tap(Vec2(160, 120));
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

TEST_F(PointerRouting, CanvasGroupsBlockOrPassTouches) {
    MakeButton("back", nullptr, Vec2(100, 100));
    Object& panel = Node("panel", nullptr, Vec2(0, 0), Vec2(0), Vec2(540, 960), Vec2(0, 0));
    Solid(panel);
    auto& group = panel.AddComponent<CanvasGroup>();
    Button& front = MakeButton("front", &panel, Vec2(300, 300));
    Build();
    Tap(Vec2(110, 110));
    EXPECT_TRUE(clicks.empty()); // the panel's backdrop takes it

    group.interactable = false;
    Build();
    Tap(Vec2(310, 310));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(front.IsInteractable());

    group.blocksTouches = false; // a faded-out panel lets touches through
    Build();
    Tap(Vec2(110, 110));
    Tap(Vec2(310, 310));
    EXPECT_EQ(clicks, (std::vector<std::string>{"back"}));
}

TEST_F(PointerRouting, ASlideOffDoesNotClickAndSinksOnlyWhileOver) {
    Button& b = MakeButton("play", nullptr, Vec2(100, 100));
    Build();
    Touch(P::Down, Vec2(120, 120));
    EXPECT_TRUE(b.Pressed());
    EXPECT_GT(Rt(b.GetObject()).childOffset.y, 0.0f);
    Touch(P::Move, Vec2(125, 122)); // a small wobble stays a press
    EXPECT_TRUE(b.Pressed());
    Touch(P::Move, Vec2(400, 500));
    EXPECT_FALSE(b.Pressed());
    Touch(P::Up, Vec2(400, 500));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Rt(b.GetObject()).childOffset.y, 0.0f);

    // Sliding back on before release still clicks; a cancel never does.
    Touch(P::Down, Vec2(120, 120));
    Touch(P::Move, Vec2(400, 500));
    Touch(P::Move, Vec2(130, 130));
    EXPECT_TRUE(b.Pressed());
    Touch(P::Up, Vec2(130, 130));
    Touch(P::Down, Vec2(120, 120));
    Touch(P::Cancel, Vec2(120, 120));
    EXPECT_EQ(clicks, (std::vector<std::string>{"play"}));

    // Two fingers are separate presses.
    Button& other = MakeButton("other", nullptr, Vec2(300, 100));
    Build();
    Touch(P::Down, Vec2(120, 120), 1);
    Touch(P::Down, Vec2(320, 120), 2);
    Touch(P::Up, Vec2(320, 120), 2);
    Touch(P::Up, Vec2(500, 900), 1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"play", "other"}));
    (void)other;
}

TEST_F(PointerRouting, ScrollViewClipsDragsAndHandsBackPresses) {
    auto& scroll = MakeScrollView("view", nullptr, Vec2(0, 100), Vec2(540, 300), Vec2(540, 1000));
    Object& content = scroll.content->GetObject();
    Button& inside = MakeButton("inside", &content, Vec2(20, 20));
    Button& below = MakeButton("below", &content, Vec2(20, 800));
    Object& outside = MakeButton("outside", nullptr, Vec2(200, 700)).GetObject();
    (void)outside;
    Build();

    // The lower button is laid out at y 900, outside the viewport: not tappable there.
    Tap(Vec2(30, 910));
    EXPECT_EQ(clicks, (std::vector<std::string>{}));
    std::vector<std::string> shown;
    for (const ButtonInfo& info : canvas.FindButtons())
        shown.push_back(info.fieldName);
    EXPECT_EQ(shown, (std::vector<std::string>{"inside", "outside"}));

    // The driver scrolls it into view, then taps its centre.
    ASSERT_EQ(canvas.FindButton("below"), &below);
    canvas.ScrollIntoView(below.GetObject());
    EXPECT_GT(scroll.Offset().y, 0.0f);
    Build();
    const Vec2 c = Rt(below.GetObject()).ScreenRect().Center();
    EXPECT_GT(c.y, 100);
    EXPECT_LT(c.y, 400);
    Tap(c);
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));

    // A drag that starts on a button scrolls, and cancels the press.
    scroll.SetOffset(Vec2(0));
    Build();
    Touch(P::Down, Vec2(50, 150));
    EXPECT_TRUE(inside.Pressed());
    Touch(P::Move, Vec2(50, 130));
    Touch(P::Move, Vec2(50, 90));
    EXPECT_FALSE(inside.Pressed());
    EXPECT_TRUE(scroll.Dragging());
    EXPECT_NEAR(scroll.Offset().y, 60.0f, 0.01f);
    Touch(P::Up, Vec2(50, 90));
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerRouting, ScrollInertiaSettlesAndEndsSpringBack) {
    auto& scroll = MakeScrollView("view", nullptr, Vec2(0), Vec2(540, 400), Vec2(540, 2000));
    Object& content = scroll.content->GetObject();
    Build();

    // A flick: fast moves over a few frames, then let go.
    Touch(P::Down, Vec2(200, 350));
    float y = 350;
    for (int i = 0; i < 4; ++i) {
        y -= 30;
        Touch(P::Move, Vec2(200, y));
        scroll.Tick(1.0f / 60.0f);
    }
    Touch(P::Up, Vec2(200, y));
    const float released = scroll.Offset().y;
    EXPECT_GT(scroll.Velocity().y, 500.0f);
    float last = released;
    int frames = 0;
    while (scroll.Velocity() != Vec2(0.0f) && frames < 1000) {
        scroll.Tick(1.0f / 60.0f);
        EXPECT_GE(scroll.Offset().y, last - 1e-3f); // glides on, never back
        last = scroll.Offset().y;
        ++frames;
    }
    EXPECT_LT(frames, 600);
    EXPECT_GT(scroll.Offset().y, released + 50.0f);
    EXPECT_LE(scroll.Offset().y, scroll.MaxOffset().y);

    // Pulled past the start: resisted, then springs back to 0.
    scroll.SetOffset(Vec2(0));
    Build();
    Touch(P::Down, Vec2(200, 100));
    Touch(P::Move, Vec2(200, 300));
    const float pulled = scroll.Offset().y;
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -200.0f + 60.0f); // less than the finger moved
    Touch(P::Up, Vec2(200, 300));
    for (int i = 0; i < 120; ++i)
        scroll.Tick(1.0f / 60.0f);
    EXPECT_EQ(scroll.Offset().y, 0.0f);
    EXPECT_EQ(scroll.Velocity(), Vec2(0.0f));
    EXPECT_EQ(Rt(content).anchoredPosition.y, 0.0f);
}

TEST_F(PointerRouting, TheWheelScrollsTheInnermostViewUnderThePointerThatCanMove) {
    // A list of 1000 in a 300 high view, holding a sideways row and a button further down.
    auto& list = MakeScrollView("view", nullptr, Vec2(0, 100), Vec2(540, 300), Vec2(540, 1000));
    Object& content = list.content->GetObject();
    auto& row = MakeScrollView("row", &content, Vec2(0, 20), Vec2(540, 100), Vec2(1200, 100));
    row.horizontal = true;
    row.vertical = false;
    MakeButton("deep", &content, Vec2(20, 500));
    MakeButton("outside", nullptr, Vec2(200, 700));
    Build();
    const float step = list.wheelStep;

    struct Step {
        Vec2 at, notches;
        bool onCanvas;
        float listY, rowX;
    };
    const Step steps[] = {
        {{300, 350}, {0, -1}, true, step, 0},      // towards the player: further down the list
        {{300, 350}, {0, -3}, true, 4 * step, 0},  // notches add up
        {{300, 350}, {0, -50}, true, 700, 0},      // and stop at the end
        {{300, 350}, {0, -1}, true, 700, 0},       // which holds
        {{300, 350}, {0, 1}, true, 700 - step, 0}, // away from the player: back up
        {{300, 350}, {0, 50}, true, 0, 0},         // to the start
        {{300, 150}, {0, -1}, true, step, 0},      // the row moves only sideways: the list takes it
        {{300, 110}, {1, 0}, true, step, step},    // sideways over the row: the row moves
        {{300, 350}, {1, 0}, true, step, step},    // sideways over the list: nothing moves
        {{250, 720}, {0, -1}, true, step, step},   // over a button outside the list: nothing moves
        {{500, 930}, {0, -1}, false, step, step},  // over nothing: not this canvas's
    };
    for (const Step& s : steps) {
        EXPECT_EQ(canvas.HandleWheel(s.at, s.notches), s.onCanvas) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(list.Offset().y, s.listY, 0.01f) << s.at.x << "," << s.at.y;
        EXPECT_NEAR(row.Offset().x, s.rowX, 0.01f) << s.at.x << "," << s.at.y;
    }

    // Touches land where the content now shows, without waiting for the next frame's layout.
    canvas.HandleWheel(Vec2(300, 350), Vec2(0, -3)); // 320 down: the button stands at 280-340
    Tap(Vec2(30, 300));
    EXPECT_EQ(clicks, (std::vector<std::string>{"deep"}));

    // A finger that holds the list keeps it still.
    Touch(P::Down, Vec2(300, 350));
    Touch(P::Move, Vec2(300, 330));
    const float held = list.Offset().y;
    canvas.HandleWheel(Vec2(300, 350), Vec2(0, -1));
    EXPECT_EQ(list.Offset().y, held);
    Touch(P::Up, Vec2(300, 330));
}

TEST(WheelRouting, TheEngineTurnsTheWheelIntoAScrollOfTheTopmostCanvasUnderThePointer) {
    Engine engine;
    engine.SetFrameSize(540, 960);
    engine.GetInput().OnResize(540, 960);
    engine.Scenes().Register("main", [](Scene&) {});
    Scene* scene = engine.Scenes().LoadNow("main");
    engine.Scenes().SetActive(*scene);
    auto makeCanvas = [&](const char* name, int sortOrder) -> Object& {
        Object& root = scene->CreateObject(name);
        root.AddComponent<Canvas>(engine.Ui().Resources()).sortOrder = sortOrder;
        root.AddComponent<RectTransform>();
        return root;
    };
    Object& menu = makeCanvas("menu", 0);
    Object& frame = scene->CreateObject("frame", &menu);
    theme::Place(frame, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f, 200.0f), Vec2(540.0f, 400.0f));
    ScrollView& list = theme::List(frame);
    theme::Place(list.GetObject(), Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(540.0f, 400.0f));
    for (int i = 0; i < 12; ++i)
        theme::Place(scene->CreateObject("row", &list.content->GetObject()), Vec2(0.0f), Vec2(0.0f),
                     Vec2(0.0f), Vec2(540.0f, 100.0f));
    engine.Frame(1.0f / 60.0f);
    Input& input = engine.GetInput();
    auto turn = [&](Vec2 at, float notches) {
        input.OnMouseMove(at.x, at.y);
        input.OnWheel(0.0f, notches);
        engine.Frame(1.0f / 60.0f);
    };

    turn(Vec2(270.0f, 400.0f), -2.0f);
    EXPECT_NEAR(list.Offset().y, 2.0f * list.wheelStep, 0.01f);
    turn(Vec2(270.0f, 800.0f), -2.0f); // below the list
    EXPECT_NEAR(list.Offset().y, 2.0f * list.wheelStep, 0.01f);

    // A dialog over the menu takes the wheel where it covers the list.
    Object& dialog = makeCanvas("dialog", 10);
    Object& card = scene->CreateObject("card", &dialog);
    theme::Place(card, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f, 300.0f), Vec2(540.0f, 200.0f));
    card.AddComponent<ui::Image>();
    engine.Frame(1.0f / 60.0f);
    turn(Vec2(270.0f, 400.0f), 1.0f);
    EXPECT_NEAR(list.Offset().y, 2.0f * list.wheelStep, 0.01f);
    turn(Vec2(270.0f, 550.0f), 1.0f); // the list shows below the card
    EXPECT_NEAR(list.Offset().y, list.wheelStep, 0.01f);
}

TEST_F(PointerRouting, TogglesSlidersAndTextFields) {
    Object& t = Node("toggle", nullptr, Vec2(0, 0), Vec2(0), Vec2(60, 60), Vec2(0, 0));
    Solid(t);
    auto& toggle = t.AddComponent<Toggle>();
    Object& mark = Node("mark", &t, Vec2(0.5f), Vec2(0), Vec2(30, 30));
    toggle.mark = Ref<Object>(mark);
    std::vector<bool> changes;
    auto sub = toggle.onValueChanged.Subscribe([&](bool on) { changes.push_back(on); });
    toggle.SetIsOn(false, false);
    Build();
    Tap(Vec2(30, 30));
    Tap(Vec2(30, 30));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(mark.ActiveSelf());

    Object& s = Node("slider", nullptr, Vec2(0, 0), Vec2(100, 200), Vec2(200, 40), Vec2(0, 0));
    Solid(s);
    auto& slider = s.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    Object& fill = Node("fill", &s, Vec2(0), Vec2(0), Vec2(0));
    slider.fill = Ref<RectTransform>(Rt(fill));
    Build();
    Touch(P::Down, Vec2(150, 220));
    EXPECT_EQ(slider.Value(), 3.0f); // 50 of 200 pixels, rounded
    Touch(P::Move, Vec2(290, 220));
    Touch(P::Move, Vec2(900, 220)); // past the end: clamped
    Touch(P::Up, Vec2(900, 220));
    EXPECT_EQ(slider.Value(), 10.0f);
    EXPECT_EQ(Rt(fill).anchorMax.x, 1.0f);

    Object& f = Node("field", nullptr, Vec2(0, 0), Vec2(0, 400), Vec2(300, 60), Vec2(0, 0));
    Solid(f);
    auto& field = f.AddComponent<TextField>();
    field.maxLength = 5;
    Object& label = Node("label", &f, Vec2(0.5f), Vec2(0), Vec2(280, 50));
    field.label = Ref<Text>(label.AddComponent<Text>());
    Build();
    canvas.HandleText("ignored"); // not focused yet
    EXPECT_EQ(field.Value(), "");
    Tap(Vec2(50, 420));
    EXPECT_TRUE(field.Focused());
    canvas.HandleText("h\xC3\xA9<b>llo!");
    EXPECT_EQ(field.Value(), "h\xC3\xA9<b>"); // five characters, kept as typed
    EXPECT_EQ(field.label->Value(), field.Value());
    EXPECT_TRUE(field.label->Literal());
    canvas.HandleKey(UiKey::Left);
    canvas.HandleKey(UiKey::Backspace);
    EXPECT_EQ(field.Value(), "h\xC3\xA9<>");
    canvas.HandleKey(UiKey::Home);
    canvas.HandleKey(UiKey::Delete);
    EXPECT_EQ(field.Value(), "\xC3\xA9<>");
    canvas.HandleText("\n\t");
    EXPECT_EQ(field.Value(), "\xC3\xA9<>");
    Tap(Vec2(500, 900)); // tapping elsewhere ends the focus
    EXPECT_FALSE(field.Focused());
}

TEST_F(PointerRouting, ASubtreeDrawnAfterAnAnchorStandsAboveItAndTakesTheTapsItCovers) {
    // A screen with a lesson button, then a full-screen shade that blocks touches, then a bar.
    Object& early = Node("early", nullptr, Vec2(0, 0), Vec2(0), Vec2(10, 10), Vec2(0, 0));
    Object& screen = Node("screen", nullptr, Vec2(0, 0), Vec2(0), Vec2(540, 960), Vec2(0, 0));
    Button& lesson = MakeButton("lesson", &screen, Vec2(100, 100));
    lesson.GetObject().GetComponent<ui::Image>()->color = 0xFF0000FFu;
    MakeButton("later", &screen, Vec2(300, 100)); // drawn after the lesson, in the screen
    Object& shade = Node("shade", nullptr, Vec2(0, 0), Vec2(0), Vec2(540, 960), Vec2(0, 0));
    Solid(shade, 0x80000000u);
    MakeButton("bar", nullptr, Vec2(100, 100), Vec2(100, 20)); // over the lesson's top edge
    lesson.GetObject().AddComponent<DrawAfter>().anchor = Ref<Object>(&shade);

    Build();
    Tap(Vec2(150, 140)); // the lesson, now above the shade
    Tap(Vec2(350, 140)); // under the shade
    Tap(Vec2(150, 110)); // the bar still draws above the lesson
    EXPECT_EQ(clicks, (std::vector<std::string>{"lesson", "bar"}));
    // Drawn right after the shade's quad, before the bar's.
    size_t lessonAt = 0, shadeAt = 0;
    for (size_t i = 0; i < batch.vertices.size(); ++i) {
        if (batch.vertices[i].color == 0xFF0000FFu && !lessonAt)
            lessonAt = i;
        if (batch.vertices[i].color == 0x80000000u && !shadeAt)
            shadeAt = i;
    }
    EXPECT_GT(lessonAt, shadeAt);
    EXPECT_GT(shadeAt, 0u);

    // With the shade switched off the lesson is back in its place, under what follows it.
    shade.SetActive(false);
    Object& cover = Node("cover", &screen, Vec2(0, 0), Vec2(0), Vec2(540, 960), Vec2(0, 0));
    Solid(cover, 0x01000000u);
    Build();
    clicks.clear();
    Tap(Vec2(150, 140));
    EXPECT_TRUE(clicks.empty());

    // An anchor that has drawn before the lesson leaves it at the end of the canvas, above all.
    lesson.GetObject().GetComponent<DrawAfter>()->anchor = Ref<Object>(&early);
    Build();
    Tap(Vec2(150, 110));
    EXPECT_EQ(clicks, (std::vector<std::string>{"lesson"}));
}
