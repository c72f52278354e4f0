/*
 * Builds the body, head, face, hair and headgear of a character out of simple solids and hangs
 * each on a joint of the rig. A piece is assembled as a mesh in its joint's own space, with y up
 * and z forward, and then goes to the ModelBuilder through Attach. Nothing is cut or welded:
 * pieces overlap, and the one standing slightly further out is the one seen. Hair, hats and face
 * share no variables, but their fixed offsets all assume HeadShape's default head, so a change to
 * that size or its placement has to be carried through them.
 */
#include "parts.h"

#include <algorithm>
#include <cmath>

namespace characters {

namespace p = kit::palette;

// The profile runs from the bottom pole up to the top one. With radius 0.07 and length 0.3, the
// lower arc climbs from y -0.3 to -0.23 and the upper one from -0.07 to 0; the jump between the
// two arcs is the straight side.
Mesh Capsule(float radius, float length, Color color) {
    // A lathe profile: a half circle, a straight side, a half circle; top at 0, bottom at -length.
    std::vector<Vec2> profile;
    const int steps = 3;
    for (int i = 0; i <= steps; ++i) {
        const float a = -eng::kPi * 0.5f + eng::kPi * 0.5f * static_cast<float>(i) / steps;
        profile.push_back({radius * std::cos(a), -length + radius + radius * std::sin(a)});
    }
    for (int i = 0; i <= steps; ++i) {
        const float a = eng::kPi * 0.5f * static_cast<float>(i) / steps;
        profile.push_back({radius * std::cos(a), -radius + radius * std::sin(a)});
    }
    // In floats the cosine of a quarter turn is not exactly zero, so the poles are set onto the
    // axis by hand; otherwise a pinhole would remain at each end.
    profile.front().x = 0.0f;
    profile.back().x = 0.0f;
    return kit::Lathe(profile, 8, color, true);
}

// Scales a unit sphere, so radii are half extents: 0.06 gives a shape 0.12 wide.
Mesh Ellipsoid(Vec3 radii, Color color) {
    Mesh s = kit::Sphere(1.0f, color, 6, 10);
    s.Transform(eng::Compose(Vec3{0.0f}, Quat{1, 0, 0, 0}, radii));
    return s;
}

// The build factor widens torso, pelvis, arms and legs but leaves heights, hands and shoes alone,
// so every build keeps the same joint spacing.
void Body(kit::ModelBuilder& m, const Joints& j, const Outfit& o) {
    const float b = o.build;
    // Torso: a chunky rounded block, a little wider at the shoulders.
    Mesh torso = kit::RoundedBox({0.36f * b, 0.34f, 0.23f * b}, 0.09f, o.top, 2);
    // The range is the box's own half height, 0.34 / 2 = 0.17, so the grading must come before the
    // mesh is lifted by 0.14.
    torso.GradeByHeight(-0.17f, 0.92f, 0.17f, 1.04f);
    m.Attach(j.chest, Mesh{}.Add(torso, Vec3{0, 0.14f, 0}));
    // Pelvis in the trousers' colour, with a belt line.
    m.Attach(j.hips, kit::RoundedBox({0.33f * b, 0.17f, 0.21f * b}, 0.07f, o.trousers, 2));
    m.Attach(j.spine, kit::RoundedBox({0.31f * b, 0.07f, 0.2f * b}, 0.03f, o.top.Scaled(0.85f), 1));

    // The side only picks the joints. Every limb shape is centred on x, so the same meshes serve
    // left and right without mirroring.
    for (int side : {-1, 1}) {
        const bool left = side < 0;
        const int upperArm = left ? j.upperArmL : j.upperArmR;
        const int lowerArm = left ? j.lowerArmL : j.lowerArmR;
        const int hand = left ? j.handL : j.handR;
        const int upperLeg = left ? j.upperLegL : j.upperLegR;
        const int lowerLeg = left ? j.lowerLegL : j.lowerLegR;
        const int foot = left ? j.footL : j.footR;

        // Arms: a round shoulder, sleeves, skin below a short sleeve.
        m.Attach(upperArm, Ellipsoid({0.085f * b, 0.08f, 0.085f * b}, o.sleeves));
        m.Attach(upperArm, Capsule(0.062f * b, rig::kUpperArm + 0.02f, o.shortSleeves ? o.skin : o.sleeves));
        if (o.shortSleeves)
            m.Attach(upperArm, Capsule(0.07f * b, 0.11f, o.sleeves));
        m.Attach(lowerArm, Capsule(0.056f * b, rig::kForearm, o.shortSleeves ? o.skin : o.sleeves));
        // The cuff's radius of 0.06 against the forearm's 0.056 makes it stand out as a band; both
        // scale with build, so it does at any width.
        if (!o.shortSleeves)
            m.Attach(lowerArm, Mesh{}.Add(kit::Cylinder(0.06f * b, 0.04f, o.sleeves.Scaled(0.85f), 10),
                                          Vec3{0, -rig::kForearm + 0.03f, 0}));
        // A mitten hand with a thumb pointing forward.
        m.Attach(hand, Mesh{}.Add(Ellipsoid({0.062f, 0.07f, 0.058f}, o.gloves), Vec3{0, -0.05f, 0}));
        m.Attach(hand, Mesh{}.Add(Ellipsoid({0.025f, 0.04f, 0.025f}, o.gloves), Vec3{0, -0.04f, 0.05f}));

        // Legs: thighs and shins in the trousers (skin below shorts).
        m.Attach(upperLeg, Capsule(0.08f * b, rig::kThigh + 0.03f, o.trousers));
        m.Attach(lowerLeg, Capsule(0.068f * b, rig::kShin, o.shorts ? o.skin : o.trousers));
        if (o.shorts) // a sock above the shoe
            m.Attach(lowerLeg,
                     Mesh{}.Add(kit::Cylinder(0.072f, 0.07f, o.soles, 10), Vec3{0, -rig::kShin + 0.06f, 0}));
        // Trainers: a chunky toe box, a white sole, a stripe.
        Mesh shoe;
        shoe.Add(kit::RoundedBox({0.14f, 0.09f, 0.25f}, 0.04f, o.shoes, 2), Vec3{0, -0.045f, 0.035f});
        // The sole is 0.15 wide under a 0.14 upper, and the stripe below is 0.152, so both show as
        // raised edges instead of sharing a surface with the upper. The 0.035 forward shift puts
        // more of the shoe ahead of the ankle than behind it.
        shoe.Add(kit::RoundedBox({0.15f, 0.035f, 0.27f}, 0.015f, o.soles, 1), Vec3{0, -0.085f, 0.035f});
        shoe.Add(kit::RoundedBox({0.152f, 0.025f, 0.09f}, 0.01f, o.soles, 1), Vec3{0, -0.04f, 0.0f});
        m.Attach(foot, shoe);
    }
}

void HeadShape(kit::ModelBuilder& m, const Joints& j, Color skin, Vec3 size) {
    // Rounding is 0.42 of the smallest side, under the half at which that side would have no flat
    // left; the default size gives 0.44 * 0.42 = 0.185.
    Mesh head = kit::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.42f, skin, 2);
    head.GradeByHeight(-0.2f, 0.95f, 0.2f, 1.03f);
    // With the default size the head spans y -0.01 to 0.45 and its front lies at z 0.22.
    // Face::frontZ, 0.225, sits just ahead of that, so a deeper head needs a larger frontZ or the
    // features sink in.
    m.Attach(j.head, Mesh{}.Add(head, Vec3{0, 0.22f, 0.0f}));
    // The neck.
    m.Attach(j.neck, Mesh{}.Add(kit::Cylinder(0.075f, 0.09f, skin.Scaled(0.9f), 10), Vec3{0, 0.02f, 0}));
}

