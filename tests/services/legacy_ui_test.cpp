/*
 * Drives the older UI pieces through clicks, answers and touches: button sounds, a dialog wrapper,
 * the rating prompt and a page scroller. The first three build on the message box fixture, where a
 * box asked for through a static call is looked at after a frame has run. The scroller has its own
 * fixture with a camera, a drag region and three pages, and turns world points into finger
 * positions. Its events are collected in lists that the tests compare.
 */
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "msgbox_fixture.h"
#include "services/legacy/wf_dialog_box.h"
#include "services/legacy/wf_rate_me.h"
#include "services/legacy/wf_scroll_page.h"
#include "services/ui/button_sounds.h"

#include <cmath>

namespace fq {
namespace {

TEST_F(MsgBoxTest, ButtonSoundsPlayTheirKindOnClick) {
    eng::ui::Button& forward = eng::ui::theme::BigButton(*root, "forwardButton", eng::ui::theme::kGo, "GO");
    // whichSound is left alone here, so this button also checks that forward is the default.
    auto& f = forward.GetObject().AddComponent<ButtonSounds>();
    f.sounds = &sounds;
    eng::ui::Button& back = eng::ui::theme::BigButton(*root, "backButton", eng::ui::theme::kNavigate, "<");
    auto& b = back.GetObject().AddComponent<ButtonSounds>();
    b.whichSound = ButtonSounds::Sound::BUTTON_BACK;
    b.sounds = &sounds;
    EXPECT_EQ(b.button(), &back);
    forward.Click();
    back.Click();
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"forward", "back"}));
}

TEST_F(MsgBoxTest, DialogBoxShowsAnOkBoxAndAnswersThroughItsFunction) {
    Frame();
    WFDialogBox::showConfirmBox("Saved", "Your level was saved");
    Frame();
    // The title was given as "Saved": the box shows it in capitals, so checks must compare the
    // upper-case text.
    EXPECT_EQ(OpenTitle(), "SAVED");
    EXPECT_TRUE(box->ButtonOk->GetObject().ActiveSelf());

    eng::Object& holder = scene->CreateObject("Dialog");
    auto& dialog = holder.AddComponent<WFDialogBox>();
    std::vector<bool> got;
    dialog.m_YesNoFunction = [&](bool yes) { got.push_back(yes); };
    dialog.YesNoCallback("true");
    EXPECT_EQ(got, std::vector<bool>{true});
    // The answer arrives as text and is turned into a bool. The object is then only marked for
    // removal, so it can still be read here until a later frame clears it.
    EXPECT_TRUE(holder.PendingDestroy());
    eng::Object& other = scene->CreateObject("Dialog");
    other.AddComponent<WFDialogBox>().YesNoCallback("false"); // no function: only goes
    EXPECT_TRUE(other.PendingDestroy());
}

TEST_F(MsgBoxTest, RateMeAsksTwiceAndOpensTheStoreOnlyOnTwoYeses) {
    struct Case {
        R first;
        R second; // when asked
        bool opened;
    };
    // After a first No there is no second question, so the second answer in the last row is never
    // pressed.
    const Case cases[] = {{R::YES, R::YES, true}, {R::YES, R::NO, false}, {R::NO, R::NO, false}};
    Frame();
    for (const Case& c : cases) {
        int closed = 0, opened = 0;
        WFRateMe::ShowRateMePopup([&] { ++closed; }, [&] { ++opened; });
        Frame();
        EXPECT_EQ(box->MainTextLabel->Value(), "Are you enjoying this app?");
        EXPECT_EQ(OpenTitle(), "HAVING FUN?");
        (c.first == R::YES ? box->ButtonYes : box->ButtonNo)->Click();
        if (c.first == R::YES) {
            // Accepts the second question either already open or still waiting in the queue. The
            // frame that follows makes sure it is showing before its text is read.
            ASSERT_TRUE(WFMsgBox::IsShowingDialog() || box->QueuedCount() == 1);
            Frame();
            EXPECT_EQ(box->MainTextLabel->Value(), "Would you like to rate this game 5 stars?");
            (c.second == R::YES ? box->ButtonYes : box->ButtonNo)->Click();
        }
        // The closed callback must come exactly once on all three paths, whether or not the store
        // was opened.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(opened, c.opened ? 1 : 0);
        EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    }
}

// Three pages in front of a camera that looks along +z from 10 units away.
struct ScrollPageTest : ::testing::Test {
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    WFScrollPage* scroller = nullptr;
    std::vector<int> nearest, selected;
    // Declared last and so destroyed first, while the engine and the lists the handlers write to
    // still exist.
    std::vector<eng::Subscription> hooks;

