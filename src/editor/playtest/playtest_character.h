#pragma once
// The character models that the play-test's start menus stand on their tile: copies of the
// run's own character templates.

#include "engine/core/math.h"

#include <memory>

namespace eng {
class Object;
struct AnimatorController;
} // namespace eng

namespace fq {

struct MenuWorld;

namespace playtest {

// A copy of a character's template under `parent` (at the scene's root when null, the position
// then in the world), animated by the characters' controller. Null when the run has no model
// for that character.
eng::Object* PlaceCharacter(MenuWorld& world, eng::Object* parent, int characterId, eng::Vec3 localPosition,
                            float yawDegrees);
// The same for the character the save has selected.
eng::Object* PlaceSelectedCharacter(MenuWorld& world, eng::Object* parent, eng::Vec3 localPosition,
                                    float yawDegrees);

// The start menu's idle controller: the characters' own, with a trigger for each of the idle
// moves "Idle1" to "Idle3" and "Exit" that the characters' clips have (a missing trigger
// goes straight to the state of its name). Null when the run has no controller.
std::shared_ptr<const eng::AnimatorController> IdleController(MenuWorld& world);

} // namespace playtest
} // namespace fq
