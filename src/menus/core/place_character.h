#pragma once
// Character models standing in a menu's scene: copies of the run's own character templates.

#include "engine/core/math.h"

namespace eng {
class Object;
} // namespace eng

namespace fq {

struct MenuWorld;

// A copy of a character's template under `parent` (at the scene's root when null, the position
// then in the world), turned `yawDegrees` about the vertical and animated by the characters'
// shared controller, which tells the menu manager each time the model is back in its idle
// (while dance moves are on). Null when the run has no model for that character.
eng::Object* PlaceCharacter(MenuWorld& world, eng::Object* parent, int characterId, eng::Vec3 position,
                            float yawDegrees);

} // namespace fq
