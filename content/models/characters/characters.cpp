#include "characters.h"

#include "clips.h"
#include "parts.h"

namespace characters {

namespace {

namespace p = kit::palette;
using kit::ModelBuilder;

// Every character model carries the shared clips.
eng::Model Finish(ModelBuilder& m) {
    for (eng::AnimationClip& clip : CharacterClips())
        m.Clip(std::move(clip));
    return m.Take();
}

const Color kCurlyBrown = Color::Hex(0x5a3422);

// Chad: orange jacket, denim, red trainers, brown curls, a teal backpack.
eng::Model Chad() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0xf28a2e);
    o.sleeves = o.top;
    Body(m, j, o);
    // A zip line down the jacket.
    m.Attach(j.chest,
             Mesh{}.Add(kit::RoundedBox({0.03f, 0.3f, 0.02f}, 0.01f, p::kWhite, 1), Vec3{0, 0.14f, 0.118f}));
    HeadShape(m, j, p::kSkin);
    FaceOn(m, j, Face{});
    HairCurly(m, j, kCurlyBrown);
    Backpack(m, j, Color::Hex(0x1fa89a), Color::Hex(0x178276));
    return Finish(m);
}

// Laura: the explorer: khaki shirt, cargo shorts, boots, a long ponytail and a satchel strap.
eng::Model Laura() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0x3f9e8a);
    o.sleeves = o.top;
    o.shortSleeves = true;
    o.trousers = Color::Hex(0xc9a46a);
    o.shorts = true;
    o.shoes = Color::Hex(0x7a4a2a);
    o.soles = Color::Hex(0x3a2a20);
    o.build = 0.9f;
    Body(m, j, o);
    // A strap across the chest and a satchel on the hip.
    Mesh strap = kit::RoundedBox({0.05f, 0.46f, 0.26f}, 0.02f, Color::Hex(0x7a4a2a), 1);
    m.Attach(j.chest, Mesh{}.Add(strap, Vec3{0, 0.13f, 0}, eng::EulerDegrees(0, 0, 38)));
    m.Attach(j.hips, Mesh{}.Add(kit::RoundedBox({0.1f, 0.14f, 0.16f}, 0.03f, Color::Hex(0x8a5a32), 2),
                                Vec3{0.2f, 0.0f, 0}));
    HeadShape(m, j, Color::Hex(0xf0c29a), {0.48f, 0.45f, 0.43f});
    Face f;
    f.skin = Color::Hex(0xf0c29a);
    f.brows = Color::Hex(0x3a2418);
    f.mouthShape = Face::Mouth::Smirk;
    FaceOn(m, j, f);
    HairPonytail(m, j, Color::Hex(0x3a2418), Color::Hex(0xef3b4f));
    return Finish(m);
}

// Chick-Hen: a yellow chicken onesie with comb, beak, wing sleeves and orange feet.
eng::Model ChickHen() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0xffd23a);
    o.sleeves = o.top;
    o.trousers = o.top;
    o.shoes = Color::Hex(0xff9a1f);
    o.soles = Color::Hex(0xe07a10);
    o.gloves = Color::Hex(0xfff0a0);
    o.build = 1.1f;
    Body(m, j, o);
    // A round belly patch and tail feathers.
    m.Attach(j.chest, Mesh{}.Add(Ellipsoid({0.15f, 0.14f, 0.04f}, p::kPaper), Vec3{0, 0.1f, 0.11f}));
    for (int i = -1; i <= 1; ++i)
        m.Attach(j.hips, Mesh{}.Add(Ellipsoid({0.05f, 0.12f, 0.04f}, Color::Hex(0xffe27a)),
                                    Vec3{i * 0.06f, 0.05f, -0.13f}, eng::EulerDegrees(-40, i * 20.0f, 0)));
    HeadShape(m, j, p::kSkin);
    FaceOn(m, j, Face{});
    Hood(m, j, Color::Hex(0xffd23a), Color::Hex(0xffe88a));
    Mesh chicken;
    // The comb: three red lobes along the top.
    for (int i = 0; i < 3; ++i)
        chicken.Add(kit::Sphere(0.07f - i * 0.01f, Color::Hex(0xe83a48), 5, 8),
                    Vec3{0, 0.55f - i * 0.02f, 0.08f - i * 0.09f});
    // The beak on the hood's brow, and the hood's own eyes above it.
    chicken.Add(kit::Cone(0.06f, 0.1f, Color::Hex(0xff9a1f), 8), Vec3{0, 0.5f, 0.2f},
                eng::EulerDegrees(80, 0, 0));
    for (int side : {-1, 1}) {
        chicken.Add(kit::Sphere(0.04f, p::kWhite, 5, 8), Vec3{side * 0.1f, 0.52f, 0.19f});
        chicken.Add(kit::Sphere(0.022f, p::kInk, 4, 6), Vec3{side * 0.1f, 0.52f, 0.225f});
    }
    m.Attach(j.head, chicken);
    return Finish(m);
}

