#include "engine/ui/imgui/gui_items.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <imgui.h>
#include <imgui_internal.h>
#include <iterator>

namespace eng::gui {

namespace {
struct ItemFrames {
    std::vector<GuiItem> current;
    std::vector<GuiItem> last;
    std::vector<std::string> texts;
};
ItemFrames& Frames() {
    static ItemFrames frames;
    return frames;
}

// One stretch of ImGui's text log, gathered row by row; ImGui closes it at the end of a window.
// The log writes every run of text with its own call (the stream is unbuffered), and marks the
// controls with calls of their own: "[" and "]" around a button, "{" and "}" around a field or a
// drop-down's choice, "[x]" or "[ ]" before a tick box. Those marks are not shown, so they are
// left out; each other run is one piece of its row.
struct LogStream {
    std::vector<std::vector<std::string>> rows; // pieces of each row, in order
    std::vector<std::string> before;            // lines noted before the log started
};
struct TextCapture {
    ImGuiContext* context = nullptr; // capturing in this context; none outside the layer's frame
    std::deque<LogStream> streams;   // stable addresses: the open stream writes through them
};
TextCapture& Capture() {
    static TextCapture capture;
    return capture;
}

bool IsControlMark(std::string_view piece) {
    static constexpr std::string_view kMarks[] = {"[", "]", "{", "}", "[x]", "[ ]", "[~]", "(x)", "( )", ">"};
    return std::find(std::begin(kMarks), std::end(kMarks), piece) != std::end(kMarks);
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One call of the log: a line break starts a new row.
void TakeRun(LogStream& stream, std::string_view run) {
    bool first = true;
    for (size_t start = 0; start <= run.size();) {
        size_t end = run.find('\n', start);
        if (end == std::string_view::npos)
            end = run.size();
        if (!first || stream.rows.empty())
            stream.rows.emplace_back();
        const std::string_view piece = Trimmed(run.substr(start, end - start));
        if (!piece.empty() && !IsControlMark(piece))
            stream.rows.back().emplace_back(piece);
        first = false;
        start = end + 1;
    }
}

ssize_t WriteRun(void* cookie, const char* text, size_t size) {
    TakeRun(*static_cast<LogStream*>(cookie), std::string_view(text, size));
    return static_cast<ssize_t>(size);
}

void SplitInto(std::string_view text, std::vector<std::string>& lines) {
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        if (const std::string_view line = Trimmed(text.substr(start, end - start)); !line.empty())
            lines.emplace_back(line);
        start = end + 1;
    }
}

// Items side by side on one row are joined by a wide gap ("Cancel   Select").
void JoinRows(const LogStream& stream, std::vector<std::string>& lines) {
    for (const std::vector<std::string>& row : stream.rows) {
        if (row.empty())
            continue;
        std::string line = row.front();
        for (size_t i = 1; i < row.size(); ++i)
            line += "   " + row[i];
        lines.push_back(std::move(line));
    }
}

// Starts the log in the current window when it is not running; the item just drawn (whose text
// the log missed) is given as its first line.
void ResumeTextLog(std::string_view shownLabel) {
    TextCapture& capture = Capture();
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context || capture.context != context || context->LogEnabled)
        return;
    LogStream& stream = capture.streams.emplace_back();
    if (!shownLabel.empty())
        SplitInto(shownLabel, stream.before);
    cookie_io_functions_t calls{};
    calls.write = WriteRun;
    FILE* file = fopencookie(&stream, "w", calls);
    if (!file)
        return;
    // Unbuffered, so that each run of the log reaches WriteRun by itself.
    setvbuf(file, nullptr, _IONBF, 0);
    ImGui::LogBegin(ImGuiLogType_File, -1);
    context->LogFile = file;
}
} // namespace

void BeginTextCapture() {
    Capture().context = ImGui::GetCurrentContext();
}

std::vector<std::string> EndTextCapture() {
    TextCapture& capture = Capture();
    if (ImGuiContext* context = ImGui::GetCurrentContext(); context && context->LogEnabled)
        ImGui::LogFinish();
    std::vector<std::string> lines;
    for (LogStream& stream : capture.streams) {
        lines.insert(lines.end(), stream.before.begin(), stream.before.end());
        JoinRows(stream, lines);
    }
    capture.streams.clear();
    capture.context = nullptr;
    return lines;
}

std::string_view ShownLabel(std::string_view label) {
    const size_t hashes = label.find("##");
    return hashes == std::string_view::npos ? label : label.substr(0, hashes);
}

void NoteLastItem(std::string_view label, bool enabled) {
    if (!ImGui::GetCurrentContext() || !ImGui::GetCurrentWindowRead())
        return;
    GuiItem item;
    item.label = std::string(ShownLabel(label));
    item.window = ImGui::GetCurrentWindowRead()->RootWindow->Name;
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    item.min = Vec2{min.x, min.y};
    item.max = Vec2{max.x, max.y};
    // Disabled by an enclosing BeginDisabled as well as by the caller.
    item.enabled = enabled && (ImGui::GetItemFlags() & ImGuiItemFlags_Disabled) == 0;
    // A window's title bar lies outside the clipping of its contents but shows all the same.
    ImGuiWindow* window = ImGui::GetCurrentWindowRead();
    const ImRect rect(min, max);
    const bool inTitleBar = rect.Max.y <= window->InnerRect.Min.y && window->OuterRectClipped.Overlaps(rect);
    item.visible = ImGui::IsItemVisible() || inTitleBar;
    ResumeTextLog(item.visible ? item.label : std::string_view());
    Frames().current.push_back(std::move(item));
}

std::string WindowAt(Vec2 point) {
    ImGuiContext* context = ImGui::GetCurrentContext();
    if (!context)
        return {};
    // Display order: the front-most window is the last.
    for (int i = context->Windows.Size - 1; i >= 0; --i) {
        const ImGuiWindow* window = context->Windows[i];
        if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_NoMouseInputs) ||
            (window->Flags & ImGuiWindowFlags_ChildWindow))
            continue;
        if (window->OuterRectClipped.Contains(ImVec2(point.x, point.y)))
            return window->RootWindow->Name;
    }
    return {};
}

const std::vector<GuiItem>& ItemsLastFrame() {
    return Frames().last;
}

const std::vector<std::string>& TextsLastFrame() {
    return Frames().texts;
}

void SwapItemFrames() {
    ItemFrames& frames = Frames();
    frames.last.swap(frames.current);
    frames.current.clear();
}

void SetTextsOfFrame(std::vector<std::string> texts) {
    Frames().texts = std::move(texts);
}

} // namespace eng::gui
