/*
 * Casts rays and swept spheres at colliders placed by hand and compares what is met with distances
 * worked out from their sizes. RayTable fills one scene with lanes of colliders that a table of
 * rays and the RaycastAll test share, while the other tests build small scenes of their own on the
 * plain fixture. Colliders join the fixture's world when they are added, so a query can follow at
 * once without a frame or a step. A frame is run just where a test destroys something, since
 * destruction waits for the frame's end.
 */
#include "engine/physics/physics_fixture.h"

#include <cmath>

namespace fqtest {
namespace {

// One row of the ray table. The text in `what` names the row in failure output. `distance` is in
// world units along the normalised direction, so a longer direction vector does not change it.
struct RayCase {
    const char* what;
    Vec3 origin;
    Vec3 direction;
    float length;
    LayerMask mask;
    TriggerInteraction triggers;
    // Must not be null, as the test reads its first character to tell a hit from a miss.
    const char* expected; // "" for no hit
    float distance;       // checked when something is expected
    // Rows write {} here when the normal is not their point; its length is still checked.
    Vec3 normal;          // checked when not zero
};

constexpr auto kCollide = TriggerInteraction::Collide;
constexpr auto kIgnore = TriggerInteraction::Ignore;
// Half the diagonal of a 2 by 2 square, which is how far the edges of the turned box lie from its
// centre.
const float kRoot2 = std::sqrt(2.0f);

// Lanes along +z, one per kind of volume, far enough apart that rays stay in their lane.
struct RayTable : PhysicsFixture {
    void SetUp() override {
        // Comes first: Make needs the scene loaded here, and the colliders find the world through
        // the locator set here.
        PhysicsFixture::SetUp();
        // x = 0: a trigger in front of a solid box.
        Box("box", {0, 0, 10}, Vec3(2.0f));
        // Spans z = 3 to 5, the solid box z = 9 to 11. It joins after the solid, so a ray that
        // meets it first does so by distance and not by order of joining.
        Box("trigger", {0, 0, 4}, Vec3(2.0f), true);
        // x = 10: a box on layer 9 in front of one on layer 0.
        Box("layer9", {10, 0, 10}, Vec3(2.0f)).SetLayer(9);
        // The near faces are at z = 9 and z = 19, so masking out layer 9 moves the hit from 9 to
        // 19.
        Box("behind", {10, 0, 20}, Vec3(2.0f));
        // x = 20: a sphere, and behind it a sphere scaled by its largest axis (radius 2).
        Sphere("sphere", {20, 0, 10}, 1.5f);
        // The largest scale, 2, times radius 1 gives a sphere from z = 28 to 32. A ray at y = 0.5
        // enters it sqrt(4 - 0.25) = sqrt(3.75) before its centre.
        Sphere("scaledSphere", {20, 0, 30}, 1.0f).SetLocalScale({2, 1, 1});
        // x = 30: a box turned 45 degrees about y.
        Box("turned", {30, 0, 10}, Vec3(2.0f)).SetEulerAngles({0, 45, 0});
        // x = 40: a unit box with an offset centre under a parent of scale 2.
        Object& parent = Make("parent", {40, 0, 0});
        // Scaled before the child is placed: SetPosition takes a world position, and scaling the
        // parent afterwards would carry the child from z = 10 to z = 20.
        parent.SetLocalScale(Vec3(2.0f));
        Object& child = Make("scaledBox", {40, 0, 10}, &parent);
        // The parent's scale applies to the offset as well as the size. The centre goes to 10 +
        // 0.5 * 2 = 11 and the depth becomes 2, so the box spans z = 10 to 12.
        child.AddComponent<BoxCollider>(Vec3(1.0f), Vec3(0, 0, 0.5f));
        // x = 50: a closed mesh; x = 60: the same mesh mirrored by a negative scale.
        auto cube = CubeMesh();
        // Both mesh colliders use the same mesh, so the mirroring can come from the object's scale
        // alone.
        Make("mesh", {50, 0, 10}).AddComponent<MeshCollider>(cube);
        Object& mirrored = Make("mirroredMesh", {60, 0, 10});
        // A mirroring scale reverses the winding of each triangle as seen in the world. The rows
        // for this lane still expect hits from outside, normals facing outwards and nothing from
        // within.
        mirrored.SetLocalScale({-1, 1, 1});
        mirrored.AddComponent<MeshCollider>(cube);
        // x = 70: a one-sided floor at y = 0.
        Make("floor", {70, 0, 10}).AddComponent<MeshCollider>(FloorMesh(2.0f));
        // x = 80: a capsule along y (radius 0.5, height 3).
        Make("capsule", {80, 0, 10}).AddComponent<CapsuleCollider>(0.5f, 3.0f);
    }
};

// Runs the table against the lanes. A volume that holds the ray's origin is not met, though a ray
// starting on a face and going in meets it at distance 0. The length is inclusive: the box's face
// at 9 is met with length 9 and missed with 8.9.
TEST_F(RayTable, RaysFollowTheRules) {
    // For the turned box, the ray at x = 30.5 is 0.5 off the centre, so it meets the slanted face
    // sqrt(2) - 0.5 = 0.914 before z = 10, at about 9.086. The capsule's height of 3 includes its
    // caps, so its top is at y = 1.5 and a ray from y = 10 travels 8.5.
    const RayCase cases[] = {
        {"hits the nearest solid", {0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kIgnore, "box", 9, {0, 0, -1}},
        {"meets a trigger when asked",
         {0, 0, 0},
         {0, 0, 1},
         100,
         kAllLayers,
         kCollide,
         "trigger",
         3,
         {0, 0, -1}},
        {"length ending short", {0, 0, 0}, {0, 0, 1}, 8.9f, kAllLayers, kIgnore, "", 0, {}},
        {"length ending on the face", {0, 0, 0}, {0, 0, 1}, 9, kAllLayers, kIgnore, "box", 9, {}},
        {"direction is normalised", {0, 0, 0}, {0, 0, 7}, 100, kAllLayers, kIgnore, "box", 9, {}},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, kAllLayers, kCollide, "", 0, {}},
        {"zero length", {0, 0, 0}, {0, 0, 1}, 0, kAllLayers, kCollide, "", 0, {}},
        {"far side, facing back", {0, 0, 20}, {0, 0, -1}, 100, kAllLayers, kIgnore, "box", 9, {0, 0, 1}},
        {"starts inside a box", {0, 0, 10}, {0, 0, 1}, 100, kAllLayers, kCollide, "", 0, {}},
        {"starts inside a box, goes back", {0, 0.5f, 10.5f}, {0, 0, -1}, 100, kAllLayers, kIgnore, "", 0, {}},
        {"starts inside a trigger", {0, 0, 4}, {0, 0, 1}, 100, kAllLayers, kCollide, "box", 5, {}},
        {"starts on a face, going in", {0, 0, 9}, {0, 0, 1}, 100, kAllLayers, kCollide, "box", 0, {0, 0, -1}},
        {"passes beside", {1.01f, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "", 0, {}},
        {"every layer", {10, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "layer9", 9, {}},
        {"layer masked out", {10, 0, 0}, {0, 0, 1}, 100, AllLayersExcept({9}), kCollide, "behind", 19, {}},
        {"only layer 9", {10, 0, 30}, {0, 0, -1}, 100, LayerBit(9), kCollide, "layer9", 19, {}},
        {"empty mask", {10, 0, 0}, {0, 0, 1}, 100, kNoLayers, kCollide, "", 0, {}},
        {"sphere", {20, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "sphere", 8.5f, {0, 0, -1}},
        {"starts inside a sphere",
         {20, 0.5f, 10},
         {0, 0, 1},
         100,
         kAllLayers,
         kCollide,
         "scaledSphere",
         20 - std::sqrt(3.75f),
         {}},
        {"sphere from above", {20, 10, 10}, {0, -1, 0}, 100, kAllLayers, kCollide, "sphere", 8.5f, {0, 1, 0}},
        {"turned box edge",
         {30.5f, 0, 0},
         {0, 0, 1},
         100,
         kAllLayers,
         kCollide,
         "turned",
         10 - (kRoot2 - 0.5f),
         {1 / kRoot2, 0, -1 / kRoot2}},
        {"inside a turned box", {30, 0, 10 + kRoot2 - 0.1f}, {0, 0, 1}, 100, kAllLayers, kCollide, "", 0, {}},
        {"scaled by the parent",
         {40, 0, 0},
         {0, 0, 1},
         100,
         kAllLayers,
         kCollide,
         "scaledBox",
         10,
         {0, 0, -1}},
        {"scaled box sideways",
         {45, 0, 11},
         {-1, 0, 0},
         100,
         kAllLayers,
         kCollide,
         "scaledBox",
         4,
         {1, 0, 0}},
        {"closed mesh", {50, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "mesh", 9, {0, 0, -1}},
        {"starts inside a closed mesh", {50, 0, 10}, {0, 0, 1}, 100, kAllLayers, kCollide, "", 0, {}},
        {"inside a closed mesh, aslant",
         {50.2f, 0.3f, 9.5f},
         {1, 1, -1},
         100,
         kAllLayers,
         kCollide,
         "",
         0,
         {}},
        {"mirrored mesh", {60, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "mirroredMesh", 9, {0, 0, -1}},
        {"mirrored mesh sideways",
         {55, 0, 10},
         {1, 0, 0},
         100,
         kAllLayers,
         kCollide,
         "mirroredMesh",
         4,
         {-1, 0, 0}},
        {"inside a mirrored mesh", {60, 0, 10}, {0, 1, 0}, 100, kAllLayers, kCollide, "", 0, {}},
        {"floor from above", {70, 5, 10}, {0, -1, 0}, 100, kAllLayers, kCollide, "floor", 5, {0, 1, 0}},
        {"floor from below", {70, -5, 10}, {0, 1, 0}, 100, kAllLayers, kCollide, "", 0, {}},
        {"capsule side", {80, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, "capsule", 9.5f, {0, 0, -1}},
        {"capsule cap", {80, 10, 10}, {0, -1, 0}, 100, kAllLayers, kCollide, "capsule", 8.5f, {0, 1, 0}},
        {"starts inside a capsule cap", {80, 1.2f, 10}, {0, 1, 0}, 100, kAllLayers, kCollide, "", 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each row, so no row can pass on the hit of the one before.
        RaycastHit hit;
        const bool found = world.Raycast(c.origin, c.direction, c.length, c.mask, c.triggers, &hit);
        // An ASSERT leaves the whole test, so a wrong hit or miss ends the table here, while the
        // EXPECTs below let later rows run.
        ASSERT_EQ(found, c.expected[0] != '\0');
        // Rows that meet nothing stop here, which also keeps the zero direction away from
        // Normalized below.
        if (!found)
            continue;
        EXPECT_EQ(hit.object->Name(), c.expected);
        // Looked up by the base type, so one check serves boxes, spheres, meshes and capsules.
        EXPECT_EQ(hit.collider, hit.object->GetComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        const Vec3 along = Normalized(c.direction);
        // Built from the expected distance and not from hit.distance, so the point is checked on
        // its own.
        EXPECT_NEAR(glm::distance(hit.point, c.origin + along * c.distance), 0.0f, 1e-4f);
        if (c.normal != Vec3(0.0f)) {
            EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f);
        }
        // Checked for rows without an expected normal too, as scaled colliders could give normals
        // that are not of unit length.
        EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);
    }
}

TEST_F(RayTable, RaycastAllListsEachColliderOnceNearestFirst) {
    // Through the trigger and the box of lane 0, and out through the box's back face.
    std::vector<RaycastHit> hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    // Two and not four: the ray also leaves through both back faces, but a collider is listed
    // once. The trigger counts because the default settings include triggers.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "trigger");
    EXPECT_EQ(hits[1].object->Name(), "box");
    EXPECT_FLOAT_EQ(hits[1].distance, 9.0f);

    // The mask is spelled out just to reach the trigger setting after it.
    hits = world.RaycastAll({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kIgnore);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "box");

    // From inside the trigger: the trigger is not listed.
    hits = world.RaycastAll({0, 0, 4}, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->Name(), "box");

    hits = world.RaycastAll({10, 0, 0}, {0, 0, 1}, 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->Name(), "layer9");
    EXPECT_EQ(hits[1].object->Name(), "behind");

    // A zero direction gives an empty list, as it gives no hit in Raycast.
    EXPECT_TRUE(world.RaycastAll({0, 0, 0}, {0, 0, 0}, 100).empty());
}

// All three boxes fill the same space, so each is met at 4.5 and nothing but the order of joining
// can rank them.
TEST_F(PhysicsFixture, EqualDistancesFollowTheOrderOfJoining) {
    Box("first", {0, 0, 5});
    Object& second = Box("second", {0, 0, 5});
    Box("third", {0, 0, 5});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "first");
    std::vector<RaycastHit> hits = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    // Has to stop the test on a wrong size, because the lines below index the list.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object->Name(), "first");
    EXPECT_EQ(hits[1].object->Name(), "second");
    EXPECT_EQ(hits[2].object->Name(), "third");

    // Leaving and joining again puts a collider last.
    Object& first = *scene->Find("first");
    first.SetActive(false);
    first.SetActive(true);
    // The order in the world is now second, third, first.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "second");
    hits = world.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[2].object->Name(), "first");
    (void)second;
}

// No frame or step runs between a change and the query after it, so the query itself has to notice
// moved objects and changed volumes.
TEST_F(PhysicsFixture, CollidersFollowTheirObjectsLazily) {
    Object& mover = Box("mover", {0, 0, 10});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "mover");

    mover.SetPosition({5, 0, 10});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "");
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "mover");

    // A parent's move carries the child's collider along.
    Object& parent = Make("parent", {0, 0, 0});
    // The parent is still at the origin, so the mover stays at x = 5 until the parent's move by -5
    // brings it to x = 0.
    mover.SetParent(&parent);
    parent.SetPosition({-5, 0, 0});
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "mover");
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "");

