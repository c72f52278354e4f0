#include "clips.h"

#include "pose.h"
#include "rig.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace characters {

namespace {

// ---- poses the clips share ----

Pose Stand() {
    return Pose{};
}

// The stride in four beats, left foot leading (the second half of the cycle mirrors it).
// Contact: the left heel reaches the ground ahead. Down: the left knee takes the weight and the
// hips sink to their lowest. Pass: the right knee drives through while the left foot pushes off
// its toes. Flight: both feet off the ground, hips at their highest. Hips turn with the leading
// leg and the shoulders counter them, arms swinging against the legs.
Pose RunContact() {
    Pose p;
    p.hips = {0, 8, 0};
    p.spine = {14, 0, 0};
    p.chest = {2, -14, 0};
    p.head = {-10, 6, 0};
    p.upperLegL = {-40, 0, 0}, p.lowerLegL = {14, 0, 0}, p.footL = {-6, 0, 0};
    p.upperLegR = {30, 0, 0}, p.lowerLegR = {72, 0, 0}, p.footR = {25, 0, 0};
    p.upperArmL = {42, 0, -8}, p.lowerArmL = {-55, 0, 0};
    p.upperArmR = {-52, 0, 10}, p.lowerArmR = {-95, 0, 0};
    return Planted(p);
}

Pose RunDown() {
    Pose p;
    p.hips = {0, 4, 0};
    p.spine = {16, 0, 0};
    p.chest = {3, -8, 0};
    p.head = {-12, 4, 0};
    p.upperLegL = {-14, 0, 0}, p.lowerLegL = {44, 0, 0}, p.footL = {-28, 0, 0};
    p.upperLegR = {0, 0, 0}, p.lowerLegR = {118, 0, 0}, p.footR = {32, 0, 0};
    p.upperArmL = {28, 0, -8}, p.lowerArmL = {-62, 0, 0};
    p.upperArmR = {-34, 0, 10}, p.lowerArmR = {-95, 0, 0};
    return Planted(p);
}

Pose RunPass() {
    Pose p;
    p.spine = {15, 0, 0};
    p.chest = {3, 0, 0};
    p.head = {-11, 0, 0};
    p.upperLegL = {20, 0, 0}, p.lowerLegL = {16, 0, 0}, p.footL = {22, 0, 0};
    p.upperLegR = {-52, 0, 0}, p.lowerLegR = {100, 0, 0}, p.footR = {12, 0, 0};
    p.upperArmL = {2, 0, -8}, p.lowerArmL = {-75, 0, 0};
    p.upperArmR = {-8, 0, 8}, p.lowerArmR = {-85, 0, 0};
    return Planted(p);
}

Pose RunFlight() {
    Pose p;
    p.hips = {0, -4, 0};
    p.spine = {14, 0, 0};
    p.chest = {2, 8, 0};
    p.head = {-10, -4, 0};
    p.upperLegL = {38, 0, 0}, p.lowerLegL = {58, 0, 0}, p.footL = {30, 0, 0};
    p.upperLegR = {-56, 0, 0}, p.lowerLegR = {48, 0, 0}, p.footR = {-4, 0, 0};
    p.upperArmL = {-30, 0, -8}, p.lowerArmL = {-85, 0, 0};
    p.upperArmR = {28, 0, 10}, p.lowerArmR = {-60, 0, 0};
    return Planted(p, 0.05f);
}

// One half of the stride at these times (0..1 of the half cycle), each pose passed through `f`.
template <typename F> std::vector<Key> Stride(float half, F f) {
    return {{0.0f, f(RunContact())},
            {half * 0.2f, f(RunDown())},
            {half * 0.5f, f(RunPass())},
            {half * 0.78f, f(RunFlight())}};
}

// Arms holding the gun out in front: the right hand aims, the left steadies it.
Pose WithGun(Pose p) {
    p.upperArmR = {-78, 0, -4}, p.lowerArmR = {-12, 0, 0};
    p.upperArmL = {-62, 0, 28}, p.lowerArmL = {-45, 0, 0};
    p.chest = {p.chest.x, 0, 0};
    return p;
}

Pose Tuck() {
    Pose p;
    p.hipsOffset = {0, 0.1f, 0};
    p.spine = {22, 0, 0};
    p.upperLegL = {-100, 0, -6}, p.lowerLegL = {125, 0, 0}, p.footL = {20, 0, 0};
    p.upperLegR = {-85, 0, 6}, p.lowerLegR = {115, 0, 0}, p.footR = {20, 0, 0};
    p.upperArmL = {-55, 0, -30}, p.lowerArmL = {-55, 0, 0};
    p.upperArmR = {-55, 0, 30}, p.lowerArmR = {-55, 0, 0};
    p.head = {-12, 0, 0};
    return p;
}

Pose Crouch() {
    Pose p;
    p.spine = {25, 0, 0};
    p.upperLegL = {-50, 0, 0}, p.lowerLegL = {90, 0, 0}, p.footL = {-40, 0, 0};
    p.upperLegR = {-50, 0, 0}, p.lowerLegR = {90, 0, 0}, p.footR = {-40, 0, 0};
    p.upperArmL = {45, 0, -10}, p.lowerArmL = {-30, 0, 0};
    p.upperArmR = {45, 0, 10}, p.lowerArmR = {-30, 0, 0};
    p.head = {-15, 0, 0};
    return Planted(p);
}

Pose Reach() { // arms thrown up at take-off
    Pose p;
    p.hipsOffset = {0, 0.06f, 0};
    p.spine = {-5, 0, 0};
    p.upperLegL = {-15, 0, 0}, p.lowerLegL = {10, 0, 0}, p.footL = {30, 0, 0};
    p.upperLegR = {10, 0, 0}, p.lowerLegR = {30, 0, 0}, p.footR = {30, 0, 0};
    p.upperArmL = {-160, 0, -15}, p.lowerArmL = {-15, 0, 0};
    p.upperArmR = {-160, 0, 15}, p.lowerArmR = {-15, 0, 0};
    p.head = {-12, 0, 0};
    return Planted(p); // the moment the toes leave the ground
}

Pose Flail(float phase) { // falling: arms wheel and legs pedal, out of step with each other
    Pose p;
    const float s = std::sin(phase * 2.0f * eng::kPi);
    const float c = std::cos(phase * 2.0f * eng::kPi);
    p.spine = {5 - 4 * c, 0, 0};
    p.upperArmL = {-60 + 30 * s, 0, -70 + 12 * c}, p.lowerArmL = {-30 - 15 * c, 0, 0};
    p.upperArmR = {-60 - 30 * s, 0, 70 + 12 * c}, p.lowerArmR = {-30 + 15 * c, 0, 0};
    p.upperLegL = {-25 + 25 * s, 0, -6}, p.lowerLegL = {45 + 20 * c, 0, 0};
    p.upperLegR = {-25 - 25 * s, 0, 6}, p.lowerLegR = {45 - 20 * c, 0, 0};
    p.head = {-10 + 3 * c, 0, 0};
    return p;
}

// Sliding on the seat: the left leg out in front, the right folded under it, the body laid
// back and the left hand trailing on the ground, eyes still on the track.
Pose SlideLow() {
    Pose p;
    p.hipsOffset = {0, -0.33f, -0.05f};
    p.hips = {-25, 0, 0};
    p.spine = {-40, 0, 0};
    p.chest = {-10, 0, 0};
    p.head = {58, 0, 0};
    p.upperLegL = {-65, 0, -4}, p.lowerLegL = {6, 0, 0}, p.footL = {-20, 0, 0};
    p.upperLegR = {-50, 0, 16}, p.lowerLegR = {150, 0, 0}, p.footR = {-40, 0, 0};
    p.upperArmL = {40, 0, -30}, p.lowerArmL = {-10, 0, 0};
    p.upperArmR = {-95, 0, 25}, p.lowerArmR = {-35, 0, 0};
    return p;
}

// Riding the hoverboard: a wide stance on soft knees, shoulders turned a little against the
// hips, the arms out unevenly for balance and the eyes on the track.
Pose Board() {
    Pose p;
    p.spine = {14, -10, 0};
    p.chest = {0, -8, 0};
    p.head = {-10, 16, 0};
    p.upperLegL = {-38, 0, -12}, p.lowerLegL = {65, 0, 0}, p.footL = {-27, 0, 12};
    p.upperLegR = {-30, 0, 12}, p.lowerLegR = {55, 0, 0}, p.footR = {-25, 0, -12};
    p.upperArmL = {-35, 0, -55}, p.lowerArmL = {-30, 0, 0};
    p.upperArmR = {10, 0, 45}, p.lowerArmR = {-20, 0, 0};
    return Planted(p);
}

Pose Lean(Pose p, float side) { // side -1 left, +1 right
    p.hips = p.hips + Vec3{0, 0, -side * 16.0f};
    p.spine = p.spine + Vec3{0, side * 6.0f, -side * 8.0f};
    p.head = p.head + Vec3{0, 0, side * 10.0f};
    p.hipsOffset = p.hipsOffset + Vec3{side * 0.03f, 0, 0};
    return Planted(p);
}

Pose Hang() { // under the glider bar
    Pose p;
    p.spine = {-10, 0, 0};
    p.upperArmL = {-172, 0, -18}, p.lowerArmL = {-8, 0, 0};
    p.upperArmR = {-172, 0, 18}, p.lowerArmR = {-8, 0, 0};
    p.upperLegL = {10, 0, -4}, p.lowerLegL = {25, 0, 0}, p.footL = {25, 0, 0};
    p.upperLegR = {20, 0, 4}, p.lowerLegR = {35, 0, 0}, p.footR = {25, 0, 0};
    p.head = {-20, 0, 0};
    return p;
}

Pose Astride() { // on the rocket
    Pose p;
    p.hipsOffset = {0, -0.2f, 0};
    p.spine = {15, 0, 0};
    p.upperLegL = {-88, 0, -6}, p.lowerLegL = {85, 0, 0};
    p.upperLegR = {-88, 0, 6}, p.lowerLegR = {85, 0, 0};
    p.upperArmL = {-55, 0, -10}, p.lowerArmL = {-30, 0, 0};
    p.upperArmR = {-55, 0, 10}, p.lowerArmR = {-30, 0, 0};
    return p;
}

// Sitting on the ground, knees up and feet flat, arms loosely round the knees.
Pose Seated() {
    Pose p;
    p.hipsOffset = {0, -0.54f, 0};
    p.spine = {-12, 0, 0};
    p.chest = {6, 0, 0};
    p.head = {4, 0, 0};
    p.upperLegL = {-135, 0, -10}, p.lowerLegL = {88, 0, 0}, p.footL = {47, 0, 0};
    p.upperLegR = {-135, 0, 10}, p.lowerLegR = {88, 0, 0}, p.footR = {47, 0, 0};
    p.upperArmL = {-48, 0, -8}, p.lowerArmL = {-50, 0, 0};
    p.upperArmR = {-48, 0, 8}, p.lowerArmR = {-50, 0, 0};
    return p;
}

Pose Breath(float amount) {
    Pose p;
    p.chest = {-2 * amount, 0, 0};
    p.head = {-2 * amount, 0, 0};
    p.upperArmL = {0, 0, -6 - 2 * amount};
    p.upperArmR = {0, 0, 6 + 2 * amount};
    return Planted(p);
}

// ---- clips by family ----

// A tucked forward roll turned `degrees`. The curled body turns about its middle, which sits
// kCentre from the hips (rig metres, up and forward) and stays put, so the hips circle round
// it. The ball is longer from head to feet than across, so the middle rides lower when it lies
// on its side and higher when the head or the feet are under it: twice a turn.
Pose RollAt(float degrees) {
    Pose p = Tuck();
    p.spine = {35, 0, 0};
    p.chest = {15, 0, 0};
    p.head = {25, 0, 0};
    p.upperArmL = {-70, 0, -10}, p.lowerArmL = {-70, 0, 0};
    p.upperArmR = {-70, 0, 10}, p.lowerArmR = {-70, 0, 0};
    const Vec3 kCentre{0, 0.21f, 0.51f};
    const float a = degrees * eng::kPi / 180.0f;
    const float height = 0.64f - 0.16f * std::sin(2.0f * a - 0.35f);
    const Vec3 turned{0, kCentre.y * std::cos(a) - kCentre.z * std::sin(a),
                      kCentre.y * std::sin(a) + kCentre.z * std::cos(a)};
    p.hips = {degrees, 0, 0};
    p.hipsOffset = Vec3{0, height - rig::kHipHeight, kCentre.z} - turned;
    return p;
}

void Locomotion(std::vector<eng::AnimationClip>& clips) {
    const float run = 0.62f;
    const auto same = [](Pose p) { return p; };
    clips.push_back(MakeMirroredCycle("Run", run, Stride(run * 0.5f, same)));
    clips.push_back(MakeMirroredCycle("RunGun", run, Stride(run * 0.5f, WithGun)));
    // The same stride tilted with its feet towards a wall on that side, the tilt put on after
    // mirroring so that it stays on one side all through the cycle.
    for (float side : {-1.0f, 1.0f}) {
        std::vector<Key> keys = MirroredCycle(run * 0.9f, Stride(run * 0.45f, same));
        for (Key& k : keys) {
            k.pose.hips = k.pose.hips + Vec3{0, 0, side * 38.0f};
            k.pose.head = k.pose.head + Vec3{0, 0, -side * 20.0f};
            k.pose.hipsOffset = k.pose.hipsOffset + Vec3{side * 0.12f, 0.05f, 0};
        }
        clips.push_back(MakeClip(side < 0 ? "WallRunLeft" : "WallRunRight", keys));
    }
    for (float side : {-1.0f, 1.0f})
        clips.push_back(MakeClip(side < 0 ? "StrafeLeft" : "StrafeRight", {{0.0f, RunPass()},
                                                                           {0.1f, Lean(RunContact(), side)},
                                                                           {0.22f, Lean(RunDown(), side)},
                                                                           {0.36f, RunContact()}}));
    // Knees give, legs drive up, a tuck at the top, then opening out to meet the ground.
    Pose open = Blend(Tuck(), Flail(0.0f), 0.7f);
    open.upperLegL = {-30, 0, -6}, open.lowerLegL = {35, 0, 0};
    open.upperLegR = {-10, 0, 6}, open.lowerLegR = {25, 0, 0};
    clips.push_back(MakeClip("Jump", {{0.0f, Blend(RunPass(), Crouch(), 0.6f)},
                                      {0.06f, Crouch()},
                                      {0.14f, Reach()},
                                      {0.32f, Tuck()},
                                      {0.52f, Blend(Tuck(), open, 0.25f)},
                                      {0.8f, open}}));
    clips.push_back(MakeClip("RampJump", {{0.0f, Crouch()},
                                          {0.12f, Reach()},
                                          {0.45f, Blend(Reach(), Flail(0.25f), 0.6f)},
                                          {0.9f, Flail(0.5f)}}));
    clips.push_back(MakeClip("Fall", {{0.0f, Flail(0.0f)},
                                      {0.3f, Flail(0.25f)},
                                      {0.6f, Flail(0.5f)},
                                      {0.9f, Flail(0.75f)},
                                      {1.2f, Flail(0.0f)}}));
    // Down in 0.1 s, held low enough to pass under a bar, and up again by 0.6 s: the slide ends
    // by itself.
    Pose skid = SlideLow();
    skid.head = skid.head + Vec3{-6, 0, 0};
    skid.upperArmR = skid.upperArmR + Vec3{-12, 0, 6};
    clips.push_back(MakeClip("Slide", {{0.0f, RunPass()},
                                       {0.05f, Planted(Blend(RunPass(), SlideLow(), 0.5f))},
                                       {0.1f, SlideLow()},
                                       {0.3f, skid},
                                       {0.45f, SlideLow()},
                                       {0.6f, RunContact()}}));
    // Held low for as long as a pipe keeps the runner sliding: the skid rocks a little.
    clips.push_back(MakeClip("SlideHold", {{0.0f, SlideLow()}, {0.25f, skid}, {0.5f, SlideLow()}}));
    // A whole turn in twelfths: no key is half a turn from the last, and the hips' straight
    // path between keys stays close to their circle.
    std::vector<Key> roll = {{0.0f, Crouch()}};
    for (int i = 0; i <= 12; ++i)
        roll.push_back({0.1f + 0.035f * static_cast<float>(i), RollAt(30.0f * static_cast<float>(i))});
    Pose up = RunContact();
    up.hips.x += 360.0f; // the turn is whole: no unwinding on the way up
    roll.push_back({0.7f, up});
    clips.push_back(MakeClip("LandForwardRoll", roll));
    Pose dive = Reach();
    dive.spine = {55, 0, 0};
    dive.upperArmL = {-150, 0, -10}, dive.upperArmR = {-150, 0, 10};
    dive.upperLegL = {30, 0, 0}, dive.upperLegR = {40, 0, 0};
    clips.push_back(
        MakeClip("BlastDoorJump", {{0.0f, Crouch()}, {0.15f, dive}, {0.65f, dive}, {0.9f, RunContact()}}));
}

void Actions(std::vector<eng::AnimationClip>& clips) {
    Pose punch = RunContact();
    punch.upperArmR = {-92, 0, -6}, punch.lowerArmR = {-4, 0, 0};
    punch.upperArmL = {30, 0, -15}, punch.lowerArmL = {-90, 0, 0};
    punch.spine = {15, -25, 0};
    punch.chest = {0, -15, 0};
    // Wound up first: the right shoulder and fist drawn back, then thrown through.
    Pose windUp = RunPass();
    windUp.upperArmR = {35, 0, 12}, windUp.lowerArmR = {-115, 0, 0};
    windUp.upperArmL = {-45, 0, -12}, windUp.lowerArmL = {-80, 0, 0};
    windUp.spine = {12, 22, 0};
    windUp.chest = {0, 10, 0};
    clips.push_back(
        MakeClip("HitEnemy",
                 {{0.0f, RunPass()}, {0.07f, windUp}, {0.13f, punch}, {0.27f, punch}, {0.4f, RunContact()}}));

    // A toe catches: pitched forward with the arms thrown out, a long catching step, back up.
    Pose trip = RunContact();
    trip.spine = {40, 0, 0};
    trip.head = {-25, 0, 0};
    trip.upperArmL = {-80, 0, -40}, trip.upperArmR = {-90, 0, 40};
    trip.upperLegR = {55, 0, 0}, trip.lowerLegR = {40, 0, 0};
    trip = Planted(trip);
    Pose caught = Mirror(RunDown());
    caught.spine = {32, 0, 0};
    caught.head = {-22, 0, 0};
    caught.upperArmL = {-40, 0, -70}, caught.lowerArmL = {-30, 0, 0};
    caught.upperArmR = {-120, 0, 60}, caught.lowerArmR = {-30, 0, 0};
    caught.upperLegR = {-45, 0, 0}, caught.lowerLegR = {70, 0, 0}, caught.footR = {-25, 0, 0};
    caught = Planted(caught);
    clips.push_back(MakeClip("Stumble", {{0.0f, RunPass()},
                                         {0.12f, trip},
                                         {0.2f, Planted(Blend(trip, caught, 0.5f))},
                                         {0.28f, caught},
                                         {0.44f, Planted(Blend(caught, RunPass(), 0.5f))},
                                         {0.52f, Planted(Blend(RunPass(), RunContact(), 0.5f))},
                                         {0.6f, RunContact()}}));

    // Jetpack and rocket.
    Pose jet = Hang();
    jet.upperArmL = {10, 0, -20}, jet.lowerArmL = {-20, 0, 0};
    jet.upperArmR = {10, 0, 20}, jet.lowerArmR = {-20, 0, 0};
    jet.spine = {20, 0, 0};
    clips.push_back(MakeClip("JetpackStart", {{0.0f, Crouch()}, {0.15f, Reach()}, {0.4f, jet}}));
    clips.push_back(MakeClip("Jetpack", {{0.0f, jet}, {0.6f, Blend(jet, Hang(), 0.15f)}, {1.2f, jet}}));
    clips.push_back(MakeClip("JetpackEnd", {{0.0f, jet}, {0.3f, Flail(0.0f)}}));
    const Pose ride = Astride();
    clips.push_back(MakeClip("PinataRocketStart", {{0.0f, Crouch()}, {0.2f, Reach()}, {0.5f, ride}}));
    Pose whoop = ride;
    whoop.upperArmR = {-160, 0, 30};
    whoop.head = {-15, 0, 10};
    clips.push_back(MakeClip("PinataRocketRide", {{0.0f, ride}, {0.5f, whoop}, {1.0f, ride}}));

    // Gliding.
    clips.push_back(MakeClip("GliderOpen", {{0.0f, Flail(0.0f)}, {0.15f, Reach()}, {0.4f, Hang()}}));
    Pose hangSwing = Hang();
    hangSwing.upperLegL = {25, 0, -4}, hangSwing.upperLegR = {5, 0, 4};
    clips.push_back(MakeClip("GliderLoop", {{0.0f, Hang()}, {0.8f, hangSwing}, {1.6f, Hang()}}));
    for (float side : {-1.0f, 1.0f}) {
        Pose bank = Hang();
        bank.hips = {0, 0, -side * 22.0f};
        bank.upperLegL = {20, 0, -side * 20.0f}, bank.upperLegR = {20, 0, -side * 20.0f};
        clips.push_back(MakeClip(side < 0 ? "GliderStrafeLeft" : "GliderStrafeRight",
                                 {{0.0f, Hang()}, {0.15f, bank}, {0.35f, bank}, {0.5f, Hang()}}));
    }
}

void Hoverboard(std::vector<eng::AnimationClip>& clips) {
    Pose sway = Board();
    sway.hips = {0, 6, 4};
    sway.upperArmL = {-10, 0, -58}, sway.upperArmR = {-30, 0, 44};
    sway = Planted(sway);
    clips.push_back(MakeClip("Hoverboard_Ride", {{0.0f, Board()}, {0.75f, sway}, {1.5f, Board()}}));
    for (float side : {-1.0f, 1.0f})
        clips.push_back(MakeClip(side < 0 ? "Hoverboard_Strafe_Left" : "Hoverboard_Strafe_Right",
                                 {{0.0f, Board()}, {0.12f, Lean(Board(), side * 1.6f)}, {0.35f, Board()}}));
    Pose low = Board();
    low.hipsOffset = {0, -0.3f, 0};
    low.upperLegL = {-80, 0, -10}, low.lowerLegL = {110, 0, 0};
    low.upperLegR = {-80, 0, 10}, low.lowerLegR = {110, 0, 0};
    low.spine = {35, 0, 0};
    low = Planted(low);
    clips.push_back(
        MakeClip("Hoverboard_Slide", {{0.0f, Board()}, {0.1f, low}, {0.5f, low}, {0.65f, Board()}}));

    // Four jump tricks, chosen by the integer "Hoverboard_JumpIndex". The board hangs from the
    // root, so the feet stay on it: each trick crouches to load up, throws its shape and lands
    // back in the riding stance.
    Pose load = Board();
    load.spine = {30, -10, 0};
    load.upperLegL = {-70, 0, -12}, load.lowerLegL = {110, 0, 0}, load.footL = {-40, 0, 12};
    load.upperLegR = {-65, 0, 12}, load.lowerLegR = {105, 0, 0}, load.footR = {-40, 0, -12};
    load.upperArmL = {30, 0, -30}, load.upperArmR = {35, 0, 30};
    load = Planted(load);
    auto trick = [&](const char* name, const Pose& shape, const Pose& held) {
        clips.push_back(MakeClip(name, {{0.0f, Board()},
                                        {0.1f, load},
                                        {0.25f, shape},
                                        {0.6f, held},
                                        {0.72f, Blend(load, Board(), 0.4f)},
                                        {0.85f, Board()}}));
    };
    // A grab: down low, the right hand on the board's edge, the left arm flung up.
    Pose grab = load;
    grab.spine = {45, 0, 0};
    grab.head = {-30, 0, 0};
    grab.upperArmR = {-35, 0, 25}, grab.lowerArmR = {-10, 0, 0};
    grab.upperArmL = {-150, 0, -40}, grab.lowerArmL = {-10, 0, 0};
    grab = Planted(grab);
    Pose grabHeld = grab;
    grabHeld.upperArmL = {-165, 0, -25};
    trick("Hoverboard_Jump0", grab, grabHeld);
    // A whole turn on the board, crouched, arms wrapped in to spin fast (thirds of a turn per key).
    Pose spin = load;
    spin.upperArmL = {-60, 0, 40}, spin.lowerArmL = {-90, 0, 0};
    spin.upperArmR = {-60, 0, -40}, spin.lowerArmR = {-90, 0, 0};
    spin = Planted(spin);
    Pose spinA = spin, spinB = spin, spinC = spin, landed = Board();
    spinA.hips.y = 120.0f, spinB.hips.y = 240.0f, spinC.hips.y = 360.0f, landed.hips.y = 360.0f;
    clips.push_back(MakeClip(
        "Hoverboard_Jump1",
        {{0.0f, Board()}, {0.1f, load}, {0.3f, spinA}, {0.5f, spinB}, {0.68f, spinC}, {0.85f, landed}}));
    // Leaning back on the tail, front leg straight, arms thrown forward.
    Pose tail = Stand();
    tail.hips = {-14, 0, 0};
    tail.spine = {-10, 0, 0};
    tail.head = {10, 0, 0};
    tail.upperLegL = {-30, 0, -12}, tail.lowerLegL = {15, 0, 0}, tail.footL = {0, 0, 12};
    tail.upperLegR = {0, 0, 12}, tail.lowerLegR = {75, 0, 0}, tail.footR = {-45, 0, -12};
    tail.upperArmL = {-110, 0, -35}, tail.lowerArmL = {-15, 0, 0};
    tail.upperArmR = {-100, 0, 45}, tail.lowerArmR = {-15, 0, 0};
    tail = Planted(tail);
    Pose tailHeld = tail;
    tailHeld.hips = {-18, 0, 0};
    tailHeld = Planted(tailHeld);
    trick("Hoverboard_Jump2", tail, tailHeld);
    // Standing tall in a star, arms up in a V, head thrown back.
    Pose star = Stand();
    star.spine = {-8, 0, 0};
    star.head = {-22, 0, 0};
    star.upperLegL = {0, 0, -16}, star.footL = {0, 0, 16};
    star.upperLegR = {0, 0, 16}, star.footR = {0, 0, -16};
    star.upperArmL = {-150, 0, -55}, star.lowerArmL = {-5, 0, 0};
    star.upperArmR = {-150, 0, 55}, star.lowerArmR = {-5, 0, 0};
    star = Planted(star);
    Pose starHeld = star;
    starHeld.upperArmL = {-165, 0, -45}, starHeld.upperArmR = {-165, 0, 45};
    trick("Hoverboard_Jump3", star, starHeld);
}

void Deaths(std::vector<eng::AnimationClip>& clips) {
    // Knocked back by something coming at the runner: thrown up and back, landing flat on the
    // back with the big head resting on the ground and the limbs splayed.
    Pose thrown = Reach();
    thrown.hips = {-50, 0, 0};
    thrown.hipsOffset = {0, 0.2f, -0.35f};
    thrown.upperLegL = {-40, 0, -10}, thrown.lowerLegL = {40, 0, 0};
    Pose flat = Stand();
    flat.hips = {-80, 0, 0};
    flat.spine = {-4, 0, 0};
    flat.head = {18, 25, 0};
    flat.hipsOffset = {0, -0.48f, -0.6f};
    flat.upperArmL = {-150, 0, -40}, flat.lowerArmL = {-20, 0, 0};
    flat.upperArmR = {-120, 0, 50}, flat.lowerArmR = {-40, 0, 0};
    flat.upperLegL = {-25, 0, -10}, flat.lowerLegL = {40, 0, 0};
    flat.upperLegR = {-5, 0, 12}, flat.lowerLegR = {10, 0, 0};
    Pose bounce = flat; // a small bounce as the body meets the ground
    bounce.hipsOffset = flat.hipsOffset + Vec3{0, 0.06f, 0};
    bounce.upperLegL = {-45, 0, -10}, bounce.upperLegR = {-30, 0, 12};
    bounce.upperArmL = {-130, 0, -50};
    clips.push_back(MakeClip("DeathMovingObstacle", {{0.0f, RunContact()},
                                                     {0.15f, thrown},
                                                     {0.45f, flat},
                                                     {0.58f, bounce},
                                                     {0.75f, flat},
                                                     {1.5f, flat}}));
    // Hit high while standing: the head snaps back and the runner falls backwards.
    Pose snap = RunPass();
    snap.spine = {-30, 0, 0};
    snap.head = {-35, 0, 0};
    snap.upperArmL = {-100, 0, -50}, snap.upperArmR = {-100, 0, 50};
    Pose toppling = Blend(snap, flat, 0.45f);
    toppling.hipsOffset = {0, 0, -0.3f};
    toppling = Planted(toppling);
    clips.push_back(MakeClip("DeathSlideObstacle", {{0.0f, RunPass()},
                                                    {0.12f, snap},
                                                    {0.35f, toppling},
                                                    {0.55f, flat},
                                                    {0.68f, bounce},
                                                    {0.85f, flat},
                                                    {1.5f, flat}}));
    // Tripped over something low: a face-plant forwards, heels kicking up.
    Pose plant = Stand();
    plant.hips = {84, 0, 0};
    plant.head = {-40, 50, 0};
    plant.hipsOffset = {0, -0.5f, 0.5f};
    plant.upperArmL = {-165, 0, -35}, plant.lowerArmL = {-10, 0, 0};
    plant.upperArmR = {-150, 0, 45}, plant.lowerArmR = {-30, 0, 0};
    plant.upperLegL = {5, 0, -8}, plant.lowerLegL = {60, 0, 0};
    plant.upperLegR = {0, 0, 8}, plant.lowerLegR = {25, 0, 0};
    Pose tipping = RunContact();
    tipping.hips = {40, 0, 0};
    tipping.spine = {20, 0, 0};
    tipping.head = {-30, 0, 0};
    tipping.upperArmL = {-100, 0, -30}, tipping.upperArmR = {-110, 0, 30};
    tipping.upperLegR = {50, 0, 0}, tipping.lowerLegR = {50, 0, 0};
    tipping.hipsOffset = {0, 0, 0.25f};
    tipping = Planted(tipping);
    Pose heels = plant;
    heels.lowerLegL = {100, 0, 0}, heels.lowerLegR = {80, 0, 0};
    clips.push_back(MakeClip("DeathJumpObstacle", {{0.0f, RunContact()},
                                                   {0.2f, tipping},
                                                   {0.31f, Planted(Blend(tipping, plant, 0.5f))},
                                                   {0.42f, plant},
                                                   {0.6f, heels},
                                                   {0.85f, plant},
                                                   {1.5f, plant}}));
    // Ran into something big: squashed flat against it, then sliding down onto the knees.
    Pose splat = Stand();
    splat.upperArmL = {-90, 0, -80}, splat.upperArmR = {-90, 0, 80};
    splat.upperLegL = {0, 0, -25}, splat.upperLegR = {0, 0, 25};
    splat.head = {-10, 0, 0};
    splat = Planted(splat);
    splat.hipsOffset.z = -0.1f;
    Pose slid = splat;
    slid.spine = {12, 0, 0};
    slid.upperArmL = {-150, 0, -45}, slid.upperArmR = {-150, 0, 45};
    slid.upperLegL = {-15, 0, -12}, slid.lowerLegL = {105, 0, 0}, slid.footL = {40, 0, 0};
    slid.upperLegR = {-15, 0, 12}, slid.lowerLegR = {105, 0, 0}, slid.footR = {40, 0, 0};
    slid.hipsOffset = {0, -0.255f, -0.15f};
    const Pose sliding = Planted(Blend(splat, slid, 0.5f));
    clips.push_back(MakeClip(
        "DeathLargeObstacle",
        {{0.0f, RunContact()}, {0.06f, splat}, {0.5f, splat}, {0.8f, sliding}, {1.1f, slid}, {1.5f, slid}}));
    // In the water: a crawl, one arm pulling under the body while the other swings over the
    // top, legs fluttering.
    Pose reach = Stand(); // the left arm reaches ahead, the right ends its pull at the hip
    reach.hips = {80, 0, 0};
    reach.hipsOffset = {0, -0.55f, 0};
    reach.head = {-60, 0, 0};
    reach.chest = {0, 0, -8};
    reach.upperArmL = {-170, 0, -10}, reach.lowerArmL = {-5, 0, 0};
    reach.upperArmR = {10, 0, 15}, reach.lowerArmR = {-15, 0, 0};
    reach.upperLegL = {-12, 0, 0}, reach.upperLegR = {12, 0, 0};
    Pose stroke = reach; // the left arm pulls down under, the right lifts out and over
    stroke.chest = {0, 0, 0};
    stroke.head = {-55, -25, 0};
    stroke.upperArmL = {-90, 0, -5}, stroke.lowerArmL = {-40, 0, 0};
    stroke.upperArmR = {-80, 0, 100}, stroke.lowerArmR = {-70, 0, 0};
    stroke.upperLegL = {12, 0, 0}, stroke.upperLegR = {-12, 0, 0};
    clips.push_back(MakeClip(
        "Swim",
        {{0.0f, reach}, {0.25f, stroke}, {0.5f, Mirror(reach)}, {0.75f, Mirror(stroke)}, {1.0f, reach}}));
}

void Menus(std::vector<eng::AnimationClip>& clips) {
    clips.push_back(MakeClip("Idle", {{0.0f, Breath(0)}, {1.2f, Breath(1)}, {2.4f, Breath(0)}}));
    // Standing with the gun held out in front, breathing, the aim drifting a little to the side.
    Pose aim = WithGun(Breath(0));
    Pose aimIn = WithGun(Breath(1));
    aimIn.chest = {-2, 4, 0};
    aimIn.head = {-2, 3, 0};
    clips.push_back(MakeClip("HoldingGun", {{0.0f, aim}, {1.2f, aimIn}, {2.4f, aim}}));
    Pose look = Breath(0.5f);
    look.head = {-5, 35, 0};
    look.chest = {0, 10, 0};
    Pose lookOther = Mirror(look);
    clips.push_back(MakeClip("Idle2", {{0.0f, Breath(0)},
                                       {0.6f, look},
                                       {1.6f, look},
                                       {2.2f, lookOther},
                                       {3.2f, lookOther},
                                       {3.8f, Breath(0)}}));
    Pose stretch = Breath(1);
    stretch.upperArmL = {-175, 0, -15}, stretch.upperArmR = {-175, 0, 15};
    stretch.lowerArmL = {-5, 0, 0}, stretch.lowerArmR = {-5, 0, 0};
    stretch.spine = {-8, 0, 0};
    stretch.footL = {25, 0, 0}, stretch.footR = {25, 0, 0}; // up on the toes
    stretch = Planted(stretch);
    clips.push_back(
        MakeClip("Idle3", {{0.0f, Breath(0)}, {0.7f, stretch}, {1.8f, stretch}, {2.6f, Breath(0)}}));

    Pose waveUp = Breath(0.5f);
    waveUp.upperArmR = {-20, 0, 150}, waveUp.lowerArmR = {-20, 0, 0};
    waveUp.head = {0, 10, 8};
    Pose waveOut = waveUp;
    waveOut.lowerArmR = {-20, 0, 35};
    clips.push_back(MakeClip("Wave", {{0.0f, Breath(0)},
                                      {0.25f, waveUp},
                                      {0.5f, waveOut},
                                      {0.75f, waveUp},
                                      {1.0f, waveOut},
                                      {1.25f, waveUp},
                                      {1.6f, Breath(0)}}));
    Pose seatedBreath = Seated();
    seatedBreath.chest = seatedBreath.chest + Vec3{-3, 0, 0};
    seatedBreath.head = {-2, 8, 3};
    seatedBreath.upperArmL = seatedBreath.upperArmL + Vec3{0, 0, -3};
    seatedBreath.upperArmR = seatedBreath.upperArmR + Vec3{0, 0, 3};
    clips.push_back(MakeClip("Sit", {{0.0f, Seated()}, {1.5f, seatedBreath}, {3.0f, Seated()}}));

    // Five dances, each with its own idea.
    auto bounce = [](float down, float twist, float armsUp) {
        Pose p = Breath(0);
        p.upperLegL = {-30 * down, 0, -4}, p.lowerLegL = {60 * down, 0, 0}, p.footL = {-30 * down, 0, 0};
        p.upperLegR = {-30 * down, 0, 4}, p.lowerLegR = {60 * down, 0, 0}, p.footR = {-30 * down, 0, 0};
        p.spine = {5 * down, twist, 0};
        p.upperArmL = {-armsUp, 0, -20}, p.upperArmR = {-armsUp, 0, 20};
        p.lowerArmL = {-60, 0, 0}, p.lowerArmR = {-60, 0, 0};
        return Planted(p);
    };
    clips.push_back(
        MakeMirroredCycle("Dance1", 1.0f, {{0.0f, bounce(1, 20, 40)}, {0.25f, bounce(0, 0, 100)}}));
    Pose point = Breath(0);
    point.upperArmR = {-150, 0, 30}, point.lowerArmR = {0, 0, 0};
    point.upperArmL = {-10, 0, -30}, point.lowerArmL = {-80, 0, 0};
    point.hips = {0, 0, 8};
    point.upperLegL = {-30, 0, -15}, point.lowerLegL = {30, 0, 0};
    point.head = {-10, 0, 15};
    point = Planted(point);
    clips.push_back(MakeMirroredCycle("Dance2", 1.2f, {{0.0f, point}, {0.3f, bounce(1, 0, 20)}}));
    // The robot: four stiff poses, each held and then snapped to the next.
    Pose robotA = Breath(0);
    robotA.upperArmL = {-90, 0, -5}, robotA.lowerArmL = {-90, 0, 0};
    robotA.upperArmR = {0, 0, 10}, robotA.lowerArmR = {-90, 0, 0};
    robotA.head = {0, 30, 0};
    robotA.chest = {0, 10, 0};
    Pose robotB = Breath(0);
    robotB.upperArmL = {-90, 0, -70}, robotB.lowerArmL = {-90, 0, 0};
    robotB.upperArmR = {-90, 0, 70}, robotB.lowerArmR = {-90, 0, 0};
    robotB.head = {-10, 0, 12};
    robotB.upperLegL = {-25, 0, -4}, robotB.lowerLegL = {50, 0, 0}, robotB.footL = {-25, 0, 0};
    robotB.upperLegR = {-25, 0, 4}, robotB.lowerLegR = {50, 0, 0}, robotB.footR = {-25, 0, 0};
    robotB = Planted(robotB);
    const float snap = 0.07f;
    clips.push_back(MakeMirroredCycle(
        "Dance3", 1.6f, {{0.0f, robotA}, {0.4f - snap, robotA}, {0.4f, robotB}, {0.8f - snap, robotB}}));
    Pose spinA = bounce(0.5f, 0, 60), spinB = spinA, spinC = spinA, spinD = spinA;
    spinB.hips = {0, 120, 0};
    spinC.hips = {0, 240, 0};
    spinD.hips = {0, 360, 0};
    Pose cheer = bounce(1, 0, 140); // facing front again after the whole turn
    cheer.hips.y = 360.0f;
    clips.push_back(MakeClip(
        "Dance4",
        {{0.0f, spinA}, {0.33f, spinB}, {0.66f, spinC}, {1.0f, spinD}, {1.4f, cheer}, {1.8f, spinD}}));
    Pose flossA = bounce(0.4f, 0, 0);
    flossA.hips = {0, 0, 10};
    flossA.upperArmL = {20, 0, 30}, flossA.upperArmR = {20, 0, 40};
    flossA.lowerArmL = {-5, 0, 0}, flossA.lowerArmR = {-5, 0, 0};
    Pose flossB = flossA;
    flossB.hips = {0, 0, -10};
    flossB.upperArmL = {-20, 0, -40}, flossB.upperArmR = {-20, 0, -30};
    flossA = Planted(flossA), flossB = Planted(flossB);
    clips.push_back(
        MakeClip("Dance5", {{0.0f, flossA}, {0.2f, flossB}, {0.4f, flossA}, {0.6f, flossB}, {0.8f, flossA}}));
    // Each pass of a dance ends with an event for the menu model's event holder.
    for (eng::AnimationClip& clip : clips)
        if (clip.name.starts_with("Dance"))
            clip.events.push_back({clip.length, "DanceFinished"});
}

// ---- the dive ----
// The diver falls along the course with the body upright in the clip's frame, belly towards
// the ground ahead (+z), seen from behind. Every pose turns about the body's middle, which
// sits kMiddle above the hips, so that spins stay in place.

constexpr float kMiddle = 0.24f; // rig metres above the hips

// The hips' offset that keeps the middle still while the hips turn `degrees` about z (a
// pinwheel as seen from behind) or x (head over heels).
Vec3 AboutMiddle(float degrees, int axis) {
    const float a = degrees * eng::kPi / 180.0f;
    const float lift = kMiddle * (1.0f - std::cos(a));
    return axis == 2 ? Vec3{kMiddle * std::sin(a), lift, 0} : Vec3{0, lift, -kMiddle * std::sin(a)};
}

// Spread out in the free fall: arms out and up in a wide Y, legs apart with the shins raised
// behind, chest arched towards the ground. `flutter` (-1..1) works the limbs against the wind.
Pose SpreadEagle(float flutter) {
    Pose p;
    p.hipsOffset = {0, 0.12f, 0};
    p.spine = {-10, 0, 0};
    p.chest = {-6, 0, 0};
    p.head = {-14, 0, 0};
    p.upperArmL = {-8 + 4 * flutter, 0, -118 - 6 * flutter}, p.lowerArmL = {-28 + 8 * flutter, 0, 0};
    p.upperArmR = {-8 - 4 * flutter, 0, 118 - 6 * flutter}, p.lowerArmR = {-28 - 8 * flutter, 0, 0};
    p.upperLegL = {18 + 4 * flutter, 0, -22}, p.lowerLegL = {60 - 8 * flutter, 0, 0}, p.footL = {20, 0, 0};
    p.upperLegR = {18 - 4 * flutter, 0, 22}, p.lowerLegR = {60 + 8 * flutter, 0, 0}, p.footR = {20, 0, 0};
    return p;
}

// Head first towards the ground for speed: pitched forward, arms swept back along the body,
// legs straight and together.
Pose Streamline(float sway) {
    Pose p;
    p.hips = {75, 0, sway * 4};
    p.hipsOffset = AboutMiddle(75, 0) + Vec3{0, 0.2f, 0};
    p.spine = {10, 0, 0};
    p.head = {-35, 0, 0};
    p.upperArmL = {30, 0, -14 + 3 * sway}, p.lowerArmL = {-6, 0, 0};
    p.upperArmR = {30, 0, 14 + 3 * sway}, p.lowerArmR = {-6, 0, 0};
    p.upperLegL = {4, 0, -3}, p.lowerLegL = {8 + 4 * sway, 0, 0}, p.footL = {35, 0, 0};
    p.upperLegR = {4, 0, 3}, p.lowerLegR = {8 - 4 * sway, 0, 0}, p.footR = {35, 0, 0};
    return p;
}

// Knocked into a spin: pulled half in, the body turned `degrees` about the middle.
Pose Tumbling(float degrees) {
    Pose p = Blend(SpreadEagle(0), Tuck(), 0.45f);
    // Raised while it spins so that big heads clear the ground of the clip checks too.
    p.hipsOffset =
        Vec3{0, 0.12f + 0.3f * std::sin(std::min(std::abs(degrees), 180.0f) * eng::kPi / 360.0f), 0} +
        AboutMiddle(degrees, 2);
    p.hips = {0, 0, degrees};
    p.head = {10, 0, 0};
    return p;
}

// Out of control towards the ground: arms windmilling over the head, legs kicking.
Pose Panic(float phase) {
    Pose p = Flail(phase);
    const float s = std::sin(phase * 2.0f * eng::kPi);
    p.hipsOffset = {0, 0.12f, 0};
    p.head = {-25, 12 * s, 0};
    p.upperArmL = {-150 + 25 * s, 0, -40}, p.lowerArmL = {-25, 0, 0};
    p.upperArmR = {-150 - 25 * s, 0, 40}, p.lowerArmR = {-25, 0, 0};
    return p;
}

// Flat on the back after the fall, limbs spread in a star, the head lolling.
Pose Splat(float squash) {
    Pose p;
    p.hips = {-80, 0, 0};
    p.spine = {-4, 0, 0};
    p.head = {18, 20, 0};
    p.hipsOffset = {0, -0.46f - 0.03f * squash, -0.6f};
    p.upperArmL = {-100, 0, -70 - 10 * squash}, p.lowerArmL = {-25, 0, 0};
    p.upperArmR = {-100, 0, 70 + 10 * squash}, p.lowerArmR = {-25, 0, 0};
    p.upperLegL = {-10, 0, -28}, p.lowerLegL = {20, 0, 0};
    p.upperLegR = {-10, 0, 28}, p.lowerLegR = {20, 0, 0};
    return p;
}

void Dive(std::vector<eng::AnimationClip>& clips) {
    clips.push_back(MakeClip("SkydiveFreeFall", {{0.0f, SpreadEagle(0)},
                                                 {0.4f, SpreadEagle(1)},
                                                 {0.8f, SpreadEagle(0)},
                                                 {1.2f, SpreadEagle(-1)},
                                                 {1.6f, SpreadEagle(0)}}));
    // A whole turn in eighths and a shake out of it, back into the spread.
    std::vector<Key> spin = {{0.0f, SpreadEagle(0)}};
    for (int i = 1; i <= 8; ++i)
        spin.push_back({0.08f + 0.1f * static_cast<float>(i), Tumbling(-45.0f * static_cast<float>(i))});
    Pose out = SpreadEagle(1);
    out.hips = {0, 0, -360};
    spin.push_back({1.15f, out});
    Pose settled = SpreadEagle(0);
    settled.hips = {0, 0, -360};
    spin.push_back({1.4f, settled});
    clips.push_back(MakeClip("SkydiveTumble", spin));
    // Tucks into the dive, holds it for the boost's three seconds and opens out again.
    clips.push_back(MakeClip("SkydiveBoost", {{0.0f, SpreadEagle(0)},
                                              {0.25f, Streamline(0)},
                                              {0.9f, Streamline(1)},
                                              {1.6f, Streamline(-1)},
                                              {2.4f, Streamline(0.5f)},
                                              {2.7f, Streamline(0)},
                                              {3.0f, SpreadEagle(0)}}));
    clips.push_back(MakeClip("SkydiveFlail", {{0.0f, Panic(0.0f)},
                                              {0.15f, Panic(0.25f)},
                                              {0.3f, Panic(0.5f)},
                                              {0.45f, Panic(0.75f)},
                                              {0.6f, Panic(0.0f)}}));
    // Hits the ground flat, squashes, bounces a little and lies there.
    Pose falling = Panic(0.0f);
    falling.hipsOffset.y += 0.25f;
    clips.push_back(MakeClip("SkydiveLand", {{0.0f, falling},
                                             {0.08f, Splat(1)},
                                             {0.2f, Splat(-0.5f)},
                                             {0.32f, Splat(0.4f)},
                                             {0.5f, Splat(0)},
                                             {1.5f, Splat(0)}}));
}

} // namespace

std::vector<eng::AnimationClip> CharacterClips() {
    std::vector<eng::AnimationClip> clips;
    Locomotion(clips);
    Actions(clips);
    Hoverboard(clips);
    Deaths(clips);
    Menus(clips);
    Dive(clips);
    return clips;
}

} // namespace characters
