/*
 * Darkens vertices that have other surface close in front of them, storing the result in the top
 * byte of the vertex colour. Triangles are sampled into a voxel grid, then rays spread around each
 * vertex normal are stepped through that grid until they meet a filled cell or run out of reach.
 * The grid takes its extent from the mesh bounds, so these are recomputed before it is built.
 */
#include "mesh.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// A coarse occupancy grid of a mesh's surface.
class Grid {
public:
    Grid(const eng::MeshData& mesh, float cell) : cell_(cell) {
        // Two spare cells on each side, hence four in the span: a side of 1.0 with cell 0.25 gives
        // 2.0 / 0.25 = 8 cells.
        origin_ = mesh.bounds.min - Vec3{cell * 2.0f};
        const Vec3 span = mesh.bounds.max - mesh.bounds.min + Vec3{cell * 4.0f};
        for (int a = 0; a < 3; ++a)
            dims_[a] = std::clamp(static_cast<int>(std::ceil(span[a] / cell)), 1, 256);
        cells_.assign(static_cast<size_t>(dims_[0]) * dims_[1] * dims_[2], 0);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            MarkTriangle(mesh.vertices[mesh.indices[i]].position, mesh.vertices[mesh.indices[i + 1]].position,
                         mesh.vertices[mesh.indices[i + 2]].position);
    }

    bool Occupied(Vec3 p) const {
        int c[3];
        for (int a = 0; a < 3; ++a) {
            c[a] = static_cast<int>(std::floor((p[a] - origin_[a]) / cell_));
            // Outside the grid counts as empty, so a ray leaving it is not blocked there.
            if (c[a] < 0 || c[a] >= dims_[a])
                return false;
        }
        return cells_[Index(c[0], c[1], c[2])] != 0;
    }

private:
    size_t Index(int x, int y, int z) const {
        return (static_cast<size_t>(z) * dims_[1] + static_cast<size_t>(y)) * dims_[0] +
               static_cast<size_t>(x);
    }
    void Mark(Vec3 p) {
        int c[3];
        for (int a = 0; a < 3; ++a) {
            c[a] = static_cast<int>(std::floor((p[a] - origin_[a]) / cell_));
            if (c[a] < 0 || c[a] >= dims_[a])
                return;
        }
        cells_[Index(c[0], c[1], c[2])] = 1;
    }
    // Samples the triangle at half-cell spacing.
    void MarkTriangle(Vec3 a, Vec3 b, Vec3 c) {
        const float longest = std::max({glm::length(b - a), glm::length(c - a), glm::length(c - b)});
        // At least one step, so a triangle with no size does not divide by zero below. A longest
        // edge of 1.0 with cell 0.25 gives 8 steps.
        const int steps = std::clamp(static_cast<int>(std::ceil(longest / (cell_ * 0.5f))), 1, 512);
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps - i; ++j) {
                const float u = static_cast<float>(i) / static_cast<float>(steps);
                const float v = static_cast<float>(j) / static_cast<float>(steps);
                Mark(a + (b - a) * u + (c - a) * v);
            }
    }

    float cell_;
    Vec3 origin_{0.0f};
    int dims_[3] = {1, 1, 1};
    std::vector<uint8_t> cells_;
};

// Evenly spread directions on the upper hemisphere (z up), denser near the pole like a cosine lobe.
std::vector<Vec3> HemisphereDirections(int count) {
    std::vector<Vec3> dirs;
    const float golden = eng::kPi * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The square root spreads points evenly over the disc, and z = sqrt(1 - t) lifts them to
        // unit length. For t = 0.36, r is 0.6 and z is 0.8.
        const float r = std::sqrt(t);
        const float phi = golden * static_cast<float>(i);
        dirs.push_back({r * std::cos(phi), r * std::sin(phi), std::sqrt(std::max(0.0f, 1.0f - t))});
    }
    return dirs;
}

} // namespace

void BakeOcclusion(Mesh& mesh, const OcclusionSettings& settings) {
    eng::MeshData& d = mesh.data;
    if (d.vertices.empty())
        return;
    d.ComputeBounds();
    const Grid grid(d, settings.voxelSize);
    const std::vector<Vec3> local = HemisphereDirections(std::max(settings.directions, 1));
    const float step = settings.voxelSize * 0.75f;
    for (eng::Vertex& v : d.vertices) {
        const Vec3 n = eng::Normalized(v.normal);
        // A cross product with a nearly parallel axis collapses towards zero, so normals close to
        // y use another axis.
        const Vec3 t = eng::Normalized(glm::cross(std::abs(n.y) < 0.9f ? eng::kUp : eng::kRight, n));
        const Vec3 b = glm::cross(n, t);
        float blocked = 0.0f;
        for (const Vec3& l : local) {
            const Vec3 dir = t * l.x + b * l.y + n * l.z;
            // Start past the vertex's own cells so that a surface does not shade itself.
            for (float s = settings.voxelSize * 1.5f; s <= settings.reach; s += step) {
                if (grid.Occupied(v.position + dir * s)) {
                    // Only the first hit counts, and nearer ones weigh more: a hit at a quarter of
                    // the reach adds 0.75.
                    blocked += 1.0f - s / settings.reach;
                    break;
                }
            }
        }
        const float occlusion = blocked / static_cast<float>(local.size());
        // With strength 0.5 and occlusion 0.5 this is 1 - 0.4 = 0.6, stored as 153.
        const float open = std::clamp(1.0f - settings.strength * occlusion * 1.6f, 0.0f, 1.0f);
        v.color = (v.color & 0x00FFFFFFu) | static_cast<eng::Rgba8>(std::lround(open * 255.0f)) << 24;
    }
}

} // namespace kit
