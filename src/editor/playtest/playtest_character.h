#pragma once
// The character models that the play-test's start menus stand on their tile: copies of the
// run's own character templates.

#include "engine/core/math.h"

namespace eng {
class Object;
}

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

} // namespace playtest
} // namespace fq
