/*
 * Shared base for tests that open message boxes and press their buttons. SetUp loads a scene,
 * builds the canvas, puts a button on it, then builds the box and connects the recorders. A test
 * asks for a box with a handler from Record, runs Frame, clicks, and compares the answers list
 * with strings made by A. Nothing advances between calls to Frame.
 */
#pragma once
// A canvas with the message box built on it, in a loaded scene, with recorded answers, sounds
// and warnings.

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/ui_resources.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/msgbox/wf_msgbox_layout.h"
#include "services/ui/menu_sounds.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq {

using R = WFMsgBoxResponse;
using T = WFMsgBoxType;

// Notes a short word for each sound in call order, so a test can check both which sounds were
// asked for and their sequence.
struct RecordingSounds : MenuSounds {
    std::vector<std::string> played;
    void PlayMenuForward() override { played.push_back("forward"); }
    void PlayMenuBack() override { played.push_back("back"); }
    void PlayCoin() override { played.push_back("coin"); }
    void PlayMenuSpendGems() override { played.push_back("gems"); }
};

struct MsgBoxTest : ::testing::Test {
    eng::Engine engine;
    // Built from the engine's renderer, so it has to stay declared after engine.
    eng::ui::UiResources resources{*engine.GetRenderer()};
    eng::Scene* scene = nullptr;
    eng::ui::Canvas* canvas = nullptr;
    eng::Object* root = nullptr;
    eng::ui::Button* behind = nullptr; // a menu button under the box
    WFMsgBox* box = nullptr;
    RecordingSounds sounds;
    std::vector<std::string> answers; // "name:response"
    std::vector<std::string> warnings;
    // Its handler writes to warnings. Being declared after that list, it is destroyed before it.
    eng::Subscription logHook;

    void SetUp() override {
        engine.Scenes().Register("main", [](eng::Scene&) {});
        scene = engine.Scenes().LoadNow("main");
        engine.Scenes().SetActive(*scene);
        root = &scene->CreateObject("Canvas");
        canvas = &root->AddComponent<eng::ui::Canvas>(resources);
        root->AddComponent<eng::ui::RectTransform>();
        behind = &eng::ui::theme::BigButton(*root, "playButton", eng::ui::theme::kGo, "PLAY");
        // Fills the canvas, so a click that got past the box would land on this button.
        eng::ui::theme::Stretch(behind->GetObject());
        box = &BuildMsgBox(*root);
        box->sounds = &sounds;
        // Connected last, so warnings logged while the scene and box are being built are not in
        // the list.
        logHook = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) {
            if (m.level == eng::LogLevel::Warning)
                warnings.push_back(m.text);
        });
    }
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    // The handler keeps a pointer to the fixture and its own copy of the name. Responses are
    // stored as numbers, in the same form that A builds.
    WFMsgBoxHandler Record(std::string name) {
        return [this, name](R r) { answers.push_back(name + ":" + std::to_string(static_cast<int>(r))); };
    }
    static std::string A(const char* name, R r) {
        return std::string(name) + ":" + std::to_string(static_cast<int>(r));
    }
    std::string OpenTitle() const {
        return box->CurrentMessage() ? box->CurrentMessage()->Title : std::string("<none>");
    }
    // The press and the release get a frame each, so calling this twice makes two separate presses
    // and not one held key.
    void PressBack() {
        engine.GetInput().OnKey("escape", true);
        Frame();
        engine.GetInput().OnKey("escape", false);
        Frame();
    }
    bool Warned(const std::string& text) const {
        // Matches the whole text of a warning, not a part of it.
        return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
    }
};

} // namespace fq