// Armstrong: broad soldier in green with a chest plate, helmet and big boots.
eng::Model Armstrong() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0x5a7a3a);
    o.sleeves = Color::Hex(0x4a6a2e);
    o.trousers = Color::Hex(0x4e6432);
    o.shoes = Color::Hex(0x3a3028);
    o.soles = Color::Hex(0x222222);
    o.gloves = Color::Hex(0x3a3028);
    o.skin = Color::Hex(0xc88a5e);
    o.build = 1.25f;
    Body(m, j, o);
    Mesh armour;
    armour.Add(kit::RoundedBox({0.48f, 0.3f, 0.32f}, 0.08f, Color::Hex(0x6c8a44), 2), Vec3{0, 0.16f, 0});
    for (int side : {-1, 1})
        armour.Add(kit::RoundedBox({0.18f, 0.1f, 0.26f}, 0.05f, Color::Hex(0x6c8a44), 2),
                   Vec3{side * 0.25f, 0.29f, 0});
    armour.Add(kit::RoundedBox({0.1f, 0.06f, 0.02f}, 0.01f, p::kPay, 1), Vec3{-0.1f, 0.24f, 0.165f});
    m.Attach(j.chest, armour);
    HeadShape(m, j, Color::Hex(0xc88a5e), {0.52f, 0.46f, 0.45f});
    Face f;
    f.skin = Color::Hex(0xc88a5e);
    f.brows = Color::Hex(0x2a1a10);
    f.mouthShape = Face::Mouth::Flat;
    FaceOn(m, j, f);
    ArmyHelmet(m, j, Color::Hex(0x5a7a3a));
    // A square jaw with stubble.
    m.Attach(j.head, Mesh{}.Add(kit::RoundedBox({0.36f, 0.1f, 0.06f}, 0.04f, Color::Hex(0xa87048), 2),
                                Vec3{0, 0.06f, 0.2f}));
    return Finish(m);
}

// Tracy: a violet puffer jacket in rolls, a beanie with a bobble, white trainers.
eng::Model Tracy() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0xa958f0);
    o.sleeves = Color::Hex(0x9a4ae0);
    o.trousers = Color::Hex(0x2a2f4a);
    o.shoes = p::kWhite;
    o.soles = Color::Hex(0xd0d4e0);
    o.skin = Color::Hex(0x8a5a3a);
    o.gloves = Color::Hex(0x8a5a3a);
    Body(m, j, o);
    Mesh puffer;
    for (int i = 0; i < 3; ++i)
        puffer.Add(
            kit::RoundedBox({0.44f, 0.12f, 0.3f}, 0.06f, Color::Hex(0xb46af4).Scaled(1.0f - 0.04f * i), 2),
            Vec3{0, 0.26f - i * 0.11f, 0});
    puffer.Add(kit::RoundedBox({0.36f, 0.08f, 0.28f}, 0.04f, Color::Hex(0x8a3ad0), 1), Vec3{0, 0.36f, 0});
    m.Attach(j.chest, puffer);
    for (int arm : {j.upperArmL, j.upperArmR})
        m.Attach(arm, Mesh{}.Add(kit::Sphere(0.1f, Color::Hex(0xb46af4), 6, 10), Vec3{0, -0.08f, 0}));
    HeadShape(m, j, Color::Hex(0x8a5a3a), {0.48f, 0.46f, 0.43f});
    Face f;
    f.skin = Color::Hex(0x8a5a3a);
    f.brows = Color::Hex(0x1a1010);
    f.mouth = Color::Hex(0x5a1a20);
    FaceOn(m, j, f);
    Beanie(m, j, Color::Hex(0x3fe0ff), p::kWhite);
    return Finish(m);
}

