#include "editor/playtest/playtest_character.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/core/menu_world.h"
#include "player/animation/player_animation.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"
#include "state/save_data.h"

#include <algorithm>
#include <string>

namespace fq::playtest {

eng::Object* PlaceCharacter(MenuWorld& world, eng::Object* parent, int characterId, eng::Vec3 localPosition,
                            float yawDegrees) {
    if (!world.run || !world.run->player || !world.scene)
        return nullptr;
    const std::vector<eng::Ref<eng::Object>>& templates = world.run->player->templates.characters;
    if (characterId < 0 || static_cast<size_t>(characterId) >= templates.size())
        return nullptr;
    const eng::Object* source = templates[static_cast<size_t>(characterId)].Get();
    if (!source)
        return nullptr;
    eng::Object& copy = world.scene->Instantiate(*source, parent);
    if (parent)
        copy.SetLocalPosition(localPosition);
    else
        copy.SetPosition(localPosition);
    copy.SetLocalEulerAngles(eng::Vec3(0.0f, yawDegrees, 0.0f));
    copy.SetActive(true);
    if (!copy.GetComponentInChildren<eng::Animator>(true) && world.engine)
        if (auto controller = PlayerAnimation::CharacterController(world.engine->Assets().Settings().root))
            copy.AddComponent<eng::Animator>(controller);
    return &copy;
}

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
