// Touches and keys fed through a real engine, a frame at a time, into the input manager.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "player/input/input_manager.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fq {

using Dir = Swipe::SwipeDirection;

// Lives in fq, the namespace of Swipe, so that gtest finds it by argument-dependent lookup and
// prints a direction's name when a comparison of swipe lists fails.
std::ostream& operator<<(std::ostream& out, Dir d) {
    // Indexed by the enumerator's value, so the names must stay in the order of the enum.
    static const char* const kNames[] = {"Up", "Down", "Left", "Right", "None"};
    return out << kNames[static_cast<int>(d)];
}

namespace {

constexpr float kWidth = 540.0f, kHeight = 960.0f;
constexpr eng::Vec2 kCentre{270.0f, 480.0f};

// Screen pixels covered by `world` units on a plane 2 units ahead, for a vertical field of view.
float Pixels(float world, float fieldOfView = 60.0f) {
    // At distance 2 a view of angle f is 2 * 2 * tan(f / 2) units high, which is where the 4 comes
    // from. For 60 degrees that is 2.309 units over 960 pixels, so 0.1 units come to about 41.6
    // pixels.
    return world / (4.0f * std::tan(fieldOfView * 0.5f * eng::kDegToRad)) * kHeight;
}

// Runs an engine with one scene and one manager and records what the manager raises. The handlers
// capture this, so a fixture must not be copied or moved. hooks is declared after engine and is
// therefore destroyed first, while the engine still exists.
struct InputFixture {
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    eng::Camera* camera = nullptr;
    InputManager* manager = nullptr;
    std::vector<Dir> swipes;
    int taps = 0, doubleTaps = 0;
    std::vector<eng::Subscription> hooks;

