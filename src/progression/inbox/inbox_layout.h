#pragma once
// The inbox screen.

namespace eng {
class Object;
}

namespace fq {

class MenuInbox;
struct MenuWorld;

MenuInbox& BuildMenuInbox(eng::Object& layer, MenuWorld& world);

} // namespace fq
