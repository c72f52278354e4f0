// The tap, the clip, the reserve and the reload, with the gun's hand recorded.

#include "player/specials_fixture.h"
#include "state/save_data_hooks.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fq {
namespace {

// Fires the gun through taps and bursts and follows the rounds from the saved stock to the clip,
// with shots read from the recorded equipment calls. This hook closes the loop: when SaveData asks
// for a reload it passes the call to the player, so new ammunition can start one without a tap.
// Reload time passes when a test calls UpdateGunReload, or when frames run.
struct ReloadOnAmmo : SaveDataHooks {
    GamePlayer* player = nullptr;
    void ReloadGun() override { player->ReloadGun(); }
};

struct GunTest : test::SpecialsFixture {
    ReloadOnAmmo saveHooks;

    void SetUp() override {
        // The base set-up provides the player that the hook and the gun state below refer to.
        SpecialsFixture::SetUp();
        saveHooks.player = player;
        SaveData::SetHooks(&saveHooks);
        equipment.gun = true;
        player->playerObject = &scene->CreateObject("Model");
        game.currentGunClipCapacity = 6;
        game.currentGunReloadSpeed = 0.8f;
        game.currentGunReloadTime = 0;
        game.SetGunActive(true);
    }
    void TearDown() override {
        // SaveData keeps a pointer to a member of this fixture, so it is detached before the
        // fixture goes away.
        SaveData::SetHooks(nullptr);
        SpecialsFixture::TearDown();
    }
    // The stock includes the rounds in the clip: after Load(1, 10) one shot leaves 9 in stock, and
    // after Load(1, 1) it leaves nothing to reload from.
    void Load(int clip, int stock) {
        SaveData::SetAmmo(stock);
        game.SetCurrentGunAmmoInClip(clip);
    }
    int Shots() const {
        return static_cast<int>(std::count(equipment.calls.begin(), equipment.calls.end(), "shoot"));
    }
};

TEST_F(GunTest, TheLastShotOfTheClipReloadsFromTheStock) {
    Load(1, 10);
    player->OnTapReceived();
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 0);
    EXPECT_EQ(SaveData::Ammo(), 9);
    EXPECT_EQ(game.BulletsShotThisRun, 1);
    EXPECT_EQ(game.TimesReloadedThisRun, 1);
    EXPECT_FLOAT_EQ(game.currentGunReloadTime, 0.8f);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"sign on"}));

    player->OnTapReceived(); // during the reload: nothing at all
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(hooks.calls.size(), 1u);

    // 0.8 - 0.5 leaves 0.3 seconds, so the clip is still empty. The next step overshoots, and the
    // timer must stop at exactly 0 as the clip fills to its capacity of 6.
    player->UpdateGunReload(0.5f);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 0);
    player->UpdateGunReload(0.5f);
    EXPECT_EQ(game.currentGunReloadTime, 0.0f);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 6);
    EXPECT_EQ(hooks.calls.back(), "sign off");
}

TEST_F(GunTest, WithNoStockLeftTheGunStaysEmptyUntilAmmunitionArrives) {
    Load(1, 1);
    player->OnTapReceived();
    EXPECT_EQ(SaveData::Ammo(), 0);
    EXPECT_EQ(game.currentGunReloadTime, 0.0f);
    EXPECT_EQ(game.TimesReloadedThisRun, 0);

    player->OnTapReceived(); // empty clip, no reload: the HUD's error only
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"sign on", "empty anim"}));
    EXPECT_EQ(Shots(), 1);

    AddPickup(PowerUpType::AmmoCrate, {0, 0, 0});
    // The crate's rounds raise the saved stock, which reaches ReloadGun through the save hook; the
    // player does not tap again.
    player->playerPowerups->UpdatePowerUpCollisions({0, 0, 0});
    EXPECT_FLOAT_EQ(game.currentGunReloadTime, 0.8f);
    player->UpdateGunReload(1.0f);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 6);
}

TEST_F(GunTest, NothingFiresOutsidePlayOrWithoutTheGunOut) {
    Load(3, 10);
    for (GameState state : {GameState::Pause, GameState::Death, GameState::MainMenu}) {
        game.GameState = state;
        player->OnTapReceived();
    }
    game.GameState = GameState::Playing;
    game.SetGunActive(false);
    player->OnTapReceived();
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 3);
    EXPECT_FALSE(player->TryShootItem(2));
}

TEST_F(GunTest, WithoutAGunInTheHandTheShotIsStillCounted) {
    equipment.gun = false;
    Load(2, 10);
    player->OnTapReceived();
    // No hand means no "shoot" call, but clip and stock still go down by one each.
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(game.CurrentGunAmmoInClip(), 1);
    EXPECT_EQ(SaveData::Ammo(), 9);
}

TEST_F(GunTest, ABurstNeverOverlapsAndItsSecondShotFallsIntoTheReload) {
    Load(1, 10);
    ASSERT_TRUE(player->TryShootItem(2));
    EXPECT_EQ(Shots(), 1); // the first shot at once
    EXPECT_TRUE(player->isAutoShooting);
    // A loaded clip and no reload rule out the other reasons to refuse, so the burst still running
    // must be what blocks the second one.
    game.SetCurrentGunAmmoInClip(1);
    game.currentGunReloadTime = 0;
    EXPECT_FALSE(player->TryShootItem(2));
    // Puts the reload back, so that the second shot of the first burst has something to run into.
    game.currentGunReloadTime = 0.8f;
    game.SetCurrentGunAmmoInClip(0);
    Frame(20); // past 0.2 seconds: the second shot meets the reload
    EXPECT_EQ(Shots(), 1);
    EXPECT_FALSE(player->isAutoShooting);
}

} // namespace
} // namespace fq
