// Pick-ups taken by a runner standing still on its cell, and the timers they start.

#include "player/specials_fixture.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

// Puts pick-ups on the runner's cell, runs a collision pass or a timer step, and reads the outcome
// from the shared run state, the saved totals and the recorded equipment and hook calls. AddPickup
// fills cell->PowerUps, UpdatePowerUpCollisions takes what is in reach off that list and starts
// its effect, and UpdatePowerups runs the timers down. powerups() looks the object up through the
// player on each call, so it still reaches the right one after the last test has replaced it.
struct PlayerPowerupsTest : test::SpecialsFixture {
    PlayerPowerups& powerups() { return *player->playerPowerups; }
};

TEST_F(PlayerPowerupsTest, EachKindHasItsEffectAndCounts) {
    struct Case {
        PowerUpType type;
        std::vector<std::string> equipment;
        DailyTaskType daily;
        int dailyAmount; // 0: no daily report
    };
    const Case cases[] = {
        {PowerUpType::Magnet, {"helmet on"}, DailyTaskType::CollectMagnets, 1},
        {PowerUpType::Jetpack, {"jetpack on"}, DailyTaskType::CollectJetpacks, 1},
        {PowerUpType::AmmoCrate, {}, DailyTaskType::CollectAmmo, 20},
        {PowerUpType::ScoreDoubler, {}, DailyTaskType::CollectScoreDoublers, 1},
        {PowerUpType::Nitro, {}, DailyTaskType::CollectCoins, 0},
        {PowerUpType::LootCrate, {}, DailyTaskType::CollectCoins, 0},
    };
    // The magnet and doubler timers start from the character's own times. 12 and 7 differ so that
    // a mix-up of the two would show in the checks after the loop.
    game.currentCharMagnetTime = 12;
    game.currentCharScoreDoublerTime = 7;
    const int ammo = SaveData::Ammo();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The recorders accumulate, so they are emptied here to compare one pick-up's calls alone.
        equipment.calls.clear();
        hooks.daily.clear();
        const int before = game.PowerupsCollected;
        const int totalBefore = SaveData::TotalPowerupsCollected();
        // Off centre in all three directions yet still in reach: half a unit across and along the
        // track, 1.5 up.
        AddPickup(c.type, {0.5f, 1.5f, -0.5f});
        powerups().UpdatePowerUpCollisions({0, 0, 0});
        EXPECT_TRUE(cell->PowerUps.empty());
        EXPECT_EQ(equipment.calls, c.equipment);
        // With amount 0 the row's daily type is a mere filler and is not compared.
        if (c.dailyAmount > 0) {
            ASSERT_EQ(hooks.daily.size(), 1u);
            EXPECT_EQ(hooks.daily[0].first, c.daily);
            EXPECT_EQ(hooks.daily[0].second, c.dailyAmount);
        } else {
            EXPECT_TRUE(hooks.daily.empty());
        }
        EXPECT_EQ(game.PowerupsCollected, before + 1);
        EXPECT_EQ(SaveData::TotalPowerupsCollected(), totalBefore + 1);
    }
    // No UpdatePowerups call ran in the loop, so the timers still hold their full starting values.
    EXPECT_EQ(game.MagnetTimeRemaining, 12.0f);
    EXPECT_EQ(game.DoubleJumpTimeRemaining, 10.0f); // upgrade level 0
    EXPECT_TRUE(powerups().CanDoubleJump);
    EXPECT_EQ(SaveData::Ammo(), ammo + 20);
    EXPECT_EQ(game.AmmoCollectedThisRun, 20);
    EXPECT_EQ(game.scoreDoublerTimeRemaining, 7.0f);
    EXPECT_EQ(game.ScoreMultiplier(), 2);
    EXPECT_EQ(game.nitroCollected, 1);
    EXPECT_EQ(SaveData::LootCrates(), 1);
    EXPECT_EQ(game.LootCratesCollectedInRun, 1);
}

// The magnet fails on x (1.5) and the shield on y (2.5), so two stay. The gun is further off on
// both axes, at -1.5 and 3.0, but for it the distance along the track decides.
TEST_F(PlayerPowerupsTest, ReachIsABoxExceptForCratesAndGunsWhichSpanTheTrack) {
    AddPickup(PowerUpType::Magnet, {1.5f, 0, 0});     // the next lane
    AddPickup(PowerUpType::Shield, {0, 2.5f, 0});     // too high
    AddPickup(PowerUpType::Gun, {-1.5f, 3.0f, 0.5f}); // across the track, up high
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    ASSERT_EQ(cell->PowerUps.size(), 2u);
    EXPECT_TRUE(game.GunActive());
    // The stored distance is the one along the track, 0.5; the straight line to the gun would be
    // about 3.4.
    EXPECT_FLOAT_EQ(powerups().gunDistance, 0.5f);
    // Along the track a crate is out of reach at one unit.
    AddPickup(PowerUpType::LootCrate, {0, 0, 1.0f});
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_EQ(cell->PowerUps.size(), 3u);
}

