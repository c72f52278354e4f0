#pragma once
// Pieces that character recipes dress the rig with. Each adds meshes to the rig's nodes, in the
// node's own space, so they move with their joint.

#include "rig.h"

namespace characters {

using kit::Color;
using kit::Mesh;
using kit::Quat;
using kit::Vec2;
using kit::Vec3;

struct Outfit {
    Color skin = kit::palette::kSkin;
    Color top = kit::palette::kAutumn; // shirt or jacket
    Color sleeves = kit::palette::kAutumn;
    bool shortSleeves = false;
    Color trousers = kit::palette::kDenim;
    bool shorts = false;
    Color shoes = kit::palette::kShoe;
    Color soles = kit::palette::kWhite;
    Color gloves = kit::palette::kSkin; // hands
    float build = 1.0f;                 // width of torso and limbs: 0.85 slim .. 1.25 broad
};

struct Face {
    Color skin = kit::palette::kSkin;
    Color eyes = kit::palette::kInk;
    Color brows = kit::palette::kHair;
    Color mouth = Color::Hex(0x8a2a30);
    enum class Mouth { Smile, Grin, Flat, Smirk } mouthShape = Mouth::Smile;
    bool nose = true;
    bool ears = true;
    float eyeSpacing = 0.1f;
    float eyeHeight = 0.25f; // above the neck joint
    float frontZ = 0.225f;   // how far the face stands forward of the head's centre
};

// Torso, pelvis, limbs, hands and shoes.
void Body(kit::ModelBuilder& m, const Joints& j, const Outfit& outfit);
// The rounded head shape, with `size` scaling the standard head.
void HeadShape(kit::ModelBuilder& m, const Joints& j, Color skin, Vec3 size = Vec3{0.5f, 0.46f, 0.44f});
// Eyes, brows, nose, mouth and ears on the front of the head.
void FaceOn(kit::ModelBuilder& m, const Joints& j, const Face& face);

// Hair styles, on the head.
void HairCurly(kit::ModelBuilder& m, const Joints& j, Color color);
void HairPonytail(kit::ModelBuilder& m, const Joints& j, Color color, Color band);
void HairBuns(kit::ModelBuilder& m, const Joints& j, Color color);
void HairBuzz(kit::ModelBuilder& m, const Joints& j, Color color);

// Accessories.
void Backpack(kit::ModelBuilder& m, const Joints& j, Color body, Color flap);
void Bandana(kit::ModelBuilder& m, const Joints& j, Color color);
void Beanie(kit::ModelBuilder& m, const Joints& j, Color color, Color rim);
void ArmyHelmet(kit::ModelBuilder& m, const Joints& j, Color color);
// A hood that wraps the head, leaving the face open; the onesies' base.
void Hood(kit::ModelBuilder& m, const Joints& j, Color color, Color lining);
// A closed helmet with a visor band across the eyes: robots and suits.
void VisorHelmet(kit::ModelBuilder& m, const Joints& j, Color shell, Color visor, Color trim);

// Small shared shapes.
Mesh Capsule(float radius, float length, Color color); // along y, from 0 down to -length
Mesh Ellipsoid(Vec3 radii, Color color);

} // namespace characters