    // Changing the volume itself.
    auto& box = *mover.GetComponent<BoxCollider>();
    // A depth of 4 around z = 10 puts the near face at 8. Moving the centre by -1 below brings it
    // to 7.
    box.SetSize({1, 1, 4});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    EXPECT_FLOAT_EQ(hit.distance, 8.0f);
    box.SetCenter({0, 0, -1});
    ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.0f);

    // Layers and the trigger flag are read at query time.
    mover.SetLayer(3);
    // The mover is still in the ray's path, so the mask alone makes this a miss.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, AllLayersExcept({3})), "");
    box.SetTrigger(true);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kIgnore), "");
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, 100, kAllLayers, kCollide), "mover");
}

TEST_F(PhysicsFixture, InactiveDisabledAndDestroyedCollidersAreNotMet) {
    Object& parent = Make("parent", {0, 0, 0});
    Object& child = Box("child", {0, 0, 10});
    child.SetParent(&parent);
    Object& other = Box("other", {5, 0, 10});
    // The parent has no collider, so child and other make two.
    ASSERT_EQ(world.ColliderCount(), 2u);

    parent.SetActive(false); // deactivates the child with it
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "");
    EXPECT_EQ(world.ColliderCount(), 1u);
    // A collider that has left holds no pointer to the world, and gets it back on joining again.
    EXPECT_EQ(child.GetComponent<Collider>()->World(), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");

    // Switches off the component alone; its object stays active, yet the collider leaves all the
    // same.
    child.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "");
    child.GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "child");

    // Destruction is deferred to the frame's end; after it nothing is met.
    scene->Destroy(parent);
    // Destroys just the collider, so the object "other" is still found at the end, while the
    // parent above takes its child along.
    scene->Destroy(*other.GetComponent<BoxCollider>());
    Frame();
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}), "");
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "");
    EXPECT_EQ(world.ColliderCount(), 0u);
    EXPECT_NE(scene->Find("other"), nullptr);
}

