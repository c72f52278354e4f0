#pragma once
// The supply-drop hub's layout: over the dimmed screen below, the purchase window (three crates
// with their prices and odds buttons) or the queued-crate window (the crate, its unlock time and
// the ways to open it), the odds window, and the onboarding's three lesson steps.

namespace eng {
class Object;
}

namespace fq {

class MenuSupplyDropNew;
struct MenuWorld;

MenuSupplyDropNew& BuildMenuSupplyDropNew(eng::Object& layer, MenuWorld& world);

} // namespace fq
