#pragma once
// Shared pieces of the creature recipes: a few shapes, node extras for colliders and the
// rigid-node clip builder that the enemies, the boss and the set pieces key their parts with.

#include "kit/model_builder.h"

#include <string>
#include <vector>

namespace creatures {

using kit::Color;
using kit::Mesh;
using kit::ModelBuilder;
using kit::Quat;
using kit::Vec2;
using kit::Vec3;
namespace palette = kit::palette;

// The red of what the player should shoot: eyes, cores and lock lights.
inline constexpr Color kTargetRed = Color::Hex(0xff2a3c);
inline constexpr Color kTargetDeep = Color::Hex(0xb8142a);

// A rounded box whose bevel never exceeds 45% of its thinnest side (a bigger one leaves
// zero-area faces); one bevel step unless asked.
Mesh RBox(Vec3 size, float radius, Color color, int segments = 1);
Mesh Ellipsoid(Vec3 radii, Color color, int rings = 6, int sides = 10);
// A rounded bar from `a` to `b` of the given radius (a tube with ball ends).
Mesh Limb(Vec3 a, Vec3 b, float radius, Color color, int sides = 8);
// Diagonal hazard stripes on a plate of `size` lying in the xy plane, facing -z.
Mesh HazardPlate(Vec2 size, float depth, int stripes, Color a, Color b);

// The target marker the game shows on the enemy in the runner's lane: a red ring with four
// ticks, in the xy plane, seen from +z.
Mesh Crosshair(float radius);
// Adds it, hidden, as node "Crosshair" under `parent` at `at`.
void AddCrosshair(ModelBuilder& m, int parent, Vec3 at, float radius);

// Extras for a solid box collider (node space, engine coordinates) with a tag and layer, and
// any behaviour entries as JSON objects.
std::string BoxExtras(Vec3 center, Vec3 size, const char* tag, int layer = 0,
                      const std::vector<std::string>& behaviours = {}, bool trigger = false);
// Extras that only name the node's start state (hidden parts: lights on, shield, bursts).
std::string InactiveExtras();

// Keys rigid nodes of a model by name. Positions are offsets from the node's rest position,
// rotations Euler degrees on top of its rest rotation, scales factors.
class ClipBuilder {
public:
    ClipBuilder(const ModelBuilder& model, std::string name);

    struct Key {
        float time;
        Vec3 value;
    };
    ClipBuilder& Move(const char* node, const std::vector<Key>& offsets);
    ClipBuilder& Turn(const char* node, const std::vector<Key>& degrees);
    ClipBuilder& Scale(const char* node, const std::vector<Key>& factors);
    ClipBuilder& Event(float time, std::string name);
    eng::AnimationClip Take();

private:
    int NodeIndex(const char* node) const;
    const ModelBuilder& model_;
    eng::AnimationClip clip_;
};

} // namespace creatures
