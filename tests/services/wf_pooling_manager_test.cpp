/*
 * Drives one pooling manager on an object in a test scene and checks the handles it lends out. A
 * request returns a handle at once, while the copy behind it appears with a later Frame() unless
 * the asset is already loaded. Giving a handle back switches its copy off and makes it free for
 * the next request. The tests therefore step through request, frame and recycle in a fixed order,
 * and look at handle, pool list and the store's reference count between the steps. Trimming and
 * cleaning up take copies away again, also over frames.
 */
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "pool_fixture.h"
#include "services/pools/wf_pooling_manager.h"

#include <string>
#include <vector>

namespace fq {
namespace {

using Stage = WFPoolingManager::PooledObject::ActivationStage;

struct WFPoolingManagerTest : test::SceneFixture {
    WFPoolingManager* pools = nullptr;
    // Pools are told apart by the reference object, not by the asset it names, so tests that want
    // a second pool for the same model copy the value with MakeAssetReference(*crate).
    AssetReference crate = MakeAssetReference({"models/crate.glb", "Crate"});

    void SetUp() override {
        // The base part runs first, because the manager is added to the fixture's scene and is
        // given its store.
        SceneFixture::SetUp();
        pools = &scene->CreateObject("Pools").AddComponent<WFPoolingManager>(*store);
    }
    // `count` handles of `crate`, all with their copies; `lent` of them still lent out.
    std::vector<WFPoolingManager::Handle> Fill(int count, int lent) {
        // All requests are made before any handle is given back. Recycling inside the first loop
        // would let the next request reuse the same handle, and there would be fewer than `count`
        // distinct ones.
        std::vector<WFPoolingManager::Handle> handles;
        for (int i = 0; i < count; ++i)
            handles.push_back(pools->CreateObject(crate));
        // One frame brings the asset and all the copies. Without it the handles given back below
        // would still be waiting and would not count as free.
        Frame();
        // The lent handles are the front ones: Fill(12, 11) gives back only index 11, the twelfth
        // handle.
        for (int i = lent; i < count; ++i)
            pools->RecycleObject(handles[static_cast<size_t>(i)]);
        return handles;
    }
};

TEST_F(WFPoolingManagerTest, PublishesItselfAndCountsPoolIds) {
    EXPECT_EQ(WFPoolingManager::Manager(), pools);
    // The first number is taken as it comes, since the counter may have moved before this test;
    // only the step of one between two calls is fixed.
    const int64_t first = WFPoolingManager::PoolID();
    EXPECT_EQ(WFPoolingManager::PoolID(), first + 1);
}

TEST_F(WFPoolingManagerTest, RequestsBeforeTheAssetArriveGetCopiesInRequestOrderEachWithItsQueue) {
    std::vector<std::string> calls;
    auto a = pools->CreateObject(crate, {1, 0, 0}, eng::Quat(1, 0, 0, 0), true);
    auto b = pools->CreateObject(crate, {2, 0, 0}, eng::Quat(1, 0, 0, 0), false);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->ActiveInScene(), Stage::ActivationInProgress);
    EXPECT_EQ(b->ActiveInScene(), Stage::ActivationInProgress);
    EXPECT_EQ(a->Object(), nullptr);
    // With true as second argument only handles that have their copy are counted, without it the
    // waiting ones too: 0 against 2 here, and 2 for the first form after the frame.
    EXPECT_EQ(pools->CountOfPrefabType(crate, true), 0);
    EXPECT_EQ(pools->CountOfPrefabType(crate), 2);
    // The calls are queued in turn as a1, b1, a2 but run as a1, a2, b1. Each handle empties its
    // own queue when its copy arrives, and `a` was requested first; one queue shared by both would
    // have kept the order of the calls.
    a->DelayedCall([&] { calls.push_back("a1"); });
    b->DelayedCall([&] { calls.push_back("b1"); });
    a->DelayedCall([&] { calls.push_back("a2"); });

    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "b1"}));
    ASSERT_NE(a->Object(), nullptr);
    EXPECT_EQ(a->ActiveInScene(), Stage::Active);
    EXPECT_TRUE(a->GetIsInstantiated());
    EXPECT_EQ(a->Object()->Parent(), &pools->GetObject());
    // The last argument was true for `a` and false for `b`, so the first is read back as Position
    // and the second as LocalPosition.
    EXPECT_EQ(a->Object()->Position(), eng::Vec3(1, 0, 0));
    EXPECT_EQ(b->Object()->LocalPosition(), eng::Vec3(2, 0, 0));
    EXPECT_EQ(pools->CountOfPrefabType(crate, true), 2);
    // From now on an action runs at once.
    b->DelayedCall([&] { calls.push_back("b2"); });
    EXPECT_EQ(calls.back(), "b2");
}

