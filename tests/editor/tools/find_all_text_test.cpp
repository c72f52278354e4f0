/*
 * Checks that a text dump lists the labels of a scene, inactive ones included, and adds to its
 * file instead of replacing it.
 */
#include "editor/tools/find_all_text.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/text.h"
#include "tools_fixture.h"

namespace fq {
namespace {

using FindAllTextTest = test::ToolsFixture;

TEST_F(FindAllTextTest, TextDumpListsEachWordedTextOnceAndAppendsEveryRun) {
    // Five labels give two lines: the second "Play" is a duplicate, and "12,345" and "!?" hold no
    // letters.
    for (const char* value : {"Play", "12,345", "Play", "Shop", "!?"})
        scene->CreateObject("Label").AddComponent<eng::ui::Text>().SetText(value);
    eng::Object& hidden = scene->CreateObject("Hidden");
    hidden.AddComponent<eng::ui::Text>().SetText("Hidden too");
    hidden.SetActive(false);

    for (int run = 0; run < 2; ++run) {
        scene->CreateObject("Dump").AddComponent<FindAllText>().persistentDataFolder = folder;
        Frame();
    }
    const std::string list = "Text 0: Play\nText 1: Shop\nText 2: Hidden too\n";
    EXPECT_EQ(Read(folder / "AllTheText.txt"), list + list);
}

} // namespace
} // namespace fq