    // fieldOfView 0: no camera in the scene.
    explicit InputFixture(float fieldOfView = 60.0f) {
        engine.SetFrameSize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        engine.GetInput().OnResize(static_cast<int>(kWidth), static_cast<int>(kHeight));
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        if (fieldOfView > 0.0f) {
            eng::CameraSettings settings;
            settings.fieldOfView = fieldOfView;
            camera = &scene->CreateObject("Main Camera").AddComponent<eng::Camera>(settings);
        }
        manager = &scene->CreateObject("InputManager").AddComponent<InputManager>();
        hooks.push_back(manager->TouchSwipe.Subscribe([this](InputManager&, Dir d) { swipes.push_back(d); }));
        hooks.push_back(manager->TouchTap.Subscribe([this](InputManager&, const eng::Touch&) { ++taps; }));
        hooks.push_back(
            manager->TouchDoubleTap.Subscribe([this](InputManager&, const eng::Touch&) { ++doubleTaps; }));
        Frame();
    }
    eng::Input& In() { return engine.GetInput(); }
    // A frame is 1/60 s of game time, so pauses in the cases read as frames / 60: 6 is 0.1 s, 24
    // is 0.4 s.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    void Down(int64_t id, eng::Vec2 p) { In().OnFingerDown(id, p.x, p.y); }
    void Move(int64_t id, eng::Vec2 p) { In().OnFingerMove(id, p.x, p.y); }
    void Up(int64_t id, eng::Vec2 p) { In().OnFingerUp(id, p.x, p.y); }
    // A touch that goes down, moves by `offset` pixels (y down) and lifts, a frame each.
    void Stroke(int64_t id, eng::Vec2 offset) {
        // The phases are kept in separate frames so that the manager can see each on its own. The
        // lift repeats the moved position and so adds no travel.
        Down(id, kCentre);
        Frame();
        Move(id, kCentre + offset);
        Frame();
        Up(id, kCentre + offset);
        Frame();
    }
    void Key(const char* name) {
        In().OnKey(name, true);
        Frame();
        In().OnKey(name, false);
        Frame();
    }
};

// Braced lists fill the fields by position, so a new field belongs at the end or the values after
// it shift. Entries that stop early take the defaults: no taps, no double taps and a 60 degree
// view.
struct Case {
    const char* name;
    std::function<void(InputFixture&)> drive;
    std::vector<Dir> swipes;
    int taps = 0;
    int doubleTaps = 0;
    float fieldOfView = 60.0f;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// About 62 pixels for a 60 degree view, against a threshold near 42.
const float kSwipe = Pixels(0.15f); // well past the threshold
const float kShort = Pixels(0.06f); // well short of it
constexpr float kTie = 70.0f;       // whole pixels, so |dx| and |dy| are exactly equal

const Case kCases[] = {
    {"MostlyUpGivesUpOnceWhileMovingAndNoTapOnLift",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Frame();
         f.Move(1, kCentre + eng::Vec2{kSwipe * 0.3f, -kSwipe});
         f.Frame();
         EXPECT_EQ(f.swipes, std::vector<Dir>{Dir::Up}) << "recognised while the finger moves";
         // This second leg is about 149 pixels long, enough for another swipe by itself, so the
         // single Up in the expected list shows that one touch does not give a second swipe, and
         // its lift no tap.
         f.Move(1, kCentre + eng::Vec2{-kSwipe, -3.0f * kSwipe});
         f.Frame();
         f.Up(1, kCentre + eng::Vec2{-kSwipe, -3.0f * kSwipe});
         f.Frame();
     },
     {Dir::Up}},
    {"MostlyDown",
     [](InputFixture& f) {
         f.Stroke(1, {-kSwipe * 0.5f, kSwipe});
     },
     {Dir::Down}},
    {"MostlyLeft",
     [](InputFixture& f) {
         f.Stroke(1, {-kSwipe, kSwipe * 0.9f});
     },
     {Dir::Left}},
    {"MostlyRight",
     [](InputFixture& f) {
         f.Stroke(1, {kSwipe, 1.0f});
     },
     {Dir::Right}},
    {"DiagonalTieUpwardsIsUp",
     [](InputFixture& f) {
         // With equal parts the vertical one decides, so a stroke to the upper right is Up and not
         // Right.
         f.Stroke(1, {kTie, -kTie});
     },
     {Dir::Up}},
    {"DiagonalTieDownwardsIsDown",
     [](InputFixture& f) {
         f.Stroke(1, {-kTie, kTie});
     },
     {Dir::Down}},
    {"SlowSwipeOverManyFramesStillCounts",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Frame();
         for (int i = 1; i <= 30; ++i) {
             // Each step is about 2 pixels, far below the threshold, so the swipe is found only if
             // travel is measured from where the touch began and not from the previous frame.
             f.Move(1, kCentre + eng::Vec2{kSwipe * static_cast<float>(i) / 30.0f, 0.0f});
             f.Frame();
         }
         f.Up(1, kCentre + eng::Vec2{kSwipe, 0.0f});
         f.Frame();
     },
     {Dir::Right}},
    // Game time is still below 0.3 s here: the first tap of all is no double tap.
    {"ShortTouchIsOneTap",
     [](InputFixture& f) {
         f.Stroke(1, {kShort, -kShort * 0.5f});
     },
     {},
     1,
     0},
    {"TwoShortTouchesWithinTheTimeAreAlsoADoubleTap",
     [](InputFixture& f) {
         f.Stroke(1, {0.0f, 0.0f});
         // Both strokes take three frames, so the two lifts are 6 + 3 = 9 frames or 0.15 s apart,
         // inside the 0.3 s for a double tap. The pair raises two taps and one double tap.
         f.Frame(6);
         f.Stroke(1, {kShort, 0.0f});
     },
     {},
     2,
     1},
    {"TwoShortTouchesTooFarApartInTime",
     [](InputFixture& f) {
         f.Stroke(1, {0.0f, 0.0f});
         f.Frame(24); // 0.4 s
         f.Stroke(1, {0.0f, 0.0f});
     },
     {},
     2,
     0},
    {"StillTouchRaisesNothing",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Frame(20);
     },
     {}},
    {"CancelledTouchIsNoTap",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Frame();
         f.In().OnFingerCancel(1);
         f.Frame(2);
     },
     {}},
    {"OnlyTheFirstTouchIsRead",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Down(2, kCentre + eng::Vec2{0.0f, 200.0f});
         f.Frame();
         f.Move(2, kCentre + eng::Vec2{-3.0f * kSwipe, 200.0f});
         f.Frame(2);
         EXPECT_TRUE(f.swipes.empty()) << "the second finger is not read";
         f.Move(1, kCentre + eng::Vec2{0.0f, -kSwipe});
         f.Frame();
         f.Up(2, kCentre + eng::Vec2{-3.0f * kSwipe, 200.0f});
         f.Up(1, kCentre + eng::Vec2{0.0f, -kSwipe});
         f.Frame();
     },
     {Dir::Up}},
    {"SecondFingerLeftAloneIsNotMeasuredFromTheFirstFingersStart",
     [](InputFixture& f) {
         f.Down(1, kCentre);
         f.Down(2, kCentre);
         f.Frame();
         f.Up(1, kCentre); // a tap; finger 2 is first from now on
         f.Frame();
         // Three swipe lengths, yet nothing is raised: finger 2 went down while finger 1 was the
         // one being read, and a touch taken over in mid-course counts neither as a swipe nor, on
         // its lift, as a tap. The one expected tap is finger 1's.
         f.Move(2, kCentre + eng::Vec2{3.0f * kSwipe, 0.0f});
         f.Frame();
         f.Up(2, kCentre + eng::Vec2{3.0f * kSwipe, 0.0f});
         f.Frame();
     },
     {},
     1},
    {"NothingWhileTheManagerMayNotBeUsed",
     [](InputFixture& f) {
         f.manager->CanUseInputManager = false;
         f.Stroke(1, {0.0f, -kSwipe});
         f.Stroke(1, {0.0f, 0.0f});
         f.Key("left");
         f.Key("space");
     },
     {}},
    {"KeysAreSwipesAndSpaceIsATap",
     [](InputFixture& f) {
         for (const char* key : {"left", "d", "up", "s"})
             f.Key(key);
         f.Key("escape");
         f.Frame(24);
         f.Key("space");
         f.Key("space"); // two frames later: also a double tap
     },
     {Dir::Left, Dir::Right, Dir::Up, Dir::Down},
     2,
     1},
    // No camera: 0.1 units is measured as through a 60 degree view, 4.3% of the screen's height.
    {"WithoutACameraTheThresholdIsAShareOfTheHeight",
     [](InputFixture& f) {
         // 0.11 units are 45.7 pixels and 0.09 units 37.4, either side of the 41.6 pixel
         // threshold, so the first stroke is a swipe and the second a tap.
         f.Stroke(1, {0.0f, -Pixels(0.11f)});
         f.Frame(24);
         f.Stroke(1, {0.0f, -Pixels(0.09f)});
     },
     {Dir::Up},
     1,
     0,
     0.0f},
    // A narrow view shows less of the plane, so the same pixels travel less far.
    {"ANarrowViewNeedsALongerStroke",
     [](InputFixture& f) {
         // At 30 degrees 0.1 units cover about 90 pixels. This stroke of 81 pixels would be a
         // swipe in a 60 degree view but is a tap here; the 99 pixels of the second one pass.
         f.Stroke(1, {0.0f, -Pixels(0.09f, 30.0f)});
         f.Frame(24);
         f.Stroke(1, {0.0f, -Pixels(0.11f, 30.0f)});
     },
     {Dir::Up},
     1,
     0,
     30.0f},
};

