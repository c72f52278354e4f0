/*
 * Tests the runner against the pick-ups of its current cell, applies the effect of the ones it
 * touches, and runs down the timers those effects start. A touched pick-up leaves the cell's list
 * first, then has its effect applied, and last gives its model copy back to the pool. Effects
 * write to the shared run state, the saved data and the run's hooks, while the timers and the
 * equipment shown on the model meet again in the per-frame countdown. Start must run for each new
 * run, since it sets the equipment pointer and clears what the previous run may have left.
 */
#include "player/powerups/player_powerups.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "player/powerups/power_up_object.h"
#include "player/runner/game_player.h"
#include "run/coins/game_coin_manager.h"
#include "run/controller/cs_hobbin.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "run/track/st_cell.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <cmath>
#include <string>

namespace fq {

namespace {

// Compared with a strict less-than, so a pick-up exactly 1.0 away is not yet taken.
constexpr float kPickupReach = 1.0f;       // across and along the track
constexpr float kPickupReachHeight = 2.0f; // up and down
constexpr int kRedExoCharacter = 5;        // the character the red exo tokens unlock

// Only for the log lines, where a vector is printed as its three components.
std::string Text(eng::Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

// Taken across the whole track: along the running direction only.
bool TakenAcrossTrack(PowerUpType type) {
    return type == PowerUpType::LootCrate || type == PowerUpType::LegendaryLootCrate ||
           type == PowerUpType::Gun;
}

} // namespace

// Keeps a reference, so the player must outlive this object.
PlayerPowerups::PlayerPowerups(GamePlayer& player) : player_(player) {}

// The pointer is stored and not owned. With null, every effect still runs but no helmet or jetpack
// is shown.
void PlayerPowerups::Start(RunnerEquipment* equipment) {
    equipment_ = equipment;
    CanDoubleJump = false;
    // A new runner's specials start clean: whatever sequence the last run ended in (a blast
    // door's slow motion, a rocket, a portal, a helicopter leaving) ends here.
    player_.ResetSpecialSequences();
    // The doubler's time is run state that the run reset leaves alone; a run that ended with
    // the doubler on must not hand it to the next.
    player_.World().game->scoreDoublerTimeRemaining = 0;
}

// The usual test is a box around the runner. With the runner at (0.5, 1.5, 10) and the pick-up at
// (0, 0, 10.9) the gaps are 0.5, 1.5 and 0.9, all under their limits, so it is taken. The types
// taken across the track drop the sideways and height tests, so neither a far lane nor a jump
// misses them.
bool PlayerPowerups::InReach(const PowerUpObject& pickup, eng::Vec3 runner, eng::Vec3 position) {
    if (TakenAcrossTrack(pickup.type)) {
        const eng::Vec3 forward = player_.Vec3Forward();
        const float runnerAlong = GamePlayer::GetSoleValue(runner, forward);
        const float pickupAlong = GamePlayer::GetSoleValue(position, forward);
        const float distance = std::fabs(runnerAlong - pickupAlong);
        // The measured distance is also kept in a public field, one for the gun and one shared by
        // both crates, and stays there until the next test of that kind.
        if (pickup.type == PowerUpType::Gun) {
            gunDistance = distance;
            eng::Log::Info(
                "gunDistance = {}, pickupDistance = {}, playerPos = {}, powerupPos = {}, forward = {}, "
                "playerForward = {}, powerupForward = {}",
                gunDistance, kPickupReach, Text(runner), Text(position), Text(forward), runnerAlong,
                pickupAlong);
        } else {
            lootCrateDistance = distance;
            eng::Log::Info("Distance = {}, pickupDisance = {}", lootCrateDistance, kPickupReach);
        }
        return distance < kPickupReach;
    }
    const eng::Vec3 d = runner - position;
    return std::fabs(d.x) < kPickupReach && std::fabs(d.z) < kPickupReach &&
           std::fabs(d.y) < kPickupReachHeight;
}

void PlayerPowerups::UpdatePowerUpCollisions(eng::Vec3 position) {
    stCell* cell = player_.World().game->PlayerCurrentCell;
    // A released cell still exists but is no longer the runner's, so its list is left alone.
    if (cell == nullptr || cell->IsReleased() || cell->PowerUps.empty())
        return;
    auto& list = cell->PowerUps;
    // Runs from the back, so that erasing entry i leaves the entries still to be visited, 0 to i -
    // 1, at their places.
    for (size_t i = list.size(); i-- > 0;) {
        // The list shrinks as pick-ups are taken, also from inside an effect.
        if (i >= list.size())
            continue;
        PowerUpObject* pickup = list[i].get();
        // An empty handle means the copy has already been given back.
        if (pickup == nullptr || !pickup->powerup)
            continue;
        eng::Object* copy = pickup->powerup->Object();
        if (copy == nullptr)
            continue; // its model is still loading
        // Set before the reach test, so both fields describe the last pick-up tested, whether or
        // not it was taken.
        currentPowerup = pickup;
        powerUpPosition = copy->Position();
        if (!InReach(*pickup, position, powerUpPosition))
            continue;

        // Out of the list before the effect runs, so that an effect that rebuilds the track (the
        // llama rocket) finds it gone; the record lives until it is given back.
        std::unique_ptr<PowerUpObject> taken = std::move(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ApplyEffect(*taken);
        if (TakenAcrossTrack(taken->type)) {
            // Without a pool manager the copy is only switched off. The handle is emptied either
            // way, so the copy cannot be given back a second time.
            if (WFPoolingManager* pools = WFPoolingManager::Manager())
                pools->RecycleObject(taken->powerup);
            else if (taken->powerup)
                taken->powerup->SetInactive();
            taken->powerup.reset();
        } else {
            // Release also lowers the count of active jetpacks and rockets, which these types need
            // and the ones above do not.
            taken->Release();
        }
        // Cleared before the record is destroyed at the end of the pass, so the field is not left
        // pointing at freed memory.
        currentPowerup = nullptr;
        // An effect may have released the cell or shortened its list. After a plain erase of entry
        // 3 out of 5, the size is 4 and the loop goes on; a size below 3 means more has gone than
        // this pick-up, and it stops.
        if (cell->IsReleased() || list.size() < i)
            break;
    }
    currentPowerup = nullptr;
}

// Called once for each pick-up taken, when it is already out of the cell's list. Each case changes
// its own run or saved state, and the two totals at the end count every type, including those
// without a case of their own.
void PlayerPowerups::ApplyEffect(PowerUpObject& pickup) {
    RunWorld& world = player_.World();
    GameData& game = *world.game;
    RunHooks* hooks = world.hooks;
    // Under re-testing, or with no hooks, tasks and challenges make no progress, but the run's
    // counters and the saved values still change.
    const bool report = !GameData::ReTestingEnabled && hooks != nullptr;
    auto daily = [&](DailyTaskType type, int amount) {
        if (report)
            hooks->AddDailyTaskProgress(type, amount);
    };
    auto challenge = [&](ChallengeTypes type, float amount) {
        if (report)
            hooks->AddChallengeProgress(type, amount);
    };

    switch (pickup.type) {
    case PowerUpType::Magnet:
        // The time is set and not added: with 3 seconds left, a magnet worth 10 brings it to 10
        // and not 13.
        game.MagnetTimeRemaining = game.currentCharMagnetTime;
        if (equipment_)
            equipment_->ShowMagnetHelmet();
        GameAudioController::PlayMagnetPickup();
        game.MagnetsCollectedThisRun += 1;
        game.powerupsCollectedThisRun += 1;
        daily(DailyTaskType::CollectMagnets, 1);
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::Jetpack:
        // Length comes from the shop's upgrade level and replaces any time still left, as the
        // magnet's does.
        game.DoubleJumpTimeRemaining =
            GameConstants::AtShopLevel(GameConstants::DoubleJumpValue, SaveData::DoubleJumpUpgradeLevel());
        if (equipment_)
            equipment_->ShowJetpack();
        // Goes with the timer set above, because UpdatePowerups takes the permission away on any
        // frame that starts with no time left.
        CanDoubleJump = true;
        game.JetpacksCollectedThisRun += 1;
        game.powerupsCollectedThisRun += 1;
        daily(DailyTaskType::CollectJetpacks, 1);
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::LlamaRocket:
        player_.StartPinataBlast();
        GameAudioController::PlayPinataPickup();
        game.powerupsCollectedThisRun += 1;
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::XPToken:
        if (!GameData::ReTestingEnabled && world.xp != nullptr)
            world.xp->AddXP(
                GameConstants::AtShopLevel(GameConstants::XpPickupValue, SaveData::XpPickupUpgradeLevel()),
                "Collected XP Token");
        GameAudioController::PlayTokenPickup();
        game.powerupsCollectedThisRun += 1;
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::AmmoCrate:
        // Added to the saved ammo, so it outlasts the run; AmmoCollectedThisRun holds the run's
        // own share.
        SaveData::SetAmmo(SaveData::Ammo() + GameConstants::AmmoPickupAmount);
        eng::Log::Info("Powerup Ammo crate pickup. Ammo = {}", SaveData::Ammo());
        GameAudioController::PlayAmmoPickup();
        game.AmmoCollectedThisRun += GameConstants::AmmoPickupAmount;
        daily(DailyTaskType::CollectAmmo, GameConstants::AmmoPickupAmount);
        challenge(ChallengeTypes::CollectAmmo, static_cast<float>(GameConstants::AmmoPickupAmount));
        break;
    case PowerUpType::Nitro:
        game.nitroCollected += 1;
        break;
    case PowerUpType::DoubleCoins:
        if (world.coins != nullptr)
            world.coins->StartDoubleCoins();
        GameAudioController::PlayDoubleCoinsPickup();
        game.DoubleCoinPowerupsCollectedThisRun += 1;
        game.powerupsCollectedThisRun += 1;
        daily(DailyTaskType::CollectDoubleCoins, 1);
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::Shield:
        player_.ShowShield();
        GameAudioController::PlayShieldPickup();
        game.ShieldsCollectedThisRun += 1;
        game.powerupsCollectedThisRun += 1;
        daily(DailyTaskType::CollectShields, 1);
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::RedExoToken:
        CollectRedExoToken();
        GameAudioController::PlayTokenPickup();
        break;
    case PowerUpType::ScoreDoubler:
        // Refills the time Start sets to zero. UpdatePowerups only counts it down and plays no
        // sound when it ends.
        game.scoreDoublerTimeRemaining = game.currentCharScoreDoublerTime;
        GameAudioController::PlayDoubleScorePickup();
        game.ScoreDoublersCollectedThisRun += 1;
        daily(DailyTaskType::CollectScoreDoublers, 1);
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    case PowerUpType::EventToken:
        if (report)
            hooks->CollectedSeasonalToken();
        GameAudioController::PlayTokenPickup();
        break;
    case PowerUpType::LootCrate:
        SaveData::SetLootCrates(SaveData::LootCrates() + 1);
        if (world.controller != nullptr) {
            // Restarts the controller's crate timing, so that it no longer waits for the crate
            // just taken.
            world.controller->timeSinceLootCrate = 0;
            world.controller->waitingToReachLootCrate = false;
        }
        if (report)
            hooks->LootCratePickedUp();
        GameAudioController::PlaySupplyDropPickup();
        game.LootCratesCollectedInRun += 1;
        break;
    case PowerUpType::LegendaryLootCrate:
        SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Legendary, "DefeatedBoss");
        GameAudioController::PlaySupplyDropPickup();
        break;
    case PowerUpType::Gun:
        game.SetGunActive(true);
        GameAudioController::PlayGunPickup();
        challenge(ChallengeTypes::CollectPowerups, 1);
        break;
    // These have no effect of their own but still reach the totals below.
    case PowerUpType::Random:
    case PowerUpType::SpecialItem:
        break;
    }
    game.PowerupsCollected += 1;
    SaveData::SetTotalPowerupsCollected(SaveData::TotalPowerupsCollected() + 1);
}

// Adds one saved token and tells the player how far the unlocking has come. When the game says
// these tokens should not spawn, nothing is added, though the caller still plays the sound and
// counts the pick-up.
void PlayerPowerups::CollectRedExoToken() {
    RunWorld& world = player_.World();
    if (!world.game->ShouldSpawnRedExoTokens())
        return;
    SaveData::SetExoTokens(SaveData::ExoTokens() + 1);
    // The token is already saved by this point; only the display and the notifications are
    // skipped.
    if (GameData::ReTestingEnabled || world.hooks == nullptr)
        return;
    world.hooks->UpdateRedExoTokenCount();
    CharacterRecord* character =
        world.characters ? world.characters->GetDataForID(kRedExoCharacter) : nullptr;
    const std::string name = character ? character->Name() : std::string();
    const int tokens = SaveData::ExoTokens();
    // Shows progress while tokens are short: if 10 were needed, the ninth would read 9/10. A
    // character that is unlocked already also gets this message, so the unlock notice is not sent
    // again for further tokens.
    if (tokens < GameConstants::RedExoTokensToUnlock || (character != nullptr && character->IsUnlocked())) {
        world.hooks->SendNotification(
            name + " Tokens",
            fmt::format("Collected Token. Progress = {}/{}", tokens, GameConstants::RedExoTokensToUnlock),
            NotifSpriteType::RedExoToken);
        return;
    }
    if (character != nullptr)
        character->SetTokens(character->TokensToUpgradeLevel());
    world.hooks->SendNotification(name + " Tokens",
                                  "All " + name + " Tokens Collected! " + name + " now unlocked!",
                                  NotifSpriteType::RedExoToken);
}

// Called every playing frame after the collision test, so a timer set this frame also loses this
// frame's time.
void PlayerPowerups::UpdatePowerups(float deltaTime) {
    GameData& game = *player_.World().game;
    if (game.MagnetTimeRemaining > 0) {
        game.MagnetTimeRemaining -= deltaTime;
        // Tested inside the branch for a running timer, so the helmet is hidden and the sound
        // played only on the frame that crosses zero.
        if (game.MagnetTimeRemaining <= 0) {
            if (equipment_)
                equipment_->HideMagnetHelmet();
            GameAudioController::PlayPickupTimerEnd();
        }
    }
    if (game.scoreDoublerTimeRemaining > 0)
        game.scoreDoublerTimeRemaining -= deltaTime;
    if (game.DoubleJumpTimeRemaining > 0) {
        game.DoubleJumpTimeRemaining -= deltaTime;
        if (game.DoubleJumpTimeRemaining <= 0 && equipment_)
            equipment_->HideJetpack();
    } else {
        // The frame that uses up the time takes the branch above, so the permission ends on the
        // next call.
        CanDoubleJump = false;
    }
}

} // namespace fq
