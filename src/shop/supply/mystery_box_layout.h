#pragma once
// The mystery box's layout: the box on a glow in the middle of the menus' rays, the open button
// below it, the prize with its rarity, amount and bonus, and the prize list over it all.

namespace eng {
class Object;
}

namespace fq {

class MenuMysteryBox;
struct MenuWorld;

MenuMysteryBox& BuildMenuMysteryBox(eng::Object& layer, MenuWorld& world);

} // namespace fq
