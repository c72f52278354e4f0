// The track tiles: every slot the tile tables read resolves, the runner finds ground under every
// lane, junctions and corners stop a runner who does not turn, scenery stays off the lanes, and
// each tile keeps within its triangle budget; the start tile's barrier lifts out of the way.

#include "engine/animation/clip.h"
#include "engine/io/assets/node_extras.h"
#include "models/tiles/tiles.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace {

using eng::Quat;
using eng::Vec3;
using tiles::Surface;
using tiles::TileRecipe;

// Path samples run from -kHalf + 0.05 to at most kHalf - 0.05, that is -19.945 to 19.945, which
// keeps them just inside a tile's ends.
constexpr float kHalf = 19.995f;
constexpr int kTriangleBudget = 16000; // a tile with all its scenery
constexpr float kLaneCorridor = 2.0f;  // the runner's reach either side of the centre line
constexpr float kClearHeight = 5.5f;   // a spring jump's top plus the runner's height

// A collider box in the tile's space, taken from its node's own position and rotation with no
// parent transform applied, so collider nodes are expected to be placed directly in the tile. The
// size is the full extent, and tests halve it before comparing.
struct Box {
    Vec3 position;
    Quat rotation;
    Vec3 size;
    std::string tag;
    int layer;
    bool trigger = false;
};

// One tile built once for all tests. The recipe pointer refers into the list TileRecipes() hands
// out, so that list must outlive the static in All(), and mesh points into this same object's
// model.
struct Built {
    const TileRecipe* recipe;
    eng::Model model;
    std::vector<Box> boxes;
    const eng::MeshData* mesh = nullptr;
};

// Builds every tile on the first call and hands the same list to each later one, as building is
// repeated work. A node whose extras don't parse is therefore reported in whichever test calls
// this first.
const std::vector<Built>& All() {
    static const std::vector<Built> built = [] {
        std::vector<Built> out;
        for (const TileRecipe& r : tiles::TileRecipes())
            out.push_back({&r, r.build(), {}, nullptr});
        // A second pass, because mesh points into a model held by out: filling it while out still
        // grows could leave it pointing at a model that has since been relocated.
        for (Built& b : out) {
            for (const eng::ModelNode& node : b.model.nodes) {
                if (node.mesh >= 0 && !b.mesh) // the tile's own; set pieces that move come after
                    b.mesh = &b.model.meshes[static_cast<size_t>(node.mesh)].data;
                eng::NodeExtras extras;
                std::string error;
                EXPECT_TRUE(eng::ParseNodeExtras(node.extras, extras, &error)) << error;
                // Only nodes with a collider become boxes. A missing tag is kept as an empty
                // string and a missing layer as 0, so the layer test still gets to judge them.
                if (extras.collider)
                    b.boxes.push_back({node.position, node.rotation, extras.collider->size,
                                       extras.tag.value_or(""), extras.layer.value_or(0),
                                       extras.collider->trigger});
            }
        }
        return out;
    }();
    return built;
}

// The straight whose middle lane runs through a pipe.
bool IsPipeStraight(const Built& b) {
    // The slash and the ".glb" pin the whole file name: without the suffix, a pipe variation of 2
    // would also match "/straight_20.glb".
    return b.recipe->file.find("/straight_" + std::to_string(tiles::kPipeStraight) + ".glb") !=
           std::string::npos;
}

// The top of the ground a ray straight down from (x, from, z) meets first, if any.
std::optional<float> GroundBelow(const Built& b, float x, float z, float from) {
    // Casts the ray against each box in turn and keeps the highest entry point, so where boxes
    // overlap the upper surface wins. Empty means that nothing lies below.
    std::optional<float> best;
    for (const Box& box : b.boxes) {
        // Without this skip, the top of a wall or of the pipe's trigger volume could be reported
        // as the surface under the runner.
        if (box.layer == 13 || box.tag == "Wall" || box.trigger)
            continue;
        // Moving the ray into the box's own frame makes a tilted box axis-aligned. A rotation
        // keeps lengths, so distances along the ray are still world heights.
        const Quat inv = glm::inverse(box.rotation);
        const Vec3 o = inv * (Vec3{x, from, z} - box.position);
        const Vec3 d = inv * Vec3{0, -1, 0};
        const Vec3 h = box.size * 0.5f;
        // The stretch of ray still inside every slab checked so far, limited to 100 units. A ray
        // that starts inside a box keeps t0 at 0 and so reports its own start height as the top.
        float t0 = 0.0f, t1 = 100.0f;
        bool hit = true;
        for (int a = 0; a < 3 && hit; ++a) {
            // The ray runs parallel to this pair of faces, so dividing by d[a] would blow up. It
            // can hit only if it already starts between them, and the pair doesn't narrow the
            // stretch.
            if (std::abs(d[a]) < 1e-6f) {
                hit = std::abs(o[a]) <= h[a];
                continue;
            }
            // Distances at which the ray crosses the two faces, put in order below. For a top at
            // 0, half height 0.5 and a start at 1, o is 1.5 and d is -1, giving 2 and 1; swapped,
            // the ray enters at 1 and the top is 1 - 1 = 0.
            float n = (-h[a] - o[a]) / d[a], f = (h[a] - o[a]) / d[a];
            if (n > f)
                std::swap(n, f);
            t0 = std::max(t0, n);
            t1 = std::min(t1, f);
            hit = t0 <= t1;
        }
        if (hit && (!best || from - t0 > *best))
            best = from - t0;
    }
    return best;
}

