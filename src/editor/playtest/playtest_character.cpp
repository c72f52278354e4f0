/*
 * Places the save's selected character in a menu and derives the idle controller for such models.
 * The controller is a copy of the characters' shared one with extra triggers and transitions, so
 * the shared one is never altered. The copy is kept in function statics and made again when the
 * characters' controller is a different object.
 */
#include "editor/playtest/playtest_character.h"

#include "engine/animation/animator_controller.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "menus/core/menu_world.h"
#include "menus/core/place_character.h"
#include "player/animation/player_animation.h"
#include "state/save_data.h"

#include <algorithm>
#include <string>

namespace fq::playtest {

eng::Object* PlaceSelectedCharacter(MenuWorld& world, eng::Object* parent, eng::Vec3 localPosition,
                                    float yawDegrees) {
    return PlaceCharacter(world, parent, SaveData::CharacterSelected(), localPosition, yawDegrees);
}

std::shared_ptr<const eng::AnimatorController> IdleController(MenuWorld& world) {
    if (!world.engine)
        return nullptr;
    const std::shared_ptr<const eng::AnimatorController> characters =
        PlayerAnimation::CharacterController(world.engine->Assets().Settings().root);
    if (!characters)
        return nullptr;
    // Repeated calls share one copy for as long as the source pointer stays the same. Holding
    // `madeFrom` also keeps the source alive, so a later controller cannot turn up at the old
    // address and be taken for it.
    static std::shared_ptr<const eng::AnimatorController> madeFrom, made;
    if (madeFrom == characters)
        return made;
    eng::AnimatorController idle = *characters;
    const auto hasParameter = [&](const std::string& name) {
        return std::any_of(idle.parameters.begin(), idle.parameters.end(),
                           [&](const eng::AnimatorParameter& p) { return p.name == name; });
    };
    const auto hasState = [&](const std::string& name) {
        return std::any_of(idle.states.begin(), idle.states.end(),
                           [&](const eng::AnimatorState& s) { return s.name == name; });
    };
    constexpr float kIdleFade = 0.15f; // seconds, as the menus' other idle moves
    for (const std::string trigger : {"Idle1", "Idle2", "Idle3", "Exit"}) {
        // A trigger that the source already has keeps its own transitions. A move with no state of
        // that name is left out, as its transition would have no target.
        if (hasParameter(trigger) || !hasState(trigger))
            continue;
        idle.parameters.push_back({trigger, eng::ParameterType::Trigger, 0.0f});
        idle.transitions.push_back(
            {eng::kAnyState, trigger, {{trigger, eng::ConditionMode::If, 0.0f}}, std::nullopt, kIdleFade});
    }
    made = std::make_shared<const eng::AnimatorController>(std::move(idle));
    madeFrom = characters;
    return made;
}

} // namespace fq::playtest