TEST_F(WFPoolingManagerTest, HandleGivenBackBeforeItsCopyIsFreeOnlyOnceTheCopyHasArrived) {
    auto a = pools->CreateObject(crate);
    pools->RecycleObject(a);
    pools->RecycleObject(nullptr); // ignored
    // `a` has been given back but has no copy to hand on, so this request must make a second
    // handle.
    auto b = pools->CreateObject(crate);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->ActiveInScene(), Stage::ActivationInProgress);

    Frame();
    ASSERT_NE(a->Object(), nullptr);
    // The manager remembers the early return: the copy arrives already switched off, and the
    // handle goes from in progress to inactive.
    EXPECT_FALSE(a->Object()->ActiveSelf());
    EXPECT_EQ(a->ActiveInScene(), Stage::InActive);
    eng::Object* copy = a->Object();
    // No frame follows this request. `a` is now free and `b` still lent, so `a` comes back with
    // its old copy, moved and switched on within the call.
    auto c = pools->CreateObject(crate, {0, 3, 0}, eng::Quat(1, 0, 0, 0), true);
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->Object(), copy); // reused, set up at once
    EXPECT_EQ(c->ActiveInScene(), Stage::Active);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(copy->Position(), eng::Vec3(0, 3, 0));
}

TEST_F(WFPoolingManagerTest, SoftCapTrimsOnlyFreeHandlesBeyondTheCapOnePerFrameLastFirst) {
    struct Case {
        const char* name;
        int handles;
        int lent;              // the first `lent` handles stay lent out
        std::vector<int> kept; // 1-based handle numbers still in the pool
    };
    // The cap is ten and only places after the tenth are looked at. With eleven of twelve lent,
    // handle 11 is past the cap but in use and stays, while handle 12 is free and goes, which
    // leaves eleven.
    const std::vector<Case> cases = {
        {"twelve free", 12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"exactly ten", 10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"eleven lent", 12, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"all lent", 12, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a pool of its own; otherwise Fill would be handed the free handles left
        // by the case before. The frame lets the old copies go before anything is counted.
        pools->CleanUpAssetReferences();
        Frame();
        auto handles = Fill(c.handles, c.lent);
        pools->IncineratePastSoftCap();

        const auto& list = pools->FindPool(crate)->ObjectList();
        ASSERT_EQ(list.size(), c.kept.size());
        for (size_t i = 0; i < c.kept.size(); ++i)
            EXPECT_EQ(list[i], handles[static_cast<size_t>(c.kept[i] - 1)]);
        // Handles leave the list at once, but their copies wait in a queue, so its length is the
        // number trimmed: 2, 0, 1 and 0 for the four cases.
        const size_t trimmed = handles.size() - c.kept.size();
        EXPECT_EQ(pools->IncinerationCount(), trimmed);
        for (int i = 0; i < c.lent; ++i) { // lent copies are untouched
            ASSERT_NE(handles[static_cast<size_t>(i)]->Object(), nullptr);
            EXPECT_TRUE(handles[static_cast<size_t>(i)]->Object()->ActiveSelf());
        }
        // One copy a frame, the last handle first.
        for (size_t n = 0; n < trimmed; ++n) {
            Frame();
            // `k` counts back from the last handle. For twelve free, frame 0 takes the copy of
            // handle 12 while handle 11 keeps its own, and frame 1 takes that too. InPool is false
            // for both from the first frame on.
            for (size_t k = 0; k < trimmed; ++k) {
                const auto& h = handles[handles.size() - 1 - k];
                EXPECT_EQ(h->Object() == nullptr, k <= n) << "frame " << n << " handle " << k;
                EXPECT_FALSE(h->InPool());
            }
        }
        EXPECT_EQ(pools->IncinerationCount(), 0u);
    }
}

TEST_F(WFPoolingManagerTest, SoftCapKeepsHandlesStillWaitingForTheirCopy) {
    std::vector<WFPoolingManager::Handle> handles;
    for (int i = 0; i < 12; ++i)
        handles.push_back(pools->CreateObject(crate));
    pools->RecycleObject(handles[11]); // given back, but its copy has not arrived
    pools->IncineratePastSoftCap();
    // Handle 12 is past the cap and given back, yet it stays in the pool, because a handle without
    // its copy does not count as free.
    EXPECT_EQ(pools->CountOfPrefabType(crate), 12);
    Frame();
    EXPECT_NE(handles[11]->Object(), nullptr);
    EXPECT_EQ(handles[11]->ActiveInScene(), Stage::InActive);
    EXPECT_EQ(handles[10]->ActiveInScene(), Stage::Active);
}

TEST_F(WFPoolingManagerTest, PoolsNobodyAsksForGiveUpTheirFreeCopiesAndThenTheirAsset) {
    pools->idleSeconds = 1.0f;
    // Three reference objects name one model, which gives three pools: one wholly free, one with a
    // copy still lent, and one that keeps being asked for.
    AssetReference twin = MakeAssetReference(*crate), busy = MakeAssetReference(*crate);
    std::vector<WFPoolingManager::Handle> idle, lent;
    for (int i = 0; i < 3; ++i)
        idle.push_back(pools->CreateObject(crate));
    for (int i = 0; i < 2; ++i)
        lent.push_back(pools->CreateObject(twin));
    auto kept = pools->CreateObject(busy);
    Frame();
    for (const auto& h : idle)
        pools->RecycleObject(h);
    pools->RecycleObject(lent[1]);
    pools->RecycleObject(kept);
    // The store counts per asset, so each of the three pools holds one reference to the same
    // model.
    EXPECT_EQ(store->RefCount(*crate), 3);

    // Two and a half seconds; `busy` is asked for twice a second.
    for (int frame = 0; frame < 150; ++frame) {
        // Every 30 frames is half a second, inside the one-second limit. The last request comes at
        // frame 120, so `busy` has been idle for only half a second when the loop ends. Each
        // request gets the free handle `kept` back, so the pool does not grow.
        if (frame % 30 == 0)
            pools->RecycleObject(pools->CreateObject(busy));
        Frame();
    }
    EXPECT_EQ(pools->FindPool(crate), nullptr); // nothing lent: the pool and its asset went
    for (const auto& h : idle) {
        EXPECT_EQ(h->Object(), nullptr);
        EXPECT_FALSE(h->InPool());
    }
    ASSERT_NE(pools->FindPool(twin), nullptr); // the lent copy stays, and so does its pool
    EXPECT_EQ(pools->FindPool(twin)->ObjectList(), std::vector<WFPoolingManager::Handle>{lent[0]});
    ASSERT_NE(lent[0]->Object(), nullptr);
    EXPECT_TRUE(lent[0]->Object()->ActiveSelf());
    EXPECT_EQ(lent[1]->Object(), nullptr);
    EXPECT_EQ(pools->FindPool(busy)->ObjectList(), std::vector<WFPoolingManager::Handle>{kept});
    EXPECT_NE(kept->Object(), nullptr);
    // Only the pool of `crate` let go of its reference; `twin` was idle just as long but keeps the
    // asset for its lent copy.
    EXPECT_EQ(store->RefCount(*crate), 2);

    // Asked for again, the kind loads anew.
    auto again = pools->CreateObject(crate);
    Frame();
    EXPECT_NE(again->Object(), nullptr);
    EXPECT_EQ(store->RefCount(*crate), 3);
}

TEST_F(WFPoolingManagerTest, CleanUpReleasesTheAssetAndALaterRequestLoadsAgain) {
    // One handle stays lent and two are free, to show that a clean-up, unlike trimming, takes lent
    // copies as well.
    auto handles = Fill(3, 1);
    EXPECT_EQ(store->RefCount(*crate), 1);
    pools->CleanUpAssetReferences();
    EXPECT_EQ(pools->PoolCount(), 0u);
    // The reference is dropped within the call, whereas the copies are checked only after the next
    // frame.
    EXPECT_EQ(store->RefCount(*crate), 0);
    Frame();
    for (const auto& h : handles)
        EXPECT_EQ(h->Object(), nullptr);
    handles[0]->SetActive(); // a holder that kept its handle: no effect

    auto again = pools->CreateObject(crate);
    EXPECT_EQ(pools->PoolCount(), 1u);
    EXPECT_EQ(again->Object(), nullptr);
    Frame();
    EXPECT_NE(again->Object(), nullptr);
    EXPECT_EQ(store->RefCount(*crate), 1);
}

TEST_F(WFPoolingManagerTest, CleanUpStopsAtAPoolStillLoadingAndRemovesOnlyThoseBefore) {
    std::vector<std::string> infos;
    // `sub` is declared after `infos`, so it is destroyed before the vector its callback writes
    // to.
    eng::Subscription sub = eng::Log::Written().Subscribe([&](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Info)
            infos.push_back(m.text);
    });
    pools->CreateObject(crate);
    Frame();
    AssetReference late = MakeAssetReference({"models/crate.glb"});
    AssetReference after = MakeAssetReference({"models/crate.glb", "Crate"});
    // No frame follows these two requests, so both pools are still loading when the clean-up
    // reaches them; `crate` is loaded and comes first.
    pools->CreateObject(late);
    pools->CreateObject(after);
    pools->CleanUpAssetReferences();
    EXPECT_EQ(pools->FindPool(crate), nullptr);
    EXPECT_NE(pools->FindPool(late), nullptr);
    EXPECT_NE(pools->FindPool(after), nullptr);
    // `after` is still loading too, so one message rather than two shows that the walk ended at
    // `late`.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0], "WFPoolingManager:: Aborting asset pool cleanup due to unloaded asset reference");

    Frame();
    pools->CleanUpAssetReferences();
    EXPECT_EQ(pools->PoolCount(), 0u);
    EXPECT_EQ(store->LoadedCount(), 0u);
}