// On these surfaces the way ahead ends at the crossing, so the path, wall and scenery tests treat
// them apart from the straight ones.
bool IsTurn(Surface s) {
    return s == Surface::Junction || s == Surface::TurnLeft || s == Surface::TurnRight;
}

// Points the runner's feet pass over, with the height of the surface there.
std::vector<Vec3> RunnerPath(Surface s) {
    // Samples five lines across the road every 0.5 units. A straight gets 80 points a line, the
    // last at z 19.555; a turn gets 40, the last at z -0.445, and then its side branches.
    std::vector<Vec3> points;
    for (float lane : {-2.0f, -1.5f, 0.0f, 1.5f, 2.0f}) {
        const float zEnd = IsTurn(s) ? 0.0f : kHalf - 0.05f;
        for (float z = -kHalf + 0.05f; z <= zEnd; z += 0.5f)
            points.push_back({lane, tiles::SurfaceHeight(s, z), z});
        if (IsTurn(s))
            for (float x = 2.0f; x < kHalf; x += 0.5f) {
                // A junction passes both this check and the next and gets both branches, while a
                // corner gets only its own side. On a branch the lane offset runs along z.
                if (s != Surface::TurnLeft)
                    points.push_back({x, 0.0f, lane});
                if (s != Surface::TurnRight)
                    points.push_back({-x, 0.0f, lane});
            }
    }
    return points;
}

// Holds the JSON index to the recipe list: each file named must be one that a recipe makes, and
// its place in the slot's list must equal the number in its name, so entry 1 of "straight" has to
// contain "straight_1.glb".
TEST(TileTables, EverySlotResolvesInVariationOrder) {
    const std::vector<std::string> common = {"straight",    "straightRaised", "straightTall", "bridgeOver",
                                             "bridgeUnder", "entrance",       "exit",         "Junction",
                                             "TurnLeft",    "TurnRight",      "startTile"};
    const std::vector<std::string> ramps = {"megaRampStart", "megaRampHill", "megaRampEnd"};
    const nlohmann::json index = nlohmann::json::parse(tiles::TileIndexJson());
    std::set<std::string> files;
    for (const TileRecipe& r : tiles::TileRecipes())
        EXPECT_TRUE(files.insert(r.file).second) << r.file << " made twice";
    for (const char* theme : {"suburb", "forest", "armyBase"}) {
        ASSERT_TRUE(index.contains(theme)) << theme;
        std::vector<std::string> slots = common;
        if (std::string(theme) != "armyBase")
            slots.insert(slots.end(), ramps.begin(), ramps.end());
        else
            for (const std::string& ramp : ramps)
                EXPECT_FALSE(index[theme].contains(ramp)) << "the robot base has no mega ramp";
        for (const std::string& slot : slots) {
            // Must come before the lookup: the index is const, and operator[] on a const JSON
            // object has no defined result for a missing key.
            ASSERT_TRUE(index[theme].contains(slot)) << theme << " " << slot;
            const auto& list = index[theme][slot];
            ASSERT_GE(list.size(), slot == "straight" ? 3u : 1u) << theme << " " << slot;
            for (size_t v = 0; v < list.size(); ++v) {
                const std::string file = list[v];
                EXPECT_TRUE(files.count(file)) << file;
                EXPECT_NE(file.find(slot + "_" + std::to_string(v) + ".glb"), std::string::npos) << file;
            }
        }
    }
}

