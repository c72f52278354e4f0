// The manager's entries for the settings, the rating request and the questionnaire.
#include "menus/core/nmenu_manager.h"
#include "menus/panels/rate_me_panel.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "menus/settings/menu_options.h"

namespace fq {

void NMenuManager::DisplaySettingsMenu() {
    PushMenu(menuSettings.Get());
}

void NMenuManager::ShowRateMe() {
    PushMenu(rateMePanel.Get());
}

bool NMenuManager::QuestionnaireShowing() const {
    const MenuQuestionnaire* questionnaire = MenuQuestionnaire::Instance();
    return questionnaire && questionnaire->IsPanelShowing();
}

} // namespace fq
