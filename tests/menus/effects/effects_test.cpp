/*
 * Exercises the small menu effects: animators, shines, layout adjusters, material switches, event
 * hooks and shape morphing. A typical test builds an object that is switched off, sets the
 * component's fields and then switches it on, so that the enabling step already sees them. It then
 * moves time on with Frames, whose default step is 0.02 s, or with Run, which takes seconds, and
 * reads back transforms, colours or active flags. Drawing tests call Layout and compare the
 * vertices or commands gathered in the batch.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/effects/animate_text_warp.h"
#include "menus/effects/animation_hooks.h"
#include "menus/effects/button_shine.h"
#include "menus/effects/cost_savers.h"
#include "menus/effects/effect_parts.h"
#include "menus/effects/exclamation_shaker.h"
#include "menus/effects/flash_sprite.h"
#include "menus/effects/layout_adjusters.h"
#include "menus/effects/material_switches.h"
#include "menus/effects/normalised_animators.h"
#include "menus/effects/shader_time.h"
#include "menus/effects/skew_image.h"
#include "menus/fx_fixture.h"
#include "state/game_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/remote_config/remote_config_source.h"

#include <algorithm>
#include <cmath>

using namespace eng;
using fxtest::FxFixture;

namespace {

using FxEffectsTest = FxFixture;

// Brings the angle into a signed range, so a small turn the other way reads as a small negative
// number: 350 becomes -10, while 180 stays 180.
float ZAngle(const Object& o) {
    float z = o.LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

} // namespace

TEST_F(FxEffectsTest, NormalisedAnimatorsStopOnTheLastAppliedValueOrLoop) {
    struct Case {
        float duration;
        bool looping;
        std::vector<float> angles; // after each frame of 0.04 s
    };
    // Progress 0.4, 0.8, 1.2 (clamped to the end); then rest, or restart at 0 and go on.
    const Case cases[] = {
        {0.1f, false, {36, 72, 90, 90, 90}},
        {0.1f, true, {36, 72, 90, 90, 36}},
        {0.0f, false, {0, 0, 0, 0, 0}},
    };
    // With 0.1 s to turn 90 degrees, one 0.04 s frame gives 0.4 x 90 = 36. In the looping row the
    // restart takes up a frame of its own: the fourth reading is still 90 and the fifth is 36
    // again. A zero duration must leave the object unturned rather than divide by it.
    for (const Case& c : cases) {
        Object& o = Node("spinner");
        auto& spin = o.AddComponent<fq::AnimateRotation>();
        spin.endRotation = {0.0f, 0.0f, 90.0f};
        spin.timeToRotate = c.duration;
        spin.looping = c.looping;
        o.SetActive(true);
        for (float expected : c.angles) {
            Frames(1, 0.04f);
            EXPECT_NEAR(ZAngle(o), expected, 0.01f) << "duration " << c.duration << " looping " << c.looping;
        }
        scene->Destroy(o);
    }
}

TEST_F(FxEffectsTest, ColourAndCurveAnimatorsFollowTheirKeys) {
    Object& o = Node("tint");
    auto& image = o.AddComponent<ui::Image>();
    auto& tint = o.AddComponent<fq::AnimateColourCurve>();
    tint.colourGradient = {{0.0f, Vec4(1, 0, 0, 1)}, {1.0f, Vec4(0, 0, 1, 1)}};
    tint.timeToAnimate = 1.0f;
    auto& curve = o.AddComponent<fq::AnimateRotationCurve>();
    curve.zRotation = {{0.0f, 0.0f}, {0.5f, 40.0f}, {1.0f, 0.0f}};
    o.SetActive(true);
    // 25 frames of 0.02 s make 0.5 s, half of the tint's one second. The rotation curve's duration
    // is left at its default, so the peak check relies on that default too.
    Frames(25);
    // Half way: purple, and the curve's peak.
    EXPECT_NEAR(tint.currentColour.r, 0.5f, 0.01f);
    EXPECT_NEAR(tint.currentColour.b, 0.5f, 0.01f);
    // The image stores 8-bit channels, so the float colour is converted before the two are
    // compared.
    EXPECT_EQ(image.color, ToRgba8(tint.currentColour));
    EXPECT_NEAR(ZAngle(o), 40.0f, 1.0f);
    // An axis whose curve has no keys stays unturned.
    Object& flat = Node("flat");
    auto& keyless = flat.AddComponent<fq::AnimateRotationCurve>();
    // Just x and z are cleared; the check on the whole vector therefore also needs the default y
    // curve to give 0.
    keyless.xRotation.clear();
    keyless.zRotation.clear();
    flat.SetActive(true);
    Frames(5);
    EXPECT_EQ(keyless.currentRotation, Vec3(0.0f));
    // Without an image the tint does nothing and does not fail.
    Object& bare = Node("bare");
    bare.AddComponent<fq::AnimateColourCurve>();
    bare.SetActive(true);
    Frames(3);
}

TEST_F(FxEffectsTest, ButtonShineSweepsThenPausesAndSweepsAgain) {
    Object& o = Node("shine");
    auto& shine = o.AddComponent<fq::ButtonShine>();
    shine.endAnchoredPos = {200.0f, 0.0f};
    shine.transitionSeconds = 0.2f;
    shine.delayBetweenShine = 0.5f;
    o.SetActive(true);
    Frames(5); // 0.1 s, and the step taken inside the enabling call
    // Half of the 0.2 s sweep over 200 units is about 100, and one frame moves 20 units, so the
    // window allows for the extra enabling step without accepting a finished sweep.
    EXPECT_GT(Rt(o).anchoredPosition.x, 90.0f);
    EXPECT_LT(Rt(o).anchoredPosition.x, 120.0f);
    // Now about 0.3 s in: past the 0.2 s sweep and well inside the 0.5 s pause.
    Frames(10);
    EXPECT_FLOAT_EQ(Rt(o).anchoredPosition.x, 200.0f); // rests at the end during the pause
    // Sweep and pause make a cycle of 0.7 s, so at about 0.8 s the second sweep is under way and
    // still in its first half.
    Run(0.5f);
    EXPECT_LT(Rt(o).anchoredPosition.x, 100.0f); // the next sweep started from the left
    // A zero sweep time moves nothing.
    o.SetActive(false);
    // An odd position serves as a marker: any write by the component, even of its start or end
    // point, would change it.
    Rt(o).anchoredPosition = Vec2(7.0f);
    shine.transitionSeconds = 0.0f;
    o.SetActive(true);
    Run(4.0f);
    EXPECT_EQ(Rt(o).anchoredPosition, Vec2(7.0f));
}

TEST_F(FxEffectsTest, ShakerWobblesGrowingAndFadingThenRests) {
    EXPECT_FLOAT_EQ(fq::ExclamationShaker::SmootherStep(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(fq::ExclamationShaker::SmootherStep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(fq::ExclamationShaker::SmootherStep(1.0f), 1.0f);
    // The three-argument form eases between two bounds: 10 + (20 - 10) x 0.5 = 15.
    EXPECT_FLOAT_EQ(fq::ExclamationShaker::SmootherStep(10.0f, 20.0f, 0.5f), 15.0f);

    Object& o = Node("badge");
    auto& shaker = o.AddComponent<fq::ExclamationShaker>();
    shaker.rotationSize = 20.0f;
    shaker.rotationSpeed = 10.0f;
    o.SetActive(true);
    float peak = 0.0f;
    for (int i = 0; i < 100; ++i) { // the 2 s of the shake
        Frames(1);
        // The absolute value counts swings to both sides, and sampling each frame is needed
        // because the wobble passes through 0 again and again.
        peak = std::max(peak, std::abs(ZAngle(o)));
    }
    // The swing must pass half of rotationSize yet stay within it; the extra 0.01 absorbs rounding
    // in the angle conversion.
    EXPECT_GT(peak, 10.0f);
    EXPECT_LE(peak, 20.01f);
    Frames(5);
    EXPECT_FLOAT_EQ(ZAngle(o), 0.0f); // resting
    // About 2.1 s have passed. Still at rest at 3.6 s and moving by 4.6 s, the pause is bracketed
    // without fixing its exact length.
    Run(1.5f);
    EXPECT_FLOAT_EQ(ZAngle(o), 0.0f);
    Run(1.0f);
    EXPECT_GT(std::abs(ZAngle(o)), 0.0f); // shaking again
    // No speed: the phase stays at 0, so nothing turns.
    shaker.rotationSpeed = 0.0f;
    // Switching off and on starts a fresh shake, so the phase begins at 0 and, with no speed, has
    // to stay there.
    o.SetActive(false);
    o.SetActive(true);
    for (int i = 0; i < 50; ++i) {
        Frames(1);
        ASSERT_FLOAT_EQ(ZAngle(o), 0.0f);
    }
    EXPECT_FLOAT_EQ(shaker.sineVal, 0.0f);
}

TEST_F(FxEffectsTest, FlashSpriteShowsItsObjectsInTurn) {
    Object& holder = Node("flash");
    std::vector<Object*> items;
    auto& flash = holder.AddComponent<fq::FlashSprite>();
    for (const char* name : {"a", "b", "c"}) {
        Object& item = Node(name, &holder);
        // The items all start switched on, so the component has to bring them down to one by the
        // first frame checked below.
        item.SetActive(true);
        items.push_back(&item);
        flash.ButtonsToFlashBetween.emplace_back(&item);
    }
    flash.TimeBetweenFlashes = 0.09f;
    // Despite its name this holds a moment, not an elapsed time. Setting it to the present makes
    // the first interval count from here instead of from an older time.
    flash.timeSinceFlash = engine.time.time;
    holder.SetActive(true);
    // Joins the names of the items that are on, so a result one letter long means exactly one is
    // showing.
    auto shown = [&] {
        std::string s;
        for (Object* i : items)
            s += i->ActiveSelf() ? i->Name() : "";
        return s;
    };
    std::string seen;
    std::vector<int> lengths;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        const std::string now = shown();
        ASSERT_EQ(now.size(), 1u);
        // Collapses the frames into runs: a changed letter opens a new run and its length counts
        // the frames it lasted. Frames a, a, b give "ab" with lengths 2 and 1.
        if (seen.empty() || seen.back() != now[0]) {
            seen += now;
            lengths.push_back(0);
        }
        ++lengths.back();
    }
    // One at a time, in order, each for just over 0.09 s: five frames of 0.02 s.
    EXPECT_EQ(seen.substr(0, 6), "abcabc");
    // 0.09 / 0.02 is 4.5, so the switch falls on the fifth frame. The first run is left out
    // because it includes the start-up; 40 frames hold enough later runs to check.
    EXPECT_EQ(lengths[1], 5);
    EXPECT_EQ(lengths[2], 5);

    // A single object stays shown.
    Object& lone = Node("lone");
    Object& only = Node("only", &lone);
    only.SetActive(true);
    auto& one = lone.AddComponent<fq::FlashSprite>();
    one.ButtonsToFlashBetween.emplace_back(&only);
    one.TimeBetweenFlashes = 0.05f;
    lone.SetActive(true);
    // 0.4 s covers several 0.05 s intervals, so the turn comes back to the same object repeatedly
    // and must not leave it off.
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        ASSERT_TRUE(only.ActiveSelf());
    }
}

TEST_F(FxEffectsTest, TextWarpWaitsForLettersThenStepsABumpAcrossThem) {
    Object& o = Node("title", nullptr, Vec2(400.0f, 80.0f));
    auto& label = o.AddComponent<fq::WarpedText>();
    auto& warp = o.AddComponent<fq::AnimateTextWarp>();
    warp.CurveScale = 10.0f;
    o.SetActive(true);
    Run(0.3f);
    EXPECT_TRUE(label.curve.empty()); // nothing pushed to an empty label
    label.SetText("WAVE");
    Frames(2);
    // One key per letter, so "WAVE" gives four.
    ASSERT_EQ(label.curve.size(), 4u); // flat for the first half second
    EXPECT_EQ(label.scale, 10.0f);
    for (const FloatKey& k : label.curve)
        EXPECT_EQ(k.value, 0.0f);
    // This lands about 0.59 s after switching on but only 0.29 s after the text arrived, so the
    // flat half second includes the time spent waiting for letters.
    Run(0.25f); // into the first bump step
    ASSERT_EQ(label.curve.size(), 4u);
    EXPECT_EQ(label.curve[0].value, 2.0f);
    EXPECT_EQ(label.curve[1].value, 0.0f);
    // At about 0.79 s the bump has moved on to the second letter.
    Run(0.2f);
    EXPECT_EQ(label.curve[1].value, 2.0f);
    // Keys are spread evenly from 0 to 1 over the letters, so letter 1 of 4 sits at 1 / (4 - 1).
    EXPECT_FLOAT_EQ(label.curve[1].t, 1.0f / 3.0f);
}

TEST_F(FxEffectsTest, WarpedTextLiftsOnlyTheLettersUnderTheBump) {
    Object& o = Node("title", nullptr, Vec2(400.0f, 80.0f));
    auto& label = o.AddComponent<fq::WarpedText>();
    label.SetText("MMMMMMMM");
    o.SetActive(true);
    Layout();
    // A copy, not a reference, because the next Layout fills the same batch again.
    const std::vector<UiVertex> flat = batch.vertices;
    // Four vertices per letter, eight letters.
    ASSERT_GE(flat.size(), 32u);
    // A bump at the right end only: the left letters stay, the right ones go up.
    label.curve = {{0.0f, 0.0f}, {0.9f, 0.0f}, {1.0f, 1.0f}};
    label.scale = 10.0f;
    Layout();
    ASSERT_EQ(batch.vertices.size(), flat.size());
    EXPECT_FLOAT_EQ(batch.vertices[0].position.y, flat[0].position.y);
    const size_t last = flat.size() - 1;
    // Screen y grows downwards, so a lifted letter has the smaller y. The last vertex belongs to
    // the rightmost letter, where the curve reaches its peak.
    EXPECT_LT(batch.vertices[last].position.y, flat[last].position.y - 5.0f);
    // Each letter moves as a whole.
    for (size_t q = 0; q + 4 <= flat.size(); q += 4)
        for (size_t i = q + 1; i < q + 4; ++i)
            EXPECT_FLOAT_EQ(batch.vertices[i].position.y - flat[i].position.y,
                            batch.vertices[q].position.y - flat[q].position.y);
}

TEST_F(FxEffectsTest, SkewImageShearsByTheVertexPlaceInTheRectangle) {
    Object& o = Node("skew", nullptr, Vec2(100.0f, 50.0f));
    auto& image = o.AddComponent<fq::SkewImage>();
    o.SetActive(true);
    Layout();
    const std::vector<UiVertex> plain = batch.vertices;
    ASSERT_EQ(plain.size(), 4u);
    // The tangent of 45 degrees is 1, so the shift between the bottom and top edges equals the
    // height, here 50 units.
    image.skewX = 45.0f;
    image.skewY = 0.0f;
    Layout();
    const ui::Rect r = Rt(o).ScreenRect();
    for (size_t i = 0; i < 4; ++i) {
        // With y growing downwards the top corners lie above the centre at smaller y. They move
        // right by the full height while the bottom corners stay put.
        const bool top = plain[i].position.y < r.Center().y;
        EXPECT_NEAR(batch.vertices[i].position.x - plain[i].position.x, top ? r.size.y : 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(batch.vertices[i].position.y, plain[i].position.y);
    }
}

TEST_F(FxEffectsTest, ShaderTimeScrollsEveryRendererTogetherKeepingTheSign) {
    Object& a = scene->CreateObject("belt");
    // Switched off first, so the renderer list and speeds are in place before the scroller is
    // enabled.
    a.SetActive(false);
    auto& first = a.AddComponent<MeshRenderer>();
    Object& b = scene->CreateObject("belt2");
    auto& second = b.AddComponent<MeshRenderer>();
    auto& scroll = a.AddComponent<fq::ShaderTime>();
    scroll.overrideMaterialToUpdate = {Ref<MeshRenderer>(first), Ref<MeshRenderer>(second)};
    scroll.xScrolling = 0.75f;
    scroll.yScrolling = -0.5f;
    a.SetActive(true);
    Run(2.0f);
    const float t = engine.time.time;
    // The offset follows the engine's total time, not the time since enabling. fmod keeps the sign
    // of its first argument: at t = 2.5 the pair would be (0.875, -0.25), so a negative speed
    // never wraps to a positive offset.
    const Vec2 expected{std::fmod(t * 0.75f, 1.0f), std::fmod(t * -0.5f, 1.0f)};
    EXPECT_LE(expected.y, 0.0f);
    EXPECT_EQ(first.Material().textureOffset, expected);
    EXPECT_EQ(second.Material().textureOffset, expected);
}

namespace {
struct NotchedDevice : fq::GameDataHooks {
    // Changed by the memory test to stand for a stronger or a weaker device.
    int memory = 4096;
    // The cutout spans 900 to 960 on a screen 960 high, so it takes 60 units at the top edge when
    // y is counted from the bottom.
    std::optional<fq::ScreenRect> FirstCutout() override { return fq::ScreenRect{0, 900, 100, 60}; }
    float ScreenHeight() override { return 960.0f; }
    int DeviceMemoryMb() override { return memory; }
};
} // namespace

TEST_F(FxEffectsTest, LayoutAdjustersFitSizeAndClearTheNotch) {
    // Fit to a reference height, aspect kept.
    Object& ref = Node("reference", nullptr, Vec2(300.0f, 600.0f));
    Object& pic = Node("picture", nullptr, Vec2(100.0f, 200.0f));
    auto& fit = pic.AddComponent<fq::FitToPanelHeight>();
    fit.reference = Ref<ui::RectTransform>(Rt(ref));
    fit.element = Ref<ui::RectTransform>(Rt(pic));
    pic.SetActive(true);
    // The factor is 600 / 200 = 3, which also takes the width from 100 to 300. No frame has run,
    // so the fit happens within the switching on.
    EXPECT_EQ(Rt(pic).sizeDelta, Vec2(300.0f, 600.0f));

    // The notch: the top edge goes 60 down, the bottom stays.
    NotchedDevice device;
    fq::GameData game(&device);
    Object& content = Node("content", nullptr, Vec2(540.0f, 960.0f), Vec2(0.0f, 0.0f));
    // Pivot y 0 is the top edge here, so the position tells where the top stands: moved to 60 with
    // the height cut from 960 to 900, the bottom stays at 960.
    Rt(content).pivot = Vec2(0.5f, 0.0f);
    auto& sizer = content.AddComponent<fq::SafeAreaSizer>();
    sizer.game = &game;
    content.SetActive(true);
    EXPECT_FLOAT_EQ(Rt(content).anchoredPosition.y, 60.0f);
    EXPECT_FLOAT_EQ(Rt(content).sizeDelta.y, 900.0f);
}

TEST_F(FxEffectsTest, StretchedGridCellsTakeTheReferenceSize) {
    Object& area = Node("area", nullptr, Vec2(500.0f, 320.0f));
    area.SetActive(true);
    Object& grid = Node("grid");
    auto& layout = grid.AddComponent<ui::GridLayout>();
    auto& fitter = grid.AddComponent<ui::ContentSizeFit>();
    // Turned off on purpose, so the later check proves that the stretcher switches it on.
    fitter.fitWidth = false;
    auto& stretch = grid.AddComponent<fq::StretchedGrid>();
    stretch.stretchContent = Ref<ui::RectTransform>(Rt(area));
    stretch.stretchHeight = true;
    stretch.width = 120.0f;
    grid.SetActive(true);
    Frames(1);
    // The width is the fixed 120 set above, and with stretchHeight on the height comes from the
    // reference area.
    EXPECT_EQ(layout.cellSize, Vec2(120.0f, 320.0f));
    EXPECT_TRUE(fitter.fitWidth && fitter.fitHeight);
    Rt(area).sizeDelta.y = 200.0f;
    // A later change of the reference must be followed as well, not just its size at the start;
    // the new height gets two frames to arrive.
    Frames(2);
    EXPECT_EQ(layout.cellSize, Vec2(120.0f, 200.0f));
}

TEST_F(FxEffectsTest, ResetScrollViewReturnsAListToItsTopWhenSwitchedOff) {
    Object& view = Node("list", nullptr, Vec2(200.0f, 200.0f));
    Object& content = Node("content", &view, Vec2(200.0f, 1000.0f));
    content.SetActive(true);
    // Content 1000 high in a view of 200 leaves 800 to scroll, so the offset of 500 below is a
    // real one and not cut back to 0.
    Rt(content).Place(Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), Vec2(200.0f, 1000.0f));
    auto& scroll = view.AddComponent<ui::ScrollView>();
    scroll.content = Ref<ui::RectTransform>(Rt(content));
    view.AddComponent<fq::ResetScrollView>();
    view.SetActive(true);
    Layout();
    scroll.SetOffset({0.0f, 500.0f});
    // The offset is read with no frame in between, so the reset has to happen inside the switching
    // off itself.
    view.SetActive(false);
    EXPECT_EQ(scroll.Offset(), Vec2(0.0f));
}

TEST_F(FxEffectsTest, RaycastsStayOnlyOnButtonsAndPotatoesDropAnimation) {
    Object& button = Node("button");
    auto& face = button.AddComponent<ui::Image>();
    button.AddComponent<ui::Button>();
    Object& deco = Node("decoration"); // stays switched off: it still counts
    auto& decoImage = deco.AddComponent<ui::Image>();
    Object& saver = Node("saver");
    // Sits on an object unrelated to the two images, so its reach must go beyond its own children.
    saver.AddComponent<fq::TurnOffAllRaycastsUI>();
    button.SetActive(true);
    saver.SetActive(true);
    Frames(1);
    EXPECT_TRUE(face.raycastTarget);
    EXPECT_FALSE(decoImage.raycastTarget);

    NotchedDevice device;
    for (int memory : {4096, 2048}) {
        device.memory = memory;
        // Built after the memory is set, so the value holds whenever GameData reads it.
        fq::GameData fresh(&device);
        Object& model = Node("model");
        auto& anim = model.AddComponent<fq::ShaderTime>(); // any animating component
        auto& potato = model.AddComponent<fq::TurnOffComponentOnPotatos>();
        potato.game = &fresh;
        potato.animation = Ref<Behaviour>(anim);
        model.SetActive(true);
        // 4096 keeps the animation and 2048 drops it. A limit anywhere between the two would pass,
        // so this does not fix the exact threshold.
        EXPECT_EQ(anim.Enabled(), memory > 2200) << memory;
    }
}

TEST_F(FxEffectsTest, EachEntryIntoIdleReachesTheManagerWhileDancesAreOn) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Dance", ParameterType::Trigger}};
    controller->states = {{"Idle", "", 1.0f, true}, {"Dance", "", 1.0f, false}};
    controller->defaultState = "Idle";
    AnimatorTransition toDance;
    toDance.to = "Dance";
    toDance.conditions = {{"Dance"}};
    AnimatorTransition back;
    back.from = "Dance";
    back.to = "Idle";
    // The way back has no conditions; playing the state to its end is what returns it to Idle.
    // Hence still dancing after 0.5 s and idle again by 1.5 s.
    back.exitTime = 1.0f;
    controller->transitions = {toDance, back};

    fq::MenuWorld world;
    Object& holder = scene->CreateObject("manager");
    auto& manager = holder.AddComponent<fq::NMenuManager>(world);
    std::vector<Animator*> heard;
    auto sub = manager.onIdleStateEntered.Subscribe([&](Animator* a) { heard.push_back(a); });

    for (const bool dances : {true, false}) {
        heard.clear();
        fq::MapRemoteConfigSource source;
        source.fetched = true;
        source.values["DanceMoves"] = dances ? "true" : "false";
        fq::WFRemoteConfigData remote(&source);
        Object& model = Node("model");
        auto& animator = model.AddComponent<Animator>(controller);
        auto& hook = model.AddComponent<fq::OnAnimationStateChanged>();
        hook.manager = &manager;
        hook.remote = &remote;
        model.SetActive(true);
        // Lets the first entry into Idle be reported before the dance starts.
        Frames(3);
        animator.SetTrigger("Dance");
        Run(0.5f);
        ASSERT_TRUE(animator.IsInState("Dance"));
        Run(1.0f);
        ASSERT_TRUE(animator.IsInState("Idle"));
        Frames(3);
        // Entered at start and again after the dance: twice, each with the model's animator.
        const std::vector<Animator*> expected =
            dances ? std::vector<Animator*>{&animator, &animator} : std::vector<Animator*>{};
        EXPECT_EQ(heard, expected) << "dances " << dances;
        // The hook points at the remote data, which ends with this pass of the loop, so the model
        // has to go first, with one frame run before that happens.
        scene->Destroy(model);
        Frames(1);
    }
}

TEST_F(FxEffectsTest, ClipEventsReachTheOperationsOfTheirNames) {
    // The level-up burst's clip ends with an event that switches the burst off.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "LevelUp";
    // The earlier event must leave the object on, so the test tells the two names apart instead of
    // accepting any event as the end.
    clip->events = {{0.1f, "DanceFinished"}, {0.3f, "LevelUpAnimFinished"}};
    clip->ComputeLength();
    Object& burst = Node("burst");
    burst.AddComponent<fq::AnimationEventHolder>();
    auto& player = burst.AddComponent<ClipPlayer>();
    player.AddClip(clip);
    burst.SetActive(true);
    ASSERT_TRUE(player.Play("LevelUp"));
    // 0.2 s falls between the two events, and the second run passes the one at 0.3 s.
    Run(0.2f);
    EXPECT_TRUE(burst.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(burst.ActiveSelf());
}

TEST_F(FxEffectsTest, StaggeredStagesRunOnRealTimeAndSwitchOffWhole) {
    Object& holder = Node("effects");
    auto& stagger = holder.AddComponent<fq::StaggeredParticles>();
    stagger.stageStaggerGap = 0.2f;
    std::vector<Object*> particles;
    for (int s = 0; s < 2; ++s) {
        Object& stage = Node("stage", &holder);
        // The second stage alone brings its particles on one by one, 0.1 s apart; the first has
        // the flag off.
        fq::StaggeredParticles::Stage entry{Ref<Object>(stage), s == 1, 0.1f, {}};
        for (int p = 0; p < 3; ++p) {
            Object& particle = Node("particle", &stage);
            // One flat list across both stages: 0 to 2 belong to the first, 3 to 5 to the second.
            particles.push_back(&particle);
            entry.particles.emplace_back(particle);
        }
        stagger.Stages.push_back(entry);
    }
    engine.time.timeScale = 0.0f; // paused: stages still come on
    holder.SetActive(true);
    EXPECT_TRUE(stagger.Stages[0].stage->ActiveSelf());
    EXPECT_FALSE(stagger.Stages[1].stage->ActiveSelf());
    // The second stage comes on at 0.2 s with its first particle at once. Its third is due two
    // gaps later, at about 0.4 s, so it is still off.
    Run(0.25f);
    ASSERT_TRUE(stagger.Stages[1].stage->ActiveSelf());
    EXPECT_TRUE(particles[3]->ActiveSelf());
    EXPECT_FALSE(particles[5]->ActiveSelf());
    // Particle 5 has not come on yet, so switching off here checks that the sequence is cut short
    // and the particles already showing are cleared too.
    holder.SetActive(false); // in the middle of the staggered stage
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(particles[static_cast<size_t>(i)]->ActiveSelf());
    EXPECT_FALSE(stagger.Stages[0].stage->ActiveSelf());
    engine.time.timeScale = 1.0f;
}

// The shine the layouts put on a theme button: nothing of the stripe, slant included, shows on
// the face before a sweep or after it, and it crosses the face on the way.
TEST_F(FxEffectsTest, ThemeShineRestsOffTheFaceAndCrossesIt) {
    Object& holder = Node("holder", nullptr, Vec2(540.0f, 960.0f));
    ui::Button& button = ui::theme::BigButton(holder, "playButton", ui::theme::kGo, "PLAY");
    ui::theme::Place(button.GetObject(), Vec2(0.5f), Vec2(0.5f), Vec2(0.0f), Vec2(300.0f, 100.0f));
    fq::ButtonShine& shine = fq::AddShine(button, Vec2(300.0f, 100.0f), 1.0f);
    const auto* skew = shine.GetObject().GetComponent<fq::SkewImage>();
    ASSERT_NE(skew, nullptr);
    holder.SetActive(true);
    Layout();
    // The "Shine" child's rectangle is taken as the visible face, against which the stripe is
    // measured.
    const ui::Rect face = Rt(*button.GetObject().Find("Shine")).LayoutRect();
    // The stripe's drawn extent across: its top leans right by its height x tan(slant).
    auto drawn = [&](float& lo, float& hi) {
        const ui::Rect r = Rt(shine.GetObject()).LayoutRect();
        lo = r.min.x;
        hi = r.Max().x + r.size.y * std::tan(skew->skewX * kDegToRad);
    };
    float lo = 0.0f, hi = 0.0f, widest = 0.0f;
    drawn(lo, hi);
    // Where the sweep starts, (0, 0), the stripe's slanted top ends on the face's left edge.
    EXPECT_NEAR(hi - Rt(shine.GetObject()).anchoredPosition.x, face.min.x, 0.01f);
    bool crossed = false;
    for (int frame = 0; frame < 100; ++frame) { // two seconds: a sweep, the pause, the next sweep
        Frames(1);
        drawn(lo, hi);
        // The overlap of two ranges: a stripe from 20 to 60 on a face from 0 to 100 gives 40. It
        // turns negative when they are apart, and that still passes the resting check.
        const float inside = std::min(hi, face.Max().x) - std::max(lo, face.min.x);
        widest = std::max(widest, inside);
        // Crossed means the whole slanted stripe was seen at least 10 units inside both edges, not
        // merely touching the face.
        if (lo > face.min.x + 10.0f && hi < face.Max().x - 10.0f)
            crossed = true;
        // Frames 31 to 74 cover roughly 0.6 to 1.5 s, inside the pause between the two sweeps.
        if (frame > 30 && frame < 75) { // resting after the sweep
            EXPECT_LE(inside, 0.01f) << "frame " << frame;
        }
    }
    EXPECT_TRUE(crossed);
    EXPECT_GT(widest, 30.0f);
}

TEST_F(FxEffectsTest, MaterialSwitchesReachInactiveImagesAndKeepToTheirReach) {
    // A panel with an image, a switched-off child image and a grandchild under it; beside it a
    // loose image and one in a second loaded scene.
    Object& panel = Node("panel");
    auto& own = panel.AddComponent<ui::Image>();
    Object& hidden = Node("hidden", &panel);
    auto& hiddenImage = hidden.AddComponent<ui::Image>();
    Object& deep = Node("deep", &hidden);
    auto& deepImage = deep.AddComponent<ui::Image>();
    Object& loose = Node("loose");
    auto& looseImage = loose.AddComponent<ui::Image>();
    engine.Scenes().Register("other",
                             [](Scene& s) { s.CreateObject("Elsewhere").AddComponent<ui::Image>(); });
    // Loaded additively, so the first scene and its images stay loaded beside it.
    Scene* other = engine.Scenes().LoadNow("other", LoadMode::Additive);
    ASSERT_NE(other, nullptr);
    auto* elsewhere = other->Find("Elsewhere")->GetComponent<ui::Image>();
    panel.SetActive(true); // "hidden" stays off
    loose.SetActive(true);

    auto& shaders = panel.AddComponent<fq::SetAllUIImageShaders>();
    shaders.materialToSet = UiMaterial::Greyscale;
    // Reaches down through the switched-off child to the grandchild but not to the loose image,
    // which is no child of the panel.
    shaders.SetMaterials();
    for (ui::Image* image : {&own, &hiddenImage, &deepImage})
        EXPECT_EQ(image->material, UiMaterial::Greyscale) << image->GetObject().Name();
    EXPECT_EQ(looseImage.material, UiMaterial::Plain);

    auto& change = loose.AddComponent<fq::ChangeMaterial>();
    change.newImageMaterial = UiMaterial::Additive;
    // Unlike the call before, this one takes in the images of both loaded scenes, whichever object
    // it sits on.
    change.SetMaterial();
    for (ui::Image* image : {&own, &hiddenImage, &deepImage, &looseImage, elsewhere})
        EXPECT_EQ(image->material, UiMaterial::Additive) << image->GetObject().Name();
    // A lower bound, so images beyond the five made here do not fail the test.
    EXPECT_GE(change.allImageComponents.size(), 5u);

    // The reset walks only the panel's own tree.
    auto& reset = panel.AddComponent<fq::ChangeMaterial>();
    // The component sits on the panel, so the loose image and the one in the other scene must keep
    // the additive material.
    reset.RemoveMaterialRecursively();
    for (ui::Image* image : {&own, &hiddenImage, &deepImage})
        EXPECT_EQ(image->material, UiMaterial::Plain) << image->GetObject().Name();
    EXPECT_EQ(looseImage.material, UiMaterial::Additive);
    EXPECT_EQ(elsewhere->material, UiMaterial::Additive);

    // What is drawn carries the material.
    Layout();
    const bool additiveDrawn =
        std::any_of(batch.commands.begin(), batch.commands.end(),
                    [](const UiCommand& c) { return c.material == UiMaterial::Additive; });
    EXPECT_TRUE(additiveDrawn);
}

TEST_F(FxEffectsTest, BlendShapeMorpherWeighsTheFirstShapeByTheTargetsHeight) {
    auto base = std::make_shared<MeshData>();
    Vertex v;
    // Three identical vertices will do: just the third is moved by "Swell", one unit up, which
    // makes its height a direct reading of the weight.
    base->vertices = {v, v, v};
    base->indices = {0, 1, 2};
    auto shapes = std::make_shared<std::vector<BlendShape>>(
        std::vector<BlendShape>{{"Swell", {Vec3(0), Vec3(0), Vec3(0, 1, 0)}},
                                {"Other", {Vec3(1, 0, 0), Vec3(1, 0, 0), Vec3(1, 0, 0)}}});
    Object& model = scene->CreateObject("model");
    model.SetActive(false);
    auto& mesh = model.AddComponent<BlendShapeRenderer>(nullptr, base, shapes);
    Object& weight = scene->CreateObject("MorphWeight", &model);
    weight.SetLocalPosition({0.3f, 0.25f, 0.0f}); // only y counts
    auto& morpher = model.AddComponent<fq::BlendShapeMorpher>();
    morpher.morphWeightTarget = weight;
    model.SetActive(true);
    Frames(2);
    // Weights are in percent: a height of 0.25 gives 25, which lifts the third vertex by 0.25 of
    // its one-unit offset.
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 25.0f);
    EXPECT_EQ(mesh.GetBlendShapeWeight(1), 0.0f);
    EXPECT_NEAR(mesh.CurrentShape().vertices[2].position.y, 0.25f, 1e-6f);

    // A copy follows its own target.
    Object& copy = scene->Instantiate(model);
    // The copy's target must be its own child and not the original's. A height of -0.5 gives -50,
    // so negative weights are not clamped to 0, and the original keeps its 25.
    copy.Find("MorphWeight")->SetLocalPosition({0.0f, -0.5f, 0.0f});
    Frames(2);
    EXPECT_FLOAT_EQ(copy.GetComponent<BlendShapeRenderer>()->GetBlendShapeWeight(0), -50.0f);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 25.0f);
}