TEST(Tiles, BudgetAndCleanTriangles) {
    for (const Built& b : All()) {
        SCOPED_TRACE(b.recipe->file);
        ASSERT_NE(b.mesh, nullptr);
        const size_t triangles = b.mesh->indices.size() / 3;
        EXPECT_LT(triangles, static_cast<size_t>(kTriangleBudget));
        EXPECT_GT(triangles, 2000u) << "a tile without its roadside";
        int degenerate = 0;
        for (size_t i = 0; i + 2 < b.mesh->indices.size(); i += 3) {
            const Vec3 a = b.mesh->vertices[b.mesh->indices[i]].position;
            const Vec3 c1 = b.mesh->vertices[b.mesh->indices[i + 1]].position;
            const Vec3 c2 = b.mesh->vertices[b.mesh->indices[i + 2]].position;
            // The cross product's length is twice the triangle's area, so this counts slivers and
            // triangles with repeated corners. The comparison adds 0 or 1.
            degenerate += glm::length(glm::cross(c1 - a, c2 - a)) <= 1e-7f;
        }
        EXPECT_EQ(degenerate, 0);
    }
}

TEST(Tiles, CollidersLieWithinTheSeenMesh) {
    for (const Built& b : All()) {
        SCOPED_TRACE(b.recipe->file);
        const eng::Bounds& m = b.mesh->bounds;
        for (const Box& box : b.boxes) {
            // The three low bits of the corner number pick the sign on x, y and z: corner 5 is
            // binary 101, which gives +x, -y, +z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local{(corner & 1 ? 0.5f : -0.5f) * box.size.x,
                                 (corner & 2 ? 0.5f : -0.5f) * box.size.y,
                                 (corner & 4 ? 0.5f : -0.5f) * box.size.z};
                const Vec3 p = box.position + box.rotation * local;
                for (int a = 0; a < 3; ++a) {
                    // A collider may stick out of the visible mesh's bounds by up to 0.6 on any
                    // side.
                    EXPECT_GE(p[a], m.min[a] - 0.6f) << box.tag << " axis " << a;
                    EXPECT_LE(p[a], m.max[a] + 0.6f) << box.tag << " axis " << a;
                }
            }
            // Walls may sit on either of two layers, a pipe must be a trigger on the wall layer,
            // and any other tag, the empty one included, must be on the ground layer.
            const bool layerFits = box.tag == "Wall"
                                       ? box.layer == tiles::kWallLayer || box.layer == tiles::kSlidePassLayer
                                   : box.tag == "Pipe" ? box.layer == tiles::kWallLayer && box.trigger
                                                       : box.layer == tiles::kGroundLayer;
            EXPECT_TRUE(layerFits) << box.tag << " on layer " << box.layer;
        }
    }
}

TEST(Tiles, GroundUnderEveryLaneAtTheSurfaceHeight) {
    for (const Built& b : All()) {
        SCOPED_TRACE(b.recipe->file);
        int missing = 0;
        for (const Vec3& p : RunnerPath(b.recipe->surface)) {
            // Starting one unit above the expected surface ignores structures higher up, such as a
            // deck overhead, yet still catches a box that rises through the road: its top comes
            // out too high and counts as a miss.
            const std::optional<float> top = GroundBelow(b, p.x, p.z, p.y + 1.0f);
            if (!top || std::abs(*top - p.y) > 0.06f) {
                // Only the first three misses are printed, to keep the log short, while all are
                // counted. A found height of -999 means the ray met nothing.
                if (++missing < 4)
                    ADD_FAILURE() << "at x " << p.x << " z " << p.z << " expected " << p.y << " found "
                                  << (top ? *top : -999.0f);
            }
        }
        EXPECT_EQ(missing, 0);
    }
}

// Compares the whole set of tags, so a stray extra tag fails just as a missing one does. Surfaces
// not in the map are passed over.
TEST(Tiles, SlopesCarryTheTagsTheRunnerReads) {
    std::map<Surface, std::set<std::string>> wanted = {
        {Surface::Flat, {"Ground"}}, {Surface::Hill, {"Hill"}}, {Surface::RampEnd, {"Hill", "MegaRamp"}}};
    for (const Built& b : All()) {
        if (!wanted.count(b.recipe->surface))
            continue;
        std::set<std::string> tags;
        for (const Box& box : b.boxes)
            tags.insert(box.tag);
        std::set<std::string> expected = wanted[b.recipe->surface];
        if (IsPipeStraight(b))
            expected.insert({"Wall", "Pipe"});
        EXPECT_EQ(tags, expected) << b.recipe->file;
    }
}

