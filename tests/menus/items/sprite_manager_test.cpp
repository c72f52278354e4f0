/*
 * Checks how item pictures are found on disk and what the screens show when one is missing. Each
 * test works in its own temporary folder: it writes any pictures it needs with Picture, then calls
 * Table, which starts an engine over an asset root and loads a scene holding a SpriteManager.
 * Lookups on the table give a path or an empty string, and the callers above it turn an empty
 * result into the icon of the item's kind. A listener counts logged errors, so that falling back
 * is also shown to be quiet.
 */
#include "engine/core/image.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/widgets/image.h"
#include "menus/items/sprite_manager.h"
#include "progression/tasks/menu_collections.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fq {
namespace {

namespace fs = std::filesystem;

// An assets folder holding a few pictures, and a scene whose table is made over it.
class SpritePictures : public ::testing::Test {
protected:
    fs::path root;
    std::unique_ptr<eng::Engine> engine;
    // Counts log messages of level Error or Exception, so a test can require that a missing
    // picture is not reported as a failure.
    int errors = 0;
    // Kept as a member so that the listener made in SetUp lasts beyond it and through the test.
    eng::Subscription logged;

    void SetUp() override {
        // mkdtemp replaces the six X's in place with a unique ending, so it needs a writable
        // buffer and not a string literal.
        std::string pattern = (fs::temp_directory_path() / "fq-pictures-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        logged = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) {
            errors += m.level == eng::LogLevel::Error || m.level == eng::LogLevel::Exception;
        });
    }
    void TearDown() override {
        // The engine goes first, so nothing made over the folder is still alive when the folder is
        // deleted.
        engine.reset();
        std::error_code ec;
        // With an error code passed in, a failed removal does not throw out of the teardown.
        fs::remove_all(root, ec);
    }
    // Writes a blank 4 by 4 PNG at a path below root, making its folders first. The tests compare
    // paths and not pixels, so the content does not matter.
    void Picture(const std::string& relative) {
        fs::create_directories((root / relative).parent_path());
        ASSERT_TRUE(eng::WritePng(eng::Image(4, 4), (root / relative).string()));
    }
    // Returns the table of a newly loaded scene; the reference lasts until the engine is reset or
    // Table is called again. Pictures are written before the call, so that they are there when the
    // table is made.
    SpriteManager& Table(const std::string& assetRoot) {
        eng::EngineConfig config;
        config.assetRoot = assetRoot;
        // The assignment destroys the former engine, and its table with it, before the new scene
        // is loaded, so two tables never compete for Manager().
        engine = std::make_unique<eng::Engine>(std::move(config));
        SpriteManager* table = nullptr;
        engine->Scenes().Register("main", [&](eng::Scene& s) {
            // Writes to a local of Table, so this builder may run only during the call. LoadNow
            // below runs it before the pointer is used.
            table = &s.CreateObject("SpriteManager").AddComponent<SpriteManager>();
        });
        engine->Scenes().SetActive(*engine->Scenes().LoadNow("main"));
        return *table;
    }
};

// File names carry the id in two digits, so character 3 is 03.png and its head 03_head.png. Some
// files are left out on purpose, and one names a gun that does not exist.
TEST_F(SpritePictures, TheTableHoldsThePicturesThatWereBuiltAndScreensFallBackToTheKindsIcon) {
    Picture("pictures/characters/03.png");
    Picture("pictures/characters/03_head.png");
    Picture("pictures/characters/05.png"); // no head
    Picture("pictures/guns/07.png");
    Picture("pictures/hoverboards/17.png");
    Picture("pictures/parachutes/00.png");
    Picture("pictures/guns/99.png"); // no such gun
    SpriteManager& table = Table(root.string());
    ASSERT_EQ(SpriteManager::Manager(), &table);

    // Characters 3 and 5 each make an entry; 5 counts although it has no head.
    EXPECT_EQ(table.characterSpriteList.size(), 2u);
    EXPECT_EQ(table.GetCharSprite(3), (root / "pictures/characters/03.png").string());
    EXPECT_EQ(table.GetCharHeadSprite(3), (root / "pictures/characters/03_head.png").string());
    EXPECT_EQ(table.GetCharHeadSprite(5), "");
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Character, 5), (root / "pictures/characters/05.png").string());
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Weapon, 7), (root / "pictures/guns/07.png").string());
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Hoverboard, 17),
              (root / "pictures/hoverboards/17.png").string());
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Parachute, 0), (root / "pictures/parachutes/00.png").string());
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Weapon, 8), "");
    // The file is there, but no gun has the id 99, so the table does not take it up.
    EXPECT_EQ(table.ItemSprite(ItemMenuType::Weapon, 99), "");

    // The collection tiles: a picture where one was built, the kind's icon elsewhere.
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Characters, 3),
              (root / "pictures/characters/03_head.png").string());
    // Character tiles use the head. Character 5 has only the full picture, which ItemSprite
    // returns above, so its tile still shows the icon.
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Characters, 5), "character.svg");
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Guns, 7),
              (root / "pictures/guns/07.png").string());
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Guns, 8), "gun.svg");
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Boards, 0), "board.svg");
    EXPECT_EQ(errors, 0);
}