// The Merc: a red-and-charcoal armoured suit, a round bubble visor, shoulder pads and an antenna.
eng::Model TheMerc() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0xd8343e);
    o.sleeves = Color::Hex(0x3a3e4e);
    o.trousers = Color::Hex(0x3a3e4e);
    o.shoes = Color::Hex(0xd8343e);
    o.soles = Color::Hex(0x22242e);
    o.gloves = Color::Hex(0xd8343e);
    o.build = 1.15f;
    Body(m, j, o);
    Mesh plates;
    plates.Add(kit::RoundedBox({0.42f, 0.26f, 0.3f}, 0.06f, Color::Hex(0xe8444e), 2), Vec3{0, 0.18f, 0});
    plates.Add(kit::Cylinder(0.06f, 0.03f, p::kGlow, 10), Vec3{0, 0.2f, 0.155f}, eng::EulerDegrees(90, 0, 0));
    for (int side : {-1, 1})
        plates.Add(kit::Sphere(0.12f, Color::Hex(0xe8444e), 6, 10), Vec3{side * 0.25f, 0.28f, 0},
                   Quat{1, 0, 0, 0});
    m.Attach(j.chest, plates);
    for (int shin : {j.lowerLegL, j.lowerLegR})
        m.Attach(shin, Mesh{}.Add(kit::RoundedBox({0.16f, 0.18f, 0.17f}, 0.05f, Color::Hex(0xe8444e), 2),
                                  Vec3{0, -0.16f, 0.01f}));
    Mesh helmet;
    helmet.Add(kit::RoundedBox({0.5f, 0.48f, 0.46f}, 0.2f, Color::Hex(0xd8343e), 3), Vec3{0, 0.23f, 0});
    helmet.Add(Ellipsoid({0.19f, 0.13f, 0.08f}, Color::Hex(0x1b2350)), Vec3{0, 0.26f, 0.2f});
    helmet.Add(Ellipsoid({0.06f, 0.03f, 0.02f}, Color::Hex(0x8ad8ff)), Vec3{-0.07f, 0.3f, 0.27f});
    helmet.Add(kit::Cylinder(0.012f, 0.2f, Color::Hex(0x3a3e4e), 6), Vec3{0.16f, 0.55f, -0.05f});
    helmet.Add(kit::Sphere(0.03f, p::kPay, 4, 6), Vec3{0.16f, 0.66f, -0.05f});
    m.Attach(j.head, helmet);
    m.Attach(j.neck, Mesh{}.Add(kit::Cylinder(0.09f, 0.1f, Color::Hex(0x3a3e4e), 10), Vec3{0, 0.02f, 0}));
    return Finish(m);
}

// Ram-Doh!: a big militia lad with a vest, rolled sleeves, a red bandana and a grin.
eng::Model RamDoh() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0x8a8a5a);
    o.sleeves = Color::Hex(0x7a7a4e);
    o.shortSleeves = true;
    o.trousers = Color::Hex(0x6a6a48);
    o.shoes = Color::Hex(0x3a3028);
    o.soles = Color::Hex(0x222222);
    o.build = 1.2f;
    Body(m, j, o);
    Mesh vest;
    vest.Add(kit::RoundedBox({0.46f, 0.3f, 0.3f}, 0.07f, Color::Hex(0x4e5a32), 2), Vec3{0, 0.15f, 0});
    for (int i = -1; i <= 1; i += 2)
        vest.Add(kit::RoundedBox({0.1f, 0.1f, 0.05f}, 0.02f, Color::Hex(0x3e4a26), 1),
                 Vec3{i * 0.1f, 0.1f, 0.16f});
    m.Attach(j.chest, vest);
    HeadShape(m, j, p::kSkin, {0.5f, 0.47f, 0.44f});
    Face f;
    f.mouthShape = Face::Mouth::Grin;
    f.eyeSpacing = 0.11f;
    FaceOn(m, j, f);
    HairBuzz(m, j, Color::Hex(0x8a5a2a));
    Bandana(m, j, Color::Hex(0xef3b4f));
    return Finish(m);
}