void FaceOn(kit::ModelBuilder& m, const Joints& j, const Face& f) {
    const float z = f.frontZ;
    Mesh face;
    for (int side : {-1, 1}) {
        // Each eye layer reaches further forward than the last: the white to z + 0.03, the iris to
        // z + 0.042, the highlight to z + 0.048. Moving one back can bury it. The highlight is
        // shifted towards +x on both eyes, as if lit from one side, while the brows' tilt is
        // mirrored.
        const float x = static_cast<float>(side) * f.eyeSpacing;
        // Big glossy eyes: a white, a dark iris and a highlight.
        face.Add(Ellipsoid({0.06f, 0.075f, 0.03f}, p::kWhite), Vec3{x, f.eyeHeight, z});
        face.Add(Ellipsoid({0.04f, 0.05f, 0.02f}, f.eyes), Vec3{x, f.eyeHeight - 0.008f, z + 0.022f});
        face.Add(Ellipsoid({0.013f, 0.013f, 0.008f}, p::kWhite),
                 Vec3{x + 0.014f, f.eyeHeight + 0.012f, z + 0.04f});
        // Brows: small tilted bars.
        face.Add(kit::RoundedBox({0.08f, 0.022f, 0.02f}, 0.01f, f.brows, 1),
                 Vec3{x, f.eyeHeight + 0.095f, z + 0.005f}, eng::EulerDegrees(0, 0, side * -8.0f));
        // Ears sit at x 0.25, half the default head's width, and follow eyeHeight but not
        // eyeSpacing or the head's size.
        if (f.ears)
            face.Add(Ellipsoid({0.035f, 0.06f, 0.045f}, f.skin.Scaled(0.95f)),
                     Vec3{static_cast<float>(side) * 0.25f, f.eyeHeight - 0.05f, 0.0f});
    }
    if (f.nose)
        face.Add(Ellipsoid({0.03f, 0.025f, 0.025f}, f.skin.Scaled(0.9f)),
                 Vec3{0, f.eyeHeight - 0.075f, z + 0.01f});
    // The mouth: a curved tube, an open grin, or a flat line.
    std::vector<Vec3> curve;
    const float width = f.mouthShape == Face::Mouth::Grin ? 0.085f : 0.065f;
    const float bend = f.mouthShape == Face::Mouth::Flat ? 0.0f : 0.025f;
    for (int i = 0; i <= 6; ++i) {
        // t runs from -1 at one corner to 1 at the other. The parabola leaves the corners at 0 and
        // drops the middle by bend: at i = 3, t is 0 and y is -0.025. A smirk then raises the +x
        // corner by 0.012 and lowers the other as much.
        const float t = static_cast<float>(i) / 6.0f * 2.0f - 1.0f;
        float y = -bend * (1.0f - t * t);
        if (f.mouthShape == Face::Mouth::Smirk)
            y += 0.012f * t;
        curve.push_back({t * width, f.eyeHeight - 0.13f + y, z - 0.005f});
    }
    // The teeth reach z + 0.013 and the dark mouth only z + 0.01, so the white bar shows in front
    // of its upper half.
    if (f.mouthShape == Face::Mouth::Grin) {
        Mesh grin = Ellipsoid({0.07f, 0.04f, 0.02f}, f.mouth);
        face.Add(grin, Vec3{0, f.eyeHeight - 0.145f, z - 0.01f});
        face.Add(kit::RoundedBox({0.09f, 0.018f, 0.01f}, 0.005f, p::kWhite, 1),
                 Vec3{0, f.eyeHeight - 0.125f, z + 0.008f});
    } else {
        face.Add(kit::Tube(curve, 0.011f, f.mouth, 6));
    }
    m.Attach(j.head, face);
}

