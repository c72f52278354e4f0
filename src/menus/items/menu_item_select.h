#pragma once
// The item screen: the player chooses, equips, unlocks and upgrades the runner's characters,
// hoverboards, guns and parachutes, one tab each. A five-slot carousel (ItemSelectScreenScrolling)
// shows one representative of each variant family; three variant buttons switch between the
// members of the centred family, and the information panel under it shows the current item:
// name, rarity, equip state, ability bars, stars and the token, lock or upgrade area.
//
// `prevItemSelected` is the id the screen works on (the family's representative while the
// carousel is placed) and `itemData` the member the panel and the buttons act on.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/renderer.h"
#include "menus/core/imenu.h"
#include "state/items/item_definition.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace eng {
class Animator;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class ItemDataBase;
class NMenuManager;
class ItemSelectScreenScrolling;

enum class ItemSelectType { Characters = 0, Hoverboards = 1, Weapons = 2, Parachutes = 3 };

class MenuItemSelect final : public IMenu {
public:
    // One of the three variant buttons of the centred family.
    class Variant {
    public:
        eng::Ref<eng::ui::Button> variantButton;
        eng::Ref<eng::Object> selectedOutline;
        std::vector<eng::Ref<eng::Object>> starsBack, starsFront;
        eng::Ref<eng::ui::Image> itemIcon;
        std::vector<eng::Ref<eng::ui::Image>> greyscaleItems; // drawn grey while locked
        ItemDataBase* itemData = nullptr;
        int variationIndex = 0; // 0 common, 1 rare, 2 epic
        eng::Vec3 origPos{0.0f};

        void OnStart(MenuItemSelect& owner, int variation);
        void Setup(ItemDataBase* item);
        void SetSelected(bool selected);
        void VariantOnClick();

    private:
        MenuItemSelect* owner_ = nullptr;
        eng::Subscription click_;
    };

    // One ability bar: the last level's, the next level's and the current value.
    class AbilityStuff {
    public:
        eng::Ref<eng::Object> abilityHolder;
        eng::Ref<eng::ui::Image> abilityBarMax, abilityBarNext, abilityBarCurrent;
        eng::Ref<eng::ui::Image> abilityIcon;
        eng::Ref<eng::ui::Text> abilityName; // the ability's name beside its icon

        void SetAbility(const std::string& icon, const std::string& name, int maximum, int next, int current);
        void NextAbilityBarSetActive(bool active);
        void SetActive(bool active);
    };

    MenuItemSelect() = default;
    ~MenuItemSelect() override;

    static MenuItemSelect* Instance();

    // --- set with the scene ---
    eng::Ref<eng::Object> coinsGemsPurchaseNowCoinIcon, coinsGemsPurchaseNowGemIcon, helpPanel;
    eng::Ref<eng::Object> coinsGemsPurchaseNowEventTokenIcon; // a parachute's price is in event tokens
    eng::Ref<eng::Object> getWithTokensHolder, maxLevelHolder, tokenCharacterDataHolder, levelLockedHolder;
    eng::Ref<eng::Object> charactersExclamation, boardsExclamation, weaponsExclamation, parachutesExclamation;
    eng::Ref<eng::Object> upgradeButtonShine, variationLockedObject;
    eng::Ref<eng::Object> onboardingUpgradeTutorialHolder, onboardingPlayTutorialHolder, equippedTick;
    eng::Ref<eng::Object> charactersButtonSelected, hoverboardsButtonSelected, weaponsButtonSelected,
        parachutesButtonSelected;
    eng::Ref<eng::Object> noUpgradesHolder;
    std::vector<eng::Ref<eng::Object>> abilityStarArray, abilityStarBackArray, tutorialStarBackArray,
        tutorialStarFrontArray;
    eng::Ref<eng::Object> itemMesh;

    eng::Ref<eng::ui::Text> nameText, rarityText, coinsGemsPurchaseNowText, equipText,
        getWithTokensSliderText, upgradeButtonText, tokenCharacterSliderText, levelLockedPreText,
        levelLockedText, tutorialUpgradeCostText;
    eng::Ref<eng::ui::Text> descriptionText; // the item's line under its name
    eng::Ref<eng::ui::Text> levelText;       // "Level {0}" of an owned item

    eng::Ref<eng::ui::Button> characterButton, boardsButton, gunsButton, parachutesButton, playButton,
        equipButton, coinsGemsPurchaseNowButton, helpButton, abilitiesCloseButton, abilitiesCloseGreenButton,
        upgradeButton, supplyDropButton, onboardingUpgradeButton, onboardingPlayButton, closeButton;