TEST(Tiles, JunctionsAndCornersStopARunnerWhoGoesOn) {
    for (const Built& b : All()) {
        if (!IsTurn(b.recipe->surface))
            continue;
        SCOPED_TRACE(b.recipe->file);
        for (float lane : {-1.5f, 0.0f, 1.5f})
            for (float y : {0.1f, 1.0f, 2.5f}) {
                bool blocked = false;
                for (const Box& box : b.boxes) {
                    if (box.tag != "Wall")
                        continue;
                    const Vec3 h = box.size * 0.5f;
                    // Probes along z beyond the crossing, from 2 up to 8 in steps of 0.1. One
                    // probe inside a wall is enough for this lane and height, and the remaining
                    // boxes are then skipped.
                    for (float z = 2.0f; z < 8.0f && !blocked; z += 0.1f) {
                        const Vec3 q = glm::inverse(box.rotation) * (Vec3{lane, y, z} - box.position);
                        blocked = std::abs(q.x) <= h.x && std::abs(q.y) <= h.y && std::abs(q.z) <= h.z;
                    }
                }
                EXPECT_TRUE(blocked) << "lane " << lane << " height " << y;
            }
    }
}

TEST(Tiles, ThePipeIsSlidThroughAndHoldsTheSlideToItsFarEnd) {
    int pipes = 0;
    for (const Built& b : All()) {
        if (!IsPipeStraight(b))
            continue;
        SCOPED_TRACE(b.recipe->file);
        ++pipes;
        // Turns the point into the box's frame and compares it with the half extents; points on a
        // face count as inside.
        const auto inside = [](const Box& box, Vec3 p) {
            const Vec3 q = glm::inverse(box.rotation) * (p - box.position), h = box.size * 0.5f;
            return std::abs(q.x) <= h.x && std::abs(q.y) <= h.y && std::abs(q.z) <= h.z;
        };
        const Box* pipe = nullptr;
        const Box* mouth = nullptr;
        // The pointers stay valid because the box list isn't changed after All() has built it. If
        // several boxes match, the last one is used.
        for (const Box& box : b.boxes) {
            if (box.tag == "Pipe")
                pipe = &box;
            if (box.layer == tiles::kSlidePassLayer)
                mouth = &box;
        }
        ASSERT_NE(pipe, nullptr);
        ASSERT_NE(mouth, nullptr);
        // The mouth's gap fills the opening in the middle lane; the inside reaches back past it,
        // so that a sample a step behind a runner sliding in already lies in the pipe.
        EXPECT_TRUE(inside(*mouth, mouth->position + Vec3{0, -0.3f, 0}));
        EXPECT_LT(pipe->position.z - pipe->size.z * 0.5f, mouth->position.z - 0.5f);
        // A sliding runner's feet and ray stay inside the pipe from end to end; the side lanes
        // are clear of it.
        const float z0 = pipe->position.z - pipe->size.z * 0.5f + 0.2f,
                    z1 = pipe->position.z + pipe->size.z * 0.5f - 0.2f;
        for (float z = z0; z < z1; z += 0.5f) {
            EXPECT_TRUE(inside(*pipe, {0.0f, 0.0f, z})) << "feet at z " << z;
            EXPECT_TRUE(inside(*pipe, {0.0f, 0.4f, z})) << "ray at z " << z;
            // Along the pipe's length nothing but ground may cover the side lanes at height 0.5,
            // so a runner there neither hits a wall nor enters the pipe.
            for (const Box& box : b.boxes)
                for (float lane : {-1.5f, 1.5f})
                    EXPECT_FALSE(box.tag != "Ground" && inside(box, {lane, 0.5f, z})) << "lane " << lane;
        }
    }
    EXPECT_EQ(pipes, 3) << "one pipe straight a theme";
}

