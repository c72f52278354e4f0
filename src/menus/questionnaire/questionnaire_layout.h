#pragma once
// The layouts of the age gate (a screen) and of the country questionnaire (an overlay over
// everything, with its own blocker).

namespace eng {
class Object;
}

namespace fq {

class MenuAgeVerification;
class MenuQuestionnaire;
struct MenuWorld;

MenuAgeVerification& BuildMenuAgeVerification(eng::Object& layer, MenuWorld& world);
MenuQuestionnaire& BuildMenuQuestionnaire(eng::Object& overlays, MenuWorld& world);

} // namespace fq
