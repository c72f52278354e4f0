/*
 * Drives the screenshot tool by key presses, with a fake capture that writes a small file in place
 * of a picture. The number saved in the key-value store, the files already in the folder and the
 * frame time together decide which name is written and when.
 */
#include "editor/tools/screen_shot_utility.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "tools_fixture.h"

namespace fq {
namespace {

// The saved values outlive the engine: the tool saves its index when the scene goes.
struct SavedValues {
    eng::MemoryKeyValueStore prefs;
};

// Bases are destroyed in reverse order, so the store, listed first, is still there while the
// engine goes.
struct ScreenShotUtilityTest : SavedValues, test::ToolsFixture {
    ScreenShotUtility* tool = nullptr;
    int captures = 0;

    // The number is stored and the fields are set before the frame, in which the tool makes its
    // folder.
    ScreenShotUtility& Make(int savedIndex) {
        prefs.SetInt(ScreenShotUtility::kIndexKey, savedIndex);
        tool = &scene->CreateObject("Shots").AddComponent<ScreenShotUtility>();
        tool->prefs = &prefs;
        tool->folder = folder / "Screenshots";
        tool->capture = [this](const std::string& path) {
            ++captures;
            // "new" tells a fresh shot from the "old" files that a test puts there.
            Write(path, "new");
            return true;
        };
        Frame();
        return *tool;
    }
    std::filesystem::path Shot(int n) const { return tool->PathFor(n); }
};

TEST_F(ScreenShotUtilityTest, TakesTheNextFreeNameAndKeepsEveryEarlierShot) {
    Make(3);
    ASSERT_TRUE(std::filesystem::is_directory(folder / "Screenshots"));
    Write(Shot(3), "old 3");
    Write(Shot(4), "old 4");

    // The saved number is 3, but 3 and 4 are taken, so the shot becomes 5.
    Press("a");
    EXPECT_EQ(Read(Shot(3)), "old 3");
    EXPECT_EQ(Read(Shot(4)), "old 4");
    EXPECT_EQ(Read(Shot(5)), "new");

    Press("a");
    EXPECT_EQ(Read(Shot(6)), "new");
    EXPECT_EQ(captures, 2);

    // The number the next run starts from is saved when the tool is switched off.
    tool->SetEnabled(false);
    // The saved number is that of the last shot, 6; the search for a free one then steps past it
    // to 7.
    EXPECT_EQ(prefs.GetInt(ScreenShotUtility::kIndexKey), 6);
    EXPECT_EQ(ScreenShotUtility::NextFreeIndex(tool->folder, 6), 7);
}

TEST_F(ScreenShotUtilityTest, KeysCanBeChangedAndTheAutomaticKeyShootsOnceASecondUntilPressedAgain) {
    Make(0);
    tool->takeScreenshotKey = 'K';
    Press("a");
    EXPECT_EQ(captures, 0);
    Press("k");
    EXPECT_EQ(captures, 1);

    Press("z");
    EXPECT_EQ(captures, 2); // the first automatic shot at once
    // With the key's release this makes 111 frames, or 1.85 seconds, since the first automatic
    // shot: one more is due. The next 15 frames reach 2.1 seconds and bring another.
    Frame(110);             // a little under two more seconds
    EXPECT_EQ(captures, 3);
    Frame(15);
    EXPECT_EQ(captures, 4);
    Press("z");
    Frame(180);
    EXPECT_EQ(captures, 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(std::filesystem::exists(Shot(n))) << n;
}

TEST_F(ScreenShotUtilityTest, TheMenusKeyFlipsEachMenu) {
    Make(0);
    eng::Object& shown = scene->CreateObject("Shown");
    eng::Object& hidden = scene->CreateObject("Hidden");
    hidden.SetActive(false);
    tool->menus = {eng::Ref<eng::Object>(&shown), eng::Ref<eng::Object>(&hidden)};
    Press("q");
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hidden.ActiveSelf());
}

} // namespace
} // namespace fq
