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

// The character the save has selected, placed as `PlaceCharacter` (menus/core/place_character.h)
// places one.
eng::Object* PlaceSelectedCharacter(MenuWorld& world, eng::Object* parent, eng::Vec3 localPosition,
                                    float yawDegrees);

// The start menu's idle controller: the characters' own, with a trigger for each of the idle
// moves "Idle1" to "Idle3" and "Exit" that the characters' clips have (a missing trigger
// goes straight to the state of its name). Null when the run has no controller.
std::shared_ptr<const eng::AnimatorController> IdleController(MenuWorld& world);

} // namespace playtest
} // namespace fq
