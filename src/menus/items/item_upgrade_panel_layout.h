#pragma once
// The upgrade banner that tells of an item's new level, laid over the screens.

namespace eng {
class Object;
}

namespace fq {

class ItemUpgradePanel;

ItemUpgradePanel& BuildItemUpgradePanel(eng::Object& layer);

} // namespace fq
