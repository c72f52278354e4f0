/*
 * Lists every catalogue entry as a tile and keeps the tiles' covers and the owned counts current.
 * Start subscribes the buttons and calls BuildTiles, which does its work once and only when world
 * is set; Show calls it again, so a late world is still picked up. Tiles are appended in id order,
 * and Show uses an item's id as the index of its tile. Names, pictures and rarity looks are set at
 * build time only, while ownership is read afresh at each Show.
 */
#include "progression/tasks/menu_collections.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/sprite_manager.h"
#include "progression/tasks/challenge_manager.h"
#include "progression/tasks/menu_daily_tasks.h"
#include "services/platform/wf_firebase.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <fmt/format.h>

namespace fq {

// SetData reads these while a tile is filled, so BuildTiles must copy the screen's looks here
// before it fills the first one.
CollectionsRarityLook CollectionsPanel::commonBackgroundSprite, CollectionsPanel::rareBackgroundSprite,
    CollectionsPanel::epicBackgroundSprite;

std::string CollectionsItemIcon(MenuCollections::Section section, int id) {
    switch (section) {
    case MenuCollections::Section::Characters:
        return SpriteManager::CharHeadSpriteOr(id, "character.svg"); // the tile is wider than tall
    case MenuCollections::Section::Guns:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Weapon, id, "gun.svg");
    case MenuCollections::Section::Boards:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Hoverboard, id, "board.svg");
    }
    // Reached only by a value outside the three sections, as every case returns.
    return "star.svg";
}

// An unset reference skips its own step and lets the rest run. Name and picture are set before the
// rarity is looked at, so an item of another rarity still gets both.
void CollectionsPanel::SetData(const std::string& itemName, Rarity itemRarity, const std::string& icon) {
    if (eng::ui::Text* t = itemNameText.Get())
        t->SetLiteral(itemName);
    if (eng::ui::Image* i = itemIcon.Get())
        i->SetPicture(icon);
    const CollectionsRarityLook* look = nullptr;
    const char* label = nullptr;
    switch (itemRarity) {
    case Rarity::COMMON:
        look = &commonBackgroundSprite, label = "COMMON";
        break;
    case Rarity::RARE:
        look = &rareBackgroundSprite, label = "RARE";
        break;
    case Rarity::EPIC:
        look = &epicBackgroundSprite, label = "EPIC";
        break;
    default:
        return; // other rarities keep the template's look
    }
    if (eng::ui::Image* back = itemBackground.Get())
        back->color = look->background;
    // With an empty badge name the tile keeps the badge it has, while its background and label
    // still change.
    if (eng::ui::Image* badge = itemRarityBadge.Get(); badge && !look->badge.empty())
        badge->SetSvg(look->badge);
    if (eng::ui::Text* t = itemRarityText.Get())
        t->SetLiteral(label);
}

void CollectionsPanel::SetIsItemLocked(bool locked) {
    if (eng::Object* cover = lockedHolder.Get())
        cover->SetActive(locked);
}

void MenuCollections::Start() {
    // The lambda captures this, so a subscription must not outlive the screen; bindings_ keeps
    // them as a member for that reason. A button that is not set is skipped.
    auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuCollections::*handler)()) {
        if (eng::ui::Button* b = ref.Get())
            bindings_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(charactersShowHideButton, &MenuCollections::ToggleCharacterPanels);
    bind(gunsShowHideButton, &MenuCollections::ToggleWeaponPanels);
    bind(boardsShowHideButton, &MenuCollections::ToggleHoverboardsPanels);
    bind(careerHubButton, &MenuCollections::CareerHubOnClick);
    bind(dailyTasksButton, &MenuCollections::DailyTasksOnClick);
    bind(challengesButton, &MenuCollections::ChallengesOnClick);
    bind(playButton, &MenuCollections::PlayOnClick);
    // An inherited handler: a pointer to a base class member converts to the MenuCollections one
    // that bind takes.
    bind(closeButton, &MenuCollections::OnBackButtonPressed);
    BuildTiles();
}

void MenuCollections::BuildTiles() {
    // Without a world nothing is marked as built, so a later call can still do the work. Once
    // built, another pass would append every tile a second time.
    if (built_ || !world)
        return;
    // Set whether or not tiles can be made, so the catalogues and duplicateTile must be in place
    // by the first call that has a world.
    built_ = true;
    CollectionsPanel::commonBackgroundSprite = commonBackgroundSprite;
    CollectionsPanel::rareBackgroundSprite = rareBackgroundSprite;
    CollectionsPanel::epicBackgroundSprite = epicBackgroundSprite;
    // The catalogue is a generic parameter because the three have their own types and share only
    // the calls used here.
    auto fill = [this](Section section, auto* catalogue, std::vector<eng::Ref<CollectionsPanel>>& tiles,
                       const eng::Ref<CollectionsPanel>& base) {
        if (catalogue && duplicateTile)
            for (int id = 0; id < catalogue->Count(); ++id) {
                CollectionsPanel& tile = duplicateTile(section);
                // A tile is kept even for an id without data, so that index and id stay in step:
                // if id 3 had none, tile 3 would keep the template's content and tile 4 would
                // still belong to id 4.
                if (auto* item = catalogue->GetDataForID(id))
                    tile.SetData(item->Name(), item->Def().rarity, CollectionsItemIcon(section, id));
                tiles.emplace_back(tile);
            }
        // The template stands for no item. It is hidden after the loop, so the copies are made
        // before it is switched off.
        if (CollectionsPanel* template_ = base.Get())
            template_->GetObject().SetActive(false);
    };
    fill(Section::Characters, world->characters, characterPanels, baseCharactersPanel);
    fill(Section::Guns, world->weapons, gunsPanels, baseGunsPanel);
    fill(Section::Boards, world->hoverboards, boardsPanels, baseBoardsPanel);
}

