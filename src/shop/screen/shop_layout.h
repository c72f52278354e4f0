#pragma once

namespace eng {
class Object;
}

namespace fq {

class MenuShop;
struct MenuWorld;

// The shop under `layer`, hidden, with its special-offer table beside it.
MenuShop& BuildMenuShop(eng::Object& layer, MenuWorld& world);

} // namespace fq