// Neon: pink hair in buns, a purple zip top, blue jeans, red trainers.
eng::Model Neon() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    Outfit o;
    o.top = Color::Hex(0xa958f0);
    o.sleeves = o.top;
    o.trousers = Color::Hex(0x2c4aa8);
    o.skin = Color::Hex(0xb07a52);
    o.gloves = o.skin;
    o.build = 0.9f;
    Body(m, j, o);
    m.Attach(j.chest,
             Mesh{}.Add(kit::RoundedBox({0.03f, 0.3f, 0.02f}, 0.01f, p::kWhite, 1), Vec3{0, 0.14f, 0.118f}));
    HeadShape(m, j, Color::Hex(0xb07a52), {0.48f, 0.45f, 0.43f});
    Face f;
    f.skin = Color::Hex(0xb07a52);
    f.brows = Color::Hex(0xf04aa0);
    FaceOn(m, j, f);
    HairBuns(m, j, Color::Hex(0xf25aac));
    return Finish(m);
}

// Claire Baire: a brown bear onesie with round ears, a pale tummy and paw mittens.
eng::Model ClaireBaire() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color fur = Color::Hex(0xa8703e), pale = Color::Hex(0xf0d2a8);
    Outfit o;
    o.top = fur;
    o.sleeves = fur;
    o.trousers = fur;
    o.shoes = Color::Hex(0x8a5a30);
    o.soles = pale;
    o.gloves = pale;
    o.build = 1.05f;
    Body(m, j, o);
    m.Attach(j.chest, Mesh{}.Add(Ellipsoid({0.14f, 0.15f, 0.04f}, pale), Vec3{0, 0.1f, 0.11f}));
    m.Attach(j.hips, Mesh{}.Add(kit::Sphere(0.06f, pale, 5, 8), Vec3{0, 0.02f, -0.12f}));
    HeadShape(m, j, Color::Hex(0xf6c8a0));
    Face f;
    f.skin = Color::Hex(0xf6c8a0);
    f.ears = false;
    FaceOn(m, j, f);
    Hood(m, j, fur, pale);
    Mesh ears;
    for (int side : {-1, 1}) {
        ears.Add(kit::Sphere(0.1f, fur, 6, 10), Vec3{side * 0.2f, 0.5f, -0.02f}, Quat{1, 0, 0, 0},
                 Vec3{1, 1, 0.6f});
        ears.Add(kit::Sphere(0.06f, pale, 5, 8), Vec3{side * 0.2f, 0.5f, 0.02f}, Quat{1, 0, 0, 0},
                 Vec3{1, 1, 0.5f});
    }
    m.Attach(j.head, ears);
    return Finish(m);
}

// Exo: white exo-armour with cyan lights, a full helmet with a glowing visor.
eng::Model Exo() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color shell = Color::Hex(0xeef0f6), dark = Color::Hex(0x3a4256);
    Outfit o;
    o.top = shell;
    o.sleeves = dark;
    o.trousers = dark;
    o.shoes = shell;
    o.soles = dark;
    o.gloves = dark;
    o.build = 1.1f;
    Body(m, j, o);
    Mesh armour;
    armour.Add(kit::RoundedBox({0.4f, 0.24f, 0.28f}, 0.06f, shell, 2), Vec3{0, 0.2f, 0});
    armour.Add(kit::RoundedBox({0.26f, 0.03f, 0.02f}, 0.01f, p::kGlow, 1), Vec3{0, 0.14f, 0.145f});
    armour.Add(kit::RoundedBox({0.2f, 0.26f, 0.1f}, 0.04f, dark, 2), Vec3{0, 0.14f, -0.17f}); // power pack
    armour.Add(kit::Cylinder(0.03f, 0.2f, p::kGlow, 8), Vec3{0, 0.14f, -0.225f});
    m.Attach(j.chest, armour);
    for (int part : {j.upperArmL, j.upperArmR})
        m.Attach(part,
                 Mesh{}.Add(kit::RoundedBox({0.16f, 0.16f, 0.16f}, 0.05f, shell, 2), Vec3{0, -0.06f, 0}));
    for (int part : {j.upperLegL, j.upperLegR})
        m.Attach(part,
                 Mesh{}.Add(kit::RoundedBox({0.18f, 0.2f, 0.19f}, 0.05f, shell, 2), Vec3{0, -0.14f, 0}));
    VisorHelmet(m, j, shell, p::kGlow, dark);
    m.Attach(j.neck, Mesh{}.Add(kit::Cylinder(0.09f, 0.1f, dark, 10), Vec3{0, 0.02f, 0}));
    return Finish(m);
}

