#pragma once
// The event hub's screen and the event widgets that live with the main scene: the no-internet
// popup and the new-event promotion panel.

namespace eng {
class Object;
}

namespace fq {

class EventNoInternetPopup;
class MenuEventHub;
class NewEventPanel;
struct MenuWorld;

// The hub under `layer`; its first-time tutorial goes under `popups`, above the darkening.
MenuEventHub& BuildMenuEventHub(eng::Object& layer, eng::Object& popups, MenuWorld& world);
EventNoInternetPopup& BuildEventNoInternetPopup(eng::Object& popups, MenuWorld& world);
// Hidden at first: the main menu shows it only when it is asked to.
NewEventPanel& BuildNewEventPanel(eng::Object& popups, MenuWorld& world);

} // namespace fq
