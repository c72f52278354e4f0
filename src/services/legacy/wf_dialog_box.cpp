#include "services/legacy/wf_dialog_box.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "services/msgbox/wf_msgbox.h"

namespace fq {

void WFDialogBox::showConfirmBox(std::string_view title, std::string_view message) {
    WFMsgBox::Show(title, message, WFMsgBoxType::OK);
}

void WFDialogBox::YesNoCallback(std::string_view text) {
    if (m_YesNoFunction)
        m_YesNoFunction(text == "true");
    GetScene().Destroy(GetObject());
}

} // namespace fq
