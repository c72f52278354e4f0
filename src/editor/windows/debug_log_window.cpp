/*
 * Draws the editor's debug records as a scrolling list, one coloured label per record. The records
 * belong to REMain and are read afresh on each draw, so the window keeps no copy.
 */
#include "editor/windows/debug_log_window.h"

#include "editor/core/re_main.h"
#include "editor/core/re_utility.h"
#include "editor/windows/dialog_layout.h"

#include <imgui.h>

namespace fq {

namespace {

// Warnings are yellow, errors and exceptions red; the remaining kinds leave the switch and get
// white.
ImVec4 LogColour(RELogType type) {
    switch (type) {
    case RELogType::Warning:
        return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; // yellow
    case RELogType::Error:
    case RELogType::Exception:
        return {1.0f, 0.0f, 0.0f, 1.0f};
    case RELogType::Log:
    case RELogType::Assert:
        break;
    }
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

} // namespace

DebugLogWindow::DebugLogWindow()
    : BaseWindow("Logs", dialog_layout::BottomLeft(WindowWidth, WindowHeight),
                 dialog_layout::DragStrip(WindowWidth), dialog_layout::CloseButton(WindowWidth)) {}

void DebugLogWindow::Open() {
    // Only y is reset, so a sideways drag survives reopening. On a screen 1080 units high y
    // becomes 680; on one shorter than the window it is negative and the base Open raises it to 0.
    m_WindowRect.min.y = VirtualScreenSize().y - WindowHeight;
    BaseWindow::Open();
}

void DebugLogWindow::DoDrawWindow(int index) {
    BaseWindow::DoDrawWindow(index);
    // Long messages (a damaged file's reason) wrap at the list's edge instead of running off it.
    BeginScrollView("LogList");
    for (const RELog& record : REMain::DebugLogs) {
        // Pushed and popped per record, so a colour never reaches the next one.
        ImGui::PushStyleColor(ImGuiCol_Text, LogColour(record.LType));
        REUtility::Label(record.Message);
        ImGui::PopStyleColor();
    }
    EndScrollView();
}

} // namespace fq
