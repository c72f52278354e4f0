#pragma once
// The trial offer (a popup) and the trial's closing screen.

namespace eng {
class Object;
}

namespace fq {

class MenuTrialCharacter;
class MenuTrialComplete;
struct MenuWorld;

MenuTrialCharacter& BuildMenuTrialCharacter(eng::Object& layer, MenuWorld& world);
MenuTrialComplete& BuildMenuTrialComplete(eng::Object& layer, MenuWorld& world);

} // namespace fq
