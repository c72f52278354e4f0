/*
 * Wraps ImGui widgets for the editor: sizes given in virtual units become pixels through ScaleX
 * and ScaleY, and the buttons, tick box and text area are noted right after they are drawn. The
 * row helpers measure the room left at the cursor, so call them inside a window, just before the
 * item they are for. Mind the units: FitText and FitOnRow take pixels, while RowShare returns
 * virtual units.
 */
#include "editor/core/re_gui_controls.h"

#include "editor/core/re_main.h"
#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

namespace fq::reui {

namespace {

ImVec2 Pixels(eng::Vec2 size) {
    const eng::Vec2 p = ToPixels(size);
    return {p.x, p.y};
}

// A label's text colour for the style, or none (the skin's own).
struct StyleColour {
    // The push happens here and the pop in the destructor, so the caller's block limits the colour
    // to a single control.
    explicit StyleColour(const REGUIStyle* style) : pushed(style != nullptr) {
        if (pushed) {
            const eng::Vec4 c = style->textColor;
            ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.x, c.y, c.z, c.w));
        }
    }
    ~StyleColour() {
        if (pushed)
            ImGui::PopStyleColor();
    }
    // A copy would pop the same colour a second time and unbalance ImGui's stack.
    StyleColour(const StyleColour&) = delete;
    StyleColour& operator=(const StyleColour&) = delete;
    bool pushed;
};

} // namespace

// A scale that is zero or negative counts as 1, which also keeps the division in RowShare valid.
float ScaleX() {
    return REMain::guiScale.x > 0.0f ? REMain::guiScale.x : 1.0f;
}
float ScaleY() {
    return REMain::guiScale.y > 0.0f ? REMain::guiScale.y : 1.0f;
}
eng::Vec2 ToPixels(eng::Vec2 virtualSize) {
    return {virtualSize.x * ScaleX(), virtualSize.y * ScaleY()};
}

bool Button(std::string_view label, eng::Vec2 size, const REGUIStyle* style) {
    bool clicked = false;
    {
        StyleColour colour(style);
        clicked = ImGui::Button(std::string(label).c_str(), Pixels(size));
    }
    eng::gui::NoteLastItem(label);
    return clicked;
}

bool AnyButton(std::string_view label, eng::Vec2 size, const REGUIStyle* style) {
    bool clicked = false;
    {
        StyleColour colour(style);
        // The public ImGui::Button answers the left button only; ButtonEx from imgui_internal.h
        // accepts the flags for the others.
        clicked = ImGui::ButtonEx(std::string(label).c_str(), Pixels(size),
                                  ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                                      ImGuiButtonFlags_MouseButtonMiddle);
    }
    eng::gui::NoteLastItem(label);
    return clicked;
}

bool Toggle(std::string_view label, bool& value, std::string_view noteAs) {
    const bool changed = ImGui::Checkbox(std::string(label).c_str(), &value);
    eng::gui::NoteLastItem(noteAs.empty() ? label : noteAs);
    return changed;
}

bool TextArea(std::string_view id, std::string& text, float width) {
    // Never past the window's edge.
    const float room = ImGui::GetContentRegionAvail().x;
    // ImGui reads a negative width as a distance from the right edge, so -FLT_MIN fills the row; 0
    // would mean its default width.
    ImGui::SetNextItemWidth(width > 0.0f ? std::min(width * ScaleX(), room) : -FLT_MIN);
    const bool changed = ImGui::InputText(("##" + std::string(id)).c_str(), &text);
    eng::gui::NoteLastItem(id);
    return changed;
}

std::string FitText(std::string_view text, float width) {
    const auto widthOf = [](std::string_view t) {
        return ImGui::CalcTextSize(t.data(), t.data() + t.size()).x;
    };
    if (widthOf(text) <= width)
        return std::string(text);
    constexpr std::string_view kEllipsis = "...";
    // With a width of 100 and an ellipsis of 12, 88 pixels remain for the text. When this turns
    // negative no start fits, and the result is the ellipsis alone.
    const float room = width - widthOf(kEllipsis);
    // The longest start that fits, never splitting a character of several bytes.
    size_t fits = 0;
    for (size_t end = 1; end <= text.size(); ++end) {
        // UTF-8 continuation bytes have the form 10xxxxxx. A cut before one would split a
        // character, so the two bytes of "é" are tried only together.
        if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            continue;
        if (widthOf(text.substr(0, end)) > room)
            break;
        fits = end;
    }
    return std::string(text.substr(0, fits)) + std::string(kEllipsis);
}

void FitOnRow(float width) {
    const ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    // The x where a row begins, with indent and column offset. An item already there stays, as a
    // new row would give it no more room; the half pixel below absorbs rounding.
    const float rowStart = window->Pos.x + window->DC.Indent.x + window->DC.ColumnsOffset.x;
    if (ImGui::GetCursorScreenPos().x > rowStart + 0.5f && width > ImGui::GetContentRegionAvail().x)
        ImGui::NewLine();
}

bool LabelsFitShares(std::initializer_list<std::string_view> labels) {
    // RowShare answers in virtual units, and the text widths below are pixels, hence the scaling
    // back.
    const float share = RowShare(static_cast<int>(labels.size())) * ScaleX();
    const float padding = ImGui::GetStyle().FramePadding.x * 2.0f;
    return std::all_of(labels.begin(), labels.end(), [&](std::string_view label) {
        return ImGui::CalcTextSize(label.data(), label.data() + label.size()).x + padding <= share;
    });
}

float RowShare(int count) {
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float room = ImGui::GetContentRegionAvail().x - spacing * static_cast<float>(count - 1);
    // With 320 pixels left, a spacing of 8 and a count of 3, each share is (320 - 16) / 3, about
    // 101 pixels, or about 51 units at scale 2. The floor of one pixel keeps the width positive,
    // since ImGui gives zero and negative sizes other meanings.
    return std::max(room / static_cast<float>(std::max(count, 1)), 1.0f) / ScaleX();
}

void Space(float units) {
    ImGui::Dummy(ImVec2(0.0f, units * ScaleY()));
}

} // namespace fq::reui
