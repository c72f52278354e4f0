#pragma once
// The layouts of the two end-of-run screens, over the menus' rays: the score in large gold
// figures, a card with the best score, the run's coins and XP and the level bar, the rewarded
// video offers and the way on.

namespace eng {
class Object;
}

namespace fq {

class MenuDeath;
class MenuDeathNew;
struct MenuWorld;

MenuDeathNew& BuildMenuDeathNew(eng::Object& layer, MenuWorld& world);
MenuDeath& BuildMenuDeath(eng::Object& layer, MenuWorld& world);

} // namespace fq