    void SetUp() override {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        eng::Object& eye = scene->CreateObject("Camera");
        eye.SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<eng::Camera>();
        eng::Object& region = scene->CreateObject("Region");
        region.SetPosition({0, 0, 1});
        region.AddComponent<eng::BoxCollider>(eng::Vec3(40, 20, 0.2f));
        eng::Object& holder = scene->CreateObject("Scroller");
        scroller = &holder.AddComponent<WFScrollPage>();
        // The camera, region and pages are all assigned before the first frame runs, so the
        // scroller finds them in place when it starts.
        scroller->camera = camera;
        scroller->draggableRegion = region;
        for (int i = 0; i < 3; ++i) {
            eng::Object& page = scene->CreateObject("Page", &holder);
            page.AddComponent<eng::BoxCollider>(eng::Vec3(1.0f));
            scroller->selectableObjects.emplace_back(page);
        }
        hooks.push_back(
            scroller->nearestObjectChanged.Subscribe([this](eng::Object&, int i) { nearest.push_back(i); }));
        hooks.push_back(
            scroller->objectSelected.Subscribe([this](eng::Object&, int i) { selected.push_back(i); }));
        Frame(15); // input is taken from 0.2 seconds after the scroller shows
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    float X() const { return scroller->GetObject().LocalPosition().x; }
    // Pixels on the screen of a world point on the pages' plane.
    eng::Vec2 Pixel(eng::Vec3 world) const {
        const eng::Vec3 s = scroller->camera->WorldToScreenPoint(world);
        // Turns y over, because the camera measures it from the opposite edge to the finger input:
        // at a height of 1000, a y of 300 becomes 700.
        return {s.x, static_cast<float>(scroller->camera->TargetSize().y) - s.y};
    }
};

TEST_F(ScrollPageTest, PagesAreSpacedAndMovesJumpOrSnapAlongASine) {
    // Pages sit 2.8 apart, so the third is at 5.6 and the scroller must move to -5.6 to bring it
    // to the middle.
    EXPECT_FLOAT_EQ(scroller->selectableObjects[2]->LocalPosition().x, 5.6f);
    scroller->MoveToIndex(2, false);
    // Without animation the move is done inside the call, while the nearest-page event is seen
    // after the next frame. It names page 2 alone, as page 1 was jumped over.
    EXPECT_FLOAT_EQ(X(), -5.6f);
    Frame();
    EXPECT_EQ(nearest, std::vector<int>{2});

    scroller->MoveToIndex(0, true);
    Frame(15); // a quarter second of the half
    // Halfway through the half second the sine is at 45 degrees, about 0.707. 0.707 of 5.6 is
    // 3.96, so x is near -1.64, further along than a linear move would be.
    EXPECT_NEAR(X(), -5.6f + std::sin(3.14159265f / 4.0f) * 5.6f, 0.05f);
    Frame(20);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // The animated move passes page 1 on the way, so it is reported before page 0.
    EXPECT_EQ(nearest, (std::vector<int>{2, 1, 0}));
}

TEST_F(ScrollPageTest, TapSelectsAPageAndAFlickGlidesThenSnapsToOne) {
    eng::Input& input = engine.GetInput();
    const eng::Vec2 onFirst = Pixel({0, 0, 0});
    // Down and up at the same point, with a frame between, counts as a tap on the page under the
    // finger.
    input.OnFingerDown(1, onFirst.x, onFirst.y);
    Frame();
    input.OnFingerUp(1, onFirst.x, onFirst.y);
    Frame(2);
    EXPECT_EQ(selected, std::vector<int>{0});

    // Drag to the left, a little each frame, and let go while moving.
    eng::Vec2 p = Pixel({1, 0, 0});
    input.OnFingerDown(2, p.x, p.y);
    Frame();
    for (int i = 0; i < 6; ++i) {
        // Six steps of 0.4 take the finger from 1 to -1.4, so the pages must follow it by 2.4 in
        // world units.
        p = Pixel({1.0f - 0.4f * static_cast<float>(i + 1), 0, 0});
        input.OnFingerMove(2, p.x, p.y);
        Frame();
    }
    EXPECT_NEAR(X(), -2.4f, 0.05f);
    input.OnFingerUp(2, p.x, p.y);
    Frame(120);
    const float rest = X();
    // How far the glide carries is left open: resting exactly on page 1 or page 2 passes, but
    // stopping between pages does not.
    EXPECT_TRUE(std::abs(rest + 2.8f) < 1e-4f || std::abs(rest + 5.6f) < 1e-4f) << rest;
    EXPECT_EQ(selected.size(), 1u); // a scroll selects nothing
    EXPECT_FALSE(nearest.empty());
}

} // namespace
} // namespace fq
