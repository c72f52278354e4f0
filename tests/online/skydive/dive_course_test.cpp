// The course and its pick-ups: what the race's nodes hold over many courses, the coin line that
// weaves between them, and the trigger windows met by the path of a frame rather than its end.
#include "dive_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "online/skydive/skydive_presentation.h"
#include "online/skydive/skydive_sweep.h"

#include <cmath>
#include <map>

namespace fq::divetest {
namespace {

using NodeType = SkydiveNodeManager::NodeType;
using Fixture = DiveFixture;

TEST(DiveSweep, WindowsAreMetByTheWholePath) {
    struct Case {
        eng::Vec3 from, to;
        bool hit;
        const char* what;
    };
    const eng::Vec3 node{0.0f, 0.5f, 20.0f};
    const Case cases[] = {
        {{0, 0, 19.75f}, {0, 0, 20.25f}, true, "both ends outside a 0.4-deep window, 0.5 apart"},
        {{0, 0, 19.0f}, {0, 0, 19.79f}, false, "short of the window"},
        {{0, 0, 20.21f}, {0, 0, 21.0f}, false, "already past it"},
        {{0, 0, 20.0f}, {0, 0, 20.0f}, true, "standing in it"},
        {{0.5f, 0, 19.75f}, {0.5f, 0, 20.25f}, false, "beside it"},
        {{0.4f, 0, 19.5f}, {-0.4f, 0, 20.5f}, true, "crossing it sideways"},
        {{0, 0, 10.0f}, {0, 0, 40.0f}, true, "a jump of banked time over it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SweptHit(c.from, c.to, node, 0.2f, 0.3f), c.hit) << c.what;
}

TEST_F(Fixture, IntroCourseIsTwentyFiveEmptyNodes) {
    Start(false);
    Frame();
    const auto& nodes = SkydiveNodeManager::Instance()->GetNodes();
    ASSERT_EQ(nodes.size(), 25u);
    for (const auto& node : nodes) {
        EXPECT_EQ(node.type, NodeType::None);
        // coinTargetX is optional, and an empty one means that no coin line is aimed past the
        // node.
        EXPECT_FALSE(node.coinTargetX);
    }
}

TEST_F(Fixture, RaceCoursesHoldTheirKindsInProportionAndWeaveTheirCoins) {
    std::map<NodeType, int> kinds;
    int counted = 0;
    for (int course = 0; course < 120; ++course) {
        // A different seed for each course gives 120 times 31 nodes, 3720 in all, enough for the
        // shares below to settle within their tolerances.
        Start(true, static_cast<uint64_t>(course + 1), course * 7919);
        Frame();
        const auto& nodes = SkydiveNodeManager::Instance()->GetNodes();
        ASSERT_EQ(nodes.size(), 36u);
        EXPECT_EQ(nodes[35].type, NodeType::EndNode);
        EXPECT_FLOAT_EQ(nodes[35].position.z, 350.0f);
        for (size_t i = 0; i < 35; ++i) {
            const auto& node = nodes[i];
            EXPECT_FLOAT_EQ(node.position.z, 10.0f * static_cast<float>(i));
            // The first four nodes are kept empty, which gives the diver a clear stretch before
            // anything can be met.
            if (i < 4) {
                EXPECT_EQ(node.type, NodeType::None);
                EXPECT_FALSE(node.coinTargetX);
                continue;
            }
            // Has to be an assertion that stops the test, as the next line dereferences the
            // optional.
            ASSERT_TRUE(node.coinTargetX);
            EXPECT_NE(*node.coinTargetX, node.position.x) << "a coin line through its own node";
            ++kinds[node.type];
            ++counted;
        }
        // Six coins for each node from 4 to 34, from 34 to 344.
        const SkydiveCoins& coins = *SkydiveCoins::Instance();
        // Nodes 4 to 34 are 31 nodes, and 31 times 6 is 186.
        ASSERT_EQ(coins.coinPosList.size(), 186u);
        EXPECT_FLOAT_EQ(coins.coinPosList.front().z, 34.0f);
        EXPECT_FLOAT_EQ(coins.coinPosList.back().z, 344.0f);
    }
    // Looking up a kind that did not occur inserts a zero, so a missing kind shows up as a share
    // of 0. The expected shares add up to 1.
    const auto share = [&](NodeType type) { return static_cast<double>(kinds[type]) / counted; };
    EXPECT_NEAR(share(NodeType::Boost), 0.20, 0.03);
    EXPECT_NEAR(share(NodeType::Fuel), 0.20, 0.03);
    EXPECT_NEAR(share(NodeType::ObstacleCrate), 0.32, 0.03);
    EXPECT_NEAR(share(NodeType::ObstacleMinesweeper), 0.08, 0.02);
    EXPECT_NEAR(share(NodeType::None), 0.20, 0.03);
}

TEST_F(Fixture, NodeChecksTakeTheLargerOfTwoTestsAndEachNodeOnce) {
    Start(true);
    Frame();
    SkydiveNodeManager& course = *SkydiveNodeManager::Instance();
    // Empties the course first, so that a change in fuel can come only from node 2, which lies at
    // z 20.
    EmptyCourse();
    SkydiveNodeManager::Node& node = course.Nodes()[2];
    node.type = NodeType::Fuel;
    // Puts the node on the diver's own line, since course nodes may lie to the side.
    node.position.x = 0.0f;
    // At 15 units a second and 30 frames a second the diver passes 20 between two frames.
    course.OnUpdate({0, 0, 19.75f}, {0, 0, 20.25f});
    EXPECT_TRUE(node.playerCollected);
    EXPECT_EQ(game.SkyDivingFuel, 1);
    // The same path again crosses the same window, so only the collected mark can keep the fuel at
    // 1.
    course.OnUpdate({0, 0, 19.75f}, {0, 0, 20.25f});
    EXPECT_EQ(game.SkyDivingFuel, 1) << "a node triggers once";
}

// Coins lie from 5 to 8.33, 0.37 apart, and the diver moves from 0 to 12 in half units. The coin
// at 5.74 has its window from 5.54 to 5.94, between the frame ends 5.5 and 6.0, so a test of the
// end points alone would miss it.
TEST_F(Fixture, FastDiveCollectsEveryCoinOfALineAtThirtyFrames) {
    Start(false);
    Frame();
    SkydiveCoins& coins = *SkydiveCoins::Instance();
    SkydiveManager::CanSpawnCoins = false; // only the coins laid here
    for (int i = 0; i < 10; ++i)
        coins.GrabFromPool().SetLocalPosition({0.0f, 0.5f, 5.0f + 0.37f * static_cast<float>(i)});
    const int before = game.CoinsCollectedOnRun;
    // 15 units a second: half a unit a frame, more than a coin's 0.4-deep window.
    for (float z = 0; z < 12.0f; z += 0.5f)
        coins.OnUpdate({0, 0, z}, {0, 0, z + 0.5f}, kFrame);
    EXPECT_EQ(game.CoinsCollectedOnRun - before, 10);
}

TEST_F(Fixture, CoinsAreNotTakenWhileCollectingIsOffAndGoBehindTheDiver) {
    Start(false);
    Frame();
    SkydiveCoins& coins = *SkydiveCoins::Instance();
    SkydiveManager::CanSpawnCoins = false;
    SkydiveManager::CanCollectCoins = false;
    coins.GrabFromPool().SetLocalPosition({0.0f, 0.5f, 5.0f});
    // Counted after the coin is laid, so the later comparison expects one fewer.
    const size_t active = coins.activeCoinsList.size();
    const int before = game.CoinsCollectedOnRun;
    // The path runs straight over the coin, which would be collected if collecting were on.
    coins.OnUpdate({0, 0, 4.9f}, {0, 0, 5.1f}, kFrame);
    EXPECT_EQ(game.CoinsCollectedOnRun, before);
    // The diver is now 5.1 past the coin. It returns to the pool even with collecting off, so
    // coins that are missed do not pile up.
    coins.OnUpdate({0, 0, 10.0f}, {0, 0, 10.1f}, kFrame);
    EXPECT_EQ(coins.activeCoinsList.size(), active - 1) << "a coin 5 behind goes back to the pool";
}

TEST_F(Fixture, IntroCoinStreamsStartCentredAndStepSideways) {
    Start(false);
    SkydiveCoins& coins = *SkydiveCoins::Instance();
    std::vector<float> xs;
    int placed = 0;
    for (int i = 0; i < 60 && xs.size() < 3; ++i) {
        Frame();
        // A changed count means that a coin was placed in this frame. The loop gives up after 60
        // frames, and the size check then reports a stream that was too slow.
        if (coins.coinsPlaced != placed) {
            placed = coins.coinsPlaced;
            xs.push_back(coins.prevSpawnedCoin->LocalPosition().x);
        }
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_FLOAT_EQ(xs[0], 0.0f);
    // The first step may go left or right, so its size is compared without a sign. The second must
    // repeat it with the sign: 0, 0.15, 0.30 or the mirror image.
    EXPECT_NEAR(std::abs(xs[1] - xs[0]), 0.15f, 1e-5f);
    EXPECT_NEAR(xs[2] - xs[1], xs[1] - xs[0], 1e-5f) << "a stream keeps its direction";
}

TEST_F(Fixture, QuickCoinsClimbASemitoneEachUpToTheFifteenthAndAPauseResets) {
    Start(true);
    Frame();
    SkydiveAudio& audio = *SkydiveAudio::Instance();
    const eng::AudioSource& source = *audio.coinSource;
    struct Case {
        float gap; // game time since the last coin
        int count;
    } const cases[] = {{0.0f, 1}, {0.4f, 2}, {0.4f, 3}, {0.6f, 1}, {0.1f, 2}};
    for (const Case& c : cases) {
        // Time passes before the coin is played, so each gap belongs to the coin that follows it.
        Run(c.gap);
        SkydiveAudio::PlayCoin();
        EXPECT_EQ(audio.pitchCount, c.count) << "after a gap of " << c.gap;
        EXPECT_NEAR(source.Pitch(), std::pow(2.0f, static_cast<float>(c.count - 1) / 12.0f), 1e-4f);
    }
    // Continues from a count of 2, so twenty more coins would reach 22 without the limit. At 15
    // the pitch stays 14 semitones up, about 2.24.
    for (int i = 0; i < 20; ++i) {
        Frame();
        SkydiveAudio::PlayCoin();
    }
    EXPECT_EQ(audio.pitchCount, 15);
    EXPECT_NEAR(source.Pitch(), std::pow(2.0f, 14.0f / 12.0f), 1e-4f);
}

} // namespace
} // namespace fq::divetest
