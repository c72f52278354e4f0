/*
 * Builds a menu's character model by copying the template that the run's player holds for the id,
 * then posing it and switching it on. If the engine is there and the copy has a character
 * animator, it also attaches the components that link the model's animation to the menu manager.
 */
#include "menus/core/place_character.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/core/menu_world.h"
#include "menus/effects/animation_hooks.h"
#include "player/animation/player_animation.h"
#include "player/runner/game_player.h"
#include "run/run_world.h"

#include <vector>

namespace fq {

eng::Object* PlaceCharacter(MenuWorld& world, eng::Object* parent, int characterId, eng::Vec3 position,
                            float yawDegrees) {
    if (!world.run || !world.run->player || !world.scene)
        return nullptr;
    const std::vector<eng::Ref<eng::Object>>& templates = world.run->player->templates.characters;
    // Ids index the template list directly, so with 5 templates 0 to 4 are valid.
    if (characterId < 0 || static_cast<size_t>(characterId) >= templates.size())
        return nullptr;
    const eng::Object* source = templates[static_cast<size_t>(characterId)].Get();
    if (!source)
        return nullptr;
    eng::Object& copy = world.scene->Instantiate(*source, parent);
    if (parent)
        copy.SetLocalPosition(position);
    else
        copy.SetPosition(position);
    copy.SetLocalEulerAngles(eng::Vec3(0.0f, yawDegrees, 0.0f));
    copy.SetActive(true);
    // Without an engine there is no asset root to find the animator with, so the model is returned
    // unhooked.
    if (!world.engine)
        return &copy;
    if (eng::Animator* animator =
            PlayerAnimation::CharacterAnimator(copy, world.engine->Assets().Settings().root)) {
        // A menu model tells the screens each time it is back in its idle, so that they can
        // choose its next move, and takes the events of its clips.
        eng::Object& holder = animator->GetObject();
        // Added on the animator's own object, which may be a child of the copy.
        OnAnimationStateChanged& idle = holder.AddComponent<OnAnimationStateChanged>();
        idle.animator = eng::Ref<eng::Animator>(animator);
        idle.remote = world.remote;
        idle.manager = world.manager;
        holder.AddComponent<AnimationEventHolder>();
    }
    return &copy;
}

} // namespace fq
