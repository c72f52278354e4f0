#pragma once
// The not-enough-coins and not-enough-gems popups, built on the popups layer.

namespace eng {
class Object;
}

namespace fq {

class MenuNotEnoughCoins;
class MenuNotEnoughGems;
struct MenuWorld;

MenuNotEnoughCoins& BuildMenuNotEnoughCoins(eng::Object& layer, MenuWorld& world);
MenuNotEnoughGems& BuildMenuNotEnoughGems(eng::Object& layer, MenuWorld& world);

} // namespace fq
