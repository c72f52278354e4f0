#pragma once
// Builds the crate-opening screen (the smash stage with its 3D crate, sparks and burst) and,
// above it on the same layer, the card reveal that the screen and the shop's deals share.

namespace eng {
class Object;
}

namespace fq {

class MenuSupplyDropOpening;
struct MenuWorld;

MenuSupplyDropOpening& BuildMenuSupplyDropOpening(eng::Object& layer, MenuWorld& world);

} // namespace fq
