/*
 * Runs one answer row: SetUp gives it a name and a callback, and a click reports the row's index
 * and then marks it selected.
 */
#include "menus/questionnaire/questionnaire_option.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace fq {

void QuestionnaireOption::Start() {
    if (eng::ui::Button* button = thisButton.Get())
        click_ = button->onClick.Subscribe([this] { SelectOnClick(); });
}

void QuestionnaireOption::SetUp(int index, const std::string& optionName, std::function<void(int)> clicked) {
    thisIndex = index;
    onClicked = std::move(clicked);
    if (eng::ui::Text* text = optionNameText.Get())
        text->SetLiteral(optionName);
}

// The callback runs first, so that one which clears every row cannot undo this row's own
// selection.
void QuestionnaireOption::SelectOnClick() {
    if (onClicked)
        onClicked(thisIndex);
    ChangeSelectedState(true);
}

// Changes only the look and reports nothing; a part whose reference is unset is skipped.
void QuestionnaireOption::ChangeSelectedState(bool selected) {
    if (eng::ui::Text* text = optionNameText.Get())
        text->color = selected ? selectedColour : unselectedColour;
    if (eng::ui::Image* background = backgroundImage.Get())
        background->color = selected ? selectedBackground : unselectedBackground;
    if (eng::Object* tick = selectedCheckbox.Get())
        tick->SetActive(selected);
}

} // namespace fq
