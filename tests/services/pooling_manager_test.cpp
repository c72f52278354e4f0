/*
 * Tests the lending of scene objects from pools: Create takes a template and returns a wrapper
 * around a copy, and Recycle switches that copy off so a later Create can lend it again. The
 * static calls work on the one manager component that the fixture adds to its scene, while the
 * tests look into the lists through the `pools` pointer. Destroyed objects are checked after a
 * Frame, so a test that destroys something runs one before looking at the result.
 */
#include "engine/scene/object.h"
#include "pool_fixture.h"
#include "services/pools/pooled_object.h"
#include "services/pools/pooling_manager.h"

#include <vector>

namespace fq {
namespace {

struct PoolingManagerTest : test::SceneFixture {
    PoolingManager* pools = nullptr;
    eng::Object* car = nullptr;

    void SetUp() override {
        // The base set-up has to come first, since it creates the scene that the manager and the
        // template are added to.
        SceneFixture::SetUp();
        pools = &scene->CreateObject("Pools").AddComponent<PoolingManager>();
        car = &scene->CreateObject("Car");
        car->AddComponent<PooledObject>();
        // The template itself stays switched off; Create has to switch its copies on, which the
        // first test checks.
        car->SetActive(false);
    }
};

TEST_F(PoolingManagerTest, GivenBackCopyIsReusedFirstFreeInListOrderWithItsOtherState) {
    EXPECT_EQ(PoolingManager::Manager(), pools);
    auto a = PoolingManager::Create(*car);
    auto b = PoolingManager::Create(*car);
    auto c = PoolingManager::Create(*car);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->GameObject()->Parent(), &pools->GetObject());
    EXPECT_TRUE(b->ActiveInScene());
    EXPECT_TRUE(b->GameObject()->ActiveSelf());
    EXPECT_EQ(b->PrefabObjectReference(), car);
    EXPECT_NE(b->GameObject()->GetComponent<PooledObject>(), nullptr);

    // The changed scale is a marker: lending again sets position and rotation but leaves other
    // state as the last borrower left it, so the 2 is still there afterwards.
    b->GameObject()->SetLocalScale({2, 2, 2});
    PoolingManager::Recycle(b);
    PoolingManager::Recycle(PoolingManager::Wrapper()); // ignored
    EXPECT_FALSE(b->ActiveInScene());
    EXPECT_FALSE(b->GameObject()->ActiveSelf());
    // Three copies exist but only the returned one is counted, so the amount means free copies and
    // not the size of the pool.
    EXPECT_EQ(PoolingManager::GetPrefabAmount(*car), 1);

    const eng::Quat turn = eng::EulerDegrees(0, 90, 0);
    auto again = PoolingManager::Create(*car, {5, 0, 1}, turn);
    EXPECT_EQ(again, b);
    EXPECT_EQ(pools->FindPool(*car)->Objects.size(), 3u);
    EXPECT_TRUE(again->GameObject()->ActiveSelf());
    EXPECT_EQ(again->GameObject()->Position(), eng::Vec3(5, 0, 1));
    // For unit quaternions a dot product of 1 means the same rotation; the tolerance allows for
    // rounding.
    EXPECT_NEAR(glm::dot(again->GameObject()->Rotation(), turn), 1.0f, 1e-5f);
    EXPECT_EQ(again->GameObject()->LocalScale(), eng::Vec3(2, 2, 2));
    // All three copies are lent out at this point, so GetObject answers with the first in the list
    // even though it is in use.
    EXPECT_EQ(PoolingManager::GetObject(*car), a);
}

TEST_F(PoolingManagerTest, AmountOfANewTemplateMakesAnEmptyPool) {
    // No copy has been asked for yet, but after these two queries an empty pool exists. Finding a
    // pool is therefore no proof that a copy was ever made.
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(*car));
    EXPECT_EQ(pools->GetPrefabObjAmount(*car), 0);
    ASSERT_NE(pools->FindPool(*car), nullptr);
    EXPECT_TRUE(pools->FindPool(*car)->Objects.empty());
}

TEST_F(PoolingManagerTest, RecycleOfAPlainObjectDestroysItAndOfALentCopyGivesItBack) {
    eng::Object& shadow = scene->CreateObject("Shadow");
    // The reference tracks the object's life, so it can still be asked after the object itself is
    // gone.
    eng::Ref<eng::Object> shadowRef(shadow);
    PoolingManager::Recycle(&shadow);
    // The cast picks the overload for objects; a null object is accepted and ignored.
    PoolingManager::Recycle(static_cast<eng::Object*>(nullptr));
    Frame();
    EXPECT_FALSE(shadowRef.Alive());

    auto lent = PoolingManager::Create(*car);
    PoolingManager::Recycle(lent->GameObject());
    Frame();
    ASSERT_NE(lent->GameObject(), nullptr);
    EXPECT_FALSE(lent->ActiveInScene());
}

TEST_F(PoolingManagerTest, ACopyDestroyedByItsBorrowerIsNeverLentAgain) {
    eng::Object& cell = scene->CreateObject("Cell");
    auto a = PoolingManager::Create(*car);
    // Recycle does not move the copy back under the pools, so destroying `cell` takes the free
    // copy with it. The next Create must skip the dead entry and drop it, leaving a list of one
    // and not two.
    a->GameObject()->SetParent(&cell);
    PoolingManager::Recycle(a);
    scene->Destroy(cell);
    Frame();
    auto b = PoolingManager::Create(*car);
    ASSERT_NE(b->GameObject(), nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(pools->FindPool(*car)->Objects.size(), 1u);
}

TEST_F(PoolingManagerTest, NukeAllDestroysEveryCopyAndClearsThePools) {
    auto a = PoolingManager::Create(*car);
    PoolingManager::NukePools();
    // The lists empty at once. The object is checked a frame later, when the old wrapper is still
    // valid but its object reads as null.
    EXPECT_EQ(pools->PoolCount(), 0u);
    Frame();
    EXPECT_EQ(a->GameObject(), nullptr);
    EXPECT_NE(PoolingManager::Create(*car)->GameObject(), nullptr);
}

TEST(PooledObjectTest, CachesItsObjectAndTheRenderersOfActiveParts) {
    // Checked through a template copy: the copy's caches are its own.
    eng::Engine engine;
    engine.Scenes().Register("s", [](eng::Scene&) {});
    eng::Scene& scene = *engine.Scenes().LoadNow("s");
    eng::Object& prefab = scene.CreateObject("Prefab");
    auto& component = prefab.AddComponent<PooledObject>();
    EXPECT_EQ(component.gameObjCached.Get(), &prefab);
    eng::Object& copy = scene.Instantiate(prefab);
    auto* copied = copy.GetComponent<PooledObject>();
    ASSERT_NE(copied, nullptr);
    // The cached pointer must be set again for the copy; carried over unchanged, it would point at
    // the template.
    EXPECT_EQ(copied->gameObjCached.Get(), &copy);
    EXPECT_TRUE(copied->Renderers.empty());
}

} // namespace
} // namespace fq
