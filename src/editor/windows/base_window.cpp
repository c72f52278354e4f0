#include "editor/windows/base_window.h"

#include "editor/core/re_gui_controls.h"
#include "editor/core/re_main.h"

#include <algorithm>
#include <cfloat>
#include <imgui.h>
#include <imgui_internal.h>
#include <tuple>
#include <utility>

namespace fq {

std::vector<std::shared_ptr<BaseWindow>> BaseWindow::m_Windows;
int BaseWindow::m_Openings = 0;

namespace {

// Moved only by their drag strip (below), never by a press on an empty spot of their body.
constexpr ImGuiWindowFlags kWindowFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                          ImGuiWindowFlags_NoScrollWithMouse;
constexpr float kGapAfterCloseButton = 8.0f; // virtual units
constexpr float kEdgeMargin = 10.0f;         // a window this close to the right or bottom edge is pulled in
constexpr float kTitleInset = 6.0f;          // title text from the window's top left corner

ImVec2 ToImVec(eng::Vec2 v) {
    return {v.x, v.y};
}

// The ImGui window that draws the window at `index` of the list.
std::string ImGuiName(const BaseWindow& window, size_t index) {
    return window.WindowName() + "##BaseWindow" + std::to_string(index);
}

} // namespace

BaseWindow::BaseWindow(std::string name, eng::ui::Rect windowRect, eng::ui::Rect dragAreaRect,
                       eng::ui::Rect closeButtonRect)
    : m_WindowName(std::move(name)), m_WindowRect(windowRect), m_DragAreaRect(dragAreaRect),
      m_CloseButtonRect(closeButtonRect) {}

eng::Vec2 BaseWindow::PixelScreenSize() {
    if (!ImGui::GetCurrentContext())
        return eng::Vec2(0.0f);
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    return {size.x, size.y};
}

eng::Vec2 BaseWindow::VirtualScreenSize() {
    const eng::Vec2 pixels = PixelScreenSize();
    return {pixels.x / reui::ScaleX(), pixels.y / reui::ScaleY()};
}

void BaseWindow::AddWindowToList(std::shared_ptr<BaseWindow> window) {
    if (window)
        m_Windows.push_back(std::move(window));
}

void BaseWindow::RemoveWindowFromList(const BaseWindow& window) {
    std::erase_if(m_Windows, [&](const std::shared_ptr<BaseWindow>& w) { return w.get() == &window; });
}

void BaseWindow::DestroyAllWindows() {
    m_Windows.clear();
}

void BaseWindow::ReportResolutionChange() {
    const auto windows = m_Windows; // a report may open or drop windows
    for (const auto& window : windows)
        window->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    const auto windows = m_Windows;
    for (const auto& window : windows)
        window->OnRequiresRefresh();
}

void BaseWindow::DrawAllWindows() {
    const auto windows = m_Windows; // a window may open another one while it is drawn
    const eng::Vec2 scale(reui::ScaleX(), reui::ScaleY());
    // Windows opened since the last pass come to the front, the last opened in front of all.
    std::vector<std::pair<int, std::string>> raised;
    for (size_t i = 0; i < windows.size(); ++i) {
        BaseWindow& window = *windows[i];
        if (!window.m_IsOpen)
            continue;
        // The ImGui window keeps where the user dragged it; it is put back at the window's own
        // rectangle when that was set from here, or when the scale changed.
        if (window.m_PlaceOnScreen || window.m_PlacedScale != scale) {
            ImGui::SetNextWindowPos(ToImVec(window.m_WindowRect.min * scale), ImGuiCond_Always);
            window.m_PlaceOnScreen = false;
            window.m_PlacedScale = scale;
        }
        const ImVec2 size = ToImVec(window.m_WindowRect.size * scale);
        ImGuiWindowFlags flags = kWindowFlags;
        if (window.m_FitsContentHeight) {
            ImGui::SetNextWindowSizeConstraints(size, ImVec2(size.x, FLT_MAX));
            flags |= ImGuiWindowFlags_AlwaysAutoResize;
        } else {
            ImGui::SetNextWindowSize(size, ImGuiCond_Always);
        }
        const std::string id = ImGuiName(window, i);
        if (window.m_OpenedAs > 0) {
            raised.emplace_back(window.m_OpenedAs, id);
            window.m_OpenedAs = 0;
        }
        if (ImGui::Begin(id.c_str(), nullptr, flags))
            window.DoDrawWindow(static_cast<int>(i));
        const ImVec2 at = ImGui::GetWindowPos();
        window.m_WindowRect.min = eng::Vec2(at.x, at.y) / scale;
        ImGui::End();
    }
    std::sort(raised.begin(), raised.end());
    for (const auto& [opening, id] : raised)
        ImGui::SetWindowFocus(id.c_str());
    KeepInFrontOfPanels(windows);
}

void BaseWindow::KeepInFrontOfPanels(const std::vector<std::shared_ptr<BaseWindow>>& windows) {
    // The floating windows lie over the toolbox, the hierarchy and the inspector, whichever of
    // those was made or pressed last, and the dialogs over the other windows (a log opened by an
    // error must not hide the answer a dialog waits for); otherwise they keep their order.
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    std::vector<std::tuple<bool, int, ImGuiWindow*>> floating;
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!windows[i]->m_IsOpen)
            continue;
        if (ImGuiWindow* window = ImGui::FindWindowByName(ImGuiName(*windows[i], i).c_str()))
            floating.emplace_back(windows[i]->m_IsDialog,
                                  context.Windows.index_from_ptr(context.Windows.find(window)), window);
    }
    std::sort(floating.begin(), floating.end());
    for (const auto& [dialog, order, window] : floating)
        ImGui::BringWindowToDisplayFront(window);
}

