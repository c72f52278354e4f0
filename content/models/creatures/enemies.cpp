/*
 * Builds five enemy models in code: primitive meshes are merged into parts and hung on a tree of
 * named nodes. A parent node is made first, because its index is passed to its children. Each
 * builder then stores a hit box with a JSON behaviour string on the root, adds a crosshair,
 * records its clips and returns the result of Take. Clips find nodes by name, so a renamed node
 * must be renamed in its tracks as well. All five models carry the same six clip names: Stand,
 * Walk, StrafeLeft, StrafeRight, Hit and Death. The two-legged pair get theirs from one shared
 * helper, while the others write their own.
 */
#include "enemies.h"

#include "shapes.h"

#include <fmt/format.h>

namespace creatures {

namespace {

const Color kShell = Color::Hex(0xeef0f4);
// Not just the robot's: this shade is also used for the brute's knuckles, the pod's spike, the
// unibot's spokes and the crawler's rollers and claw arms, so a change here shows on all five
// models.
const Color kShellShade = Color::Hex(0xc9cdd8);
const Color kJoint = Color::Hex(0x4a5068);
const Color kVisor = Color::Hex(0x1b2350);
const Color kBruteArmour = Color::Hex(0xe0782a);
const Color kBruteDark = Color::Hex(0x3c4258);
const Color kBalloon = Color::Hex(0xa958f0);
const Color kBalloonLight = Color::Hex(0xd7a8ff);
const Color kUniBody = Color::Hex(0xffc21a);
const Color kCrawlerHull = Color::Hex(0x2fb8a8);

// The model turns to face the runner (-z); parts are built facing +z inside the root.
const Quat kFaceRunner = eng::EulerDegrees(0, 180, 0);

std::string EnemyBehaviour(int type, int health) {
    // The doubled braces are fmt escapes for literal ones and the two single pairs take the
    // numbers, so type 2 with health 3 gives {"name":"Enemy","enemyType":2,"maxHealth":3}. Type 1
    // is shared by the robot, the unibot and the crawler, so it does not identify a model.
    return fmt::format(R"({{"name":"Enemy","enemyType":{},"maxHealth":{}}})", type, health);
}

// A red ball with a pale glint set up and forward. The glint's centre lies about 0.76 radii out
// and its own radius is 0.45, so it breaks through the surface instead of being buried. It looks
// along +z, so the part it is added to must face that way too.
Mesh Eye(float radius) {
    Mesh m;
    m.Add(kit::Sphere(radius, kTargetRed, 4, 8));
    m.Add(kit::Sphere(radius * 0.45f, Color::Hex(0xffd0d0), 3, 6), Vec3{0, radius * 0.3f, radius * 0.7f});
    return m;
}

// Stand, walk, strafe, hit and death for a two-legged bot whose parts are named
// <body>, <head>, Arm.L/R, Leg.L/R.
void BipedClips(ModelBuilder& m, const char* root, const char* body, const char* head, float stride,
                float weight) {
    // Weight scales only the vertical bob; the robot's 1 gives 0.03 and the brute's 2 gives 0.06.
    // Limb names are fixed in the tracks below, while root, body and head names come from the
    // caller. Stand, Walk and the strafes end on their first key and so can repeat without a jump.
    // Hit returns to its starting pose after 0.32 s, and Death ends in a thrown pose.
    const float bob = 0.03f * weight;
    m.Clip(ClipBuilder(m, "Stand")
               .Move(body, {{0, {0, 0, 0}}, {0.6f, {0, -bob, 0}}, {1.2f, {0, 0, 0}}})
               .Turn(head, {{0, {0, -8, 0}},
                            {0.6f, {4, 0, 0}},
                            {1.2f, {0, 8, 0}},
                            {1.8f, {4, 0, 0}},
                            {2.4f, {0, -8, 0}}})
               .Turn("Arm.L", {{0, {0, 0, -6}}, {0.6f, {6, 0, -10}}, {1.2f, {0, 0, -6}}})
               .Turn("Arm.R", {{0, {0, 0, 6}}, {0.6f, {6, 0, 10}}, {1.2f, {0, 0, 6}}})
               .Take());
    const float s = stride;
    // One cycle is two steps. Each arm swings against the leg on its own side, and the body is
    // lowest when the legs are furthest apart and highest as they pass, which is why it peaks
    // twice, at 0.175 and 0.525 s. With a stride of 28 a leg sweeps 56 degrees, from -28 to 28.
    m.Clip(ClipBuilder(m, "Walk")
               .Turn("Leg.L", {{0, {-s, 0, 0}}, {0.35f, {s, 0, 0}}, {0.7f, {-s, 0, 0}}})
               .Turn("Leg.R", {{0, {s, 0, 0}}, {0.35f, {-s, 0, 0}}, {0.7f, {s, 0, 0}}})
               .Turn("Arm.L", {{0, {s, 0, -8}}, {0.35f, {-s, 0, -8}}, {0.7f, {s, 0, -8}}})
               .Turn("Arm.R", {{0, {-s, 0, 8}}, {0.35f, {s, 0, 8}}, {0.7f, {-s, 0, 8}}})
               .Move(body, {{0, {0, 0, 0}},
                            {0.175f, {0, bob * 2, 0}},
                            {0.35f, {0, 0, 0}},
                            {0.525f, {0, bob * 2, 0}},
                            {0.7f, {0, 0, 0}}})
               .Turn(body, {{0, {6, 4, 0}}, {0.35f, {6, -4, 0}}, {0.7f, {6, 4, 0}}})
               .Take());
    // Both side steps come from one recipe mirrored by sign. For side -1 the lean is -10, so the
    // body rocks between -10 and -4, Leg.L starts 20 degrees out and closes by 0.25 s, and Leg.R
    // opens to 15 at that moment. The legs therefore alternate instead of moving together. The
    // arms don't depend on side and are held 20 degrees out.
    for (int side : {-1, 1}) {
        const float lean = 10.0f * static_cast<float>(side);
        const char* lead = side < 0 ? "Leg.L" : "Leg.R";
        const char* trail = side < 0 ? "Leg.R" : "Leg.L";
        m.Clip(ClipBuilder(m, side < 0 ? "StrafeLeft" : "StrafeRight")
                   .Turn(body, {{0, {0, 0, lean}}, {0.25f, {0, 0, lean * 0.4f}}, {0.5f, {0, 0, lean}}})
                   .Turn(lead, {{0, {0, 0, -lean * 2}}, {0.25f, {0, 0, 0}}, {0.5f, {0, 0, -lean * 2}}})
                   .Turn(trail, {{0, {0, 0, 0}}, {0.25f, {0, 0, -lean * 1.5f}}, {0.5f, {0, 0, 0}}})
                   .Turn("Arm.L", {{0, {0, 0, -20}}, {0.5f, {0, 0, -20}}})
                   .Turn("Arm.R", {{0, {0, 0, 20}}, {0.5f, {0, 0, 20}}})
                   .Take());
    }
    // A flinch: knocked back from the front, squashed, then settling with a wobble.
    m.Clip(ClipBuilder(m, "Hit")
               .Turn(body, {{0, {0, 0, 0}}, {0.06f, {-18, 0, 6}}, {0.18f, {8, 0, -3}}, {0.32f, {0, 0, 0}}})
               .Scale(body, {{0, {1, 1, 1}},
                             {0.06f, {1.12f, 0.86f, 1.12f}},
                             {0.18f, {0.95f, 1.06f, 0.95f}},
                             {0.32f, {1, 1, 1}}})
               .Turn(head, {{0, {0, 0, 0}}, {0.08f, {-25, 10, 0}}, {0.32f, {0, 0, 0}}})
               .Turn("Arm.L", {{0, {0, 0, -6}}, {0.08f, {-40, 0, -50}}, {0.32f, {0, 0, -6}}})
               .Turn("Arm.R", {{0, {0, 0, 6}}, {0.08f, {-40, 0, 50}}, {0.32f, {0, 0, 6}}})
               .Take());
    // Thrown back and spun as it flies off; the game shrinks it on top.
    m.Clip(
        ClipBuilder(m, "Death")
            .Turn(root, {{0, {0, 0, 0}}, {0.15f, {-35, 0, 10}}, {0.5f, {-90, 0, 40}}, {1.0f, {-180, 0, 90}}})
            .Move(root, {{0, {0, 0, 0}}, {0.15f, {0, 0.25f, 0}}, {0.5f, {0, 0.8f, 0}}, {1.0f, {0, 1.2f, 0}}})
            .Turn(head, {{0, {0, 0, 0}}, {0.2f, {-40, 30, 0}}, {1.0f, {-40, 30, 0}}})
            .Turn("Arm.L", {{0, {0, 0, -6}}, {0.2f, {-150, 0, -60}}, {1.0f, {-150, 0, -60}}})
            .Turn("Arm.R", {{0, {0, 0, 6}}, {0.2f, {-150, 0, 60}}, {1.0f, {-150, 0, 60}}})
            .Turn("Leg.L", {{0, {0, 0, 0}}, {0.2f, {-50, 0, -20}}, {1.0f, {-50, 0, -20}}})
            .Turn("Leg.R", {{0, {0, 0, 0}}, {0.2f, {-30, 0, 20}}, {1.0f, {-30, 0, 20}}})
            .Take());
}

} // namespace

// The robot: a white shell, a dark visor with two red eyes, a red chest panel and red fists.
eng::Model Robot() {
    ModelBuilder m;
    // The root has no parent (-1) and carries the half turn, so everything below it is modelled
    // with its front at +z. That turn also flips x: a part on the negative side, named .L, ends up
    // at positive x outside the root.
    const int root = m.Node("Robot", -1, Vec3{0.0f}, kFaceRunner);
    // The box is typed in by hand, not measured from the meshes, so it must be changed along with
    // the proportions. Its centre height is half its full height, 0.8 of 1.6, which puts its base
    // on the ground at y 0. The same holds for the boxes of the other four enemies.
    m.Extras(root, BoxExtras({0, 0.8f, 0}, {0.96f, 1.6f, 0.62f}, "Enemy", 0, {EnemyBehaviour(1, 1)}));
    const int hips = m.Node("Hips", root, {0, 0.52f, 0});
    m.Attach(hips, RBox({0.4f, 0.14f, 0.3f}, 0.05f, kJoint));
    for (int side : {-1, 1}) {
        // Legs hang from the hips, not from the body, so the bob and lean of the body leave the
        // feet where they are. The heights add up to a sole at ground level: 0.52 - 0.04 - 0.42
        // puts the foot's centre at 0.06, half its 0.12 thickness.
        const int leg = m.Node(side < 0 ? "Leg.L" : "Leg.R", hips, {side * 0.13f, -0.04f, 0});
        // The limb starts at the node's origin, so a turn of the node swings the leg from the hip.
        // Shifting the mesh instead of the node would move that pivot.
        Mesh l = Limb({0, 0, 0}, {0, -0.36f, 0}, 0.075f, kJoint, 8);
        l.Add(RBox({0.2f, 0.12f, 0.3f}, 0.05f, kShellShade), Vec3{0, -0.42f, 0.04f});
        l.Add(RBox({0.17f, 0.16f, 0.18f}, 0.05f, kShell), Vec3{0, -0.18f, 0.01f});
        m.Attach(leg, l);
    }
    const int body = m.Node("Body", hips, {0, 0.08f, 0});
    // The chest panel is layered by depth to keep its faces from coinciding: the shell's front is
    // at z 0.2, the dark frame's at 0.205 and the red plate's at 0.225. The frame is 0.06 larger
    // both ways, leaving a rim of 0.03 around the red.
    m.Attach(body, Mesh{}
                       .Add(RBox({0.58f, 0.46f, 0.4f}, 0.12f, kShell), Vec3{0, 0.23f, 0})
                       .Add(RBox({0.24f, 0.15f, 0.05f}, 0.03f, kTargetRed), Vec3{0, 0.26f, 0.2f})
                       .Add(RBox({0.3f, 0.21f, 0.04f}, 0.03f, kTargetDeep), Vec3{0, 0.26f, 0.185f})
                       .Add(kit::Box({0.6f, 0.05f, 0.42f}, kShellShade), Vec3{0, 0.04f, 0}));
    const int head = m.Node("Head", body, {0, 0.5f, 0});
    Mesh h = RBox({0.46f, 0.32f, 0.38f}, 0.12f, kShell);
    // Lifts the skull so that its underside sits just above the node, which makes the head nod
    // from the neck and not from its middle. This has to come before the next parts are added,
    // since their offsets are already measured from the node and would be lifted a second time.
    h.Transform(eng::Compose({0, 0.17f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    h.Add(RBox({0.38f, 0.13f, 0.06f}, 0.05f, kVisor), Vec3{0, 0.19f, 0.175f});
    for (int side : {-1, 1})
        h.Add(Eye(0.04f), Vec3{side * 0.085f, 0.19f, 0.2f});
    h.Add(kit::Cylinder(0.05f, 0.06f, kJoint, 8), Vec3{0, -0.01f, 0});
    // Cylinders stand along y, so a quarter turn about z lays these along x as ear caps. Their
    // position is already in the transform, hence the zero offset in the Add.
    for (int side : {-1, 1})
        h.Add(kit::Cylinder(0.06f, 0.05f, kShellShade, 8)
                  .Transform(eng::Compose({side * 0.24f, 0.17f, 0}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f})),
              Vec3{0.0f});
    m.Attach(head, h);
    // A child of the head, so it follows every nod. The stalk runs from 0 to 0.16 and the ball
    // starts at 0.135, so the two overlap and show no gap.
    const int antenna = m.Node("Antenna", head, {0, 0.33f, -0.04f});
    m.Attach(antenna, Mesh{}
                          .Add(kit::Cylinder(0.014f, 0.16f, kJoint, 6), Vec3{0, 0.08f, 0})
                          .Add(kit::Sphere(0.045f, kTargetRed, 4, 8), Vec3{0, 0.18f, 0}));
    for (int side : {-1, 1}) {
        // The tilt takes the sign of the side, so both hands swing away from the body. Its 6
        // degrees are the same figure that the arm tracks of Stand, Hit and Death start from.
        const int arm = m.Node(side < 0 ? "Arm.L" : "Arm.R", body, {side * 0.34f, 0.36f, 0},
                               eng::EulerDegrees(0, 0, side * 6.0f));
        Mesh a = kit::Sphere(0.09f, kShellShade, 4, 8);
        a.Add(Limb({0, -0.04f, 0}, {side * 0.02f, -0.34f, 0.02f}, 0.05f, kJoint, 6));
        a.Add(kit::Sphere(0.085f, kTargetRed, 4, 8), Vec3{side * 0.02f, -0.4f, 0.02f});
        m.Attach(arm, a);
    }
    // Hung on the root, so it stays still while the body bobs or flinches, yet goes along when
    // Death throws the root. At z 0.42 it floats clear of the chest panel, whose front is at
    // 0.225.
    AddCrosshair(m, root, {0, 0.85f, 0.42f}, 0.3f);
    // The three names must match the nodes made above, and the nodes Arm.L, Arm.R, Leg.L and Leg.R
    // must exist as well.
    BipedClips(m, "Robot", "Body", "Head", 28.0f, 1.0f);
    return m.Take();
}

// The brute: a heavy knuckle-walker in orange armour, its small head sunk between the shoulders,
// a red visor slit and a glowing red core.
eng::Model Brute() {
    ModelBuilder m;
    const int root = m.Node("Brute", -1, Vec3{0.0f}, kFaceRunner);
    m.Extras(root, BoxExtras({0, 0.92f, 0.05f}, {1.68f, 1.84f, 0.96f}, "Enemy", 0, {EnemyBehaviour(2, 3)}));
    const int hips = m.Node("Hips", root, {0, 0.56f, 0});
    m.Attach(hips, RBox({0.62f, 0.22f, 0.44f}, 0.08f, kBruteDark));
    for (int side : {-1, 1}) {
        const int leg = m.Node(side < 0 ? "Leg.L" : "Leg.R", hips, {side * 0.22f, -0.06f, 0});
        Mesh l = Limb({0, 0, 0}, {0, -0.32f, 0}, 0.11f, kBruteDark, 6);
        l.Add(RBox({0.3f, 0.16f, 0.4f}, 0.06f, kBruteArmour), Vec3{0, -0.42f, 0.04f});
        l.Add(RBox({0.26f, 0.22f, 0.26f}, 0.07f, kBruteArmour), Vec3{0, -0.16f, 0.02f});
        m.Attach(leg, l);
    }
    const int body = m.Node("Body", hips, {0, 0.1f, 0});
    Mesh torso;
    torso.Add(RBox({1.0f, 0.78f, 0.7f}, 0.2f, kBruteArmour), Vec3{0, 0.44f, 0.04f});
    torso.Add(kit::Box({0.7f, 0.3f, 0.5f}, kBruteDark), Vec3{0, 0.06f, 0});
    // The core: a ringed red light in the middle of the chest.
    torso.Add(kit::Cylinder(0.17f, 0.06f, kBruteDark, 10)
                  .Transform(eng::Compose({0, 0.46f, 0.38f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})),
              Vec3{0.0f});
    // Rivets and a steel belly plate.
    torso.Add(kit::Box({0.5f, 0.14f, 0.06f}, kBruteDark), Vec3{0, 0.18f, 0.38f});
    // Shoulder pads are spheres flattened to 0.7 of their height, so a radius of 0.3 leaves 0.21
    // above and below the centre.
    for (int side : {-1, 1})
        torso.Add(kit::Sphere(0.3f, kBruteArmour, 4, 8)
                      .Transform(eng::Compose({side * 0.5f, 0.7f, 0}, Quat{1, 0, 0, 0}, {1.0f, 0.7f, 1.0f})),
                  Vec3{0.0f});
    m.Attach(body, torso);
    // The light is kept out of the torso mesh because it needs a glow colour of its own, here the
    // red at 0.6 strength. Its face lies at z 0.44 and the dark ring's at 0.41, so it stands
    // proud, and its smaller radius leaves a 0.05 rim. Attached to the body, it moves with the
    // chest.
    m.Glow(body, "Core",
           kit::Cylinder(0.12f, 0.06f, kTargetRed, 10)
               .Transform(eng::Compose({0, 0.46f, 0.41f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})),
           kTargetRed.Scaled(0.6f));
    // The torso's top is at 0.44 + 0.39 = 0.83, so a neck at 0.78 starts inside it. That is what
    // sinks the head between the shoulders.
    const int head = m.Node("Head", body, {0, 0.78f, 0.18f});
    Mesh h = RBox({0.4f, 0.3f, 0.36f}, 0.1f, kBruteDark);
    h.Transform(eng::Compose({0, 0.12f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    h.Add(RBox({0.32f, 0.07f, 0.05f}, 0.03f, kTargetRed), Vec3{0, 0.15f, 0.18f});
    h.Add(kit::Box({0.44f, 0.08f, 0.4f}, kBruteArmour), Vec3{0, 0.27f, 0});
    m.Attach(head, h);
    for (int side : {-1, 1}) {
        const int arm = m.Node(side < 0 ? "Arm.L" : "Arm.R", body, {side * 0.62f, 0.66f, 0.05f},
                               eng::EulerDegrees(-10, 0, side * 8.0f));
        // The sideways and forward offsets grow from the upper arm to the fist, so the arm bows
        // outward as it goes down. All of it is measured from the shoulder, which stays the pivot.
        Mesh a = Limb({0, 0, 0}, {side * 0.06f, -0.4f, 0.04f}, 0.13f, kBruteDark, 6);
        a.Add(RBox({0.3f, 0.34f, 0.3f}, 0.08f, kBruteArmour), Vec3{side * 0.07f, -0.52f, 0.06f});
        // A big fist with knuckle studs.
        a.Add(RBox({0.34f, 0.3f, 0.36f}, 0.1f, kBruteDark), Vec3{side * 0.08f, -0.82f, 0.1f});
        // The fist's front is at z 0.28 and this strip reaches 0.32, so the studs show 0.04 in
        // front of it.
        a.Add(kit::Box({0.3f, 0.08f, 0.06f}, kShellShade), Vec3{side * 0.08f, -0.78f, 0.29f});
        m.Attach(arm, a);
    }
    AddCrosshair(m, root, {0, 1.0f, 0.62f}, 0.42f);
    // A shorter stride with double weight gives a heavier gait: legs sweep 36 degrees against the
    // robot's 56, and the body rises 0.12 per step against 0.06.
    BipedClips(m, "Brute", "Body", "Head", 18.0f, 2.0f);
    return m.Take();
}

// A balloon with an angry face and red eyes, towing a little bomb pod along the ground.
eng::Model BalloonBot() {
    ModelBuilder m;
    const int root = m.Node("BalloonBot", -1, Vec3{0.0f}, kFaceRunner);
    // The box leaves room for the idle float: the balloon's top is at 1.55 + 0.56 = 2.11, and
    // Stand lifts it by 0.08 to 2.19, still under 2.2.
    m.Extras(root, BoxExtras({0, 1.1f, 0}, {1.12f, 2.2f, 1.0f}, "Enemy", 0, {EnemyBehaviour(0, 1)}));
    // Pod and balloon are siblings under the root, so they can move separately: the pod hops in
    // Walk while the balloon trails, and in Death it tumbles on after the balloon has gone.
    const int pod = m.Node("Pod", root, {0, 0.3f, 0});
    Mesh p = Ellipsoid({0.3f, 0.24f, 0.3f}, kJoint, 6, 10);
    p.Add(kit::Box({0.62f, 0.05f, 0.62f}, kit::palette::kHazard), Vec3{0, 0.02f, 0});
    p.Add(Eye(0.06f), Vec3{0, 0.04f, 0.28f});
    p.Add(kit::Cone(0.06f, 0.12f, kShellShade, 6), Vec3{0, -0.28f, 0}, eng::EulerDegrees(180, 0, 0));
    p.Add(kit::Cylinder(0.03f, 0.1f, kShellShade, 6), Vec3{0, 0.28f, 0});
    m.Attach(pod, p);
    const int balloon = m.Node("Balloon", root, {0, 1.55f, 0});
    Mesh b = Ellipsoid({0.5f, 0.56f, 0.48f}, kBalloon, 8, 14);
    b.Add(Ellipsoid({0.12f, 0.16f, 0.06f}, kBalloonLight, 4, 6), Vec3{-0.24f, 0.24f, 0.38f},
          eng::EulerDegrees(-20, 20, 20));
    b.Add(kit::Cone(0.09f, 0.12f, kBalloon, 8), Vec3{0, -0.62f, 0});
    // Angry brows and eyes.
    for (int side : {-1, 1}) {
        b.Add(Eye(0.075f), Vec3{side * 0.17f, 0.02f, 0.45f});
        // The sign of the side raises the outer end of each brow and lowers the inner one, making
        // the scowl. Flipping it would turn the face sad.
        b.Add(RBox({0.2f, 0.05f, 0.05f}, 0.02f, kVisor), Vec3{side * 0.16f, 0.14f, 0.45f},
              eng::EulerDegrees(0, 0, side * 22.0f));
    }
    b.Add(RBox({0.2f, 0.05f, 0.05f}, 0.02f, kVisor), Vec3{0, -0.17f, 0.45f});
    m.Attach(balloon, b);
    // The string from the knot down to the pod, as a zig-zag ribbon.
    const int string = m.Node("String", balloon, {0, -0.68f, 0});
    // The last point lies at 1.55 - 0.68 - 0.66 = 0.21, well inside the pod, which spans 0.06 to
    // 0.54. The slack hides the join: even with the balloon lifted 0.08 in Stand, the end is at
    // 0.29 and no gap opens.
    const Vec3 path[] = {{0, 0, 0}, {0.05f, -0.2f, 0}, {-0.04f, -0.42f, 0}, {0, -0.66f, 0}};
    m.Attach(string, kit::Tube(path, 0.012f, kit::palette::kWhite, 4, false));

    AddCrosshair(m, root, {0, 1.5f, 0.62f}, 0.38f);
    // Move keys start from zero although the balloon rests at 1.55, so they are written as offsets
    // from the rest position.
    m.Clip(ClipBuilder(m, "Stand")
               .Move("Balloon", {{0, {0, 0, 0}}, {0.8f, {0, 0.08f, 0}}, {1.6f, {0, 0, 0}}})
               .Turn("Balloon", {{0, {0, 0, -4}}, {0.8f, {3, 0, 4}}, {1.6f, {0, 0, -4}}})
               .Turn("Pod", {{0, {0, -10, 0}}, {0.8f, {0, 10, 0}}, {1.6f, {0, -10, 0}}})
               .Take());
    // The pod hops twice in each 0.6 s cycle while the balloon rises once, tipped between 8 and 12
    // degrees throughout.
    m.Clip(ClipBuilder(m, "Walk")
               .Move("Balloon", {{0, {0, 0, 0}}, {0.3f, {0, 0.06f, -0.04f}}, {0.6f, {0, 0, 0}}})
               .Turn("Balloon", {{0, {-8, 0, 0}}, {0.3f, {-12, 0, 3}}, {0.6f, {-8, 0, 0}}})
               .Move("Pod", {{0, {0, 0, 0}},
                             {0.15f, {0, 0.05f, 0}},
                             {0.3f, {0, 0, 0}},
                             {0.45f, {0, 0.05f, 0}},
                             {0.6f, {0, 0, 0}}})
               .Take());
    // Balloon and pod tilt in opposite directions, so the pod appears to drag behind. Two equal
    // keys, as on the pod, simply hold a pose for the length of the clip.
    for (int side : {-1, 1})
        m.Clip(
            ClipBuilder(m, side < 0 ? "StrafeLeft" : "StrafeRight")
                .Turn("Balloon",
                      {{0, {0, 0, side * 14.0f}}, {0.5f, {0, 0, side * 10.0f}}, {1.0f, {0, 0, side * 14.0f}}})
                .Move("Balloon", {{0, {0, 0, 0}}, {0.5f, {0, 0.05f, 0}}, {1.0f, {0, 0, 0}}})
                .Turn("Pod", {{0, {0, 0, -side * 10.0f}}, {1.0f, {0, 0, -side * 10.0f}}})
                .Take());
    // Squash, then overshoot, then rest: wide and flat at 0.06 s, tall and thin at 0.16 s, back to
    // full size at 0.3 s. The Death clip below swells to its peak at 0.1 s, raises the "Pop" event
    // at 0.12 s and has the balloon down to 0.01 of its size at 0.14 s, so the event falls inside
    // the burst. These times need to move together.
    m.Clip(ClipBuilder(m, "Hit")
               .Scale("Balloon", {{0, {1, 1, 1}},
                                  {0.06f, {1.2f, 0.8f, 1.2f}},
                                  {0.16f, {0.9f, 1.12f, 0.9f}},
                                  {0.3f, {1, 1, 1}}})
               .Turn("Balloon", {{0, {0, 0, 0}}, {0.06f, {-15, 0, 0}}, {0.3f, {0, 0, 0}}})
               .Take());
    // It pops: the balloon swells and vanishes; the pod drops and tumbles.
    m.Clip(ClipBuilder(m, "Death")
               .Scale("Balloon", {{0, {1, 1, 1}},
                                  {0.1f, {1.35f, 1.3f, 1.35f}},
                                  {0.14f, {0.01f, 0.01f, 0.01f}},
                                  {1.0f, {0.01f, 0.01f, 0.01f}}})
               .Scale("String", {{0, {1, 1, 1}},
                                 {0.14f, {1, 1, 1}},
                                 {0.3f, {0.01f, 0.01f, 0.01f}},
                                 {1.0f, {0.01f, 0.01f, 0.01f}}})
               .Move("Pod",
                     {{0, {0, 0, 0}}, {0.14f, {0, 0.1f, 0}}, {0.5f, {0, -0.1f, 0}}, {1.0f, {0, -0.1f, 0}}})
               .Turn("Pod", {{0, {0, 0, 0}}, {0.5f, {-60, 40, 30}}, {1.0f, {-120, 80, 60}}})
               .Event(0.12f, "Pop")
               .Take());
    return m.Take();
}

// A balancing bot on one wheel: a yellow egg body, one big red eye, arms out for balance.
eng::Model Unibot() {
    ModelBuilder m;
    const int root = m.Node("Unibot", -1, Vec3{0.0f}, kFaceRunner);
    m.Extras(root, BoxExtras({0, 0.72f, 0}, {1.2f, 1.44f, 0.66f}, "Enemy", 0, {EnemyBehaviour(1, 1)}));
    // The height equals the wheel's radius, 0.26, so the tyre touches the ground. Change both
    // together.
    const int wheel = m.Node("Wheel", root, {0, 0.26f, 0});
    // Laid on its side so that the axle runs along x; turning the node about x then rolls it.
    Mesh w = kit::Cylinder(0.26f, 0.14f, kJoint, 14)
                 .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f}));
    w.Add(kit::Cylinder(0.12f, 0.16f, kit::palette::kHazard, 8)
              .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f})));
    // Three bars through the centre at 0, 60 and 120 degrees look like six spokes. They are 0.17
    // wide against a 0.14 tyre, so they show on both faces and make the spin visible.
    for (int k = 0; k < 3; ++k)
        w.Add(kit::Box({0.17f, 0.04f, 0.44f}, kShellShade), Vec3{0.0f}, eng::EulerDegrees(k * 60.0f, 0, 0));
    m.Attach(wheel, w);
    // The body sits beside the wheel in the tree, not under it; as its child it would roll over
    // with every turn. The fork legs reach down to 0.5 - 0.27 = 0.23, just past the axle at 0.26.
    const int body = m.Node("Body", root, {0, 0.5f, 0});
    Mesh b;
    for (int side : {-1, 1})
        b.Add(RBox({0.05f, 0.3f, 0.08f}, 0.02f, kJoint), Vec3{side * 0.1f, -0.12f, 0});
    b.Add(Ellipsoid({0.3f, 0.38f, 0.28f}, kUniBody, 7, 12), Vec3{0, 0.38f, 0});
    b.Add(kit::Cylinder(0.31f, 0.08f, kJoint, 12), Vec3{0, 0.3f, 0});
    // One big eye in a dark socket.
    b.Add(kit::Cylinder(0.15f, 0.06f, kVisor, 12)
              .Transform(eng::Compose({0, 0.48f, 0.25f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    // The socket's face is at z 0.28 and the eyeball reaches 0.34, so the eye bulges out of it.
    b.Add(Eye(0.1f), Vec3{0, 0.48f, 0.24f});
    m.Attach(body, b);
    // On a node of its own so that it can spin about y. The stalk's foot is at 0.78 - 0.02 = 0.76,
    // exactly the top of the egg.
    const int hat = m.Node("Propeller", body, {0, 0.78f, 0});
    m.Attach(hat, Mesh{}
                      .Add(kit::Cylinder(0.02f, 0.1f, kJoint, 6), Vec3{0, 0.03f, 0})
                      .Add(RBox({0.5f, 0.025f, 0.08f}, 0.012f, kTargetRed), Vec3{0, 0.09f, 0}));
    for (int side : {-1, 1}) {
        // The arm is modelled hanging down and then swung out by 70 degrees, nearly level.
        const int arm = m.Node(side < 0 ? "Arm.L" : "Arm.R", body, {side * 0.27f, 0.42f, 0},
                               eng::EulerDegrees(0, 0, side * 70.0f));
        Mesh a = Limb({0, 0, 0}, {0, -0.3f, 0}, 0.035f, kJoint, 6);
        a.Add(kit::Sphere(0.07f, kTargetRed, 4, 8), Vec3{0, -0.34f, 0});
        m.Attach(arm, a);
    }
    AddCrosshair(m, root, {0, 0.95f, 0.44f}, 0.3f);
    // Both arm tracks add 15 degrees at the half-way key. As the arms point opposite ways, one
    // drops to 55 while the other climbs to 85, like a seesaw under the rocking body.
    m.Clip(ClipBuilder(m, "Stand")
               .Turn("Body", {{0, {4, 0, -5}}, {0.5f, {-4, 0, 5}}, {1.0f, {4, 0, -5}}})
               .Turn("Wheel", {{0, {-10, 0, 0}}, {0.5f, {10, 0, 0}}, {1.0f, {-10, 0, 0}}})
               .Turn("Arm.L", {{0, {0, 0, -70}}, {0.5f, {0, 0, -55}}, {1.0f, {0, 0, -70}}})
               .Turn("Arm.R", {{0, {0, 0, 70}}, {0.5f, {0, 0, 85}}, {1.0f, {0, 0, 70}}})
               .Turn("Propeller", {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1.0f, {0, 360, 0}}})
               .Take());
    // The wheel and propeller end a full turn from where they began, which is the same pose, so
    // the cycle joins up. One wheel turn covers about 1.63 units of ground (2 pi times 0.26) in
    // 0.6 s.
    m.Clip(ClipBuilder(m, "Walk")
               .Turn("Wheel", {{0, {0, 0, 0}}, {0.2f, {120, 0, 0}}, {0.4f, {240, 0, 0}}, {0.6f, {360, 0, 0}}})
               .Turn("Body", {{0, {12, 0, -4}}, {0.3f, {14, 0, 4}}, {0.6f, {12, 0, -4}}})
               .Turn("Propeller", {{0, {0, 0, 0}}, {0.3f, {0, 180, 0}}, {0.6f, {0, 360, 0}}})
               .Take());
    for (int side : {-1, 1})
        m.Clip(
            ClipBuilder(m, side < 0 ? "StrafeLeft" : "StrafeRight")
                .Turn("Body",
                      {{0, {0, 0, side * 16.0f}}, {0.3f, {0, 0, side * 12.0f}}, {0.6f, {0, 0, side * 16.0f}}})
                .Turn("Wheel", {{0, {0, side * 30.0f, 0}}, {0.6f, {0, side * 30.0f, 0}}})
                .Turn("Propeller", {{0, {0, 0, 0}}, {0.3f, {0, 180, 0}}, {0.6f, {0, 360, 0}}})
                .Take());
    // The wobble dies away in swings of -25, 15 and -5 degrees before it settles at 0.4 s; the
    // squash is over by 0.2 s.
    m.Clip(ClipBuilder(m, "Hit")
               .Turn("Body", {{0, {0, 0, 0}},
                              {0.05f, {-25, 0, 10}},
                              {0.16f, {15, 0, -8}},
                              {0.3f, {-5, 0, 3}},
                              {0.4f, {0, 0, 0}}})
               .Scale("Body", {{0, {1, 1, 1}}, {0.05f, {1.1f, 0.88f, 1.1f}}, {0.2f, {1, 1, 1}}})
               .Take());
    // Three pieces part ways: the body topples, the wheel rolls 1.2 units sideways through two
    // turns, and the propeller climbs 1.6 while turning three times. The propeller's climb is
    // measured in the toppling body's frame, so its path bends with the body.
    m.Clip(ClipBuilder(m, "Death")
               .Turn("Body",
                     {{0, {0, 0, 0}}, {0.2f, {-50, 0, 30}}, {0.6f, {-100, 0, 80}}, {1.0f, {-120, 0, 100}}})
               .Move("Body", {{0, {0, 0, 0}}, {0.2f, {0, 0.3f, 0}}, {1.0f, {0, -0.1f, 0}}})
               .Move("Wheel", {{0, {0, 0, 0}}, {0.3f, {0.3f, 0, 0}}, {1.0f, {1.2f, 0, 0}}})
               .Turn("Wheel", {{0, {0, 0, 0}}, {1.0f, {720, 0, 0}}})
               .Move("Propeller", {{0, {0, 0, 0}}, {0.5f, {0, 0.8f, 0}}, {1.0f, {0, 1.6f, 0}}})
               .Turn("Propeller", {{0, {0, 0, 0}}, {0.5f, {0, 540, 0}}, {1.0f, {0, 1080, 0}}})
               .Take());
    return m.Take();
}

// A squat tracked bot: a teal hull on two treads, a dome head with a red visor and two claws.
eng::Model Crawler() {
    ModelBuilder m;
    const int root = m.Node("Crawler", -1, Vec3{0.0f}, kFaceRunner);
    m.Extras(root, BoxExtras({0, 0.56f, 0.04f}, {1.12f, 1.12f, 1.02f}, "Enemy", 0, {EnemyBehaviour(1, 2)}));
    for (int side : {-1, 1}) {
        // Treads hang from the root, so they stay on the ground while the hull bounces and leans.
        // Half their 0.32 height is the node's 0.16, which puts the underside at y 0.
        const int tread = m.Node(side < 0 ? "Tread.L" : "Tread.R", root, {side * 0.4f, 0.16f, 0});
        Mesh t = RBox({0.24f, 0.32f, 0.9f}, 0.14f, kJoint);
        // Three rollers at z -0.3, 0 and 0.3. At 0.26 long they stick out 0.01 on both sides of
        // the 0.24 tread, otherwise they would be hidden inside it.
        for (int k = -1; k <= 1; ++k)
            t.Add(kit::Cylinder(0.08f, 0.26f, kShellShade, 8)
                      .Transform(eng::Compose({0, 0, k * 0.3f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f})));
        m.Attach(tread, t);
    }
    const int hull = m.Node("Hull", root, {0, 0.38f, 0});
    Mesh h = RBox({0.66f, 0.36f, 0.8f}, 0.1f, kCrawlerHull);
    // Done before the plate is added, so the plate's own position isn't raised as well. The hull's
    // underside comes to 0.38 + 0.14 - 0.18 = 0.34, or 0.02 above the treads, and Stand's dip of
    // 0.015 fits within that gap.
    h.Transform(eng::Compose({0, 0.14f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    h.Add(HazardPlate({0.5f, 0.14f}, 0.04f, 5, kVisor, kit::palette::kHazard)
              .Transform(eng::Compose({0, 0.1f, 0.41f}, eng::EulerDegrees(0, 180, 0), Vec3{1.0f})));
    m.Attach(hull, h);
    const int dome = m.Node("Dome", hull, {0, 0.32f, -0.04f});
    // Pairs of radius and height, from the rim upward. The last radius is 0, so the dome closes at
    // a point.
    const Vec2 profile[] = {{0.3f, 0.0f}, {0.3f, 0.1f}, {0.27f, 0.24f}, {0.18f, 0.36f}, {0.0f, 0.41f}};
    Mesh d = kit::Lathe(profile, 12, kShell, true);
    // Around this height the dome's radius is about 0.28, so a visor front at z 0.3 just clears
    // the curve.
    d.Add(RBox({0.42f, 0.1f, 0.2f}, 0.04f, kVisor), Vec3{0, 0.2f, 0.2f});
    for (int side : {-1, 1})
        d.Add(Eye(0.035f), Vec3{side * 0.09f, 0.2f, 0.29f});
    m.Attach(dome, d);
    for (int side : {-1, 1}) {
        // Claws and dome are children of the hull and take on its bounce and lean; their own
        // tracks come on top of that.
        const int claw = m.Node(side < 0 ? "Claw.L" : "Claw.R", hull, {side * 0.36f, 0.2f, 0.3f});
        Mesh c = Limb({0, 0, 0}, {0, 0, 0.22f}, 0.05f, kShellShade, 6);
        c.Add(RBox({0.06f, 0.16f, 0.12f}, 0.02f, kTargetRed), Vec3{0, 0.05f, 0.3f},
              eng::EulerDegrees(20, 0, 0));
        c.Add(RBox({0.06f, 0.16f, 0.12f}, 0.02f, kTargetRed), Vec3{0, -0.05f, 0.3f},
              eng::EulerDegrees(-20, 0, 0));
        m.Attach(claw, c);
    }
    AddCrosshair(m, root, {0, 0.7f, 0.62f}, 0.32f);
    // The claws dip half a cycle apart, one at its lowest when the other is at rest, while the
    // dome takes 1.6 s for one sweep there and back.
    m.Clip(ClipBuilder(m, "Stand")
               .Turn("Dome", {{0, {0, -15, 0}}, {0.8f, {0, 15, 0}}, {1.6f, {0, -15, 0}}})
               .Turn("Claw.L", {{0, {0, 0, 0}}, {0.4f, {-12, 0, 0}}, {0.8f, {0, 0, 0}}})
               .Turn("Claw.R", {{0, {-12, 0, 0}}, {0.4f, {0, 0, 0}}, {0.8f, {-12, 0, 0}}})
               .Move("Hull", {{0, {0, 0, 0}}, {0.4f, {0, -0.015f, 0}}, {0.8f, {0, 0, 0}}})
               .Take());
    m.Clip(ClipBuilder(m, "Walk")
               .Move("Hull", {{0, {0, 0, 0}},
                              {0.1f, {0, 0.02f, 0}},
                              {0.2f, {0, 0, 0}},
                              {0.3f, {0, 0.02f, 0}},
                              {0.4f, {0, 0, 0}}})
               .Turn("Hull", {{0, {4, 0, 0}}, {0.2f, {2, 0, 0}}, {0.4f, {4, 0, 0}}})
               .Turn("Claw.L", {{0, {-25, 0, 0}}, {0.2f, {10, 0, 0}}, {0.4f, {-25, 0, 0}}})
               .Turn("Claw.R", {{0, {10, 0, 0}}, {0.2f, {-25, 0, 0}}, {0.4f, {10, 0, 0}}})
               .Take());
    // The dome is held 25 degrees round with the opposite sign to the hull's lean, and it has no
    // keys in between, so it doesn't sweep here.
    for (int side : {-1, 1})
        m.Clip(ClipBuilder(m, side < 0 ? "StrafeLeft" : "StrafeRight")
                   .Turn("Hull",
                         {{0, {0, 0, side * 8.0f}}, {0.2f, {0, 0, side * 5.0f}}, {0.4f, {0, 0, side * 8.0f}}})
                   .Turn("Dome", {{0, {0, side * -25.0f, 0}}, {0.4f, {0, side * -25.0f, 0}}})
                   .Take());
    m.Clip(ClipBuilder(m, "Hit")
               .Turn("Hull", {{0, {0, 0, 0}}, {0.05f, {-14, 0, 0}}, {0.18f, {6, 0, 0}}, {0.3f, {0, 0, 0}}})
               .Scale("Dome", {{0, {1, 1, 1}}, {0.05f, {1.15f, 0.8f, 1.15f}}, {0.2f, {1, 1, 1}}})
               .Take());
    // The dome is blown off: up to 1.0 at 0.5 s, then falling to 0.6 while it drifts to z -0.6,
    // which is backward because the front is +z. These offsets are in the hull's frame, so the
    // hull's own tipping adds to the flight.
    m.Clip(ClipBuilder(m, "Death")
               .Move("Dome", {{0, {0, 0, 0}},
                              {0.2f, {0, 0.6f, 0}},
                              {0.5f, {0.1f, 1.0f, -0.2f}},
                              {1.0f, {0.2f, 0.6f, -0.6f}}})
               .Turn("Dome", {{0, {0, 0, 0}}, {0.5f, {-120, 60, 0}}, {1.0f, {-260, 120, 0}}})
               .Turn("Hull", {{0, {0, 0, 0}}, {0.15f, {-20, 0, 8}}, {1.0f, {-30, 0, 20}}})
               .Turn("Claw.L", {{0, {0, 0, 0}}, {0.2f, {50, 0, -30}}, {1.0f, {60, 0, -40}}})
               .Turn("Claw.R", {{0, {0, 0, 0}}, {0.2f, {50, 0, 30}}, {1.0f, {60, 0, 40}}})
               .Take());
    return m.Take();
}

} // namespace creatures