    eng::Ref<eng::ui::Image> rarityBox, itemIcon, tokenFrame, spotlight, tokenBarFillImage;
    // The rarity looks: the box, the token frame and the token bar's fill take these colours.
    eng::Rgba8 rarityBoxCommonSprite = 0, rarityBoxRareSprite = 0, rarityBoxEpicSprite = 0;
    eng::Rgba8 commonTokenFrame = 0, rareTokenFrame = 0, epicTokenFrame = 0;
    eng::Rgba8 tokenSliderCommonSprite = 0, tokenSliderRareSprite = 0, tokenSliderEpicSprite = 0;
    // The ability icons (icon names).
    std::string xpSprite = "xp.svg", ammoSprite = "ammo.svg", reloadSprite = "reload.svg",
                speedboostSprite = "speed.svg", recoverySprite = "recovery.svg",
                doubleCoinsSprite = "double_coins.svg", magnetSprite = "magnet.svg",
                scoreDoublerSprite = "score_doubler.svg", shieldSprite = "shield.svg";
    // Token icons by tab, for `itemIcon`.
    std::array<std::string, 4> tokenSprites{"character.svg", "board.svg", "gun.svg", "parachute.svg"};

    eng::Ref<eng::ui::Image> getWithTokensSlider, tokenCharacterSlider; // fills

    Variant commonVariant, rareVariant, epicVariant;
    eng::Ref<ItemSelectScreenScrolling> scrollingManager;

    eng::Rgba8 commonColour = 0, rareColour = 0, epicColour = 0;
    std::array<AbilityStuff, 4> abilities;

    // --- state ---
    ItemDataBase* baseCharData = nullptr;
    ItemDataBase* baseBoardData = nullptr;
    ItemDataBase* baseWeaponData = nullptr;
    ItemDataBase* baseParachuteData = nullptr;
    ItemDataBase* itemData = nullptr;
    eng::RoutineHandle centralItemIdleRoutine;
    static constexpr int MaxAbilityValue = 15;
    int PrevVariationSelected = 0;
    int prevItemSelected = -1;
    bool CanSwipeScroll = true;
    bool canSelectItemForUpgrade = false;
    bool animating = false;

    ItemSelectType CurrentSelectType() const { return currentSelectType_; }
    void SetCurrentSelectType(ItemSelectType type);

    // The ids the current tab shows, one per family, in display order.
    std::vector<int> SelectionListSorted() const;

    void Awake() override;
    void Show(bool animate) override;
    void Hide() override;
    void GemClick() override;
    void CoinClick() override;
    void EventTokensOnClick() override;
    void OnBackButtonPressed() override;
    const char* ScreenName() const override { return "MenuItemSelect"; }

    void InitScroll(int item);
    void MakeMesh(int id);
    // The model template and rarity the carousel shows for an item of the current tab.
    std::pair<eng::Object*, Rarity> SelectionListItemProto(int itemID, bool useVariant);
    void SetMeshAnimator(eng::Animator* animator);
    bool CanAffordUpgrade();
    bool CanAffordUpgrade(ItemSelectType type);
    bool CanAffordUpgrade(ItemSelectType type, int& itemId);
    void PostPurchaseSet();
    void SetEquipText(int id);
    void SetVariantSelectedOutline();
    // The item, given its pictures from the scene's table the first time it is shown.
    static ItemDataBase* Pictured(ItemDataBase* item);

    // The button handlers.
    void CharactersButtonOnClick() { TabOnClick(ItemSelectType::Characters); }
    void BoardsButtonOnClick() { TabOnClick(ItemSelectType::Hoverboards); }
    void GunsButtonOnClick() { TabOnClick(ItemSelectType::Weapons); }
    void ParachutesButtonOnClick() { TabOnClick(ItemSelectType::Parachutes); }
    void PlayButtonOnClick();
    void EquipButtonOnClick();
    void UnlockNowOnClick();
    void OpenHelpPanelOnClick();
    void CloseHelpPanelOnClick();
    void UpgradeItemOnClick();
    void SupplyDropMenuOnClick();
    void BackButtonOnClick();

    // The tab's catalogue item of an id; null when there is none.
    ItemDataBase* ItemOfTab(ItemSelectType type, int id) const;
    ItemDataBase* ItemOfTab(int id) const { return ItemOfTab(currentSelectType_, id); }
    // A switched-off copy of the built model of an item, made once and kept for the carousel (and
    // the end-of-run screen's picture of the character).
    eng::Object* ModelTemplate(ItemSelectType type, int id);

private:
    void BindOnce();
    void TabOnClick(ItemSelectType type);
    void SetButtonSelected();
    void FamilyLookup();
    void RefreshBadges();
    void DestroyItemMesh();
    // The start of every way off the screen: nothing while the carousel moves (null); otherwise
    // the forward or back sound, the item's model goes, and the menu stack to go on with.
    NMenuManager* LeaveScreen(bool forward);
    void Log(const std::string& name, const std::string& parameter, const std::string& value);
    eng::Object* ErrorTemplate(ItemSelectType type);
    static eng::Routine IdleMoves(MenuItemSelect* self, eng::Ref<eng::Animator> animator, ItemSelectType tab);

    ItemSelectType currentSelectType_ = ItemSelectType::Characters;
    std::array<std::vector<eng::Ref<eng::Object>>, 4> templates_;
    std::array<eng::Ref<eng::Object>, 4> errorTemplates_;
    std::vector<eng::Subscription> clicks_;
    eng::Subscription meshMade_;
    bool bound_ = false;
    bool castRead_ = false;
    std::map<std::string, std::string> castFiles_; // character id to model file
};

} // namespace fq