void BaseWindow::SetWindowRect(const eng::ui::Rect& rect) {
    m_WindowRect = rect;
    m_PlaceOnScreen = true;
}

void BaseWindow::DoDrawWindow(int /*index*/) {
    const eng::Vec2 scale(reui::ScaleX(), reui::ScaleY());
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    m_CurrentMousePos = eng::Vec2(mouse.x - origin.x, mouse.y - origin.y) / scale;

    // The title sits in the drag strip, the only part of the window that moves it.
    ImGui::GetWindowDrawList()->AddText(
        ImVec2(origin.x + kTitleInset * scale.x, origin.y + kTitleInset * scale.y),
        ImGui::GetColorU32(ImGuiCol_Text), m_WindowName.c_str());
    ImGui::SetCursorPos(ToImVec(m_CloseButtonRect.min * scale));
    if (reui::AnyButton("X", m_CloseButtonRect.size))
        DoClose();
    ImGui::SetCursorPos(ToImVec(m_DragAreaRect.min * scale));
    ImGui::InvisibleButton("##DragStrip", ToImVec(m_DragAreaRect.size * scale));
    // Measured from the press, not from the last frame: a finger lands without moving there.
    if (ImGui::IsItemActivated())
        m_DragFrom = eng::Vec2(origin.x, origin.y);
    if (ImGui::IsItemActive()) {
        const ImVec2 moved = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0.0f);
        ImGui::SetWindowPos(ImVec2(m_DragFrom.x + moved.x, m_DragFrom.y + moved.y));
    }
    ImGui::SetCursorPos(ImVec2(ImGui::GetStyle().WindowPadding.x, m_DragAreaRect.Max().y * scale.y));
    reui::Space(kGapAfterCloseButton);
}

void BaseWindow::Open() {
    m_IsOpen = true;
    // Keep the window where it can be reached: its rectangle is in virtual units, so the
    // screen's edges are taken in the same units.
    const eng::Vec2 screen = VirtualScreenSize();
    eng::ui::Rect& r = m_WindowRect;
    if (r.min.x < -r.size.x)
        r.min.x = 0.0f;
    if (r.min.x >= screen.x - kEdgeMargin)
        r.min.x = screen.x - r.size.x;
    if (r.min.y < 0.0f)
        r.min.y = 0.0f;
    if (r.min.y >= screen.y - kEdgeMargin)
        r.min.y = screen.y - r.size.y;
    m_PlaceOnScreen = true;
    m_OpenedAs = ++m_Openings;
}

void BaseWindow::DoClose() {
    Queue([this] { m_IsOpen = false; });
}

void BaseWindow::UpdateCloseButtonRect() {
    m_CloseButtonRect = {{m_WindowRect.size.x - 25.0f, 5.0f}, {CloseButtonWidth, CloseButtonHeight}};
}

void BaseWindow::Queue(std::function<void()> action) {
    if (!REMain::Instance || !action)
        return;
    // The window may be dropped (a play-test drops them all) before the action runs.
    std::weak_ptr<BaseWindow> self = weak_from_this();
    REMain::Instance->PendingGUIOperations.push_back([self, action = std::move(action)] {
        if (self.lock())
            action();
    });
}

void BaseWindow::BeginScrollView(const char* id, int rowsBelow, float gapsBelow) {
    const eng::Vec2 scale(reui::ScaleX(), reui::ScaleY());
    const ImVec2 origin = ImGui::GetWindowPos();
    // The list and each gap are spaced items of their own, and the window keeps its padding below
    // the last row; with nothing below, the list fills the window.
    const ImGuiStyle& style = ImGui::GetStyle();
    const bool fill = rowsBelow == 0 && gapsBelow == 0.0f;
    const float below = fill ? 0.0f
                             : static_cast<float>(rowsBelow) * ImGui::GetFrameHeightWithSpacing() +
                                   gapsBelow * scale.y + 3.0f * style.ItemSpacing.y + style.WindowPadding.y;
    ImGui::BeginChild(id, ImVec2(0.0f, -below), true);
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    m_ScrollViewRect = {eng::Vec2(at.x - origin.x, at.y - origin.y) / scale,
                        eng::Vec2(size.x, size.y) / scale};
    m_ScrollVector = eng::Vec2(ImGui::GetScrollX(), ImGui::GetScrollY()) / scale;
    ImGui::PushTextWrapPos(0.0f); // a long row wraps at the list's edge
}

void BaseWindow::EndScrollView() {
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
}

} // namespace fq