TEST(Tiles, SceneryStaysOffTheLanes) {
    for (const Built& b : All()) {
        if (IsPipeStraight(b))
            continue; // its pipe stands in the middle lane on purpose (tested above)
        SCOPED_TRACE(b.recipe->file);
        const Surface s = b.recipe->surface;
        int inside = 0;
        for (const eng::Vertex& v : b.mesh->vertices) {
            const Vec3 p = v.position;
            // Height is taken from the road surface at this z, so slopes are judged like flat
            // road. The band from 0.05 to kClearHeight leaves out the road itself and anything
            // high enough to run under.
            const float above = p.y - tiles::SurfaceHeight(s, p.z);
            if (above <= 0.05f || above >= kClearHeight || std::abs(p.z) > kHalf)
                continue;
            bool onLane = false;
            if (!IsTurn(s))
                onLane = std::abs(p.x) < kLaneCorridor;
            else {
                // The arrival up to the crossing, and the branches to either side.
                onLane = std::abs(p.x) < kLaneCorridor && p.z < -kLaneCorridor;
                // As in RunnerPath, a junction has both branches open. They are checked only from
                // 3 units out, which leaves the corners of the crossing alone.
                const bool right = s != Surface::TurnLeft, left = s != Surface::TurnRight;
                onLane = onLane ||
                         (std::abs(p.z) < kLaneCorridor && ((right && p.x > 3.0f) || (left && p.x < -3.0f)));
            }
            if (onLane && inside < 3)
                ADD_FAILURE() << "scenery at " << p.x << " " << p.y << " " << p.z;
            inside += onLane;
        }
        EXPECT_EQ(inside, 0);
    }
}

// The start tile's barrier: laid in a track it stands raised, clear of the lanes; at the start of
// "StartSequenceEnd" (where the menus pose it) it lies across the road at about a metre; the clip
// lifts it back to where it stands within a second.
TEST(Tiles, TheStartBarrierLiesAcrossTheRoadAtItsClipsStartAndLiftsClear) {
    int startTiles = 0;
    for (const Built& b : All()) {
        if (b.recipe->slot != std::string("startTile"))
            continue;
        SCOPED_TRACE(b.recipe->file);
        ++startTiles;
        const int armIndex = b.model.FindNode("StartBarrier");
        // A missing node gives a negative index, which the cast to size_t below would turn into a
        // huge one, so the test has to stop here.
        ASSERT_GE(armIndex, 0);
        const eng::ModelNode& arm = b.model.nodes[static_cast<size_t>(armIndex)];
        ASSERT_GE(arm.mesh, 0);
        const eng::MeshData& mesh = b.model.meshes[static_cast<size_t>(arm.mesh)].data;
        const auto* clip = [&]() -> const eng::AnimationClip* {
            for (const eng::AnimationClip& c : b.model.clips)
                if (c.name == "StartSequenceEnd")
                    return &c;
            return nullptr;
        }();
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length, 0.5f);
        EXPECT_LE(clip->length, 1.0f);
        // A single rotation channel means the clip never moves the arm's position, which is what
        // lets span below use arm.position for every pose.
        ASSERT_EQ(clip->channels.size(), 1u);
        const eng::ClipChannel& turn = clip->channels[0];
        EXPECT_EQ(turn.target, "StartBarrier");
        ASSERT_EQ(turn.path, eng::ChannelPath::Rotation);

        // The arm's reach across the road and its height, turned as given.
        const auto span = [&](Quat rotation) {
            // The limits start inverted so that the first vertex sets all four. The result is in
            // the order least x, greatest x, least y, greatest y.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (const eng::Vertex& v : mesh.vertices) {
                const Vec3 p = arm.position + rotation * v.position;
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            return std::array<float, 4>{x0, x1, y0, y1};
        };
        const auto down = span(eng::QuatFromVec4(eng::SampleChannel(turn, 0.0f)));
        EXPECT_LT(down[0], -kLaneCorridor) << "reaches past the left lane";
        EXPECT_GT(down[1], kLaneCorridor) << "reaches past the right lane";
        EXPECT_GT(down[2], 0.6f);
        EXPECT_LT(down[3], 1.4f);
        const Quat end = eng::QuatFromVec4(eng::SampleChannel(turn, clip->length));
        // A quaternion and its negative are the same turn, hence the absolute value. A dot product
        // of 0.9999 allows a difference of about 1.6 degrees.
        EXPECT_GT(std::abs(glm::dot(end, arm.rotation)), 0.9999f) << "ends where it stands";
        const auto raised = span(arm.rotation);
        // Even the arm's greatest x must lie left of -2, so the whole raised arm stands beside the
        // road rather than over it.
        EXPECT_LT(raised[1], -kLaneCorridor) << "raised, clear of the lanes";
        EXPECT_GT(raised[3], kClearHeight);
    }
    EXPECT_EQ(startTiles, 3);
}

} // namespace