TEST_F(PhysicsFixture, DegenerateInputsMeetNothing) {
    Box("box", {0, 0, 10});
    // Every ordered comparison with NaN is false, so a plain test such as length <= 0 would let it
    // through.
    const float nan = std::nanf("");
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, -1.0f), "");
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, nan), "");
    EXPECT_EQ(FirstHit({0, 0, 0}, {nan, 0, 1}), "");
    EXPECT_EQ(FirstHit({nan, 0, 0}, {0, 0, 1}), "");
    // The square of 1e-30 is too small for a float and becomes 0, so this direction has no usable
    // length and counts as zero.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1e-30f}), "");
    // Infinity is a valid length, unlike NaN.
    EXPECT_EQ(FirstHit({0, 0, 0}, {0, 0, 1}, kInfiniteDistance), "box");

    // A collider squashed flat by a zero scale, and one with a non-finite place.
    Object& flat = Make("flatMesh", {5, 0, 10});
    // A zero scale has no inverse, so a ray cannot be carried into the mesh's own space.
    flat.SetLocalScale({1, 1, 0});
    flat.AddComponent<MeshCollider>(CubeMesh());
    EXPECT_EQ(FirstHit({5, 0, 0}, {0, 0, 1}), "");
    // Joins at a finite place and is moved afterwards, so the bad position arrives through an
    // update and not on joining.
    Box("lost", {10, 0, 10}).SetPosition({nan, 0, 10});
    EXPECT_EQ(FirstHit({10, 0, 0}, {0, 0, 1}), "");
    // A mesh collider without a mesh.
    Make("empty", {15, 0, 10}).AddComponent<MeshCollider>();
    EXPECT_EQ(FirstHit({15, 0, 0}, {0, 0, 1}), "");
    // The flat, lost and empty colliders are members of the world like the box, even though no ray
    // meets them.
    EXPECT_EQ(world.ColliderCount(), 4u);
}

