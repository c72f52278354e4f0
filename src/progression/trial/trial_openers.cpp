// The manager's opener of the character trial's offer.
#include "menus/core/nmenu_manager.h"
#include "progression/trial/menu_trial.h"

namespace fq {

void NMenuManager::DisplayTrialCharacterMenu(bool fromPlayButton) {
    MenuTrialCharacter* offer = trialCharacterMenu.Get();
    if (!offer) {
        MenuNotImplemented();
        return;
    }
    PushMenu(offer);
    offer->FromPlayButton = fromPlayButton;
}

} // namespace fq
