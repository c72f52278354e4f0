#pragma once
// A live editor without a scene, its windows drawn under a headless ImGui, and the step that
// runs what they queued.

#include "editor/core/re_main.h"
#include "editor/core/re_utility.h"
#include "editor/headless_gui.h"
#include "editor/windows/base_window.h"

#include <gtest/gtest.h>

namespace fq::testing {

struct WindowFixture : ::testing::Test {
    HeadlessGui gui;
    REMain main;
    // One interface pass of the windows, as the editor draws them.
    const std::function<void()> draw = [] {
        REUtility::DrawCalls = 0;
        BaseWindow::DrawAllWindows();
    };

    WindowFixture() { REMain::Instance = &main; }
    ~WindowFixture() override {
        BaseWindow::DestroyAllWindows();
        REMain::Instance = nullptr;
    }

    // The editor's next step: what the interface queued runs.
    void Step() { main.RunPendingGUIOperations(); }
    void Frame() { gui.Frame(draw, true); }
    bool Click(std::string_view label, int button = 0, int nth = 0) {
        return gui.ClickItem(label, draw, button, true, nth);
    }
    // Clicks into the field `label` and types `text` after what it holds.
    bool TypeInto(std::string_view label, std::string_view text) {
        if (!Click(label))
            return false;
        gui.Type(text, draw, true);
        return true;
    }
};

} // namespace fq::testing
