// The manager's entry for the questionnaire.
#include "menus/core/nmenu_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"

namespace fq {

bool NMenuManager::QuestionnaireShowing() const {
    const MenuQuestionnaire* questionnaire = MenuQuestionnaire::Instance();
    return questionnaire && questionnaire->IsPanelShowing();
}

} // namespace fq
