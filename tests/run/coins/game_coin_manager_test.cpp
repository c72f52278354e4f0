/*
 * Exercises the coin pool: lending and returning coins, turning and moving them with what they
 * stand on, and the double coins power-up. Coins pass between the manager's inactive, active and
 * doubling lists, while the test itself adds the coins it asked for to the cell's list, as the
 * manager works on that list too. Following is driven by calling OnUpdate directly, and the
 * doubling clock by Frame, which advances a sixtieth of a second per step.
 */
#include "../run_fixture.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace fq {
namespace {

struct CoinPoolTest : test::RunFixture {
    size_t Count(const std::vector<Coin*>& list, const Coin* coin) {
        return std::count(list.begin(), list.end(), coin);
    }
    // Every coin is in exactly one list.
    void ExpectInvariant() {
        // The first loop sets active coins against both other lists; the second covers the pair
        // that remains.
        for (Coin* c : coins->activeCoins)
            EXPECT_EQ(Count(coins->inactiveCoins, c) + Count(coins->doubleCoinsList, c), 0u);
        for (Coin* c : coins->doubleCoinsList)
            EXPECT_EQ(Count(coins->inactiveCoins, c), 0u);
    }
};

TEST_F(CoinPoolTest, AnEmptyPoolGrowsByFourAndAReturnedCoinIsRefusedTheSecondTime) {
    EXPECT_EQ(GameCoinManager::GetInstance(), coins);
    stCell& cell = MakeCell({0, 0, 0});
    Coin* coin = coins->SpawnCoin({1, 2, 3}, &cell);
    ASSERT_NE(coin, nullptr);
    // The pool grows by four and lends one, which leaves three.
    EXPECT_EQ(coins->inactiveCoins.size(), 3u);
    EXPECT_EQ(coins->activeCoins, std::vector<Coin*>{coin});
    EXPECT_TRUE(coin->isActive);
    EXPECT_EQ(coin->parentCell, &cell);
    EXPECT_EQ(coin->GetObject().Position(), eng::Vec3(1, 2, 3));

    std::vector<std::string> warnings;
    // Listening starts after the coin was lent, so the exact comparison below covers just the two
    // returns.
    auto sub = eng::Log::Written().Subscribe([&](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Warning)
            warnings.push_back(m.text);
    });
    coins->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
    EXPECT_EQ(coin->Position(), Coin::kParkedPosition);
    EXPECT_FALSE(coin->isActive);
    const auto pool = coins->inactiveCoins;
    coins->DestroyCoin(coin);
    EXPECT_EQ(warnings, std::vector<std::string>{"Inactive coins already has this coin!"});
    // A coin stored twice could be lent to two places at once, so the refused return must leave
    // the pool as it was.
    EXPECT_EQ(coins->inactiveCoins, pool);
    EXPECT_TRUE(coins->activeCoins.empty());
    // The one returned longest ago is lent first.
    EXPECT_EQ(coins->SpawnCoin({0, 0, 0}, &cell), pool.front());
}

TEST_F(CoinPoolTest, APositionThatIsNotANumberParksTheCoinOutOfPlay) {
    stCell& cell = MakeCell({0, 0, 0});
    Coin* coin = coins->SpawnCoin({std::nanf(""), 0, 0}, &cell);
    // NaN is unequal to everything, itself included, so this equality also shows that none of it
    // reached the coin's position.
    EXPECT_EQ(coin->Position(), Coin::kOutOfPlayPosition);
}

TEST_F(CoinPoolTest, ACoinFacesAlongItsCellWhicheverWayTheCellRuns) {
    // A coin turned to world z would show its edge to a runner heading east or west.
    const struct {
        enCellDir direction;
        float yaw;
    } cases[] = {
        {enCellDir::North, 0}, {enCellDir::East, 90}, {enCellDir::South, 180}, {enCellDir::West, 270}};
    for (const auto& c : cases) {
        stCell& cell = MakeCell({0, 0, 0}, c.direction);
        Coin* coin = coins->SpawnCoin({0, 1, 0}, &cell);
        const eng::Vec3 face = coin->GetObject().Rotation() * eng::Vec3(0, 0, 1);
        const eng::Vec3 along = eng::EulerDegrees(0.0f, c.yaw, 0.0f) * eng::Vec3(0, 0, 1);
        // Either face may look at the runner, so the sign is dropped. A coin left facing world z
        // on an east cell would give 0 here instead of 1.
        EXPECT_NEAR(std::abs(glm::dot(face, along)), 1.0f, 1e-4f) << static_cast<int>(c.direction);
    }
}

TEST_F(CoinPoolTest, ACoinOnAMovingObjectFollowsItNearTheRunnerUntilMagnetised) {
    stCell& behind = MakeCell({0, 0, 0});
    // The link to the cell behind is what makes that cell a neighbour of the runner's; the far
    // cell has no link.
    stCell& here = MakeCell({0, 0, 39.99f}, enCellDir::North, enCellType::Run, nullptr, &behind);
    stCell& far = MakeCell({0, 0, -39.99f});
    eng::Object& mover = scene->CreateObject("Mover");
    mover.SetPosition({5, 0, 5});
    Coin* near = coins->SpawnCoin({0, 1, 0}, &mover, &behind);
    behind.m_Coins.push_back(near);
    Coin* away = coins->SpawnCoin({0, 1, 0}, &mover, &far);
    far.m_Coins.push_back(away);
    // The position given for a coin on an object is an offset from it: (0, 1, 0) on a mover at (5,
    // 0, 5) gives (5, 1, 5).
    EXPECT_EQ(near->Position(), eng::Vec3(5, 1, 5));

    game.PlayerCurrentCell = &here;
    mover.SetPosition({6, 0, 5});
    coins->OnUpdate();
    EXPECT_EQ(near->Position(), eng::Vec3(6, 1, 5));
    EXPECT_EQ(near->GetObject().Position(), eng::Vec3(6, 1, 5));
    EXPECT_EQ(away->Position(), eng::Vec3(5, 1, 5)); // two cells from the runner

    near->magnetised = true;
    mover.SetPosition({7, 0, 5});
    coins->OnUpdate();
    // The mover went on to x 7, but a magnetised coin no longer takes its place from it.
    EXPECT_EQ(near->Position(), eng::Vec3(6, 1, 5));
}

