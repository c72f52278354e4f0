/*
 * Builds the widgets of the collection screen and hands the menu component pointers to the parts
 * it works with. BuildMenuCollections makes the frame, BuildSection adds a heading and a grid each
 * for characters, guns and boards, and BuildTile puts one base tile in each grid. BuildTile also
 * serves the duplicateTile callback, through which the menu can ask for more tiles later. Names
 * and rarities start empty and counts start at 0/0, because nothing here reads item data.
 */
#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/theme/widgets.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "progression/tasks/menu_collections.h"
#include "progression/tasks/tasks_layout.h"
#include "progression/tasks/tasks_layout_parts.h"

namespace fq {

using namespace eng::ui::theme;
using namespace tasks_layout;
using eng::Vec2;
using eng::Vec4;

namespace {

// This is both the tile's own size and the grid's cell size, so the two agree. BuildTile places
// its rows by hand against it: the plate from 8 to 104, the name from 106 to 140 and the rarity
// from 140 to 166, which leaves 10 of the 176 below.
constexpr Vec2 kTile{150.0f, 176.0f};
// A new tile's plate starts in the common colour, which the menu also gets as its common
// background, so an unfilled tile looks like a common one.
constexpr eng::Rgba8 kCommonBack = eng::PackRgba(0xc4, 0xee, 0xb0);
constexpr eng::Rgba8 kRareBack = eng::PackRgba(0xa6, 0xd4, 0xff);
constexpr eng::Rgba8 kEpicBack = eng::PackRgba(0xdc, 0xb6, 0xff);

// One item's tile: its rarity's plate with the picture, the name, the rarity and the cover.
CollectionsPanel& BuildTile(eng::Object& grid, const char* name) {
    eng::Object& tile = Card(grid);
    tile.SetName(name);
    Place(tile, Vec2(0.0f), Vec2(0.0f), Vec2(0.0f), kTile);
    CollectionsPanel& panel = tile.AddComponent<CollectionsPanel>();
    eng::Object& plate = Node(tile, "itemBackground");
    Place(plate, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 8.0f), Vec2(kTile.x - 16.0f, 96.0f));
    eng::ui::Image& back = plate.AddComponent<eng::ui::Image>();
    // A white plate, so the rarity's colour shows as it is.
    eng::ui::BoxStyle plateBox;
    plateBox.radius = 14.0f;
    back.SetBox(plateBox);
    back.color = kCommonBack;
    panel.itemBackground = &back;
    eng::ui::Image& icon = Icon(plate, "character.svg");
    Stretch(icon.GetObject(), Vec4(14.0f, 8.0f, 14.0f, 8.0f));
    panel.itemIcon = &icon;
    eng::ui::Image& badge = Icon(tile, "star.svg");
    Place(badge.GetObject(), Vec2(0.0f, 0.0f), Vec2(0.5f), Vec2(16.0f, 14.0f), Vec2(26.0f));
    panel.itemRarityBadge = &badge;
    eng::Object& nameRow = Node(tile, "Name");
    Place(nameRow, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 106.0f), Vec2(kTile.x - 12.0f, 34.0f));
    eng::ui::Text& itemName = PaperText(nameRow, "", 22.0f, 1, true);
    Stretch(itemName.GetObject());
    panel.itemNameText = &itemName;
    eng::Object& rarityRow = Node(tile, "Rarity");
    Place(rarityRow, Vec2(0.5f, 0.0f), Vec2(0.5f, 0.0f), Vec2(0.0f, 140.0f), Vec2(kTile.x - 12.0f, 26.0f));
    eng::ui::Text& rarity = PaperText(rarityRow, "", 18.0f, 1);
    Stretch(rarity.GetObject());
    panel.itemRarityText = &rarity;
    // The cover of an item not owned yet: the tile dimmed under a lock.
    eng::Object& cover = Node(tile, "lockedHolder");
    Stretch(cover);
    eng::ui::Image& veil = cover.AddComponent<eng::ui::Image>();
    veil.SetBox(CardBox());
    // The alpha 0xA0 is 160 of 255, about 63 percent, so the item still shows through.
    veil.color = eng::PackRgba(0x1b, 0x23, 0x50, 0xA0);
    veil.raycastTarget = false;
    eng::ui::Image& lock = Icon(cover, "lock.svg");
    // The centre lies 56 down, the middle of the plate (8 + 96 / 2), so the lock covers the
    // picture and not the name.
    Place(lock.GetObject(), Vec2(0.5f, 0.0f), Vec2(0.5f), Vec2(0.0f, 56.0f), Vec2(52.0f));
    // A tile starts uncovered; the code that fills it must switch the cover on for an item not
    // owned.
    cover.SetActive(false);
    panel.lockedHolder = &cover;
    return panel;
}

// Carries the widgets of one section from BuildSection to the menu's fields. It owns none of them.
struct Section {
    eng::Object* grid = nullptr;
    eng::ui::Button* toggle = nullptr;
    eng::ui::Text* toggleText = nullptr;
    eng::ui::Text* count = nullptr;
};

