#pragma once
// A headless ImGui for the editor's tests: a context with a display and a built font atlas, and
// frames run without a renderer. The pointer and keys are set on the context's input directly.

#include "engine/ui/imgui/gui_items.h"

#include <functional>
#include <imgui.h>
#include <string>
#include <string_view>

namespace fq::testing {

class HeadlessGui {
public:
    // Our slots in the key map.
    static constexpr int kEnterKey = 13;
    static constexpr int kBackspaceKey = 8;

    explicit HeadlessGui(ImVec2 display = {1280.0f, 800.0f}) {
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = display;
        io.DeltaTime = 1.0f / 60.0f;
        io.MouseDoubleClickTime = 0.0f; // each click of a test is a single click
        io.KeyMap[ImGuiKey_Enter] = kEnterKey;
        io.KeyMap[ImGuiKey_Backspace] = kBackspaceKey;
        unsigned char* pixels = nullptr;
        int width = 0, height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    ~HeadlessGui() { ImGui::DestroyContext(context_); }
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

    // One frame; `draw` runs inside a plain full-screen window unless `bare` (for code that
    // makes its own windows).
    void Frame(const std::function<void()>& draw, bool bare = false) {
        ImGui::NewFrame();
        if (bare) {
            draw();
        } else {
            ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
            ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
            ImGui::Begin("Test", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoSavedSettings);
            draw();
            ImGui::End();
        }
        ImGui::Render();
        eng::gui::SwapItemFrames();
    }

    // The item noted under `label` in the last frame (the `nth` of that label), or nullptr.
    static const eng::gui::GuiItem* Item(std::string_view label, int nth = 0) {
        for (const eng::gui::GuiItem& item : eng::gui::ItemsLastFrame())
            if (item.label == label && nth-- == 0)
                return &item;
        return nullptr;
    }
    static ImVec2 CentreOf(const eng::gui::GuiItem& item) {
        return {(item.min.x + item.max.x) / 2.0f, (item.min.y + item.max.y) / 2.0f};
    }

    // Presses and releases `button` at `at`: one frame with it down, one with it up, each
    // drawing `draw`.
    void Click(ImVec2 at, const std::function<void()>& draw, int button = 0, bool bare = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = at;
        Frame(draw, bare); // the pointer arrives
        io.MouseDown[button] = true;
        Frame(draw, bare);
        io.MouseDown[button] = false;
        Frame(draw, bare);
    }
    // Clicks the item noted under `label` in the last frame; false when there is none.
    bool ClickItem(std::string_view label, const std::function<void()>& draw, int button = 0,
                   bool bare = false, int nth = 0) {
        const eng::gui::GuiItem* item = Item(label, nth);
        if (!item)
            return false;
        Click(CentreOf(*item), draw, button, bare);
        return true;
    }
    // Types `text` into the field that has the keyboard focus, a frame per character.
    void Type(std::string_view text, const std::function<void()>& draw, bool bare = false) {
        for (const char c : text) {
            ImGui::GetIO().AddInputCharacter(static_cast<unsigned char>(c));
            Frame(draw, bare);
        }
    }
    void PressKey(int slot, const std::function<void()>& draw, bool bare = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeysDown[slot] = true;
        Frame(draw, bare);
        io.KeysDown[slot] = false;
        Frame(draw, bare);
    }
    void PressEnter(const std::function<void()>& draw, bool bare = false) { PressKey(kEnterKey, draw, bare); }

private:
    ImGuiContext* context_ = nullptr;
};

} // namespace fq::testing
