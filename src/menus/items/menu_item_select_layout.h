#pragma once
// The item screen's layout: the rays, the name and the item's line, the tabs, the carousel's
// preview with its arrows, the variant buttons, the paper card with level, stars, ability bars
// and progress, and the upgrade and PLAY buttons; the carousel's stage and camera stand far below
// the track (menu_item_select_stage.h).

namespace eng {
class Object;
}

namespace fq {

class MenuItemSelect;
struct MenuWorld;

MenuItemSelect& BuildMenuItemSelect(eng::Object& layer, MenuWorld& world);

} // namespace fq
