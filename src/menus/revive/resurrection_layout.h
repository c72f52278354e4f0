#pragma once
// The revive prompt's layout: over the darkened run, a card with the countdown, the player's gems
// and the ways to revive, and a way to skip below it.

namespace eng {
class Object;
}

namespace fq {

class MenuResurrection;
struct MenuWorld;

MenuResurrection& BuildMenuResurrection(eng::Object& layer, MenuWorld& world);

} // namespace fq