// Scratch: a battle-worn dark bear: patched hood, one button eye, stitches, torn ear.
eng::Model Scratch() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color fur = Color::Hex(0x5a4a5a), pale = Color::Hex(0xb8a0b0);
    Outfit o;
    o.top = fur;
    o.sleeves = fur;
    o.trousers = Color::Hex(0x4a3e4a);
    o.shoes = Color::Hex(0x2a2430);
    o.soles = pale;
    o.gloves = pale;
    o.build = 1.1f;
    Body(m, j, o);
    m.Attach(j.chest, Mesh{}.Add(kit::RoundedBox({0.12f, 0.1f, 0.03f}, 0.02f, Color::Hex(0x7a9a5a), 1),
                                 Vec3{0.08f, 0.2f, 0.12f}));
    HeadShape(m, j, Color::Hex(0xe8b898));
    Face f;
    f.skin = Color::Hex(0xe8b898);
    f.ears = false;
    f.mouthShape = Face::Mouth::Smirk;
    f.brows = Color::Hex(0x2a1a20);
    FaceOn(m, j, f);
    Hood(m, j, fur, pale);
    Mesh bits;
    // One round ear, one torn; an eye patch; stitches on the hood.
    bits.Add(kit::Sphere(0.1f, fur, 6, 10), Vec3{-0.2f, 0.5f, -0.02f}, Quat{1, 0, 0, 0}, Vec3{1, 1, 0.6f});
    bits.Add(kit::Sphere(0.08f, fur, 6, 10), Vec3{0.21f, 0.47f, -0.02f}, Quat{1, 0, 0, 0},
             Vec3{1, 0.6f, 0.6f});
    bits.Add(Ellipsoid({0.075f, 0.075f, 0.02f}, p::kInk), Vec3{0.1f, 0.25f, 0.25f});
    bits.Add(kit::RoundedBox({0.5f, 0.02f, 0.02f}, 0.008f, p::kInk, 1), Vec3{0, 0.31f, 0.24f},
             eng::EulerDegrees(0, 0, -20));
    for (int i = 0; i < 3; ++i)
        bits.Add(kit::RoundedBox({0.015f, 0.07f, 0.015f}, 0.006f, pale, 1),
                 Vec3{-0.15f + i * 0.04f, 0.44f, 0.2f});
    m.Attach(j.head, bits);
    return Finish(m);
}

// Mr. Peel: a whole banana costume, the face looking out of the peel.
eng::Model MrPeel() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color yellow = Color::Hex(0xffd83a), tip = Color::Hex(0x6a4a2a);
    Outfit o;
    o.top = yellow;
    o.sleeves = yellow;
    o.trousers = Color::Hex(0x2c4aa8);
    o.shoes = Color::Hex(0x3a3028);
    o.gloves = p::kWhite;
    Body(m, j, o);
    // The banana: a tall curved tube from the hips to above the head.
    const Vec3 curve[] = {
        {0, -0.2f, 0.02f}, {0, 0.1f, 0.06f}, {0, 0.45f, 0.02f}, {0, 0.8f, -0.08f}, {0, 1.02f, -0.22f}};
    Mesh banana = kit::Tube(curve, 0.27f, yellow, 10, true);
    m.Attach(j.chest, banana);
    m.Attach(j.chest, Mesh{}.Add(kit::Cylinder(0.05f, 0.12f, tip, 8), Vec3{0, 1.08f, -0.26f},
                                 eng::EulerDegrees(-35, 0, 0)));
    // The face hole in the peel, with the face inside: it moves with the body, not a head.
    m.Attach(j.chest,
             Mesh{}.Add(kit::RoundedBox({0.34f, 0.36f, 0.06f}, 0.15f, p::kSkin, 3), Vec3{0, 0.6f, 0.2f}));
    Joints onBody = j;
    onBody.head = j.chest;
    Face f;
    f.ears = false;
    f.mouthShape = Face::Mouth::Grin;
    f.eyeHeight = 0.64f;
    f.frontZ = 0.245f;
    FaceOn(m, onBody, f);
    return Finish(m);
}

