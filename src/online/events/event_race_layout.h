#pragma once
// The builders of the event lobby, the event shop and the event result screen.

namespace eng {
class Object;
}

namespace fq {

class MenuEventComplete;
class MenuEventLobby;
class MenuEventShop;
struct MenuWorld;

MenuEventLobby& BuildMenuEventLobby(eng::Object& layer, MenuWorld& world);
MenuEventShop& BuildMenuEventShop(eng::Object& layer, MenuWorld& world);
MenuEventComplete& BuildMenuEventComplete(eng::Object& layer, MenuWorld& world);

} // namespace fq
