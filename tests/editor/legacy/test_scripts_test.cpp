/*
 * Checks the small script classes through what they return or log: folder names picked out of XML
 * text, and the lines two components write once their scene has loaded and run a frame.
 */
#include "editor/legacy/anonymous_method_test.h"
#include "editor/legacy/delegate_test.h"
#include "editor/legacy/folders.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

#include <gtest/gtest.h>

namespace fq {
namespace {

using Strings = std::vector<std::string>;

TEST(TestScriptsTest, FolderNamesAreTheInnermostFoldersStartingWithTheLetter) {
    EXPECT_EQ(Folders::FolderNames(Folders::kTestXml, 'u'), (Strings{"uninstall information", "users"}));
    EXPECT_EQ(Folders::FolderNames(Folders::kTestXml, 'P'), Strings{}); // "program files" has a child
    // The outer folder has children and the first inner one has no name, so one name is left. The
    // letter matches in either case.
    EXPECT_EQ(Folders::FolderNames("<folder><folder/><folder name=\"Umbra\"/></folder>", 'u'),
              Strings{"Umbra"});
    EXPECT_EQ(Folders::FolderNames("<folder name=\"u\"", 'u'), Strings{}); // no XML
}

TEST(TestScriptsTest, DelegateScriptsLogWhatTheirHandlersSay) {
    Strings lines;
    // Subscribed before the scene loads, so no line is missed; the exact comparison also fails on
    // extra lines.
    eng::Subscription log =
        eng::Log::Written().Subscribe([&](const eng::LogMessage& m) { lines.push_back(m.text); });
    eng::Engine engine;
    engine.Scenes().Register("s", [](eng::Scene& scene) {
        eng::Object& object = scene.CreateObject("Scripts");
        object.AddComponent<AnonymousMethodTest>();
        object.AddComponent<DelegateTest>();
    });
    engine.Scenes().LoadNow("s");
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(lines, (Strings{"Do nowt", "DELEGATE INT 10", "DELGATE INT TWO 100"}));
}

} // namespace
} // namespace fq
