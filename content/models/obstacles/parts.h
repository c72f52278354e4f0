#pragma once
// Shared pieces of the obstacle models and the rules their volumes follow.
//
// Frame: metres, origin on the ground at the centre of the footprint, +z the direction of travel,
// so the face the runner meets is the -z face. One lane is 1.5 wide (lanes at x = -1.5, 0, 1.5).
// Volumes (node extras):
//   - solid parts: a box on layer 0 tagged "Obstacle" that covers the part's visible mesh; its top
//     is what a runner lands and runs on;
//   - slide bars: the bar itself is solid, and a box on layer 15 (kSlideLayer) fills the gap beneath
//     it down to 0.05, so the standing runner's front ray (height 0.1) meets it and a sliding
//     runner's does not;
//   - pads, portals and switches carry the tag the runner reacts to; pads and portals are triggers
//     that rise 0.5 above the ground so the runner's front point meets them.

#include "engine/io/assets/model.h"
#include "kit/mesh.h"
#include "kit/model_builder.h"

#include <string>
#include <vector>

namespace obstacles {

using kit::Color;
using kit::Mesh;
using kit::ModelBuilder;
using kit::Quat;
using kit::Vec2;
using kit::Vec3;

inline constexpr float kLane = 1.5f;
inline constexpr int kSolidLayer = 0;
inline constexpr int kSlideLayer = 15;    // what a slide passes under
inline constexpr int kOverheadLayer = 16; // overhangs a slide passes under (roofs)
inline constexpr float kSlideVolumeFloor = 0.05f;

// The colours of one art set.
struct Theme {
    const char* name;
    Color main;   // the saturated body colour
    Color second; // stripes and trim
    Color dark;   // frames, feet, wheels
    Color accent; // lights and signs
};
const Theme& Suburb();
const Theme& Forest();
const Theme& Army();

struct Box3 {
    Vec3 min, max;
};

// How a runner who runs into a model dies: value names of the run's hit animations
// (HIT_LARGE, HIT_MOVING, HIT_DUCK, HIT_JUMP, ...) and hit sounds (HIT_BUS, HIT_WOOD, ...).
struct HitStyle {
    const char* animation;
    const char* sound; // nullptr: the generic thud
};
// Gives every volume of the model tagged "Obstacle" an ObstacleOverride with the style, on the
// volume's own node (where the runner looks); a node that already has one gains the style and
// keeps what else it names.
void MarkHits(eng::Model& model, const HitStyle& style);

// A node with a mesh and a solid box that covers the mesh. Returns the node.
int Solid(ModelBuilder& m, const std::string& name, const Mesh& mesh, const std::string& tag = "Obstacle",
          int layer = kSolidLayer, int parent = -1);
// A node with a mesh and no volume.
int Decor(ModelBuilder& m, const std::string& name, const Mesh& mesh, int parent = -1);
// A node without a mesh holding only a box volume.
int Volume(ModelBuilder& m, const std::string& name, Box3 box, const std::string& tag, int layer,
           bool trigger, int parent = -1);
// The gap beneath a slide bar whose underside is at `underside`, spanning x0..x1 and z0..z1.
int SlideGap(ModelBuilder& m, float x0, float x1, float z0, float z1, float underside,
             int layer = kSlideLayer);
// A node whose own mesh is its (convex) volume, for slopes the ground ray follows.
int SlopeSolid(ModelBuilder& m, const std::string& name, const Mesh& mesh, const std::string& tag);
// Adds behaviour entries (JSON objects or quoted names) to a node's extras.
void AddBehaviour(ModelBuilder& m, int node, const std::string& json);
// Marks a node inactive in the file.
void SetInactive(ModelBuilder& m, int node);
// Bakes occlusion into every mesh and returns the model.
eng::Model Finish(ModelBuilder& m);

// ---- shapes ----
// A box standing on y = 0 (or on `base`) centred at x, z.
Mesh Block(Vec3 size, Color c, float radius = 0.06f, Vec3 at = Vec3{0.0f});
// Stripes of two colours across a bar along x (a barrier board), `count` bands.
Mesh StripedBar(Vec3 size, Color a, Color b, int count, Vec3 centre, float radius = 0.04f);
// Diagonal hazard stripes painted on the -z face of a box (thin plates just in front of it).
Mesh HazardFace(float width, float height, Vec3 faceCentre, Color stripe, int count);
// A wheel turned to roll along z, centred at `at`.
Mesh Wheel(float radius, float width, Vec3 at);
// A chevron (arrow head) in the xy plane pointing +y, extruded `depth`.
Mesh Chevron(float size, float thickness, float depth, Color c);
// A round lamp.
Mesh Lamp(float radius, Color c, Vec3 at);
// A pipe along x between x0 and x1 at height y, depth z.
Mesh RailX(float x0, float x1, float y, float z, float radius, Color c);
Mesh RailZ(float z0, float z1, float y, float x, float radius, Color c);

} // namespace obstacles