void HairCurly(kit::ModelBuilder& m, const Joints& j, Color color) {
    Mesh hair;
    // Curls: overlapping balls over the crown and the back, none over the face.
    const Vec3 curls[] = {{0, 0.47f, 0.0f},       {0.12f, 0.46f, 0.08f},   {-0.12f, 0.46f, 0.08f},
                          {0.0f, 0.45f, 0.15f},   {0.2f, 0.41f, -0.02f},   {-0.2f, 0.41f, -0.02f},
                          {0.1f, 0.44f, -0.14f},  {-0.1f, 0.44f, -0.14f},  {0.0f, 0.38f, -0.22f},
                          {0.22f, 0.32f, -0.12f}, {-0.22f, 0.32f, -0.12f}, {0.16f, 0.43f, 0.16f},
                          {-0.16f, 0.43f, 0.16f}, {0.0f, 0.26f, -0.24f}};
    for (size_t i = 0; i < std::size(curls); ++i) {
        // Size and shade cycle with the index through radii 0.1, 0.115 and 0.13, the larger curls
        // being lighter, so reordering the table changes the look.
        const float r = 0.1f + 0.015f * static_cast<float>(i % 3);
        hair.Add(kit::Sphere(r, color.Scaled(0.9f + 0.05f * static_cast<float>(i % 3)), 5, 8), curls[i]);
    }
    m.Attach(j.head, hair);
}

