/*
 * Turns damage on a breakable obstacle into its destruction and the matching rewards. Hits lower
 * CurrentHealth, and once it reaches zero Destroy hides the object or plays its clip, then pays
 * ammo, run counters and task progress by type. The isDestroyed_ flag ties the life cycle
 * together: OnEnable clears it and restores the health, while Destroy and OnDisable set it, so the
 * rewards come at most once per enabling.
 */
#include "player/combat/destructible_object.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <nlohmann/json.hpp>

namespace fq {

DestructibleObject::DestructibleObject(RunWorld& world, ObjectType type, int hitPoints)
    : objectType(type), health(hitPoints), CurrentHealth(hitPoints), world_(world) {}

// A copy starts whole, with the full health and not what the source has left. destructionAnim is
// left out because it would point at the source model's player; Awake finds the copy's own.
DestructibleObject::DestructibleObject(const DestructibleObject& other)
    : eng::Behaviour(other), objectType(other.objectType), health(other.health), CurrentHealth(other.health),
      canBeShot(other.canBeShot), hideOnDestroy(other.hideOnDestroy), destructionClip(other.destructionClip),
      world_(other.world_) {}

DestructibleObject& DestructibleObject::AddFromEntry(eng::Object& object, std::string_view json,
                                                     RunWorld& world) {
    ObjectType type = ObjectType::AmmoCrate;
    int hitPoints = 1;
    // With exceptions off, malformed text gives a value that is not an object, so the defaults
    // stand: an ammo crate with 1 health.
    const nlohmann::json entry = nlohmann::json::parse(json, nullptr, false);
    if (entry.is_object()) {
        const int kind = entry.value("objectType", 0);
        // The range is checked before the cast because the switch in Destroy has no case for a
        // number outside 0 to 2.
        if (kind >= 0 && kind <= 2)
            type = static_cast<ObjectType>(kind);
        else
            eng::Log::Warning("DestructibleObject:: {} has the unknown type {}; it stays an ammo crate",
                              object.Name(), kind);
        hitPoints = entry.value("health", 1);
    }
    DestructibleObject& made = object.AddComponent<DestructibleObject>(world, type, hitPoints);
    if (entry.is_object()) {
        made.canBeShot = entry.value("canBeShot", true);
        made.hideOnDestroy = entry.value("hideOnDestroy", false);
        made.destructionClip = entry.value("destructionClip", std::string("Destroy"));
    }
    return made;
}

// Climbs from this object to the root and stops at the first clip player, or at the first clip
// holder that has destructionClip, where it adds a player. If neither turns up, destructionAnim
// stays null and the object breaks without animation.
void DestructibleObject::Awake() {
    // The clip player sits on the model's root, which holds the clips; the behaviour may sit on a
    // part of it (the door's leaves).
    for (eng::Object* o = &GetObject(); o && !destructionAnim; o = o->Parent()) {
        if (auto* player = o->GetComponent<eng::ClipPlayer>())
            destructionAnim = player;
        else if (auto* clips = o->GetComponent<eng::ModelClips>();
                 clips && clips->Clips().Find(destructionClip))
            destructionAnim = &o->AddComponent<eng::ClipPlayer>();
    }
}

void DestructibleObject::OnEnable() {
    isDestroyed_ = false;
    CurrentHealth = health;
    if (eng::ClipPlayer* player = destructionAnim.Get()) {
        player->Stop();
        // Undoes the pose left by an earlier destruction. Evaluating at 0 applies the first frame
        // before Stop, so the model is shown whole again.
        if (eng::ClipState* state = player->FindState(destructionClip)) {
            state->loop = false;
            player->Play(destructionClip); // back to the clip's first frame, held there
            player->Evaluate(0.0f);
            player->Stop();
        }
    }
}

void DestructibleObject::OnDisable() {
    isDestroyed_ = true;
}

void DestructibleObject::DealDamage(int damage) {
    if (objectType == ObjectType::BaseDoor)
        return;
    DamageObject(damage);
}

// With 3 health, hits of 1 leave 2, 1 and 0, and the third destroys it. Further hits push the
// health below zero, but Destroy ignores them.
void DestructibleObject::DamageObject(int damage) {
    CurrentHealth -= damage;
    if (CurrentHealth <= 0)
        Destroy();
}

void DestructibleObject::Destroy() {
    if (isDestroyed_)
        return;
    // Set before anything else, so a repeated call pays nothing, including one made while
    // SetActive below is disabling the object.
    isDestroyed_ = true;
    if (hideOnDestroy) {
        GetObject().SetActive(false);
    } else if (eng::ClipPlayer* player = destructionAnim.Get()) {
        if (eng::ClipState* state = player->FindState(destructionClip))
            state->loop = false;
        player->Play(destructionClip);
    }
    // Both may be null; the saved ammo and the sounds do not depend on them.
    GameData* game = world_.game;
    RunHooks* hooks = world_.hooks;
    switch (objectType) {
    case ObjectType::AmmoCrate:
        GameAudioController::PlayAmmoPickup();
        // The saved total grows at once, so the crate counts even if the run is never finished.
        SaveData::SetAmmo(SaveData::Ammo() + AmmoPerCrate);
        if (game)
            game->AmmoCollectedThisRun += AmmoPerCrate;
        if (hooks) {
            hooks->AddDailyTaskProgress(DailyTaskType::CollectAmmo, AmmoPerCrate);
            hooks->AddChallengeProgress(ChallengeTypes::CollectAmmo, AmmoPerCrate);
        }
        break;
    case ObjectType::BaseDoor:
        if (game)
            ++game->DoorsSmashedThisRun;
        if (hooks) {
            hooks->AddDailyTaskProgress(DailyTaskType::SmashDoors, 1);
            hooks->AddChallengeProgress(ChallengeTypes::SmashDoors, 1);
        }
        GameAudioController::PlayLargeItemSmash();
        break;
    case ObjectType::Billboard:
        if (game)
            ++game->BillboardsSmashedThisRun;
        if (hooks) {
            hooks->AddDailyTaskProgress(DailyTaskType::SmashBillboards, 1);
            hooks->AddChallengeProgress(ChallengeTypes::SmashBillboards, 1);
        }
        GameAudioController::PlayLargeItemSmash();
        break;
    }
}

} // namespace fq
