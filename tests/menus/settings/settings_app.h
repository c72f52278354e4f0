/*
 * Runs the whole game without a display inside a test and gives the tests short ways to drive and
 * read it. SetUp() fixes the options, Remote() may add a file of remote values, and Start() must
 * come next, since Manager(), World(), Step() and Events() need a running game. Start() can be
 * called again: it builds a new game from the same options and data folder, so what was saved
 * carries over. Tests then advance time with Step(), press buttons with Click() and compare what
 * the text, visibility and event helpers return.
 */
#pragma once
// The whole game, headless, for the settings, the questionnaire and the platform's panels: the
// main scene's menus over a temporary data folder, with a recording launcher in place of the
// desktop's opener and the analytics events at hand.

#include "app/application.h"
#include "app/services/game_services.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "platform/local_analytics.h"
#include "platform/local_consent.h"
#include "platform/native_utilities.h"
#include "platform/process_launcher.h"
#include "platform/temp_folder.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_consent_management.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fq::settingstest {

struct SettingsApp : ::testing::Test {
    // Declared first and so destroyed last: the data folder outlives the game that uses it.
    platformtest::TempFolder folder;
    std::unique_ptr<Application> app;
    RecordingProcessLauncher launcher;
    std::unique_ptr<NativeUtilities> native;
    AppOptions options;

    void SetUp() override {
        options.dataDir = (folder.path / "data").string();
        options.display = Display::None;
        options.silent = true;
        options.seed = 7;
        options.memoryMb = 4096;
    }
    // A flat JSON object of remote values for the next start.
    void Remote(const std::string& json) {
        options.remoteFile = (folder.path / "remote.json").string();
        std::ofstream(options.remoteFile) << json;
    }
    void Start() {
        // The old game goes before the new one is made, so two never use the data folder at once.
        app.reset();
        std::string error;
        app = Application::Create(options, error);
        ASSERT_TRUE(app) << error;
        ASSERT_TRUE(RunUntilMain());
        // Links open through a launcher that only records.
        native = std::make_unique<NativeUtilities>(launcher, NativeSettings{});
        Manager().World().native = native.get();
        Step(0.5f);
    }
    bool RunUntilMain() {
        // Gives up after 600 frames, 10 s of game time, so a game that never reaches the main
        // scene fails in Start() instead of hanging the test.
        for (int i = 0; i < 600; ++i) {
            app->Frame(1.0f / 60.0f);
            eng::Scene* scene = app->Engine().Scenes().Active();
            if (scene && scene->Name() == "main" && NMenuManager::Manager()) {
                app->Frame(1.0f / 60.0f);
                return true;
            }
        }
        return false;
    }
    void Step(float seconds) {
        // Runs whole frames and so rounds the time up: 0.04 s takes three frames, 0.05 s in all.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            app->Frame(1.0f / 60.0f);
    }
    NMenuManager& Manager() { return *NMenuManager::Manager(); }
    MenuWorld& World() { return Manager().World(); }
    std::string Top() {
        IMenu* top = Manager().Top();
        return top ? top->ScreenName() : "";
    }
    static void Click(const eng::Ref<eng::ui::Button>& button) {
        ASSERT_TRUE(button.Get());
        // No pointer is involved: the call goes to the button whether or not it is on screen.
        button->Click();
    }
    // A missing text reads "(none)", which fails a comparison with a readable message instead of
    // crashing.
    static std::string TextOf(const eng::Ref<eng::ui::Text>& text) { return text ? text->Value() : "(none)"; }
    static bool Shows(const eng::Ref<eng::Object>& object) { return object && object->ActiveInHierarchy(); }
    template <class T> static bool ButtonShows(const eng::Ref<T>& button) {
        return button && button->GetObject().ActiveInHierarchy();
    }
    // The open message's title, or "" when none.
    static std::string MsgTitle() {
        WFMsgBox* box = WFMsgBox::Instance();
        const WFMsgBox::WFMsgBoxMessage* message = box ? box->CurrentMessage() : nullptr;
        return message ? message->Title : "";
    }
    static std::string MsgText() {
        WFMsgBox* box = WFMsgBox::Instance();
        const WFMsgBox::WFMsgBoxMessage* message = box ? box->CurrentMessage() : nullptr;
        return message ? message->Message : "";
    }
    // The events of that name since the last clear, each as its parameters' texts "name=value".
    std::vector<std::vector<std::string>> Events(const std::string& name) {
        std::vector<std::vector<std::string>> found;
        for (const AnalyticsRecord& record : app->Services().Analytics().Recent()) {
            if (record.name != name)
                continue;
            std::vector<std::string> params;
            // Parameters that hold no text are left out, so an index into the result counts the
            // text ones alone; an event without any still gives an empty entry.
            for (const AnalyticsParam& param : record.params)
                if (const auto* text = std::get_if<std::string>(&param.value))
                    params.push_back(param.name + "=" + *text);
            found.push_back(params);
        }
        return found;
    }
};

} // namespace fq::settingstest