// The headband is 0.52 by 0.46, only 0.01 proud of the default head on each side; a larger head
// would swallow it.
void HairPonytail(kit::ModelBuilder& m, const Joints& j, Color color, Color band) {
    Mesh hair;
    hair.Add(Ellipsoid({0.27f, 0.15f, 0.25f}, color), Vec3{0, 0.41f, -0.02f});
    hair.Add(Ellipsoid({0.26f, 0.2f, 0.12f}, color), Vec3{0, 0.3f, -0.17f});
    // A side fringe sweeping over the forehead.
    hair.Add(Ellipsoid({0.17f, 0.06f, 0.08f}, color.Scaled(1.05f)), Vec3{0.06f, 0.42f, 0.17f},
             eng::EulerDegrees(0, 0, -12.0f));
    // The tail, swinging back and down, with a band.
    const Vec3 tail[] = {{0, 0.36f, -0.24f}, {0, 0.3f, -0.34f}, {0, 0.18f, -0.38f}, {0, 0.06f, -0.36f}};
    hair.Add(kit::Tube(tail, 0.06f, color, 8));
    hair.Add(kit::Cylinder(0.05f, 0.03f, band, 8), Vec3{0, 0.34f, -0.27f}, eng::EulerDegrees(60, 0, 0));
    // A headband.
    hair.Add(kit::RoundedBox({0.52f, 0.05f, 0.46f}, 0.02f, band, 1), Vec3{0, 0.34f, 0.0f});
    m.Attach(j.head, hair);
}

// The fringe's lower edge is at y 0.38, just clear of the default brows centred at 0.345.
void HairBuns(kit::ModelBuilder& m, const Joints& j, Color color) {
    Mesh hair;
    hair.Add(Ellipsoid({0.27f, 0.16f, 0.25f}, color), Vec3{0, 0.41f, -0.01f});
    hair.Add(Ellipsoid({0.27f, 0.24f, 0.12f}, color), Vec3{0, 0.28f, -0.16f});
    for (int side : {-1, 1})
        hair.Add(kit::Sphere(0.11f, color.Scaled(1.05f), 6, 10), Vec3{side * 0.17f, 0.55f, -0.04f});
    // A bold fringe cut straight across.
    hair.Add(kit::RoundedBox({0.44f, 0.08f, 0.08f}, 0.035f, color, 2), Vec3{0, 0.42f, 0.19f});
    m.Attach(j.head, hair);
}

// At y 0.4 the cap is 0.015 wider than the head on each side; lower down it curves in and sinks
// into the head, which forms the hairline.
void HairBuzz(kit::ModelBuilder& m, const Joints& j, Color color) {
    m.Attach(j.head, Mesh{}.Add(Ellipsoid({0.265f, 0.14f, 0.24f}, color), Vec3{0, 0.4f, -0.01f}));
}

void Backpack(kit::ModelBuilder& m, const Joints& j, Color body, Color flap) {
    Mesh pack;
    pack.Add(kit::RoundedBox({0.3f, 0.3f, 0.13f}, 0.05f, body, 2), Vec3{0, 0.0f, -0.02f});
    // Flap and pocket are partly sunk into the pack, whose back is at z -0.085, and stand out 0.03
    // and 0.015 behind it.
    pack.Add(kit::RoundedBox({0.26f, 0.12f, 0.05f}, 0.02f, flap, 1), Vec3{0, 0.09f, -0.09f});
    pack.Add(kit::RoundedBox({0.14f, 0.06f, 0.02f}, 0.01f, p::kPay, 1), Vec3{0, -0.06f, -0.09f});
    m.Attach(j.attachBack, pack);
}

