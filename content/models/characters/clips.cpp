#include "clips.h"

#include "pose.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace characters {

namespace {

// ---- poses the clips share ----

Pose Stand() {
    return Pose{};
}

Pose RunContact() {
    Pose p;
    p.hipsOffset = {0, -0.035f, 0};
    p.spine = {12, 4, 0};
    p.chest = {4, 6, 0};
    p.head = {-8, -6, 0};
    p.upperLegL = {-48, 0, 0}, p.lowerLegL = {18, 0, 0}, p.footL = {-10, 0, 0};
    p.upperLegR = {32, 0, 0}, p.lowerLegR = {78, 0, 0}, p.footR = {25, 0, 0};
    p.upperArmL = {42, 0, -8}, p.lowerArmL = {-60, 0, 0};
    p.upperArmR = {-50, 0, 10}, p.lowerArmR = {-85, 0, 0};
    return p;
}

Pose RunPass() {
    Pose p;
    p.hipsOffset = {0, 0.045f, 0};
    p.spine = {12, 0, 0};
    p.chest = {4, 0, 0};
    p.head = {-8, 0, 0};
    p.upperLegL = {-8, 0, 0}, p.lowerLegL = {12, 0, 0}, p.footL = {-5, 0, 0};
    p.upperLegR = {-30, 0, 0}, p.lowerLegR = {105, 0, 0}, p.footR = {30, 0, 0};
    p.upperArmL = {5, 0, -8}, p.lowerArmL = {-75, 0, 0};
    p.upperArmR = {-5, 0, 8}, p.lowerArmR = {-80, 0, 0};
    return p;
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
    p.spine = {18, 0, 0};
    p.upperLegL = {-75, 0, -4}, p.lowerLegL = {105, 0, 0}, p.footL = {20, 0, 0};
    p.upperLegR = {-60, 0, 4}, p.lowerLegR = {95, 0, 0}, p.footR = {20, 0, 0};
    p.upperArmL = {-30, 0, -55}, p.lowerArmL = {-50, 0, 0};
    p.upperArmR = {-30, 0, 55}, p.lowerArmR = {-50, 0, 0};
    p.head = {-10, 0, 0};
    return p;
}

Pose Crouch() {
    Pose p;
    p.hipsOffset = {0, -0.12f, 0};
    p.spine = {25, 0, 0};
    p.upperLegL = {-45, 0, 0}, p.lowerLegL = {80, 0, 0}, p.footL = {-35, 0, 0};
    p.upperLegR = {-45, 0, 0}, p.lowerLegR = {80, 0, 0}, p.footR = {-35, 0, 0};
    p.upperArmL = {45, 0, -10}, p.lowerArmL = {-30, 0, 0};
    p.upperArmR = {45, 0, 10}, p.lowerArmR = {-30, 0, 0};
    return p;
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
    return p;
}

Pose Flail(float phase) { // falling: arms and legs paddle
    Pose p;
    const float s = std::sin(phase * 2.0f * eng::kPi);
    p.spine = {5, 0, 0};
    p.upperArmL = {-60 + 15 * s, 0, -70}, p.lowerArmL = {-30, 0, 0};
    p.upperArmR = {-60 - 15 * s, 0, 70}, p.lowerArmR = {-30, 0, 0};
    p.upperLegL = {-25 + 15 * s, 0, -6}, p.lowerLegL = {40, 0, 0};
    p.upperLegR = {-5 - 15 * s, 0, 6}, p.lowerLegR = {55, 0, 0};
    p.head = {-10, 0, 0};
    return p;
}

Pose SlideLow() {
    Pose p;
    p.hipsOffset = {0, -0.5f, -0.05f};
    p.hips = {-10, 0, 0};
    p.spine = {-45, 0, 0};
    p.chest = {-10, 0, 0};
    p.head = {40, 0, 0};
    p.upperLegL = {-85, 0, 0}, p.lowerLegL = {8, 0, 0}, p.footL = {-20, 0, 0};
    p.upperLegR = {-35, 0, 10}, p.lowerLegR = {100, 0, 0}, p.footR = {0, 0, 0};
    p.upperArmL = {35, 0, -40}, p.lowerArmL = {-10, 0, 0};
    p.upperArmR = {-70, 0, 30}, p.lowerArmR = {-40, 0, 0};
    return p;
}

Pose Board() { // riding the hoverboard: knees soft, arms out for balance
    Pose p;
    p.hipsOffset = {0, -0.07f, 0};
    p.spine = {10, 0, 0};
    p.upperLegL = {-30, 0, -8}, p.lowerLegL = {45, 0, 0}, p.footL = {-15, 0, 8};
    p.upperLegR = {-30, 0, 8}, p.lowerLegR = {45, 0, 0}, p.footR = {-15, 0, -8};
    p.upperArmL = {-20, 0, -50}, p.lowerArmL = {-25, 0, 0};
    p.upperArmR = {-20, 0, 50}, p.lowerArmR = {-25, 0, 0};
    return p;
}

Pose Lean(Pose p, float side) { // side -1 left, +1 right
    p.hips = p.hips + Vec3{0, 0, -side * 16.0f};
    p.spine = p.spine + Vec3{0, side * 6.0f, -side * 8.0f};
    p.head = p.head + Vec3{0, 0, side * 10.0f};
    p.hipsOffset = p.hipsOffset + Vec3{side * 0.03f, -0.02f, 0};
    return p;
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

Pose Seated() {
    Pose p;
    p.hipsOffset = {0, -0.36f, 0};
    p.spine = {-5, 0, 0};
    p.upperLegL = {-88, 0, -6}, p.lowerLegL = {85, 0, 0};
    p.upperLegR = {-88, 0, 6}, p.lowerLegR = {85, 0, 0};
    p.upperArmL = {-15, 0, -12}, p.lowerArmL = {-50, 0, 0};
    p.upperArmR = {-15, 0, 12}, p.lowerArmR = {-50, 0, 0};
    return p;
}

Pose Breath(float amount) {
    Pose p;
    p.chest = {-2 * amount, 0, 0};
    p.head = {-2 * amount, 0, 0};
    p.upperArmL = {0, 0, -6 - 2 * amount};
    p.upperArmR = {0, 0, 6 + 2 * amount};
    p.hipsOffset = {0, 0.006f * amount, 0};
    return p;
}

// ---- clips by family ----

void Locomotion(std::vector<eng::AnimationClip>& clips) {
    const float run = 0.62f;
    clips.push_back(MakeMirroredCycle("Run", run, {{0.0f, RunContact()}, {run * 0.25f, RunPass()}}));
    clips.push_back(
        MakeMirroredCycle("RunGun", run, {{0.0f, WithGun(RunContact())}, {run * 0.25f, WithGun(RunPass())}}));
    // The same stride tilted against a wall on that side (feet towards the wall).
    for (float side : {-1.0f, 1.0f}) {
        auto tilt = [&](Pose p) {
            p.hips = p.hips + Vec3{0, 0, side * 38.0f};
            p.head = p.head + Vec3{0, 0, -side * 20.0f};
            p.hipsOffset = p.hipsOffset + Vec3{side * 0.12f, 0.05f, 0};
            return p;
        };
        clips.push_back(MakeMirroredCycle(side < 0 ? "WallRunLeft" : "WallRunRight", run * 0.9f,
                                          {{0.0f, tilt(RunContact())}, {run * 0.225f, tilt(RunPass())}}));
    }
    for (float side : {-1.0f, 1.0f})
        clips.push_back(MakeClip(side < 0 ? "StrafeLeft" : "StrafeRight", {{0.0f, RunPass()},
                                                                           {0.1f, Lean(RunContact(), side)},
                                                                           {0.24f, Lean(RunPass(), side)},
                                                                           {0.36f, RunContact()}}));
    clips.push_back(MakeClip("Jump", {{0.0f, Crouch()},
                                      {0.08f, Reach()},
                                      {0.3f, Tuck()},
                                      {0.6f, Blend(Tuck(), Flail(0.0f), 0.4f)},
                                      {0.8f, Blend(Tuck(), Flail(0.0f), 0.6f)}}));
    clips.push_back(MakeClip("RampJump", {{0.0f, Crouch()},
                                          {0.12f, Reach()},
                                          {0.45f, Blend(Reach(), Flail(0.25f), 0.6f)},
                                          {0.9f, Flail(0.5f)}}));
    clips.push_back(MakeClip("Fall", {{0.0f, Flail(0.0f)},
                                      {0.3f, Flail(0.25f)},
                                      {0.6f, Flail(0.5f)},
                                      {0.9f, Flail(0.75f)},
                                      {1.2f, Flail(0.0f)}}));
    // Down in 0.1 s, held, and up again by 0.6 s: the slide ends by itself.
    clips.push_back(MakeClip("Slide", {{0.0f, RunPass()},
                                       {0.1f, SlideLow()},
                                       {0.48f, SlideLow()},
                                       {0.6f, Blend(SlideLow(), RunContact(), 0.6f)},
                                       {0.7f, RunContact()}}));
    Pose roll = Tuck();
    roll.hipsOffset = {0, -0.35f, 0};
    // A whole turn in thirds, so that no key is half a turn from the last.
    Pose rollA = roll, rollB = roll, rollC = roll;
    rollA.hips = {120, 0, 0};
    rollB.hips = {240, 0, 0};
    rollC.hips = {360, 0, 0};
    clips.push_back(MakeClip("LandForwardRoll", {{0.0f, Crouch()},
                                                 {0.12f, roll},
                                                 {0.25f, rollA},
                                                 {0.38f, rollB},
                                                 {0.52f, rollC},
                                                 {0.7f, RunContact()}}));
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
    clips.push_back(
        MakeClip("HitEnemy", {{0.0f, RunPass()}, {0.08f, punch}, {0.25f, punch}, {0.4f, RunContact()}}));

    Pose trip = RunContact();
    trip.spine = {40, 0, 0};
    trip.head = {-25, 0, 0};
    trip.upperArmL = {-80, 0, -40}, trip.upperArmR = {-90, 0, 40};
    trip.upperLegR = {55, 0, 0}, trip.lowerLegR = {40, 0, 0};
    trip.hipsOffset = {0, -0.06f, 0};
    clips.push_back(MakeClip(
        "Stumble",
        {{0.0f, RunPass()}, {0.12f, trip}, {0.35f, Blend(trip, RunPass(), 0.5f)}, {0.6f, RunContact()}}));

    // Jetpack and rocket.
    Pose jet = Hang();
    jet.upperArmL = {10, 0, -20}, jet.lowerArmL = {-20, 0, 0};
    jet.upperArmR = {10, 0, 20}, jet.lowerArmR = {-20, 0, 0};
    jet.spine = {20, 0, 0};
    clips.push_back(MakeClip("JetpackStart", {{0.0f, Crouch()}, {0.15f, Reach()}, {0.4f, jet}}));
    clips.push_back(MakeClip("Jetpack", {{0.0f, jet}, {0.6f, Blend(jet, Hang(), 0.15f)}, {1.2f, jet}}));
    clips.push_back(MakeClip("JetpackEnd", {{0.0f, jet}, {0.3f, Flail(0.0f)}}));
    Pose ride = Seated();
    ride.hipsOffset = {0, -0.2f, 0};
    ride.upperArmL = {-55, 0, -10}, ride.lowerArmL = {-30, 0, 0};
    ride.upperArmR = {-55, 0, 10}, ride.lowerArmR = {-30, 0, 0};
    ride.spine = {15, 0, 0};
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
    clips.push_back(MakeClip("Hoverboard_Ride", {{0.0f, Board()}, {0.75f, sway}, {1.5f, Board()}}));
    for (float side : {-1.0f, 1.0f})
        clips.push_back(MakeClip(side < 0 ? "Hoverboard_Strafe_Left" : "Hoverboard_Strafe_Right",
                                 {{0.0f, Board()}, {0.12f, Lean(Board(), side * 1.6f)}, {0.35f, Board()}}));
    Pose low = Board();
    low.hipsOffset = {0, -0.3f, 0};
    low.upperLegL = {-80, 0, -10}, low.lowerLegL = {110, 0, 0};
    low.upperLegR = {-80, 0, 10}, low.lowerLegR = {110, 0, 0};
    low.spine = {35, 0, 0};
    clips.push_back(
        MakeClip("Hoverboard_Slide", {{0.0f, Board()}, {0.1f, low}, {0.5f, low}, {0.65f, Board()}}));

    // Four jump tricks, chosen by the integer "Hoverboard_JumpIndex".
    Pose grab = Tuck();
    grab.upperArmR = {-20, 0, 5}, grab.lowerArmR = {-20, 0, 0};
    clips.push_back(
        MakeClip("Hoverboard_Jump0",
                 {{0.0f, Board()}, {0.15f, Tuck()}, {0.35f, grab}, {0.65f, grab}, {0.85f, Board()}}));
    Pose spin0 = Tuck(), spin1 = Tuck(), spin2 = Tuck(), spin3 = Tuck();
    spin1.hips = {0, 120, 0};
    spin2.hips = {0, 240, 0};
    spin3.hips = {0, 360, 0};
    clips.push_back(MakeClip(
        "Hoverboard_Jump1",
        {{0.0f, Board()}, {0.12f, spin0}, {0.32f, spin1}, {0.52f, spin2}, {0.72f, spin3}, {0.9f, Board()}}));
    Pose kick = Reach();
    kick.upperLegL = {-70, 0, -30}, kick.lowerLegL = {0, 0, 0};
    kick.upperLegR = {20, 0, 30}, kick.lowerLegR = {60, 0, 0};
    clips.push_back(
        MakeClip("Hoverboard_Jump2", {{0.0f, Board()}, {0.15f, kick}, {0.6f, kick}, {0.85f, Board()}}));
    Pose star = Reach();
    star.upperArmL = {-90, 0, -80}, star.upperArmR = {-90, 0, 80};
    star.upperLegL = {0, 0, -30}, star.upperLegR = {0, 0, 30};
    clips.push_back(
        MakeClip("Hoverboard_Jump3", {{0.0f, Board()}, {0.15f, star}, {0.6f, star}, {0.85f, Board()}}));
}

void Deaths(std::vector<eng::AnimationClip>& clips) {
    // Knocked back by something coming at the runner.
    Pose thrown = Reach();
    thrown.hips = {-70, 0, 0};
    thrown.hipsOffset = {0, 0.2f, -0.4f};
    Pose flat = Stand();
    flat.hips = {-90, 0, 0};
    flat.hipsOffset = {0, -0.6f, -1.1f};
    flat.upperArmL = {-170, 0, -30}, flat.upperArmR = {-170, 0, 30};
    flat.upperLegL = {-10, 0, -10}, flat.upperLegR = {-10, 0, 10};
    clips.push_back(
        MakeClip("DeathMovingObstacle", {{0.0f, RunContact()}, {0.15f, thrown}, {0.6f, flat}, {1.5f, flat}}));
    // Hit high while standing: the head snaps back and the runner falls backwards.
    Pose snap = RunPass();
    snap.spine = {-30, 0, 0};
    snap.head = {-35, 0, 0};
    snap.upperArmL = {-100, 0, -50}, snap.upperArmR = {-100, 0, 50};
    clips.push_back(
        MakeClip("DeathSlideObstacle", {{0.0f, RunPass()}, {0.12f, snap}, {0.6f, flat}, {1.5f, flat}}));
    // Tripped over something low: a face-plant forwards.
    Pose plant = Stand();
    plant.hips = {90, 0, 0};
    plant.hipsOffset = {0, -0.62f, 0.6f};
    plant.upperArmL = {-160, 0, -40}, plant.upperArmR = {-160, 0, 40};
    plant.upperLegL = {10, 0, -8}, plant.lowerLegL = {40, 0, 0};
    plant.upperLegR = {5, 0, 8}, plant.lowerLegR = {60, 0, 0};
    Pose tipping = Blend(RunContact(), plant, 0.45f);
    clips.push_back(
        MakeClip("DeathJumpObstacle", {{0.0f, RunContact()}, {0.2f, tipping}, {0.5f, plant}, {1.5f, plant}}));
    // Ran into something big: squashed flat against it, then sliding down.
    Pose splat = Stand();
    splat.upperArmL = {-90, 0, -80}, splat.upperArmR = {-90, 0, 80};
    splat.upperLegL = {0, 0, -25}, splat.upperLegR = {0, 0, 25};
    splat.head = {-10, 0, 0};
    splat.hipsOffset = {0, 0.05f, -0.1f};
    Pose slid = splat;
    slid.hipsOffset = {0, -0.45f, -0.25f};
    slid.upperLegL = {-80, 0, -25}, slid.lowerLegL = {80, 0, 0};
    slid.upperLegR = {-80, 0, 25}, slid.lowerLegR = {80, 0, 0};
    clips.push_back(
        MakeClip("DeathLargeObstacle",
                 {{0.0f, RunContact()}, {0.06f, splat}, {0.5f, splat}, {1.1f, slid}, {1.5f, slid}}));
    // In the water: a crawl stroke with the body flat.
    Pose swimA = Stand(), swimB = Stand();
    for (Pose* s : {&swimA, &swimB}) {
        s->hips = {80, 0, 0};
        s->hipsOffset = {0, -0.55f, 0};
        s->head = {-60, 0, 0};
    }
    swimA.upperArmL = {-170, 0, -10}, swimA.upperArmR = {0, 0, 15};
    swimA.upperLegL = {-15, 0, 0}, swimA.upperLegR = {15, 0, 0};
    swimB = Mirror(swimA);
    clips.push_back(MakeClip("Swim", {{0.0f, swimA}, {0.5f, swimB}, {1.0f, swimA}}));
}

void Menus(std::vector<eng::AnimationClip>& clips) {
    clips.push_back(MakeClip("Idle", {{0.0f, Breath(0)}, {1.2f, Breath(1)}, {2.4f, Breath(0)}}));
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
    stretch.hipsOffset = {0, 0.03f, 0};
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
    clips.push_back(
        MakeClip("Sit", {{0.0f, Seated()}, {1.5f, Blend(Seated(), Breath(1), 0.2f)}, {3.0f, Seated()}}));

    // Five dances, each with its own idea.
    auto bounce = [](float down, float twist, float armsUp) {
        Pose p = Breath(0);
        p.hipsOffset = {0, -0.06f * down, 0};
        p.upperLegL = {-20 * down, 0, -4}, p.lowerLegL = {40 * down, 0, 0}, p.footL = {-20 * down, 0, 0};
        p.upperLegR = {-20 * down, 0, 4}, p.lowerLegR = {40 * down, 0, 0}, p.footR = {-20 * down, 0, 0};
        p.spine = {5 * down, twist, 0};
        p.upperArmL = {-armsUp, 0, -20}, p.upperArmR = {-armsUp, 0, 20};
        p.lowerArmL = {-60, 0, 0}, p.lowerArmR = {-60, 0, 0};
        return p;
    };
    clips.push_back(
        MakeMirroredCycle("Dance1", 1.0f, {{0.0f, bounce(1, 20, 40)}, {0.25f, bounce(0, 0, 100)}}));
    Pose point = Breath(0);
    point.upperArmR = {-150, 0, 30}, point.lowerArmR = {0, 0, 0};
    point.upperArmL = {-10, 0, -30}, point.lowerArmL = {-80, 0, 0};
    point.hips = {0, 0, 8};
    point.upperLegL = {-30, 0, -15}, point.lowerLegL = {30, 0, 0};
    point.head = {-10, 0, 15};
    clips.push_back(MakeMirroredCycle("Dance2", 1.2f, {{0.0f, point}, {0.3f, bounce(1, 0, 20)}}));
    Pose robotA = Breath(0);
    robotA.upperArmL = {-90, 0, -5}, robotA.lowerArmL = {-90, 0, 0};
    robotA.upperArmR = {0, 0, 10}, robotA.lowerArmR = {-90, 0, 0};
    robotA.head = {0, 30, 0};
    clips.push_back(MakeMirroredCycle("Dance3", 1.0f, {{0.0f, robotA}, {0.22f, robotA}}));
    Pose spinA = bounce(0.5f, 0, 60), spinB = spinA, spinC = spinA, spinD = spinA;
    spinB.hips = {0, 120, 0};
    spinC.hips = {0, 240, 0};
    spinD.hips = {0, 360, 0};
    clips.push_back(MakeClip("Dance4", {{0.0f, spinA},
                                        {0.33f, spinB},
                                        {0.66f, spinC},
                                        {1.0f, spinD},
                                        {1.4f, bounce(1, 0, 140)},
                                        {1.8f, spinA}}));
    Pose flossA = bounce(0.4f, 0, 0);
    flossA.hips = {0, 0, 10};
    flossA.upperArmL = {20, 0, 30}, flossA.upperArmR = {20, 0, 40};
    flossA.lowerArmL = {-5, 0, 0}, flossA.lowerArmR = {-5, 0, 0};
    Pose flossB = flossA;
    flossB.hips = {0, 0, -10};
    flossB.upperArmL = {-20, 0, -40}, flossB.upperArmR = {-20, 0, -30};
    clips.push_back(
        MakeClip("Dance5", {{0.0f, flossA}, {0.2f, flossB}, {0.4f, flossA}, {0.6f, flossB}, {0.8f, flossA}}));
}

} // namespace

std::vector<eng::AnimationClip> CharacterClips() {
    std::vector<eng::AnimationClip> clips;
    Locomotion(clips);
    Actions(clips);
    Hoverboard(clips);
    Deaths(clips);
    Menus(clips);
    return clips;
}

namespace {

using eng::AnimatorCondition;
using eng::AnimatorTransition;
using eng::ConditionMode;

AnimatorCondition Trigger(const char* name) {
    return {name, ConditionMode::If, 0.0f};
}

} // namespace

eng::AnimatorController CharacterController() {
    eng::AnimatorController c;
    c.name = "Character";
    c.defaultState = "Idle";
    for (const eng::AnimationClip& clip : CharacterClips()) {
        static const char* const kLooping[] = {"Run",
                                               "RunGun",
                                               "WallRunLeft",
                                               "WallRunRight",
                                               "Fall",
                                               "Jetpack",
                                               "PinataRocketRide",
                                               "GliderLoop",
                                               "Hoverboard_Ride",
                                               "Swim",
                                               "Idle",
                                               "Sit",
                                               "Dance1",
                                               "Dance2",
                                               "Dance3",
                                               "Dance4",
                                               "Dance5"};
        const bool loop =
            std::find(std::begin(kLooping), std::end(kLooping), clip.name) != std::end(kLooping);
        c.states.push_back({clip.name, clip.name, 1.0f, loop});
    }
    c.parameters.push_back({"HasGun", eng::ParameterType::Bool, 0.0f});
    c.parameters.push_back({"Hoverboard_JumpIndex", eng::ParameterType::Int, 0.0f});

    // Triggers that go straight to the state of the same name, from anywhere.
    static const char* const kDirect[] = {"Jump",
                                          "Slide",
                                          "Fall",
                                          "StrafeLeft",
                                          "StrafeRight",
                                          "RampJump",
                                          "HitEnemy",
                                          "Stumble",
                                          "WallRunLeft",
                                          "WallRunRight",
                                          "Hoverboard_Ride",
                                          "Hoverboard_Strafe_Left",
                                          "Hoverboard_Strafe_Right",
                                          "Hoverboard_Slide",
                                          "GliderOpen",
                                          "GliderLoop",
                                          "GliderStrafeLeft",
                                          "GliderStrafeRight",
                                          "JetpackStart",
                                          "JetpackEnd",
                                          "LandForwardRoll",
                                          "BlastDoorJump",
                                          "PinataRocketStart",
                                          "DeathMovingObstacle",
                                          "DeathSlideObstacle",
                                          "DeathJumpObstacle",
                                          "DeathLargeObstacle",
                                          "Swim",
                                          "Idle",
                                          "Wave",
                                          "Sit",
                                          "Dance1",
                                          "Dance2",
                                          "Dance3",
                                          "Dance4",
                                          "Dance5"};
    for (const char* name : kDirect) {
        c.parameters.push_back({name, eng::ParameterType::Trigger, 0.0f});
        c.transitions.push_back({eng::kAnyState, name, {Trigger(name)}, std::nullopt, 0.08f});
    }
    // "Run" picks the armed stride while a gun is out.
    c.parameters.push_back({"Run", eng::ParameterType::Trigger, 0.0f});
    c.transitions.push_back(
        {eng::kAnyState, "RunGun", {Trigger("Run"), {"HasGun", ConditionMode::If, 0}}, std::nullopt, 0.1f});
    c.transitions.push_back(
        {eng::kAnyState, "Run", {Trigger("Run"), {"HasGun", ConditionMode::IfNot, 0}}, std::nullopt, 0.1f});
    c.transitions.push_back({"Run", "RunGun", {{"HasGun", ConditionMode::If, 0}}, std::nullopt, 0.15f});
    c.transitions.push_back({"RunGun", "Run", {{"HasGun", ConditionMode::IfNot, 0}}, std::nullopt, 0.15f});
    // One trick of four on the board, by the jump index.
    c.parameters.push_back({"Hoverboard_Jump", eng::ParameterType::Trigger, 0.0f});
    for (int i = 0; i < 4; ++i)
        c.transitions.push_back({eng::kAnyState,
                                 "Hoverboard_Jump" + std::to_string(i),
                                 {Trigger("Hoverboard_Jump"),
                                  {"Hoverboard_JumpIndex", ConditionMode::Equals, static_cast<float>(i)}},
                                 std::nullopt,
                                 0.06f});

    // One-shots hand back when they end.
    auto back = [&](const char* from, const char* to) {
        c.transitions.push_back({from, to, {}, 1.0f, 0.12f});
    };
    for (const char* from :
         {"StrafeLeft", "StrafeRight", "Slide", "HitEnemy", "Stumble", "LandForwardRoll", "BlastDoorJump"}) {
        c.transitions.push_back({from, "RunGun", {{"HasGun", ConditionMode::If, 0}}, 1.0f, 0.12f});
        back(from, "Run");
    }
    back("Jump", "Fall");
    back("RampJump", "Fall");
    back("JetpackStart", "Jetpack");
    back("JetpackEnd", "Fall");
    back("PinataRocketStart", "PinataRocketRide");
    back("GliderOpen", "GliderLoop");
    back("GliderStrafeLeft", "GliderLoop");
    back("GliderStrafeRight", "GliderLoop");
    for (const char* from : {"Hoverboard_Strafe_Left", "Hoverboard_Strafe_Right", "Hoverboard_Slide",
                             "Hoverboard_Jump0", "Hoverboard_Jump1", "Hoverboard_Jump2", "Hoverboard_Jump3"})
        back(from, "Hoverboard_Ride");
    // The menus' idle: three breaths, a look round, three more, a stretch.
    c.transitions.push_back({"Idle", "Idle2", {}, 3.0f, 0.3f});
    c.transitions.push_back({"Idle2", "Idle3", {}, 1.0f, 0.3f});
    c.transitions.push_back({"Idle3", "Idle", {}, 1.0f, 0.3f});
    back("Wave", "Idle");
    return c;
}

} // namespace characters