void MenuCollections::Show(bool /*animate*/) {
    IMenu::Show(false);
    BuildTiles();
    auto refresh = [](auto* catalogue, std::vector<eng::Ref<CollectionsPanel>>& tiles,
                      const eng::Ref<eng::ui::Text>& count) {
        if (!catalogue)
            return;
        int owned = 0;
        for (int id = 0; id < catalogue->Count(); ++id) {
            auto* item = catalogue->GetDataForID(id);
            // An id without data counts as locked but stays in the total: 10 ids with 4 unlocked
            // and one missing read 4/10.
            const bool unlocked = item && item->IsUnlocked();
            owned += unlocked ? 1 : 0;
            // There can be fewer tiles than ids, for instance when none could be made; the count
            // still covers every id.
            if (static_cast<size_t>(id) < tiles.size())
                if (CollectionsPanel* tile = tiles[static_cast<size_t>(id)].Get())
                    tile->SetIsItemLocked(!unlocked);
        }
        if (eng::ui::Text* t = count.Get())
            t->SetLiteral(fmt::format("{}/{}", owned, catalogue->Count()));
    };
    if (world) {
        refresh(world->characters, characterPanels, charactersCollectionText);
        refresh(world->weapons, gunsPanels, gunsCollectionText);
        refresh(world->hoverboards, boardsPanels, boardsCollectionText);
    }
    StartRoutine(RefreshLayout(this));
    // Lit from exactly the price upwards: at a price of 50, 49 keys leave it off and 50 switch it
    // on.
    if (eng::Object* badge = dailyTasksExclamation.Get())
        badge->SetActive(SaveData::DailyTaskKeys() >= MenuDailyTasks::KeysForLegendaryCrate(world));
    if (eng::Object* badge = challengesExclamation.Get())
        badge->SetActive(ChallengeManager::Instance().ChallengeReadyToCollect());
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Collections_Menu");
}

// Leaves the size fitter disabled for one frame and then enables it again. It reads self after
// each wait, so the screen must still exist when the routine resumes.
eng::Routine MenuCollections::RefreshLayout(MenuCollections* self) {
    co_await eng::NextFrame{};
    if (auto* fit = self->mainContentSizeFitter.Get())
        fit->SetEnabled(false);
    co_await eng::NextFrame{};
    // Fetched again instead of kept across the wait, since the reference may have become empty
    // meanwhile.
    if (auto* fit = self->mainContentSizeFitter.Get())
        fit->SetEnabled(true);
}

// The holder's own active flag is the only record of the fold. It is read before it is flipped,
// and the label names what the next press will do: folding a shown section leaves "Show". Without
// a holder the label stays unchanged too.
void MenuCollections::Toggle(const eng::Ref<eng::Object>& holder, const eng::Ref<eng::ui::Text>& label) {
    eng::Object* h = holder.Get();
    if (!h)
        return;
    const bool shown = h->ActiveSelf();
    h->SetActive(!shown);
    if (eng::ui::Text* t = label.Get())
        t->SetLiteral(shown ? "Show" : "Hide");
}

void MenuCollections::ToggleCharacterPanels() {
    Toggle(charactersHolder, charactersShowHideText);
}

void MenuCollections::ToggleWeaponPanels() {
    Toggle(gunsHolder, gunsShowHideText);
}

void MenuCollections::ToggleHoverboardsPanels() {
    Toggle(boardsHolder, boardsShowHideText);
}

void MenuCollections::CareerHubOnClick() {
    // A missing world and a missing manager both give null here, and the press then does nothing.
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->ClearToMainMenu(false, false);
        manager->DisplayCareerHubMenu();
    }
}

void MenuCollections::DailyTasksOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        // The pop comes first so that it falls on this screen and not on the one displayed next.
        manager->PopMenu(false, false);
        manager->DisplayDailyTasksMenu();
    }
}

void MenuCollections::ChallengesOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr) {
        manager->PopMenu(false, false);
        manager->DisplayChallengesMenu();
    }
}

// Only asks for the main menu, with both flags true where the career hub's handler passes false.
void MenuCollections::PlayOnClick() {
    if (NMenuManager* manager = world ? world->manager : nullptr)
        manager->ClearToMainMenu(true, true);
}

} // namespace fq