// Three situations must look the same to the screens: no asset root, a folder without pictures,
// and no SpriteManager at all.
TEST_F(SpritePictures, WithoutPicturesOrWithoutATableEveryItemShowsItsKindsIcon) {
    for (const std::string& assetRoot : {std::string(), root.string()}) {
        SCOPED_TRACE(assetRoot);
        const SpriteManager& table = Table(assetRoot);
        EXPECT_TRUE(table.characterSpriteList.empty());
        for (ItemMenuType type : {ItemMenuType::Character, ItemMenuType::Hoverboard, ItemMenuType::Weapon,
                                  ItemMenuType::Parachute})
            EXPECT_EQ(SpriteManager::ItemSpriteOr(type, 0, SpriteManager::KindIcon(type)),
                      SpriteManager::KindIcon(type));
        EXPECT_EQ(SpriteManager::CharHeadSpriteOr(0, "character.svg"), "character.svg");
    }
    // The table goes with its engine. The static lookups must then work from a null Manager() and
    // still return the fallback they were given.
    engine.reset();
    EXPECT_EQ(SpriteManager::Manager(), nullptr);
    EXPECT_EQ(SpriteManager::ItemSpriteOr(ItemMenuType::Weapon, 0, "gun.svg"), "gun.svg");
    EXPECT_EQ(CollectionsItemIcon(MenuCollections::Section::Boards, 3), "board.svg");
    EXPECT_EQ(errors, 0);
}

// A slot's plate shows under an icon and not under an item's picture, whether the plate is the
// image the picture sits in or a sibling "Slot" beside it; it comes back with the next icon.
TEST_F(SpritePictures, APictureStandsOnTheSlotWithoutItsPlate) {
    // Only needed for its engine and active scene, in which the slots below are made.
    Table("");
    eng::Scene& scene = *engine->Scenes().Active();
    eng::Object& plated = scene.CreateObject("Slot");
    eng::ui::Image& plate = plated.AddComponent<eng::ui::Image>();
    // Child of the plated object, so the plate is the image on the icon's own parent. In the
    // second arrangement the parent has no image and the plate is a sibling found beside the icon.
    eng::ui::Image& inPlate = scene.CreateObject("Icon", &plated).AddComponent<eng::ui::Image>();
    eng::Object& holder = scene.CreateObject("Holder");
    eng::ui::Image& sibling = scene.CreateObject("Slot", &holder).AddComponent<eng::ui::Image>();
    eng::ui::Image& beside = scene.CreateObject("Icon", &holder).AddComponent<eng::ui::Image>();
    struct Case {
        eng::ui::Image* icon;
        eng::ui::Image* plate;
    };
    for (const Case& c : {Case{&inPlate, &plate}, Case{&beside, &sibling}}) {
        // No such file was written in this test, so the plate is hidden because of the path given
        // and not because a picture was loaded.
        ShowSlotPicture(*c.icon, (root / "pictures/characters/03_head.png").string());
        EXPECT_FALSE(c.plate->Enabled());
        EXPECT_TRUE(c.icon->Enabled());
        // Run on the same icon straight after the picture, to show that the hidden plate is
        // switched on again.
        ShowSlotPicture(*c.icon, "coin.svg");
        EXPECT_TRUE(c.plate->Enabled());
    }
}

} // namespace
} // namespace fq
