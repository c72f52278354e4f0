#include "editor/core/re_gui_float_widget.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_utility.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <optional>

namespace fq {

namespace {

constexpr float kFieldWidth = 46.0f; // virtual units

} // namespace

// Infinities and NaN are refused: they would travel into the saved files.
std::optional<float> ParseFieldValue(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FormatFieldValue(float value) {
    if (value == 0.0f)
        value = 0.0f; // no "-0"
    return fmt::format("{:.7g}", value);
}

REGUIFloatWidget::REGUIFloatWidget(std::string name, float defaultValue)
    : m_TextString(FormatFieldValue(defaultValue)), m_Name(std::move(name)), m_Value(defaultValue) {}

void REGUIFloatWidget::SetValue(float value) {
    m_Value = value;
    m_TextString = FormatFieldValue(value);
}

float REGUIFloatWidget::OnDraw(bool /*show*/) {
    // A label too long for the row wraps, so that its field keeps its width inside the window.
    const float field = kFieldWidth * reui::ScaleX();
    const float room = ImGui::GetContentRegionAvail().x - field - ImGui::GetStyle().ItemSpacing.x;
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + std::max(room, 1.0f));
    REUtility::Label(m_Name + ":");
    ImGui::PopTextWrapPos();
    ImGui::SameLine();
    // Named after its place among this pass's fields, so it keeps its focus only while the same
    // fields are drawn in the same order.
    m_UniqueName = "REGUIFloatWidget" + std::to_string(REUtility::DrawCalls);
    ++REUtility::DrawCalls;
    ImGui::SetNextItemWidth(field);
    ImGui::InputText(("##" + m_UniqueName).c_str(), &m_TextString);
    eng::gui::NoteLastItem(m_Name);
    // The field loses the focus on Return or keypad Enter by itself; a pasted line break is
    // dropped.
    if (ImGui::IsItemActive()) {
        std::erase(m_TextString, '\n');
        std::erase(m_TextString, '\r');
    } else if (m_TextString != m_PreviousTextString) {
        ParseTextValue(m_TextString);
    }
    return m_Value;
}

void REGUIFloatWidget::ParseTextValue(std::string_view text) {
    m_TextString = std::string(text);
    if (const std::optional<float> value = ParseFieldValue(text))
        m_Value = *value;
    m_PreviousTextString = m_TextString;
}

} // namespace fq