// The distance of a sphere cast is how far the centre travels, and the point is where the surface
// is touched. The wall's face is at z = 9, so a radius of 0.5 stops the centre at 8.5 with the
// point at 9.
TEST_F(PhysicsFixture, SphereCastTouchesTheFirstSurfaceAndSkipsWhatItStartsIn) {
    Box("wall", {0, 0, 10}, {4, 4, 2});
    Box("post", {3, 0, 5}, {1, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    EXPECT_EQ(hit.object->Name(), "wall");
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, Vec3(0, 0, -1)), 0.0f, 1e-3f);
    // Ends 0.1 short of the touch at 8.5.
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, 8.4f, kAllLayers, kCollide, &hit));

    // The post is 2 units to the side of the path: a sphere of radius 2.5 grazes it on the way.
    ASSERT_TRUE(world.SphereCast({0, 0, 0}, 2.6f, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    // The post's near side is at x = 2.5, so a radius of 2.6 overlaps it by 0.1. The centre stops
    // near z = 3.79, well before the wall would stop it at 6.4.
    EXPECT_EQ(hit.object->Name(), "post");
    EXPECT_EQ(hit.object->Name(), "post");

    // Starting inside the wall: the wall is not met, nor anything else here.
    EXPECT_FALSE(world.SphereCast({0, 0, 10}, 0.5f, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    // A zero direction meets nothing, as with rays.
    EXPECT_FALSE(world.SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, 100, kAllLayers, kCollide, &hit));

    // A closed mesh is met from outside but not from inside.
    Make("mesh", {20, 0, 10}).AddComponent<MeshCollider>(CubeMesh(3.0f));
    ASSERT_TRUE(world.SphereCast({20, 0, 0}, 0.5f, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
    EXPECT_EQ(hit.object->Name(), "mesh");
    // The cube of half size 3 has its near face at z = 7, and 7 - 0.5 = 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    // At the centre the sphere touches no triangle, as each face is 3 away, so the miss shows that
    // faces reached from behind do not count.
    EXPECT_FALSE(world.SphereCast({20, 0, 10}, 0.5f, {0, 0, 1}, 100, kAllLayers, kCollide, &hit));
}

} // namespace
} // namespace fqtest