class InputManagerCases : public ::testing::TestWithParam<Case> {};

TEST_P(InputManagerCases, RaisesTheExpectedEvents) {
    const Case& c = GetParam();
    InputFixture f(c.fieldOfView);
    c.drive(f);
    EXPECT_EQ(f.swipes, c.swipes);
    EXPECT_EQ(f.taps, c.taps);
    EXPECT_EQ(f.doubleTaps, c.doubleTaps);
}

INSTANTIATE_TEST_SUITE_P(Touches, InputManagerCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             // gtest accepts only letters, digits and underscores here and wants
                             // every name to be unique, so the cases' names are written as one
                             // word.
                             return std::string(param.param.name);
                         });

TEST(InputManager, TouchesOnTheInterfaceMakeNoTapAndAFlickFromAButtonDoesNotPressIt) {
    InputFixture f;
    eng::Object& root = f.scene->CreateObject("Canvas");
    root.AddComponent<eng::ui::Canvas>(f.engine.Ui().Resources());
    root.AddComponent<eng::ui::RectTransform>();
    eng::ui::Button& button = eng::ui::theme::BigButton(root, "pauseButton", eng::ui::theme::kGo, "PAUSE");
    eng::ui::theme::Place(button.GetObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {540.0f, 200.0f});
    int clicks = 0;
    const eng::Subscription clicked = button.onClick.Subscribe([&] { ++clicks; });
    // A list at the top of the screen: its travel scrolls it and is no swipe.
    eng::ui::ScrollView& list = eng::ui::theme::List(root);
    eng::ui::theme::Place(list.GetObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {540.0f, 200.0f});
    f.Frame(); // lays the canvas out
    ASSERT_EQ(f.engine.Ui().Buttons().size(), 1u);
    // Read after the layout frame, since the centre follows from it; the size check above makes
    // index 0 valid.
    const eng::Vec2 onButton = f.engine.Ui().Buttons()[0].center;
    const eng::Vec2 onList{270.0f, 100.0f};
    ASSERT_GT(glm::length(onButton - kCentre), 200.0f) << "the track's touch lands beside the button";

    // A press on the button is the button's: a click, no tap.
    f.Down(1, onButton);
    f.Frame();
    ASSERT_TRUE(f.engine.Ui().Claimed(1));
    f.Up(1, onButton);
    f.Frame(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.taps, 0);
    EXPECT_TRUE(f.swipes.empty());

    // A flick sideways that starts and ends on the wide button: one swipe, and the button is
    // not pressed; the lift is no tap.
    f.Down(2, onButton);
    f.Frame();
    // The press and the lift are on the same button, as in the click above; the swipe in between
    // is what makes the difference.
    f.Move(2, onButton + eng::Vec2{kSwipe, 0.0f});
    f.Frame();
    f.Up(2, onButton + eng::Vec2{kSwipe, 0.0f});
    f.Frame(2);
    EXPECT_EQ(f.swipes, std::vector<Dir>{Dir::Right});
    EXPECT_EQ(clicks, 1) << "the flick pressed the button";
    EXPECT_EQ(f.taps, 0);

    // A drag along the list is the list's.
    f.swipes.clear();
    f.Down(3, onList);
    f.Frame();
    ASSERT_TRUE(f.engine.Ui().Claimed(3));
    f.Move(3, onList + eng::Vec2{-kSwipe, 0.0f});
    f.Frame();
    f.Up(3, onList + eng::Vec2{-kSwipe, 0.0f});
    f.Frame(2);
    EXPECT_TRUE(f.swipes.empty());

    // A finger held on the button does not hide a second one on the track.
    f.Down(4, onButton);
    f.Down(5, kCentre);
    f.Frame();
    // Finger 4 went down first and is still held, but the interface has claimed it, so finger 5
    // counts as the first touch. With two fingers on the open track the second would be ignored.
    f.Move(5, kCentre + eng::Vec2{-kSwipe, 0.0f});
    f.Frame();
    EXPECT_EQ(f.swipes, std::vector<Dir>{Dir::Left});
}

TEST(InputManager, PublishesItselfAndGivesUpTheInstanceWhenDestroyed) {
    InputFixture f;
    EXPECT_EQ(InputManager::Instance(), f.manager);
    EXPECT_EQ(f.manager->SwipeDataAvailable(), 0u);
    EXPECT_EQ(f.manager->GetSwipeData(), Dir::None);

    // Creating a second manager makes it the instance. The first is then put back by hand, so that
    // destroying the second tests that a manager clears the instance only when it is that
    // instance.
    InputManager& other = f.scene->CreateObject("InputManager").AddComponent<InputManager>();
    EXPECT_EQ(InputManager::Instance(), &other);
    InputManager::SetInstance(f.manager);
    f.scene->Destroy(other.GetObject());
    f.Frame();
    EXPECT_EQ(InputManager::Instance(), f.manager) << "a manager that is not the instance leaves it";
    f.scene->Destroy(f.manager->GetObject());
    f.Frame();
    EXPECT_EQ(InputManager::Instance(), nullptr);
}

} // namespace
} // namespace fq
