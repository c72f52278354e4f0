#pragma once
// The crate row's layout: the one row behaviour and its five slot views in each holder it is
// given (the hub's and the end-of-run screen's). Each holder is split into five equal slots.

namespace eng {
class Object;
class Scene;
} // namespace eng

namespace fq {

class SupplyDropRowManager;
struct MenuWorld;

SupplyDropRowManager& BuildSupplyDropRow(eng::Scene& scene, MenuWorld& world, eng::Object* hubHolder,
                                         eng::Object* endOfRunHolder);

} // namespace fq
