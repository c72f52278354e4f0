/*
 * Turns the part descriptions stored on a model's nodes into live components. AttachObstacleParts
 * walks the tree from the root through AttachUnder, and Attach builds each described part on the
 * node that carries it, filling its fields from a small JSON object. References to other nodes are
 * looked up by name from the root, so a part may point anywhere in the model.
 */
#include "run/obstacles/obstacle_model_parts.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/core/log.h"
#include "engine/io/assets/model_behaviours.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "player/animation/animation_speed.h"
#include "player/combat/enemy.h"
#include "run/obstacles/dissolve_shader_material_controller.h"
#include "run/obstacles/mesh_swapper.h"
#include "run/obstacles/obstacle_override.h"
#include "run/obstacles/smash_obstacle.h"
#include "run/obstacles/vehicle_flash_lights.h"
#include "run/obstacles/zr_breakable_object.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fq {

namespace {

// A node of the model by name: the root itself or its first descendant of that name.
eng::Object* FindNode(eng::Object& root, const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    // A missing key or a value that is not a string gives null, which leaves the part's reference
    // empty.
    if (it == entry.end() || !it->is_string())
        return nullptr;
    const std::string name = it->get<std::string>();
    return root.Name() == name ? &root : root.FindDeep(name);
}

// Leaves the output untouched when the key is missing, is not a string or names no value of the
// enum, so the caller's earlier value acts as the fallback.
template <class E> void ReadEnum(const nlohmann::json& entry, const char* key, E& out) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_string())
        return;
    if (auto value = eng::ParseEnum<E>(it->get<std::string>()))
        out = *value;
}

void Attach(eng::Object& root, eng::Object& node, const eng::BehaviourDesc& desc) {
    // Parsed without exceptions: broken text gives a discarded value, which is no object, so the
    // part is still added with its default fields.
    nlohmann::json entry = nlohmann::json::parse(desc.json, nullptr, false);
    if (!entry.is_object())
        entry = nlohmann::json::object();
    if (desc.name == "ObstacleOverride" && !node.GetComponent<ObstacleOverride>()) {
        auto& part = node.AddComponent<ObstacleOverride>();
        ReadEnum(entry, "animationToPlay", part.animationToPlay);
        // The default follows the current value unless the entry names its own: with only
        // animationToPlay set, both fields end up equal. The copy must therefore sit between the
        // two reads; the hit and idle sounds below work the same way.
        part.DefaultAnimationToPlay = part.animationToPlay;
        ReadEnum(entry, "DefaultAnimationToPlay", part.DefaultAnimationToPlay);
        ReadEnum(entry, "hitSoundToPlay", part.hitSoundToPlay);
        part.DefaultHitSoundToPlay = part.hitSoundToPlay;
        ReadEnum(entry, "DefaultHitSoundToPlay", part.DefaultHitSoundToPlay);
        ReadEnum(entry, "idleSoundToPlay", part.idleSoundToPlay);
        part.DefaultIdleSoundToPlay = part.idleSoundToPlay;
        ReadEnum(entry, "DefaultIdleSoundToPlay", part.DefaultIdleSoundToPlay);
        ReadEnum(entry, "movementSoundToPlay", part.movementSoundToPlay);
    } else if (desc.name == "DissolveShaderMaterialController" &&
               !node.GetComponent<DissolveShaderMaterialController>()) {
        auto& part = node.AddComponent<DissolveShaderMaterialController>();
        part.isMultiRenderer = entry.value("isMultiRenderer", true);
    } else if (desc.name == "VehicleFlashLights" && !node.GetComponent<VehicleFlashLights>()) {
        auto& part = node.AddComponent<VehicleFlashLights>();
        part.leftLight = FindNode(root, entry, "leftLight");
        part.rightLight = FindNode(root, entry, "rightLight");
        // Must come after the two lookups, since before them StopFlash would have no lights to
        // switch off.
        part.StopFlash();
    } else if (desc.name == "SmashObstacle" && !node.GetComponent<SmashObstacle>()) {
        auto& part = node.AddComponent<SmashObstacle>();
        part.Ignore = entry.value("Ignore", -1);
        if (const auto it = entry.find("boxColliders"); it != entry.end() && it->is_array())
            for (const auto& name : *it) {
                // FindNode reads a name under a key, so the bare array element is wrapped in an
                // object; an element that is not a string then gives null.
                nlohmann::json one = {{"n", name}};
                eng::Object* holder = FindNode(root, one, "n");
                eng::BoxCollider* box = holder ? holder->GetComponent<eng::BoxCollider>() : nullptr;
                if (!box)
                    eng::Log::Warning("SmashObstacle:: no box volume named {} in {}", name.dump(),
                                      root.Name());
                // A box that was not found still takes its place as an empty reference, because
                // Ignore is an index into this list: for A, a missing B and C, Ignore 2 must still
                // mean C.
                part.boxColliders.emplace_back(box);
            }
    } else if (desc.name == "ZRBreakableObject" && !node.GetComponent<ZRBreakableObject>()) {
        node.AddComponent<ZRBreakableObject>();
    } else if (desc.name == "AnimationSpeed" && !node.GetComponent<AnimationSpeed>()) {
        node.AddComponent<AnimationSpeed>();
    } else if (desc.name == "MeshSwapper" && !node.GetComponent<MeshSwapper>()) {
        auto& part = node.AddComponent<MeshSwapper>();
        part.objectOne = FindNode(root, entry, "objectOne");
        part.objectTwo = FindNode(root, entry, "objectTwo");
    }
}

void AttachUnder(eng::Object& root, eng::Object& node) {
    if (auto* entries = node.GetComponent<eng::ModelBehaviours>())
        for (const eng::BehaviourDesc& desc : entries->Entries())
            Attach(root, node, desc);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        AttachUnder(root, *node.Child(i));
}

} // namespace

void FadeObstacleInSight(eng::Object& root) {
    std::vector<eng::MeshRenderer*> meshes;
    root.GetComponentsInChildren(meshes, true);
    for (eng::MeshRenderer* mesh : meshes)
        mesh->SetFadesInSight(true);
}

// The walk comes first so that an AnimationSpeed named on the root is found below and not added
// twice. Loop flags are changed only when the player is added here; one already on the copy keeps
// its states.
void AttachObstacleParts(eng::Object& root) {
    AttachUnder(root, root);
    if (!root.GetComponent<eng::ModelClips>())
        return;
    // An obstacle's clips (a door opening) play once, when the obstacle is triggered; an enemy's
    // walk and strafes go on for as long as it moves.
    if (!root.GetComponent<eng::ClipPlayer>()) {
        auto& player = root.AddComponent<eng::ClipPlayer>();
        if (!root.GetComponent<Enemy>())
            for (size_t i = 0; i < player.StateCount(); ++i)
                player.State(i)->loop = false;
    }
    // Its clips stop while the game is paused and slow down with the tutorial.
    if (!root.GetComponent<AnimationSpeed>())
        root.AddComponent<AnimationSpeed>();
}

} // namespace fq
