#pragma once
// The item screen's layout: the rays, the name and the item's line, the tabs, the carousel's
// preview with its arrows, the variant buttons, the paper card with level, stars, ability bars
// and progress, and the upgrade and PLAY buttons; the carousel's stage and camera stand far below
// the track. The upgrade banner is built apart, over the screens.

namespace eng {
class Object;
}

namespace fq {

class ItemUpgradePanel;
class MenuItemSelect;
struct MenuWorld;

MenuItemSelect& BuildMenuItemSelect(eng::Object& layer, MenuWorld& world);
ItemUpgradePanel& BuildItemUpgradePanel(eng::Object& layer);

} // namespace fq
