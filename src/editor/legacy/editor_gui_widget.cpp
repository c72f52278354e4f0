/*
 * Draws a caption and a text area in one row and turns an edit into a number.
 */
#include "editor/legacy/editor_gui_widget.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_gui_float_widget.h"
#include "editor/core/re_utility.h"

#include <imgui.h>

namespace fq {

namespace {
constexpr float kFieldWidth = 46.0f; // virtual units
}

float EditorGUIWidget::FloatArea(std::string_view title, std::string& text, float defaultValue) {
    REUtility::Label(std::string(title) + ":");
    ImGui::SameLine();
    // The edit goes into a copy, so the old text is still there to compare with.
    std::string typed = text;
    reui::TextArea(title, typed, kFieldWidth);
    if (typed == text)
        return defaultValue;
    text = typed;
    return ParseFieldValue(text).value_or(defaultValue);
}

} // namespace fq