TEST_F(CoinPoolTest, DoubleCoinsPutsEachTwinBesideItsOwnCoinAndTakesThemAwayAtTheEnd) {
    game.currentCharDoubleCoinsTime = 0.5f;
    stCell& cell = MakeCell({0, 0, 0});
    eng::Object& mover = scene->CreateObject("Mover");
    mover.SetPosition({0, 0, 30});
    Coin* loose = coins->SpawnCoin({1, 1, 1}, &cell);
    cell.m_Coins.push_back(loose);
    Coin* riding = coins->SpawnCoin({0, 1, 0}, &mover, &cell);
    cell.m_Coins.push_back(riding);

    coins->StartDoubleCoins();
    Frame(6); // the twins are handed out two frames apart
    ASSERT_EQ(coins->doubleCoinsList.size(), 2u);
    // One lent while doubling gets its twin at once.
    Coin* late = coins->SpawnCoin({0, 2, 0}, &mover, &cell);
    cell.m_Coins.push_back(late);
    ASSERT_EQ(coins->doubleCoinsList.size(), 3u);
    // Three coins listed by the test and three twins listed by the manager.
    EXPECT_EQ(cell.m_Coins.size(), 6u);
    ExpectInvariant();

    const eng::Vec3 expectedBefore[] = {{1, 1, 1}, {0, 1, 30}, {0, 2, 30}};
    // Twins are listed in the order their coins were doubled, so one index pairs them. The loose
    // coin moves from x 1 to 0.85 and its twin stands at 1.15.
    const Coin* mains[] = {loose, riding, late};
    for (int i = 0; i < 3; ++i) {
        const Coin* twin = coins->doubleCoinsList[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        // Across the running direction, 0.15 each side of where the coin stood: the twin of a
        // coin on an obstacle stands beside it on the track, not off it.
        EXPECT_NEAR(glm::distance(mains[i]->Position(), expectedBefore[i] - eng::Vec3(0.15f, 0, 0)), 0, 1e-5);
        EXPECT_NEAR(glm::distance(twin->Position(), expectedBefore[i] + eng::Vec3(0.15f, 0, 0)), 0, 1e-5);
        EXPECT_EQ(twin->parentCell, &cell);
    }
    // Twins of coins on an obstacle move with it, keeping their place beside their coin.
    mover.SetPosition({0, 0, 31});
    // Coins follow their object just near the runner, so the runner has to be on this cell before
    // the update.
    game.PlayerCurrentCell = &cell;
    coins->OnUpdate();
    EXPECT_NEAR(glm::distance(coins->doubleCoinsList[1]->Position(), eng::Vec3(0.15f, 1, 31)), 0, 1e-5);
    EXPECT_NEAR(glm::distance(riding->Position(), eng::Vec3(-0.15f, 1, 31)), 0, 1e-5);

    Frame(40); // past the half second
    EXPECT_FALSE(coins->IsDoubling());
    EXPECT_TRUE(coins->doubleCoinsList.empty());
    EXPECT_EQ(cell.m_Coins, (std::vector<Coin*>{loose, riding, late}));
    EXPECT_NEAR(glm::distance(loose->Position(), eng::Vec3(1, 1, 1)), 0, 1e-5);
    // The coin returns to the middle of where the mover is now, z 31, and not to z 30 where it was
    // doubled.
    EXPECT_NEAR(glm::distance(riding->Position(), eng::Vec3(0, 1, 31)), 0, 1e-5);
    EXPECT_FALSE(riding->isInDoubleState);
    ExpectInvariant();
}

TEST_F(CoinPoolTest, APickUpWhileDoublingRestartsTheFullDuration) {
    game.currentCharDoubleCoinsTime = 0.5f;
    coins->StartDoubleCoins();
    Frame(20);
    EXPECT_LT(game.DoubleCoinsTimeRemaining, 0.25f);
    coins->StartDoubleCoins();
    // About 0.17 seconds were left. The restart sets the time to 0.5 and does not add to it, which
    // would give 0.67; the tolerance allows for one frame.
    EXPECT_NEAR(game.DoubleCoinsTimeRemaining, 0.5f, 1.0f / 60 + 1e-4f);
    Frame(20);
    // Forty frames have passed since the first pick-up, more than its half second, so doubling
    // lives on the second one.
    EXPECT_TRUE(coins->IsDoubling());
    // Time stands still while paused; a run that ends runs it out at the next playing frame.
    game.GameState = GameState::Pause;
    const float left = game.DoubleCoinsTimeRemaining;
    // Sixty frames are a full second, enough to use up the time if it ran during a pause.
    Frame(60);
    EXPECT_FLOAT_EQ(game.DoubleCoinsTimeRemaining, left);
    game.GameState = GameState::Death;
    Frame(3);
    EXPECT_FLOAT_EQ(game.DoubleCoinsTimeRemaining, 0);
    // Having no time left does not end doubling by itself; the coins stay doubled until a frame is
    // played.
    EXPECT_TRUE(coins->IsDoubling());
    game.GameState = GameState::Playing;
    Frame(2);
    EXPECT_FALSE(coins->IsDoubling());
}

} // namespace
} // namespace fq