TEST_F(WFPoolingManagerTest, TwoReferenceObjectsNamingOneAssetHaveTwoPools) {
    AssetReference twin = MakeAssetReference(*crate);
    auto a = pools->CreateObject(crate);
    auto b = pools->CreateObject(twin);
    EXPECT_EQ(pools->PoolCount(), 2u);
    EXPECT_EQ(pools->CountOfPrefabType(crate), 1);
    EXPECT_EQ(pools->CountOfPrefabType(twin), 1);
    // Asking for the count of a reference without a pool answers 0, and the count of two pools
    // above stays true for the steps below.
    EXPECT_EQ(pools->CountOfPrefabType(MakeAssetReference(*crate), true), 0); // no pool
    Frame();
    EXPECT_EQ(store->RefCount(*crate), 2);
    AssetReference list[] = {twin};
    pools->CleanUpSpecificAssetReferences(list);
    EXPECT_EQ(pools->PoolCount(), 1u);
    EXPECT_EQ(store->RefCount(*crate), 1);
    Frame();
    EXPECT_EQ(b->Object(), nullptr);
    EXPECT_NE(a->Object(), nullptr);
}

TEST_F(WFPoolingManagerTest, FailedLoadGivesEmptyObjectsNamedAfterTheAsset) {
    AssetReference missing = MakeAssetReference({"models/missing.glb"});
    auto h = pools->CreateObject(missing);
    Frame();
    ASSERT_NE(h->Object(), nullptr);
    EXPECT_EQ(h->Object()->Name(), "models/missing.glb");
    EXPECT_EQ(h->Object()->ChildCount(), 0u);
    // True here means that loading has ended, not that the model was found; the waiting handle
    // still gets an object.
    EXPECT_TRUE(pools->FindPool(missing)->HasLoadedAsset());
}

TEST_F(WFPoolingManagerTest, ACopyDestroyedElsewhereCountsAsAbsent) {
    auto h = Fill(1, 0)[0];
    eng::Object* copy = h->Object();
    // The copy is destroyed behind the pool's back, and the handle must report null at once,
    // before the frame has run.
    scene->Destroy(*copy);
    EXPECT_EQ(h->Object(), nullptr);
    Frame();
    // Lent again, the handle gets a fresh copy of the loaded asset rather than the dead one.
    auto again = pools->CreateObject(crate);
    EXPECT_EQ(again, h);
    ASSERT_NE(again->Object(), nullptr);
    EXPECT_EQ(again->ActiveInScene(), Stage::Active);
    // One child means that the dead copy is gone from the manager's object and exactly one new
    // copy was made.
    EXPECT_EQ(pools->GetObject().ChildCount(), 1u);
}

} // namespace
} // namespace fq
