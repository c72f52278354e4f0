/*
 * Assembles effects on interface objects and models: each function adds the components an effect
 * needs, sets their values and returns the one a caller may tune or play. Nothing is kept between
 * calls; the motion comes later from the components' own updates and routines. The shine, the wavy
 * title and the ribbon make child objects, while the others work on objects that are already
 * there. The burst and the morph run through a ClipPlayer, whose clip moves nodes or raises the
 * event that ends the effect.
 */
#include "menus/effects/effect_parts.h"

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/effects/animate_text_warp.h"
#include "menus/effects/animation_hooks.h"
#include "menus/effects/button_shine.h"
#include "menus/effects/exclamation_shaker.h"
#include "menus/effects/layout_adjusters.h"
#include "menus/effects/normalised_animators.h"
#include "menus/effects/skew_image.h"
#include "menus/widgets/pinata_swing.h"

#include <cmath>
#include <memory>
#include <utility>

namespace fq {

using namespace eng::ui::theme;
using eng::Vec2;
using eng::Vec4;

namespace {

constexpr float kStripeWidth = 34.0f;
constexpr float kStripeSlant = 24.0f; // degrees

// The new child has its rectangle from the start, so callers can stretch or place it at once.
eng::Object& Child(eng::Object& parent, const char* name) {
    eng::Object& o = parent.GetScene().CreateObject(name, &parent);
    o.AddComponent<eng::ui::RectTransform>();
    return o;
}

} // namespace

ButtonShine& AddShine(eng::ui::Button& button, Vec2 size, float pause) {
    // The face, inside the outline and above the lip, a little further in at the ends so the
    // stripe never crosses the rounded corners.
    const Vec4 inset(kOutline + 8.0f, kOutline + 4.0f, kOutline + 8.0f, kOutline + kLip + 4.0f);
    eng::Object& mask = Child(button.GetObject(), "Shine");
    Stretch(mask, inset);
    mask.AddComponent<eng::ui::RectMask>();
    // The inset's x and z come off the width, y and w off the height, so these are the sizes of
    // the mask itself.
    const float faceWidth = size.x - inset.x - inset.z;
    const float faceHeight = size.y - inset.y - inset.w;
    eng::Object& stripe = Child(mask, "Stripe");
    // The sweep starts at the anchored position (0, 0): there the stripe, slanted top included,
    // ends at the face's left edge (its pivot lies that far beyond its right edge); the sweep
    // ends with its foot past the right edge.
    const float slant = faceHeight * std::tan(glm::radians(kStripeSlant));
    // The pivot is measured in stripe widths. For a face 100 high the slant is about 44.5, the
    // pivot 78.5 / 34 = 2.31, and the stripe's box at x = 0 spans -78.5 to -44.5, which leaves
    // 44.5 for the slanted top.
    Place(stripe, Vec2(0.0f, 0.5f), Vec2((kStripeWidth + slant) / kStripeWidth, 0.5f), Vec2(0.0f),
          Vec2(kStripeWidth, faceHeight));
    SkewImage& light = stripe.AddComponent<SkewImage>();
    light.color = eng::PackRgba(0xff, 0xff, 0xff, 0x5c);
    // The stripe lies over the button's face and must not take touches itself.
    light.raycastTarget = false;
    light.skewX = kStripeSlant;
    ButtonShine& shine = stripe.AddComponent<ButtonShine>();
    // The way is long enough to bring the box's left edge to the face's right edge: on a face 200
    // by 100 the end is 278.5, and 278.5 - 78.5 = 200. A change of the pivot above must be matched
    // here.
    shine.endAnchoredPos = Vec2(faceWidth + kStripeWidth + slant, 0.0f);
    shine.transitionSeconds = 0.55f;
    shine.delayBetweenShine = pause;
    return shine;
}

// A full cycle takes 2.8 seconds: 0.5 to grow, 0.5 to fade and 1.8 at rest.
ExclamationShaker& AddShake(eng::Object& badge) {
    ExclamationShaker& shake = badge.AddComponent<ExclamationShaker>();
    shake.rotationSize = 22.0f;
    shake.rotationSpeed = 16.0f; // about two and a half sways a second
    shake.shakeTime = 0.5f;
    shake.waitTime = 1.8f;
    return shake;
}

AnimateRotation& AddSpin(eng::Object& object, float seconds) {
    AnimateRotation& spin = object.AddComponent<AnimateRotation>();
    spin.startRotation = eng::Vec3(0.0f);
    // The angles are interpolated as plain numbers, so halfway is -180 and the turn really goes
    // round; -360 looks the same as 0, which hides the jump back when the clock restarts.
    spin.endRotation = eng::Vec3(0.0f, 0.0f, -360.0f);
    spin.timeToRotate = seconds;
    spin.looping = true;
    return spin;
}

AnimateRotationCurve& AddRock(eng::Object& object, float degrees, float seconds) {
    AnimateRotationCurve& rock = object.AddComponent<AnimateRotationCurve>();
    // The curve begins and ends at 0 so that passes join smoothly. With 5 degrees and 2 seconds it
    // reaches 5 at 0.5 s and -5 at 1.5 s.
    rock.zRotation = {{0.0f, 0.0f}, {0.25f, degrees}, {0.5f, 0.0f}, {0.75f, -degrees}, {1.0f, 0.0f}};
    rock.timeToRotate = seconds;
    rock.looping = true;
    return rock;
}

AnimateColourCurve& AddGlowPulse(eng::ui::Image& image, eng::Vec4 from, eng::Vec4 to, float seconds) {
    AnimateColourCurve& pulse = image.GetObject().AddComponent<AnimateColourCurve>();
    pulse.thisImage = eng::Ref<eng::ui::Image>(image);
    // The first and last keys are the same colour, so the restart of the loop does not show.
    pulse.colourGradient = {{0.0f, from}, {0.5f, to}, {1.0f, from}};
    pulse.timeToAnimate = seconds;
    pulse.looping = true;
    return pulse;
}

eng::ui::Text& WavyTitle(eng::Object& parent, const std::string& text, float size) {
    eng::Object& o = Child(parent, "Label");
    Stretch(o);
    WarpedText& label = o.AddComponent<WarpedText>();
    StyleLabel(label, text, size);
    AnimateTextWarp& warp = o.AddComponent<AnimateTextWarp>();
    // The warp bends this very label, which sits on the same object; the caller gets it back as a
    // plain Text.
    warp.label = eng::Ref<WarpedText>(label);
    warp.curveHeight = 1.0f;
    warp.CurveScale = size * 0.22f; // the bump lifts a letter by about a fifth of its size
    warp.frames = 6;
    return label;
}

eng::ui::Text& Ribbon(eng::Object& parent, eng::Rgba8 colour, const std::string& text, float size) {
    eng::Object& strip = Child(parent, "Ribbon");
    Stretch(strip);
    SkewImage& back = strip.AddComponent<SkewImage>();
    back.SetBox(ButtonBox(colour, 6.0f));
    back.skewX = -14.0f;
    back.raycastTarget = false;
    eng::ui::Text& label = Label(strip, text, size);
    // A long text shrinks to fit the strip, but not below half the asked size: 40 may go down to
    // 20.
    label.settings.autoShrink = true;
    label.settings.minSize = size * 0.5f;
    Stretch(label.GetObject(), Vec4(10.0f, 0.0f, 10.0f, kLip * 0.5f));
    return label;
}

PinataSwing& AddSwing(eng::Object& object) {
    if (auto* rect = object.GetComponent<eng::ui::RectTransform>()) {
        // Hang from the top edge without moving: the pivot goes up, the position with it.
        rect->anchoredPosition.y -= rect->pivot.y * rect->sizeDelta.y;
        // This must come after the position change, which reads the old pivot. With pivot 0.5,
        // height 80 and y 100 the top edge is at 60; y 60 with pivot 0 keeps it there.
        rect->pivot.y = 0.0f;
    }
    PinataSwing& swing = object.AddComponent<PinataSwing>();
    swing.maxSwingAngle = 7.0f;
    swing.swingSpeed = 1.2f;
    return swing;
}

// Builds the clip in code, with both channels aimed at the object by the name it has at this call.
eng::ClipPlayer& AddLevelUpBurst(eng::Object& object) {
    constexpr float kEnd = 1.1f;
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = "LevelUp";
    eng::ClipChannel grow{object.Name(), eng::ChannelPath::Scale, eng::Interpolation::Linear, {}, {}};
    // Time and scale pairs: past full size at 0.18 s, settled at 0.32 s, held until 0.8 s, then
    // gone at kEnd. The steps are linear, so at 0.95 s the scale is 0.5.
    const std::pair<float, float> sizes[] = {
        {0.0f, 0.0f}, {0.18f, 1.3f}, {0.32f, 1.0f}, {0.8f, 1.0f}, {kEnd, 0.0f}};
    for (const auto& [time, size] : sizes) {
        grow.times.push_back(time);
        grow.values.emplace_back(size, size, 1.0f, 0.0f);
    }
    eng::ClipChannel turn{object.Name(), eng::ChannelPath::Rotation, eng::Interpolation::Linear, {}, {}};
    for (const auto& [time, degrees] : {std::pair{0.0f, -20.0f}, {kEnd, 25.0f}}) {
        turn.times.push_back(time);
        // Rotation keys are stored as quaternions, not angles; the two keys make one slow turn of
        // 45 degrees over the whole clip.
        turn.values.push_back(eng::Vec4FromQuat(eng::EulerDegrees(0.0f, 0.0f, degrees)));
    }
    clip->channels = {std::move(grow), std::move(turn)};
    // The name must be one that AnimationEventHolder acts on, since it ignores others and the
    // burst would then stay switched on.
    clip->events = {{kEnd, "LevelUpAnimFinished"}};
    clip->ComputeLength();

    eng::ClipPlayer& player = object.AddComponent<eng::ClipPlayer>();
    // The clip must not loop, or the burst would start over instead of ending once.
    player.AddClip(std::move(clip)).loop = false;
    object.AddComponent<AnimationEventHolder>(); // hears the clip's end and switches the burst off
    // Matches the clip's first scale key, so the object does not flash at full size when it is
    // switched on.
    object.SetLocalScale(eng::Vec3(0.0f));
    object.SetActive(false);
    return player;
}

SafeAreaSizer& AddSafeTop(eng::Object& object, GameData* game) {
    SafeAreaSizer& sizer = object.AddComponent<SafeAreaSizer>();
    // While this is null the sizer leaves the rectangle as it is.
    sizer.game = game;
    return sizer;
}

// The mesh, its blend shapes and the node are checked before anything is added to the model. The
// mesh may sit on an inactive child.
BlendShapeMorpher* AddClipMorph(eng::Object& model, std::string_view weightNode, std::string_view clip) {
    auto* mesh = model.GetComponentInChildren<eng::BlendShapeRenderer>(true);
    eng::Object* weight = model.FindDeep(weightNode);
    if (!mesh || mesh->BlendShapeCount() == 0 || !weight)
        return nullptr;
    auto* player = model.GetComponent<eng::ClipPlayer>();
    if (!player)
        player = &model.AddComponent<eng::ClipPlayer>();
    if (!player->FindState(clip))
        return nullptr;
    // The playing clip moves the node and the morpher reads its height each frame: a local y of
    // 0.4 gives a weight of 40.
    player->Play(clip);
    auto& morpher = mesh->GetObject().AddComponent<BlendShapeMorpher>();
    morpher.morphWeightTarget = weight;
    return &morpher;
}

} // namespace fq