TEST_F(PlayerPowerupsTest, APickupStillLoadingIsNotTaken) {
    // Asked from the pool directly instead of through AddPickup, the object is not ready until a
    // frame has run. The first pass must leave it in the list, and the same pass after Frame()
    // takes it.
    auto handle = pools->CreateObject(model, {0, 0, 0}, eng::Quat(1, 0, 0, 0), true);
    cell->PowerUps.push_back(std::make_unique<PowerUpObject>(handle, PowerUpType::Magnet, game));
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_EQ(cell->PowerUps.size(), 1u);
    Frame();
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_TRUE(cell->PowerUps.empty());
}

TEST_F(PlayerPowerupsTest, TwoInOneFrameAreBothTakenHighestIndexFirstAndGoBackToThePool) {
    // The pool handle is copied out because the PowerUpObject that holds it leaves the list when
    // taken, while the handle's state is still checked at the end.
    auto handle = AddPickup(PowerUpType::Magnet, {0, 0, 0}).powerup;
    AddPickup(PowerUpType::Jetpack, {0, 0, 0});
    game.jetpacksPinatasActive = 1;
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    // The jetpack sits at index 1 and the magnet at 0. Going from the end down means that removing
    // an entry does not shift those still to be visited.
    EXPECT_EQ(equipment.calls, (std::vector<std::string>{"jetpack on", "helmet on"}));
    // Taking the jetpack also releases it, which brings the count from 1 to 0.
    EXPECT_EQ(game.jetpacksPinatasActive, 0);
    EXPECT_EQ(handle->ActiveInScene(), WFPoolingManager::PooledObject::ActivationStage::InActive);
}

TEST_F(PlayerPowerupsTest, ReleaseCountsAJetpackOffOnce) {
    PowerUpObject& jetpack = AddPickup(PowerUpType::Jetpack, {5, 0, 0});
    game.jetpacksPinatasActive = 2;
    // The second call finds the object already released and must not count again: 2 becomes 1, not
    // 0. No collision pass runs, so the object stays in the cell's list and the reference stays
    // valid.
    jetpack.Release();
    jetpack.Release();
    EXPECT_EQ(game.jetpacksPinatasActive, 1);
    EXPECT_TRUE(jetpack.released);
    EXPECT_EQ(jetpack.powerup, nullptr);
}

TEST_F(PlayerPowerupsTest, TimersRunDownAndEndTheirEffects) {
    game.currentCharMagnetTime = 1;
    AddPickup(PowerUpType::Magnet, {0, 0, 0});
    AddPickup(PowerUpType::Magnet, {0, 0, 0});
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    // Two magnets taken in the same pass still give one second, so 0.4 is left after this step.
    // The next magnet sets it to 1.0, where adding would give 1.4.
    powerups().UpdatePowerups(0.6f);
    // A second magnet restarts the full time rather than adding to it.
    AddPickup(PowerUpType::Magnet, {0, 0, 0});
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_EQ(game.MagnetTimeRemaining, 1.0f);
    // Drops the "helmet on" entries, so that the check below sees just what the timer's end
    // causes.
    equipment.calls.clear();
    powerups().UpdatePowerups(1.0f);
    EXPECT_EQ(equipment.calls, (std::vector<std::string>{"helmet off"}));

    game.DoubleJumpTimeRemaining = 0.5f;
    powerups().CanDoubleJump = true;
    powerups().UpdatePowerups(0.5f); // reaches 0: jetpack off, double jump still allowed
    EXPECT_TRUE(powerups().CanDoubleJump);
    // The permission goes on the step after the one that brought the timer to 0, so a single step
    // to zero is not enough.
    powerups().UpdatePowerups(0.016f);
    EXPECT_FALSE(powerups().CanDoubleJump);
}

TEST_F(PlayerPowerupsTest, ARedExoTokenThatNoLongerSpawnsChangesNothingButTheCount) {
    AddPickup(PowerUpType::RedExoToken, {0, 0, 0});
    // The token is still picked up and counted, but adds nothing to the saved tokens and calls no
    // hook.
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_EQ(SaveData::ExoTokens(), 0);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_EQ(game.PowerupsCollected, 1);
}

TEST_F(PlayerPowerupsTest, TheNextRunStartsWithoutTheScoreDoubler) {
    game.currentCharScoreDoublerTime = 20;
    AddPickup(PowerUpType::ScoreDoubler, {0, 0, 0});
    powerups().UpdatePowerUpCollisions({0, 0, 0});
    ASSERT_EQ(game.ScoreMultiplier(), 2);
    // The run ends with the doubler on; the run reset does not touch it, the next runner does.
    game.ResetData();
    player->playerPowerups = std::make_unique<PlayerPowerups>(*player);
    // Start is the step that clears the leftover timer, and with it the multiplier falls from 2 to
    // 1.
    player->playerPowerups->Start(&equipment);
    EXPECT_EQ(game.scoreDoublerTimeRemaining, 0.0f);
    EXPECT_EQ(game.ScoreMultiplier(), 1);
}

} // namespace
} // namespace fq
