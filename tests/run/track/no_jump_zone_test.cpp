/*
 * Checks the static query for no-jump volumes: a point counts only while it lies in the box of a
 * zone that is active and still in the scene.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/scene.h"
#include "run/track/no_jump_zone.h"
#include "track_fixture.h"

namespace fq {
namespace {

using NoJumpZoneTest = test::TrackFixture;

TEST_F(NoJumpZoneTest, OnlyActiveZonesThatStillExistForbidTheJump) {
    auto zone = [&](const char* name, eng::Vec3 at) -> eng::Object& {
        eng::Object& object = scene->CreateObject(name);
        object.SetPosition(at);
        object.AddComponent<eng::BoxCollider>(eng::Vec3(4, 4, 4)).SetTrigger(true);
        object.AddComponent<NoJumpZone>();
        return object;
    };
    zone("Active", {0, 0, 100});
    eng::Object& hidden = zone("Hidden", {0, 0, 200});
    eng::Object& gone = zone("Gone", {0, 0, 300});
    Frame(); // zones list themselves before their first frame
    hidden.SetActive(false);
    scene->Destroy(gone);
    Frame();

    // One unit off the centre on each axis is inside the box; the next point, five units along z,
    // is past its side.
    EXPECT_TRUE(NoJumpZone::IsInNoJumpZone({1, 1, 101}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 105}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 200}));
    EXPECT_FALSE(NoJumpZone::IsInNoJumpZone({0, 0, 300}));
}

} // namespace
} // namespace fq
