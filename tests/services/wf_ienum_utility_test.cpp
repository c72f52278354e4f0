#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "services/tweens/wf_ienum_utility.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

struct TweenTest : ::testing::Test {
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    void SetUp() override {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        engine.Frame(1.0f / 60.0f); // a frame time for the first step
    }
    WFIEnumUtility& Utility() { return *WFIEnumUtility::Instance(engine.Scenes()); }
};

TEST_F(TweenTest, InstanceIsFoundOrMadeOnceWithItsName) {
    WFIEnumUtility& made = Utility();
    EXPECT_EQ(made.GetObject().Name(), "WFIEnumUtility_Instance");
    EXPECT_EQ(&Utility(), &made);
    scene->Destroy(made.GetObject());
    engine.Frame(1.0f / 60.0f);

    eng::Object& placed = scene->CreateObject("Tweens");
    auto& existing = placed.AddComponent<WFIEnumUtility>();
    EXPECT_EQ(&Utility(), &existing);
    EXPECT_EQ(scene->Find("WFIEnumUtility_Instance"), nullptr);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAtOnceAndEndsOnTheNextStep) {
    eng::Object& box = scene->CreateObject("Box");
    Utility().TweenPosition(box, 0.0f, {1, 2, 3});
    EXPECT_EQ(box.LocalPosition(), eng::Vec3(1, 2, 3));
    box.SetLocalPosition({0, 0, 0});
    engine.Frame(1.0f / 60.0f); // the step after ends without applying
    EXPECT_EQ(box.LocalPosition(), eng::Vec3(0, 0, 0));
}

TEST_F(TweenTest, ScaleReachesItsEndAfterDurationTimesFrameRateSteps) {
    eng::Object& box = scene->CreateObject("Box");
    box.SetLocalScale({0, 0, 0});
    Utility().TweenScale(box, 0.2f, {1, 1, 1});
    int steps = 1;
    while (box.LocalScale().x < 1.0f && steps < 100) {
        engine.Frame(1.0f / 60.0f);
        steps += 1; // the end-of-frame step of each frame
    }
    EXPECT_NEAR(steps, 12, 1);
    box.SetLocalScale({5, 5, 5});
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(box.LocalScale(), eng::Vec3(5, 5, 5)); // ended
}

TEST_F(TweenTest, EulerRotationRunsPerComponentNotTheShortWay) {
    eng::Object& box = scene->CreateObject("Box");
    box.SetLocalEulerAngles({0, 350, 0});
    engine.timeSettings.maxFrameTime = 1.0f;
    Utility().TweenRotation(box, 2.0f, eng::Vec3(0, 10, 0)); // first step: a sixtieth of the way
    engine.Frame(59.0f / 60.0f);                             // now halfway
    EXPECT_NEAR(box.LocalEulerAngles().y, 180.0f, 0.5f);
}

TEST_F(TweenTest, QuaternionRotationEndsOnTheTarget) {
    eng::Object& box = scene->CreateObject("Box");
    const eng::Quat end = eng::EulerDegrees(0, 90, 0);
    Utility().TweenRotation(box, 0.05f, end);
    for (int i = 0; i < 5; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_NEAR(std::abs(glm::dot(box.LocalRotation(), end)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, TargetDestroyedMidwayIsLeftAlone) {
    eng::Object& box = scene->CreateObject("Box");
    eng::Object& other = scene->CreateObject("Other");
    WFIEnumUtility& utility = Utility();
    utility.TweenScale(box, 0.5f, {2, 2, 2});
    utility.TweenPosition(0.1f, {WFIEnumVector3(box, {1, 0, 0}), WFIEnumVector3(other, {0, 1, 0})});
    scene->Destroy(box);
    for (int i = 0; i < 40; ++i)
        engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(other.LocalPosition(), eng::Vec3(0, 1, 0));
}

} // namespace
} // namespace fq
