/*
 * Checks a camera's conversions between screen points, world points and rays on a 540 x 960
 * target. A scene builder registered with the engine creates the camera, moved and turned off the
 * axes so that a mixed-up axis shows in the results. The tests then change its settings or place
 * it anew, and compare positions within small tolerances.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"

using namespace eng;

namespace {

struct CameraTest : ::testing::Test {
    Engine engine;
    // Owned by the scene's object and null until LoadNow has run the builder, so the target size
    // can be set only after loading.
    Camera* camera = nullptr;
    void SetUp() override {
        engine.Scenes().Register("test", [this](Scene& s) {
            Object& o = s.CreateObject("camera");
            o.SetPosition({3.0f, 2.0f, -4.0f});
            o.SetRotation(EulerDegrees(15.0f, 30.0f, 0.0f));
            camera = &o.AddComponent<Camera>();
        });
        engine.Scenes().LoadNow("test");
        camera->SetTargetSize({540, 960});
    }
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    const Vec4 viewports[] = {{0, 0, 1, 1}, {0.5f, 0.25f, 0.5f, 0.5f}};
    for (const Vec4& vp : viewports) {
        camera->Settings().viewport = vp;
        // The second viewport covers x 270 to 540 and y 240 to 720, so (0, 0) and (530, 900) lie
        // outside it and must convert back all the same.
        for (const Vec3& screen : {Vec3{270, 480, 2}, Vec3{0, 0, 10}, Vec3{530, 900, 0.5f}, Vec3{400, 100, 80}}) {
            const Vec3 world = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
        }
    }
}

TEST_F(CameraTest, ScreenCentreLooksAlongForwardWithRightAndUpOnScreen) {
    Object& o = camera->GetObject();
    ExpectNear(camera->ScreenToWorldPoint({270, 480, 2}), o.Position() + o.Forward() * 2.0f, 1e-4f);
    const CameraRay ray = camera->ScreenPointToRay({270, 480});
    ExpectNear(ray.direction, o.Forward(), 1e-4f);
    ExpectNear(ray.origin, o.Position() + o.Forward() * camera->Settings().nearClip, 1e-4f);

    const Vec3 right = camera->WorldToScreenPoint(o.Position() + o.Forward() * 5.0f + o.Right());
    const Vec3 up = camera->WorldToScreenPoint(o.Position() + o.Forward() * 5.0f + o.Up());
    EXPECT_GT(right.x, 270.0f);
    EXPECT_NEAR(right.y, 480.0f, 1e-2f);
    EXPECT_GT(up.y, 480.0f) << "screen y points up";
    EXPECT_NEAR(camera->WorldToScreenPoint(o.Position() - o.Forward() * 3.0f).z, -3.0f, 1e-4f);
}

TEST_F(CameraTest, FieldOfViewIsVertical) {
    camera->GetObject().SetPositionAndRotation(Vec3{0.0f}, Quat{1, 0, 0, 0});
    camera->Settings().fieldOfView = 90.0f;
    // At 90 degrees the top edge of the screen sees as far up as it sees ahead.
    EXPECT_NEAR(camera->WorldToScreenPoint({0.0f, 5.0f, 5.0f}).y, 960.0f, 1e-2f);
    // The aspect narrows the width: 5 ahead, the view reaches 5 * 540 / 960 = 2.8125 sideways,
    // which is the right edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({5.0f * 540.0f / 960.0f, 0.0f, 5.0f}).x, 540.0f, 1e-2f);
}
