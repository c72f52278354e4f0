#pragma once
// The editor's floating windows: one window per class, made on first use and kept (with its
// texts, search terms and lists) until the play-test launch drops them all. Each is drawn while
// open as a movable ImGui window with a close button "X"; rectangles are in the interface's
// virtual units. Windows change the model only through the editor's queued actions.

#include "engine/core/math.h"
#include "engine/ui/rect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fq {

class BaseWindow : public std::enable_shared_from_this<BaseWindow> {
public:
    static constexpr float CloseButtonWidth = 20.0f;
    static constexpr float CloseButtonHeight = 20.0f;

    virtual ~BaseWindow() = default;

    // The window of class T, made and registered when there is none.
    template <class T> static T& GetWindow() {
        for (const auto& window : m_Windows)
            if (auto* typed = dynamic_cast<T*>(window.get()))
                return *typed;
        auto made = std::make_shared<T>();
        T& ref = *made;
        AddWindowToList(std::move(made));
        return ref;
    }

    // Called by the editor: each interface pass, on a change of the screen's size, after loading
    // its lists, and when a play-test drops every window.
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows();

    static void AddWindowToList(std::shared_ptr<BaseWindow> window);
    static void RemoveWindowFromList(const BaseWindow& window);
    static const std::vector<std::shared_ptr<BaseWindow>>& Windows() { return m_Windows; }

    // The window's content; every override starts with the base content (the close button).
    virtual void DoDrawWindow(int index);
    // Shows the window and keeps it reachable on the screen.
    virtual void Open();
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}
    // Queues the close for the editor's next step.
    void DoClose();
    // Puts the close button at the top right corner.
    void UpdateCloseButtonRect();

    bool IsOpen() const { return m_IsOpen; }
    const std::string& WindowName() const { return m_WindowName; }
    const eng::ui::Rect& WindowRect() const { return m_WindowRect; }
    void SetWindowRect(const eng::ui::Rect& rect);

    // The screen in pixels and in virtual units (pixels / interface scale).
    static eng::Vec2 PixelScreenSize();
    static eng::Vec2 VirtualScreenSize();

protected:
    BaseWindow(std::string name, eng::ui::Rect windowRect, eng::ui::Rect dragAreaRect,
               eng::ui::Rect closeButtonRect);

    // Queues `action` on the editor's delayed-action queue; it runs only while this window
    // still exists.
    void Queue(std::function<void()> action);
    // Whether the pointer at the last draw lay inside the scroll view drawn then.
    bool PointerInScrollView() const { return m_ScrollViewRect.Contains(m_CurrentMousePos); }
    // Starts and ends the window's scroll view in the box style, filling the window but for
    // `rowsBelow` rows of controls and `gapsBelow` units of gaps, and records where it was drawn.
    void BeginScrollView(const char* id, int rowsBelow = 0, float gapsBelow = 0.0f);
    void EndScrollView();

    std::string m_WindowName;
    int m_WindowIndex = 0;
    eng::Vec2 m_CurrentMousePos{0.0f}; // window units, at the last draw
    eng::Vec2 m_ScrollVector{0.0f};
    eng::ui::Rect m_ScrollViewRect;
    eng::ui::Rect m_WindowRect;
    eng::ui::Rect m_DragAreaRect;
    eng::ui::Rect m_CloseButtonRect;
    bool m_IsOpen = false;
    // A dialog grows downwards when its texts need more than its height (the interface's font
    // may be larger than the one its size was chosen for); windows with a list keep their size.
    bool m_FitsContentHeight = false;
    // A dialog (a question, a confirmation, a name to give) lies over the other windows.
    bool m_IsDialog = false;

private:
    static void KeepInFrontOfPanels(const std::vector<std::shared_ptr<BaseWindow>>& windows);

    static std::vector<std::shared_ptr<BaseWindow>> m_Windows;
    static int m_Openings; // openings so far, numbering each

    bool m_PlaceOnScreen = true;   // the next draw puts the ImGui window at m_WindowRect
    eng::Vec2 m_PlacedScale{0.0f}; // the interface scale it was placed with
    int m_OpenedAs = 0;            // the opening not yet brought to the front; 0 when none
    eng::Vec2 m_DragFrom{0.0f};    // where the window was, in pixels, when its strip was pressed
};

} // namespace fq
