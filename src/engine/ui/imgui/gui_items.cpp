#include "engine/ui/imgui/gui_items.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <imgui.h>
#include <imgui_internal.h>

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

// One stretch of ImGui's text log, written to memory; ImGui closes it at the end of a window.
struct LogStream {
    char* text = nullptr;
    size_t size = 0;
    std::vector<std::string> before; // lines noted before the log started
};
struct TextCapture {
    ImGuiContext* context = nullptr; // capturing in this context; none outside the layer's frame
    std::deque<LogStream> streams;   // stable addresses: the open stream writes through them
};
TextCapture& Capture() {
    static TextCapture capture;
    return capture;
}

void SplitInto(std::string_view text, std::vector<std::string>& lines) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string_view::npos) {
            std::string_view shown = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
            // The log marks buttons as "[ label ]" and fields as "{ text }": only what shows, with
            // a wide gap between items side by side ("[ Cancel ] [ Select ]").
            if (shown.size() >= 2 && (shown.substr(0, 2) == "[ " || shown.substr(0, 2) == "{ "))
                shown.remove_prefix(2);
            if (shown.size() >= 2 &&
                (shown.substr(shown.size() - 2) == " ]" || shown.substr(shown.size() - 2) == " }"))
                shown.remove_suffix(2);
            std::string out(shown);
            for (const char* joint : {" ] [ ", " } { ", " ] { ", " } [ ", " ] ", " } "})
                for (size_t at = out.find(joint); at != std::string::npos; at = out.find(joint, at))
                    out.replace(at, std::string_view(joint).size(), "   ");
            if (!out.empty())
                lines.push_back(std::move(out));
        }
        start = end + 1;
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
    FILE* file = open_memstream(&stream.text, &stream.size);
    if (!file)
        return;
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
        if (stream.text)
            SplitInto(std::string_view(stream.text, stream.size), lines);
        std::free(stream.text);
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
