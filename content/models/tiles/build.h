#pragma once
// The pieces every tile recipe is made of: the tile under construction (one merged mesh plus box
// colliders), a small seeded random source, faceted blobs and placing meshes in a strip's frame.

#include "kit/mesh.h"
#include "kit/model_builder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tiles {

using eng::Quat;
using eng::Vec3;
using kit::Color;
using kit::Mesh;

inline constexpr float kHalfLength = 19.995f; // metres from a tile's centre to its ends

struct BoxCollider {
    Vec3 position{0.0f};
    Quat rotation{1, 0, 0, 0};
    Vec3 size{1.0f};
    std::string tag;
    int layer = 0;
    bool trigger = false; // met by the runner's front rays, never stood on
};

class Tile {
public:
    Mesh mesh;
    std::vector<BoxCollider> colliders;

    // A level slab of ground whose top is at `top`, over x0..x1 and z0..z1.
    void Ground(float x0, float x1, float z0, float z1, float top = 0.0f, const char* tag = "Ground");
    // An inclined slab whose top runs from height y0 at z0 to y1 at z1, across x0..x1.
    void Slope(float x0, float x1, float z0, float y0, float z1, float y1, const char* tag);
    // A solid the runner dies against ("Wall"), an axis-aligned box.
    void Wall(Vec3 centre, Vec3 size);
    eng::Model Build() const;
    // The same into a builder that may take more: the tile's root node, returned, holds the
    // merged mesh and the colliders.
    int BuildInto(kit::ModelBuilder& m) const;
};

// Deterministic random numbers, so that a rebuild gives the same bytes.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float Next(); // 0..1
    float Range(float a, float b) { return a + (b - a) * Next(); }
    int Pick(int count) { return static_cast<int>(Next() * static_cast<float>(count)) % count; }

private:
    uint32_t state_;
};

// Each triangle gets its own vertices and its face normal: the chunky low-poly look.
Mesh Faceted(const Mesh& mesh);
// A lumpy faceted ball (tree crowns, bushes, rocks): a coarse sphere with its vertices pushed
// in and out by `lumpiness` of the radius.
Mesh Blob(float radius, Color color, uint32_t seed, float lumpiness = 0.18f, int rings = 4, int sides = 7);
// An upward quad at height y (ground, road paint): two triangles.
Mesh Quad(float x0, float x1, float z0, float z1, float y, Color color);
// Colours of the mesh graded darker towards its foot, so props sit on the ground.
Mesh& Foot(Mesh& mesh, float y0, float y1);
Mesh Baked(Mesh mesh, float voxel = 0.12f);

// A frame laid along a stretch of road: frame z runs along the road from `origin`, frame x away
// from the road's centre line towards `side`.
struct Frame {
    Vec3 origin{0.0f};
    Vec3 along{0, 0, 1};
    Vec3 side{1, 0, 0};
    eng::Mat4 Matrix() const;
};
void Place(Mesh& into, const Mesh& piece, const Frame& frame);

} // namespace tiles
