#pragma once
// The collections: every character, gun and hoverboard as a tile with its name, picture and
// rarity, covered until owned, with an owned/total count per section and sections that fold.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "state/items/item_definition.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class ContentSizeFit;
class Image;
class Text;
} // namespace eng::ui

namespace fq {

class ItemDataBase;

// A tile's look by rarity: its background colour and badge icon.
struct CollectionsRarityLook {
    uint32_t background = 0xFFFFFFFFu;
    std::string badge;
};

class CollectionsPanel final : public eng::Behaviour {
public:
    // Shared by every tile, copied from the collections screen before its first frame.
    static CollectionsRarityLook commonBackgroundSprite, rareBackgroundSprite, epicBackgroundSprite;

    eng::Ref<eng::ui::Text> itemNameText, itemRarityText;
    eng::Ref<eng::ui::Image> itemBackground, itemIcon, itemRarityBadge;
    eng::Ref<eng::Object> lockedHolder;

    void SetData(const std::string& itemName, Rarity itemRarity, const std::string& itemIcon);
    void SetIsItemLocked(bool locked);
};

class MenuCollections final : public IMenu {
public:
    enum class Section { Characters, Guns, Boards };

    eng::Ref<CollectionsPanel> baseCharactersPanel, baseGunsPanel, baseBoardsPanel;
    eng::Ref<eng::ui::Button> charactersShowHideButton, gunsShowHideButton, boardsShowHideButton,
        careerHubButton, dailyTasksButton, challengesButton, playButton, closeButton;
    eng::Ref<eng::Object> charactersHolder, gunsHolder, boardsHolder, dailyTasksExclamation,
        challengesExclamation;
    eng::Ref<eng::ui::Text> charactersShowHideText, gunsShowHideText, boardsShowHideText,
        charactersCollectionText, gunsCollectionText, boardsCollectionText;
    CollectionsRarityLook commonBackgroundSprite, rareBackgroundSprite, epicBackgroundSprite;
    eng::Ref<eng::ui::ContentSizeFit> mainContentSizeFitter;
    std::vector<eng::Ref<CollectionsPanel>> characterPanels, gunsPanels, boardsPanels;
    // Makes a tile like the section's template, in the same section (set with the scene).
    std::function<CollectionsPanel&(Section)> duplicateTile;

    void Start() override;
    void Show(bool animate) override;
    const char* ScreenName() const override { return "MenuCollections"; }

    void ToggleCharacterPanels();
    void ToggleWeaponPanels();
    void ToggleHoverboardsPanels();
    void CareerHubOnClick();
    void DailyTasksOnClick();
    void ChallengesOnClick();
    void PlayOnClick();

private:
    void BuildTiles();
    static void Toggle(const eng::Ref<eng::Object>& holder, const eng::Ref<eng::ui::Text>& label);
    static eng::Routine RefreshLayout(MenuCollections* self);
    std::vector<eng::Subscription> bindings_;
    bool built_ = false;
};

// The picture of a catalogue's item: a character's own, else its kind's.
std::string CollectionsItemIcon(MenuCollections::Section section, int id);

} // namespace fq