// A section's heading (title, owned count, fold button) and its grid of tiles.
Section BuildSection(eng::Object& list, const char* name, const std::string& title, const char* toggleField,
                     const std::string& icon) {
    Section s;
    eng::Object& head = Node(list, name);
    Place(head, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, 52.0f));
    eng::ui::Image& i = Icon(head, icon);
    Place(i.GetObject(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(4.0f, 0.0f), Vec2(40.0f));
    eng::ui::Text& t = Label(head, title, 30.0f, Surface::World, eng::ui::HAlign::Left);
    t.settings.autoShrink = true;
    t.settings.wrap = false;
    t.settings.vAlign = eng::ui::VAlign::Middle;
    // The title gets what its neighbours leave. The 52 on the left clears the icon, which ends at
    // 4 + 40 = 44, and the 240 on the right clears the count, whose left edge is 116 + 116 = 232
    // in. A long title shrinks on its one line instead of running under them.
    Stretch(t.GetObject(), Vec4(52.0f, 0.0f, 240.0f, 0.0f));
    eng::Object& count = Pill(head, "check.svg", "0/0");
    Place(count, Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(-116.0f, 0.0f), Vec2(116.0f, 40.0f));
    s.count = count.GetComponentInChildren<eng::ui::Text>(true);
    eng::ui::Button& toggle = BigButton(head, toggleField, kNavigate, "Hide", "", 22.0f);
    Place(toggle.GetObject(), Vec2(1.0f, 0.5f), Vec2(1.0f, 0.5f), Vec2(0.0f), Vec2(104.0f, 46.0f));
    s.toggle = &toggle;
    s.toggleText = toggle.GetObject().GetComponentInChildren<eng::ui::Text>(true);

    std::string gridName = std::string(name) + "Holder";
    eng::Object& grid = Node(list, gridName.c_str());
    // The height is just a starting value, since the size fit below takes it from the tiles: four
    // tiles make two rows, 2 * 176 + 12 = 364.
    Place(grid, Vec2(0.0f), Vec2(0.5f), Vec2(0.0f), Vec2(kCardWidth, 100.0f));
    auto& layout = grid.AddComponent<eng::ui::GridLayout>();
    layout.cellSize = kTile;
    layout.cellSpacing = Vec2(12.0f);
    // Three cells and two gaps need 3 * 150 + 2 * 12 = 474, so a wider tile or a fourth column has
    // to be checked against kCardWidth.
    layout.columns = 3;
    auto& fit = grid.AddComponent<eng::ui::ContentSizeFit>();
    fit.fitHeight = true;
    s.grid = &grid;
    return s;
}

} // namespace

MenuCollections& BuildMenuCollections(eng::Object& layer, MenuWorld& world) {
    eng::Object& holder = Node(layer, "MenuCollections");
    Stretch(holder);
    MenuCollections& menu = holder.AddComponent<MenuCollections>();
    Frame f = BuildFrame(holder, menu, world, "Collection", Page::Collections);
    TakeFrame(menu, f);
    if (auto* fit = f.content->GetComponent<eng::ui::ContentSizeFit>())
        menu.mainContentSizeFitter = fit;
    menu.commonBackgroundSprite = {kCommonBack, "star.svg"};
    menu.rareBackgroundSprite = {kRareBack, "gem.svg"};
    menu.epicBackgroundSprite = {kEpicBack, "trophy.svg"};

    const Section characters =
        BuildSection(*f.content, "Characters", "Characters", "charactersShowHideButton", "character.svg");
    const Section guns = BuildSection(*f.content, "Guns", "Guns", "gunsShowHideButton", "gun.svg");
    const Section boards =
        BuildSection(*f.content, "Boards", "Hoverboards", "boardsShowHideButton", "board.svg");
    menu.charactersHolder = characters.grid;
    menu.gunsHolder = guns.grid;
    menu.boardsHolder = boards.grid;
    menu.charactersShowHideButton = characters.toggle;
    menu.gunsShowHideButton = guns.toggle;
    menu.boardsShowHideButton = boards.toggle;
    menu.charactersShowHideText = characters.toggleText;
    menu.gunsShowHideText = guns.toggleText;
    menu.boardsShowHideText = boards.toggleText;
    menu.charactersCollectionText = characters.count;
    menu.gunsCollectionText = guns.count;
    menu.boardsCollectionText = boards.count;
    menu.baseCharactersPanel = &BuildTile(*characters.grid, "baseCharactersPanel");
    menu.baseGunsPanel = &BuildTile(*guns.grid, "baseGunsPanel");
    menu.baseBoardsPanel = &BuildTile(*boards.grid, "baseBoardsPanel");
    // The order must match the values of MenuCollections::Section, which index this array in the
    // callback.
    eng::Object* grids[3] = {characters.grid, guns.grid, boards.grid};
    // The array is a local, so the callback takes a copy of it; the grids it points to must live
    // as long as the callback is used. Each call builds a fresh tile with the starting look and
    // copies nothing from a base tile.
    menu.duplicateTile = [grids](MenuCollections::Section section) -> CollectionsPanel& {
        return BuildTile(*grids[static_cast<int>(section)], "CollectionsPanel");
    };
    f.panel->SetActive(false);
    return menu;
}

} // namespace fq