// Fishboy: a blue-green fish head worn as a hat, fins on the arms, the face in the fish's mouth.
eng::Model Fishboy() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color scales = Color::Hex(0x2fb8c8), belly = Color::Hex(0xcff4f0), fin = Color::Hex(0xff8a3a);
    Outfit o;
    o.top = scales;
    o.sleeves = scales;
    o.trousers = Color::Hex(0x1f7a9a);
    o.shoes = fin;
    Body(m, j, o);
    m.Attach(j.chest, Mesh{}.Add(Ellipsoid({0.14f, 0.14f, 0.04f}, belly), Vec3{0, 0.1f, 0.11f}));
    for (int arm : {j.lowerArmL, j.lowerArmR})
        m.Attach(arm, Mesh{}.Add(Ellipsoid({0.02f, 0.1f, 0.08f}, fin), Vec3{0, -0.1f, -0.06f}));
    HeadShape(m, j, p::kSkin);
    Face f;
    f.ears = false;
    FaceOn(m, j, f);
    Mesh fish;
    fish.Add(Ellipsoid({0.34f, 0.26f, 0.42f}, scales), Vec3{0, 0.37f, -0.06f});
    fish.Add(Ellipsoid({0.3f, 0.06f, 0.2f}, belly), Vec3{0, 0.45f, 0.2f}); // upper lip over the face
    for (int side : {-1, 1}) {
        fish.Add(kit::Sphere(0.08f, p::kWhite, 5, 8), Vec3{side * 0.24f, 0.55f, 0.14f});
        fish.Add(kit::Sphere(0.045f, p::kInk, 4, 6), Vec3{side * 0.28f, 0.55f, 0.18f});
    }
    // The dorsal fin lies back along the crown, low enough to pass under a bar in a slide.
    fish.Add(Ellipsoid({0.03f, 0.07f, 0.22f}, fin), Vec3{0, 0.59f, -0.22f});
    fish.Add(Ellipsoid({0.04f, 0.18f, 0.1f}, fin), Vec3{0, 0.41f, -0.52f}); // tail
    m.Attach(j.head, fish);
    return Finish(m);
}

// Beefy Tomato: a round red tomato body with green leaves on top, little arms and legs.
eng::Model BeefyTomato() {
    ModelBuilder m;
    const Joints j = BuildSkeleton(m);
    const Color red = Color::Hex(0xe83a32), leaf = Color::Hex(0x3a9a3a);
    Outfit o;
    o.top = red;
    o.sleeves = red;
    o.trousers = Color::Hex(0x2a8a3a);
    o.shoes = leaf;
    o.gloves = p::kWhite;
    Body(m, j, o);
    Mesh tomato;
    tomato.Add(kit::Sphere(0.5f, red, 10, 16), Vec3{0, 0.3f, 0}, Quat{1, 0, 0, 0}, Vec3{1.0f, 0.86f, 0.92f});
    tomato.Add(Ellipsoid({0.14f, 0.1f, 0.05f}, Color::Hex(0xff7a6a)), Vec3{-0.2f, 0.5f, 0.34f}); // shine
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.0f;
        tomato.Add(Ellipsoid({0.05f, 0.02f, 0.16f}, leaf), Vec3{0, 0.72f, 0}, eng::EulerDegrees(-15, a, 0));
    }
    tomato.Add(kit::Cylinder(0.03f, 0.1f, Color::Hex(0x2a7a2a), 6), Vec3{0, 0.78f, 0});
    m.Attach(j.chest, tomato);
    // The face sits on the tomato's front, not on a head.
    Joints onBody = j;
    onBody.head = j.chest;
    Face f;
    f.skin = red;
    f.ears = false;
    f.nose = false;
    f.brows = Color::Hex(0x7a1a18);
    f.mouth = Color::Hex(0x5a1010);
    f.mouthShape = Face::Mouth::Grin;
    f.frontZ = 0.44f;
    f.eyeHeight = 0.36f;
    f.eyeSpacing = 0.13f;
    FaceOn(m, onBody, f);
    return Finish(m);
}

} // namespace

const std::vector<CharacterRecipe>& CharacterRecipes() {
    static const std::vector<CharacterRecipe> recipes{
        {0, "chad.glb", Chad},
        {1, "laura.glb", Laura},
        {2, "chick_hen.glb", ChickHen},
        {3, "armstrong.glb", Armstrong},
        {4, "tracy.glb", Tracy},
        {5, "the_merc.glb", TheMerc},
        {6, "ram_doh.glb", RamDoh},
        {7, "neon.glb", Neon},
        {8, "claire_baire.glb", ClaireBaire},
        {9, "exo.glb", Exo},
        {10, "scratch.glb", Scratch},
        {11, "mr_peel.glb", MrPeel},
        {12, "fishboy.glb", Fishboy},
        {13, "beefy_tomato.glb", BeefyTomato},
    };
    return recipes;
}

} // namespace characters
