/*
 * Builds the boss and its missile out of simple shapes, as node trees with meshes, extras and
 * clips. In the boss, whatever the clips shake or drop hangs under Body, while the shield and the
 * lane glows hang directly under the root and stay put. Clips find nodes by name, so renaming a
 * node means changing the clips as well. The root is turned by 180 degrees, which makes every x
 * below it the opposite of x in the world. Death is the one boss clip that does not end in the
 * rest pose: it leaves the body sunk and the head thrown off.
 */
#include "boss.h"

#include "shapes.h"

#include <cmath>

namespace creatures {

namespace {

const Color kArmour = Color::Hex(0x4a5270);
const Color kArmourLight = Color::Hex(0x6e7896);
const Color kTread = Color::Hex(0x2a2e40);
const Color kAccent = Color::Hex(0xef3b4f);
const Color kLensOff = Color::Hex(0x5a1c26);
const Color kShieldRib = Color::Hex(0x3fe0ff);
const Color kShieldNode = Color::Hex(0xb8f6ff);

// Indexed together with kLaneX: the same index gives a lane's name and its x in the world.
const char* const kLanes[3] = {"Left", "Centre", "Right"};
const float kLaneX[3] = {-1.5f, 0.0f, 1.5f};

// A dome of ribs: meridians and rings of thin tubes, open so the boss shows through.
Mesh ShieldDome(float radius, float height) {
    Mesh m;
    // Seven steps give eight points on each meridian, from the ground (t = 0) to the top (t = a
    // quarter turn), where the cosine reaches zero and all eight meridians meet.
    const int meridians = 8, rings = 3, steps = 7;
    for (int i = 0; i < meridians; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / meridians;
        std::vector<Vec3> path;
        for (int s = 0; s <= steps; ++s) {
            const float t = 1.5707963f * static_cast<float>(s) / steps;
            path.push_back({std::cos(a) * std::cos(t) * radius, std::sin(t) * height,
                            std::sin(a) * std::cos(t) * radius});
        }
        m.Add(kit::Tube(path, 0.05f, kShieldRib, 5, false));
    }
    for (int r = 0; r < rings; ++r) {
        // The rings sit at 0.15, 0.42 and 0.69 of the quarter turn, about 13.5, 37.8 and 62.1
        // degrees up. With radius 2.6 and height 3.7 the lowest is about 2.53 wide from the middle
        // and 0.86 high.
        const float t = 1.5707963f * (0.15f + 0.27f * static_cast<float>(r));
        std::vector<Vec3> path;
        // The last point, at s = 20, repeats the first after a full turn, which closes the ring.
        for (int s = 0; s <= 20; ++s) {
            const float a = 6.2831853f * static_cast<float>(s) / 20;
            path.push_back({std::cos(a) * std::cos(t) * radius, std::sin(t) * height,
                            std::sin(a) * std::cos(t) * radius});
        }
        m.Add(kit::Tube(path, 0.045f, kShieldRib, 5, false));
        // Knobs go on every other crossing of ring and meridian. Adding r % 2 shifts the middle
        // ring by one meridian, so rings 0 and 2 use meridians 0, 2, 4, 6 and ring 1 uses 1, 3, 5,
        // 7.
        for (int i = 0; i < meridians; i += 2) {
            const float a = 6.2831853f * static_cast<float>(i + r % 2) / meridians;
            m.Add(kit::Sphere(0.09f, kShieldNode, 3, 6),
                  Vec3{std::cos(a) * std::cos(t) * radius, std::sin(t) * height,
                       std::sin(a) * std::cos(t) * radius});
        }
    }
    // Covers the point where the meridians run together.
    m.Add(kit::Sphere(0.12f, kShieldNode, 3, 6), Vec3{0, height, 0});
    return m;
}

} // namespace

eng::Model BossTank() {
    ModelBuilder m;
    // Parts face +z inside the root; the root turns them to the runner.
    const int root = m.Node("Boss", -1, Vec3{0.0f}, eng::EulerDegrees(0, 180, 0));
    // The box is given as centre and full size: a centre at 1.65 with a height of 3.3 makes it
    // stand on the ground. It belongs to the root, so it does not follow the body's motion in the
    // clips.
    m.Extras(root,
             BoxExtras({0, 1.65f, 0}, {4.2f, 3.3f, 2.6f}, "Enemy", 0, {R"({"name":"Boss","maxHealth":50})"}));
    const int body = m.Node("Body", root);
    for (int side : {-1, 1}) {
        // 0.42 is half the tread's height of 0.84, which puts its underside on the ground. Tread.L
        // is at -1.55 here but at +1.55 in the world once the root has turned it.
        const int tread = m.Node(side < 0 ? "Tread.L" : "Tread.R", body, {side * 1.55f, 0.42f, 0});
        Mesh t = RBox({0.9f, 0.84f, 2.5f}, 0.38f, kTread);
        // Five wheels from z = -0.96 to 0.96, laid along x by the turn about z. They are 0.94 long
        // in a tread 0.9 wide, so each end shows by 0.02.
        for (int k = -2; k <= 2; ++k)
            t.Add(kit::Cylinder(0.22f, 0.94f, kArmourLight, 8)
                      .Transform(
                          eng::Compose({0, -0.06f, k * 0.48f}, eng::EulerDegrees(0, 0, 90), Vec3{1.0f})));
        t.Add(RBox({0.96f, 0.16f, 2.2f}, 0.05f, kAccent, 1), Vec3{0, 0.4f, 0});
        m.Attach(tread, t);
    }
    const int hull = m.Node("Hull", body, {0, 0.9f, 0});
    Mesh h = RBox({2.4f, 0.8f, 2.3f}, 0.25f, kArmour);
    h.Add(RBox({2.5f, 0.2f, 2.4f}, 0.08f, kArmourLight, 1), Vec3{0, 0.38f, 0});
    // The plate's striped side faces -z, as the blast door uses it unturned, so here it is turned
    // round to face the front.
    h.Add(HazardPlate({2.0f, 0.22f}, 0.05f, 10, kit::palette::kInk, kit::palette::kHazard)
              .Transform(eng::Compose({0, -0.18f, 1.17f}, eng::EulerDegrees(0, 180, 0), Vec3{1.0f})));
    m.Attach(hull, h);
    // Lane lights on the hull's front: dark lenses, with bright ones over them for the warnings.
    for (int i = 0; i < 3; ++i) {
        // The root turns the boss round, so the world's left lane is +x here.
        const float x = -kLaneX[i] * 0.55f;
        // The lights are drawn closer together than the lanes to fit the hull: 1.5 * 0.55 = 0.825
        // from the middle, on a hull reaching 1.2 to each side. The left lane gives -(-1.5) * 0.55
        // = +0.825.
        const Vec3 at{x, 0.12f, 1.18f};
        const int off = m.Node(std::string("LightOff.") + kLanes[i], hull, at);
        m.Attach(
            off,
            Mesh{}
                .Add(kit::Cylinder(0.2f, 0.08f, kArmourLight, 12)
                         .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})))
                .Add(kit::Cylinder(0.15f, 0.08f, kLensOff, 12)
                         .Transform(eng::Compose({0, 0, 0.03f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f}))));
        // Sits at the same place as the dark light and starts hidden. Showing it is enough to
        // light the lane, as its lens covers the dark one.
        const int on = m.Node(std::string("LightOn.") + kLanes[i], hull, at);
        m.Extras(on, InactiveExtras());
        m.Attach(on, kit::Cylinder(0.2f, 0.08f, kArmourLight, 12)
                         .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
        // The bright lens is wider than the dark one (0.16 against 0.15) and its front lies
        // further out (0.04 + 0.05 = 0.09 against 0.03 + 0.04 = 0.07), so the dark lens does not
        // show through when both are visible.
        m.Glow(on, std::string("LightOn.") + kLanes[i] + ".lens",
               Mesh{}
                   .Add(kit::Cylinder(0.16f, 0.1f, kTargetRed, 12)
                            .Transform(eng::Compose({0, 0, 0.04f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})))
                   .Add(kit::Sphere(0.1f, Color::Hex(0xffe0e0), 3, 8), Vec3{0, 0, 0.09f}),
               kTargetRed.Scaled(0.7f));
        // The lane glow: a strip on the ground from the boss towards the runner, brightest near
        // the boss, in chevrons that point at the runner.
        const int glow = m.Node(std::string("LaneGlow.") + kLanes[i], root, {-kLaneX[i], 0.02f, 1.6f});
        m.Extras(glow, InactiveExtras());
        Mesh g;
        // Eight chevrons 1.6 apart, their centres from 0.4 to 11.6 ahead of the node. Each is two
        // bars whose outer ends are turned back by 35 degrees, so the point leads along +z.
        for (int c = 0; c < 8; ++c) {
            // The mix runs from 0 to 0.7, so even the furthest chevron keeps some of the red.
            const Color col = kTargetRed.Mix(Color::Hex(0xffa0a8), static_cast<float>(c) / 10.0f);
            for (int side : {-1, 1})
                g.Add(kit::Box({0.8f, 0.02f, 0.26f}, col), Vec3{side * 0.3f, 0, 0.6f + c * 1.6f - 0.2f},
                      eng::EulerDegrees(0, side * 35.0f, 0));
        }
        m.Attach(glow, g);
        m.Emit(glow, kTargetRed.Scaled(0.5f));
    }
    const int torso = m.Node("Torso", body, {0, 1.45f, -0.1f});
    Mesh t = RBox({1.7f, 1.0f, 1.2f}, 0.3f, kArmourLight);
    // Lifting the mesh leaves the node's origin near the torso's underside, so the Turn keys bend
    // the boss at the waist and not about its middle.
    t.Transform(eng::Compose({0, 0.45f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    t.Add(RBox({1.0f, 0.4f, 0.1f}, 0.08f, kArmour), Vec3{0, 0.45f, 0.6f});
    t.Add(kit::Cylinder(0.2f, 0.1f, kTargetRed, 12)
              .Transform(eng::Compose({0, 0.45f, 0.66f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    m.Attach(torso, t);
    const int head = m.Node("Head", torso, {0, 0.95f, 0.1f});
    Mesh hd = RBox({0.9f, 0.55f, 0.8f}, 0.2f, kArmour);
    // Lifted for the same reason: the head nods about its neck.
    hd.Transform(eng::Compose({0, 0.3f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f}));
    hd.Add(RBox({0.76f, 0.18f, 0.08f}, 0.07f, kit::palette::kInk), Vec3{0, 0.38f, 0.4f});
    for (int side : {-1, 1}) {
        hd.Add(kit::Sphere(0.075f, kTargetRed, 4, 8), Vec3{side * 0.18f, 0.38f, 0.44f});
        // Angry brow plates.
        hd.Add(RBox({0.3f, 0.07f, 0.1f}, 0.03f, kAccent), Vec3{side * 0.19f, 0.53f, 0.4f},
               eng::EulerDegrees(0, 0, side * -15.0f));
        // The signs lean the two horns outwards, away from each other.
        hd.Add(kit::Cone(0.08f, 0.3f, kAccent, 8), Vec3{side * 0.36f, 0.62f, 0},
               eng::EulerDegrees(0, 0, -side * 30.0f));
    }
    m.Attach(head, hd);
    // A node of its own under the head, so that Laugh can open it while it follows the head's
    // tilt.
    const int jaw = m.Node("Jaw", head, {0, 0.12f, 0.05f});
    Mesh j = RBox({0.7f, 0.18f, 0.7f}, 0.06f, kArmourLight, 1);
    // Five teeth along the front edge, from x = -0.24 to 0.24.
    for (int k = -2; k <= 2; ++k)
        j.Add(kit::Box({0.08f, 0.08f, 0.04f}, kit::palette::kWhite), Vec3{k * 0.12f, 0.08f, 0.35f});
    m.Attach(jaw, j);
    for (int side : {-1, 1}) {
        const int pod = m.Node(side < 0 ? "Pod.L" : "Pod.R", torso, {side * 1.15f, 0.75f, 0});
        Mesh p = RBox({0.7f, 0.7f, 1.1f}, 0.16f, kAccent);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                // A two by two block of launch tubes at x and y of -0.15 and 0.15. The pod's front
                // is at z = 0.55, so the tubes stand 0.02 out of it and the yellow tips further
                // still.
                const Vec3 at{(c - 0.5f) * 0.3f, (r - 0.5f) * 0.3f, 0.52f};
                p.Add(kit::Cylinder(0.11f, 0.1f, kit::palette::kInk, 8)
                          .Transform(eng::Compose(at, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
                p.Add(kit::Cone(0.08f, 0.1f, kit::palette::kHazard, 8)
                          .Transform(
                              eng::Compose(at + Vec3{0, 0, 0.02f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
            }
        m.Attach(pod, p);
        const int arm = m.Node(side < 0 ? "Arm.L" : "Arm.R", torso, {side * 0.95f, 0.35f, 0.2f});
        // The limb starts at the node's origin, so turning the node swings the arm from the
        // shoulder, fist included.
        Mesh a = Limb({0, 0, 0}, {side * 0.1f, -0.5f, 0.4f}, 0.16f, kArmour, 8);
        a.Add(RBox({0.42f, 0.36f, 0.42f}, 0.12f, kArmourLight), Vec3{side * 0.12f, -0.6f, 0.52f});
        m.Attach(arm, a);
    }
    const int shield = m.Node("Shield", root, {0, 0.1f, 0});
    m.Extras(shield, InactiveExtras());
    // Larger than the tank on every side: the treads reach about 2.03 from the middle and the dome
    // 2.6.
    m.Attach(shield, ShieldDome(2.6f, 3.7f));

    // Keys are changes from a node's rest pose, so zero moves and turns and a scale of one mean at
    // rest. Each channel ends on its first value, so the clip repeats without a jump. The head
    // turns against the torso: at the start the torso's -6 and the head's 10 leave it facing 4
    // degrees the other way.
    m.Clip(ClipBuilder(m, "Idle")
               .Move("Body", {{0, {0, 0, 0}}, {0.15f, {0, 0.02f, 0}}, {0.3f, {0, 0, 0}}})
               .Turn("Torso", {{0, {0, -6, 0}}, {1.0f, {2, 6, 0}}, {2.0f, {0, -6, 0}}})
               .Turn("Head", {{0, {0, 10, 0}}, {1.0f, {-4, -10, 0}}, {2.0f, {0, 10, 0}}})
               .Turn("Arm.L", {{0, {0, 0, 0}}, {1.0f, {-10, 0, 0}}, {2.0f, {0, 0, 0}}})
               .Turn("Arm.R", {{0, {-10, 0, 0}}, {1.0f, {0, 0, 0}}, {2.0f, {-10, 0, 0}}})
               .Scale("Shield", {{0, {1, 1, 1}},
                                 {0.5f, {1.02f, 0.99f, 1.02f}},
                                 {1.0f, {1, 1, 1}},
                                 {1.5f, {0.99f, 1.01f, 0.99f}},
                                 {2.0f, {1, 1, 1}}})
               .Take());
    // Falls from 6 up and touches down at 0.5 s; the Land event has the same time and must move
    // with that key. The squash comes just after, at 0.6 s, together with the dip of 0.15. Only
    // Body is keyed, so the root and its box wait on the ground.
    m.Clip(ClipBuilder(m, "Drop")
               .Move("Body", {{0, {0, 6, 0}}, {0.5f, {0, 0, 0}}, {0.6f, {0, -0.15f, 0}}, {0.9f, {0, 0, 0}}})
               .Scale("Body", {{0, {0.9f, 1.1f, 0.9f}},
                               {0.5f, {1, 1, 1}},
                               {0.6f, {1.12f, 0.85f, 1.12f}},
                               {0.8f, {0.97f, 1.04f, 0.97f}},
                               {1.0f, {1, 1, 1}}})
               .Event(0.5f, "Land")
               .Take());
    // Head and jaw share their key times: the jaw is widest at 0.2, 0.5 and 0.8 s, when the head
    // is furthest back, and the torso bounces up at 0.35 and 0.65 s, when the jaw is nearly shut.
    m.Clip(ClipBuilder(m, "Laugh")
               .Turn("Head", {{0, {0, 0, 0}},
                              {0.2f, {-25, 0, 0}},
                              {0.35f, {-18, 0, 4}},
                              {0.5f, {-25, 0, -4}},
                              {0.65f, {-18, 0, 4}},
                              {0.8f, {-25, 0, 0}},
                              {1.2f, {0, 0, 0}}})
               .Turn("Jaw", {{0, {0, 0, 0}},
                             {0.2f, {25, 0, 0}},
                             {0.35f, {10, 0, 0}},
                             {0.5f, {25, 0, 0}},
                             {0.65f, {10, 0, 0}},
                             {0.8f, {25, 0, 0}},
                             {1.2f, {0, 0, 0}}})
               .Move("Torso", {{0, {0, 0, 0}},
                               {0.35f, {0, 0.05f, 0}},
                               {0.5f, {0, 0, 0}},
                               {0.65f, {0, 0.05f, 0}},
                               {1.2f, {0, 0, 0}}})
               .Take());
    // A quick knock that peaks by 0.06 s and is back at rest by 0.35 s, with the torso swinging
    // slightly past upright at 0.2 s. Treads, hull and lane lights are left still.
    m.Clip(ClipBuilder(m, "Hit")
               .Turn("Torso", {{0, {0, 0, 0}}, {0.05f, {-10, 0, 4}}, {0.2f, {3, 0, -2}}, {0.35f, {0, 0, 0}}})
               .Turn("Head", {{0, {0, 0, 0}}, {0.06f, {-15, 12, 0}}, {0.35f, {0, 0, 0}}})
               .Scale("Torso", {{0, {1, 1, 1}}, {0.05f, {1.05f, 0.94f, 1.05f}}, {0.35f, {1, 1, 1}}})
               .Take());
    // Shakes, slumps, pops its head and sinks.
    m.Clip(
        ClipBuilder(m, "Death")
            .Turn("Torso", {{0, {0, 0, 0}},
                            {0.1f, {0, 0, 6}},
                            {0.2f, {0, 0, -6}},
                            {0.3f, {0, 0, 6}},
                            {0.4f, {0, 0, -6}},
                            {0.6f, {30, 0, 10}},
                            {2.0f, {40, 0, 14}}})
            .Move("Head", {{0, {0, 0, 0}},
                           {0.6f, {0, 0, 0}},
                           {0.9f, {0.3f, 1.4f, -0.4f}},
                           {1.4f, {0.8f, 0.6f, -1.4f}},
                           {2.0f, {1.0f, -0.8f, -1.8f}}})
            .Turn("Head", {{0, {0, 0, 0}}, {0.6f, {0, 0, 0}}, {1.4f, {-200, 90, 0}}, {2.0f, {-300, 140, 0}}})
            .Move("Body", {{0, {0, 0, 0}}, {0.6f, {0, 0, 0}}, {2.0f, {0, -0.6f, 0}}})
            .Scale("Body", {{0, {1, 1, 1}}, {1.4f, {1, 1, 1}}, {2.0f, {0.9f, 0.6f, 0.9f}}})
            .Event(0.1f, "MiniExplosion")
            .Event(0.6f, "LargeExplosion")
            .Take());
    return m.Take();
}

eng::Model BossMissile() {
    ModelBuilder m;
    // Centred low, so a missile fired 0.5 above the ground reaches down to the runner's ray.
    const int root = m.Node("Missile");
    // Runs from z = -1.02 to 0.72, so it covers the rocket from its nose to part of its flame, and
    // from 0.45 below the node to 0.21 above it. Fired at 0.5, its underside is at 0.05.
    m.Extras(root, BoxExtras({0, -0.12f, -0.15f}, {0.66f, 0.66f, 1.74f}, "Obstacle", 0));
    const int body = m.Node("Rocket", root, {0, -0.12f, 0});
    // Pairs of radius and height along the axis, tail first. The zero radius at both ends closes
    // the shape.
    const Vec2 profile[] = {{0.0f, -0.7f},  {0.2f, -0.66f}, {0.26f, -0.5f}, {0.28f, 0.2f},
                            {0.24f, 0.42f}, {0.14f, 0.6f},  {0.0f, 0.72f}};
    Mesh b = kit::Lathe(profile, 10, kit::palette::kWhite, true);
    b.Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f}));
    // Red nose cap and a yellow band: the rotation of 90 about x puts the profile's top at +z.
    const Vec2 nose[] = {{0.255f, 0.39f}, {0.16f, 0.6f}, {0.0f, 0.75f}};
    b.Add(kit::Lathe(nose, 10, kTargetRed, true)
              .Transform(eng::Compose(Vec3{0.0f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    b.Add(kit::Cylinder(0.29f, 0.12f, kit::palette::kHazard, 10)
              .Transform(eng::Compose({0, 0, 0.05f}, eng::EulerDegrees(90, 0, 0), Vec3{1.0f})));
    m.Attach(body, b);
    // Fins sit on a ring at the tail.
    const int fins = m.Node("Fins", body, {0, 0, -0.5f});
    Mesh f;
    // The same turn is applied to the fin's position and to the fin itself, so each points away
    // from the axis. A fin spans 0.23 to 0.45 from the axis, and its foot is sunk into the body,
    // whose radius there is 0.26.
    for (int k = 0; k < 4; ++k) {
        const Quat q = eng::EulerDegrees(0, 0, k * 90.0f);
        f.Add(RBox({0.04f, 0.22f, 0.3f}, 0.015f, kAccent, 1), q * Vec3{0, 0.34f, 0}, q);
    }
    m.Attach(fins, f);
    // The cones start at this node's origin and point backwards, so scaling the node stretches the
    // flame from the tail and not from its middle.
    const int flame = m.Node("Flame", body, {0, 0, -0.72f});
    Mesh fl = kit::Cone(0.18f, 0.45f, kit::palette::kHazard, 8)
                  .Transform(eng::Compose({0, 0, 0}, eng::EulerDegrees(-90, 0, 0), Vec3{1.0f}));
    fl.Add(kit::Cone(0.1f, 0.3f, Color::Hex(0xfff0b0), 6)
               .Transform(eng::Compose({0, 0, -0.02f}, eng::EulerDegrees(-90, 0, 0), Vec3{1.0f})));
    m.Attach(flame, fl);
    // A flicker of 0.15 s that ends as it began, so it can repeat. The z scale changes the length
    // most: 0.45 grows to 0.63 and then shrinks to 0.36.
    m.Clip(ClipBuilder(m, "Fly")
               .Scale("Flame", {{0, {1, 1, 1}},
                                {0.05f, {1.15f, 1.15f, 1.4f}},
                                {0.1f, {0.9f, 0.9f, 0.8f}},
                                {0.15f, {1, 1, 1}}})
               .Take());
    return m.Take();
}

} // namespace creatures