void Bandana(kit::ModelBuilder& m, const Joints& j, Color color) {
    Mesh band;
    band.Add(kit::RoundedBox({0.53f, 0.07f, 0.47f}, 0.03f, color, 1), Vec3{0, 0.38f, 0.0f});
    const Vec3 tails[] = {{0, 0.38f, -0.24f}, {0.05f, 0.32f, -0.32f}, {0.1f, 0.24f, -0.34f}};
    band.Add(kit::Tube(tails, 0.025f, color, 6));
    m.Attach(j.head, band);
}

// The dome is large enough to enclose HairBuzz completely; taller hair such as the buns pokes
// through.
void Beanie(kit::ModelBuilder& m, const Joints& j, Color color, Color rim) {
    Mesh hat;
    hat.Add(Ellipsoid({0.28f, 0.2f, 0.26f}, color), Vec3{0, 0.42f, -0.01f});
    hat.Add(kit::RoundedBox({0.55f, 0.09f, 0.5f}, 0.04f, rim, 2), Vec3{0, 0.35f, 0.0f});
    hat.Add(kit::Sphere(0.07f, rim, 5, 8), Vec3{0, 0.63f, -0.02f});
    m.Attach(j.head, hat);
}

void ArmyHelmet(kit::ModelBuilder& m, const Joints& j, Color color) {
    // Listed from the open brim up to the axis, the same direction as Capsule's profile; the last
    // radius of 0 closes the crown.
    const Vec2 profile[] = {{0.31f, 0.0f}, {0.3f, 0.04f},  {0.27f, 0.12f},
                            {0.22f, 0.2f}, {0.12f, 0.26f}, {0.0f, 0.28f}};
    Mesh helmet = kit::Lathe(profile, 14, color, true);
    Mesh rim = kit::Cylinder(0.32f, 0.03f, color.Scaled(0.85f), 14);
    Mesh both;
    both.Add(helmet, Vec3{0, 0.33f, -0.01f}, Quat{1, 0, 0, 0}, Vec3{1.0f, 1.0f, 0.95f});
    both.Add(rim, Vec3{0, 0.335f, -0.01f});
    m.Attach(j.head, both);
}

// The shell is a solid box, not a hollow one. Its front stops at z 0.15 while the default head
// reaches 0.22, and that difference is what leaves the face uncovered.
void Hood(kit::ModelBuilder& m, const Joints& j, Color color, Color lining) {
    Mesh hood;
    // The shell sits behind and around the face; a soft rolled rim in the lining's colour
    // frames the face and leaves it open.
    hood.Add(kit::RoundedBox({0.58f, 0.56f, 0.44f}, 0.22f, color, 2), Vec3{0, 0.25f, -0.07f});
    std::vector<Vec3> rim;
    // The 21 points are 18 degrees apart, and the last repeats the first to close the ring.
    for (int i = 0; i <= 20; ++i) {
        const float a = 2.0f * eng::kPi * static_cast<float>(i) / 20.0f;
        rim.push_back({0.235f * std::cos(a), 0.23f + 0.215f * std::sin(a), 0.17f});
    }
    hood.Add(kit::Tube(rim, 0.05f, lining, 8, false));
    m.Attach(j.head, hood);
}

// The shell encloses the default head on all sides. The visor's front is at z 0.255, but FaceOn's
// default eyes reach 0.273 and would stick out through it.
void VisorHelmet(kit::ModelBuilder& m, const Joints& j, Color shell, Color visor, Color trim) {
    Mesh helmet;
    helmet.Add(kit::RoundedBox({0.54f, 0.5f, 0.48f}, 0.2f, shell, 3), Vec3{0, 0.23f, 0.0f});
    helmet.Add(kit::RoundedBox({0.44f, 0.13f, 0.06f}, 0.05f, visor, 2), Vec3{0, 0.26f, 0.225f});
    helmet.Add(kit::RoundedBox({0.5f, 0.04f, 0.05f}, 0.02f, trim, 1), Vec3{0, 0.12f, 0.22f});
    for (int side : {-1, 1})
        helmet.Add(kit::Cylinder(0.07f, 0.05f, trim, 10), Vec3{side * 0.275f, 0.23f, 0.0f},
                   eng::EulerDegrees(0, 0, 90.0f));
    m.Attach(j.head, helmet);
}

} // namespace characters
