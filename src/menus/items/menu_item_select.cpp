#include "menus/items/menu_item_select.h"

#include "engine/animation/animator.h"
#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/file_io.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/item_select_scrolling.h"
#include "player/animation/player_animation.h"
#include "player/equipment/hoverboard.h"
#include "player/input/input_manager.h"
#include "run/run_world.h"
#include "services/platform/attribution_instance.h"
#include "services/platform/wf_firebase.h"
#include "services/ui/menu_sounds.h"
#include "shop/store/billing_instance.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/item_ids.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/save_enums.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fq {

namespace {

using Stage = OnboardingTutorialStage;

// Reference pixels a selected variant button stands above the others.
constexpr float kVariantRaise = 10.0f;

eng::Ref<MenuItemSelect>& InstanceRef() {
    static eng::Ref<MenuItemSelect> instance;
    return instance;
}

int IndexIn(const std::array<int, 3>& ids, int id) {
    for (int i = 0; i < 3; ++i)
        if (ids[static_cast<size_t>(i)] == id)
            return i;
    return -1;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

const char* RarityName(Rarity rarity) {
    switch (rarity) {
    case Rarity::NONE:
        return "NONE";
    case Rarity::COMMON:
        return "COMMON";
    case Rarity::RARE:
        return "RARE";
    case Rarity::EPIC:
        return "EPIC";
    case Rarity::LEGENDARY:
        return "LEGENDARY";
    }
    return "";
}

void Fill(const eng::Ref<eng::ui::Image>& image, float amount) {
    if (eng::ui::Image* i = image.Get())
        i->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Tint(const eng::Ref<eng::ui::Image>& image, eng::Rgba8 colour) {
    if (eng::ui::Image* i = image.Get(); i && colour != 0)
        i->color = colour;
}

void ShowStars(const std::vector<eng::Ref<eng::Object>>& front,
               const std::vector<eng::Ref<eng::Object>>& back, int stars, int maxStars) {
    for (size_t i = 0; i < front.size(); ++i)
        eng::SetActive(front[i], static_cast<int>(i) < stars);
    for (size_t i = 0; i < back.size(); ++i)
        eng::SetActive(back[i], static_cast<int>(i) < maxStars);
}

const char* kTabFolders[] = {"characters", "hoverboards", "guns", "parachutes"};
const char* kErrorNames[] = {"ErrorCharacterProto", "ErrorHoverboardProto", "ErrorWeaponProto",
                             "ErrorParachuteProto"};

} // namespace

// --- the variant buttons ---

void MenuItemSelect::Variant::OnStart(MenuItemSelect& owner, int variation) {
    owner_ = &owner;
    variationIndex = variation;
    if (eng::ui::Button* button = variantButton.Get()) {
        if (const auto* rect = button->GetObject().GetComponent<eng::ui::RectTransform>())
            origPos = eng::Vec3(rect->anchoredPosition, 0.0f);
        click_ = button->onClick.Subscribe([this] { VariantOnClick(); });
    }
}

void MenuItemSelect::Variant::Setup(ItemDataBase* item) {
    itemData = item;
    eng::ui::Button* button = variantButton.Get();
    if (!button)
        return;
    button->GetObject().SetActive(item != nullptr);
    if (!item)
        return;
    ShowStars(starsFront, starsBack, item->StarRating(), item->MaxStarRating());
    // A locked variant is drawn grey over its rarity's colour.
    const bool unlocked = item->IsUnlocked();
    for (const auto& ref : greyscaleItems)
        if (eng::ui::Image* image = ref.Get())
            image->color = unlocked ? eng::PackRgba(255, 255, 255) : eng::PackRgba(150, 150, 160);
}

void MenuItemSelect::Variant::SetSelected(bool selected) {
    eng::SetActive(selectedOutline, selected);
    // Raised: the interface's y points down.
    if (eng::ui::Button* button = variantButton.Get())
        if (auto* rect = button->GetObject().GetComponent<eng::ui::RectTransform>())
            rect->anchoredPosition =
                eng::Vec2(origPos) + (selected ? eng::Vec2(0.0f, -kVariantRaise) : eng::Vec2(0.0f));
}

void MenuItemSelect::Variant::VariantOnClick() {
    MenuItemSelect* screen = Instance();
    if (!screen || !itemData)
        return;
    screen->PrevVariationSelected = variationIndex;
    screen->itemData = itemData;
    if (ItemSelectScreenScrolling* carousel = screen->scrollingManager.Get())
        carousel->UpdateCentreMesh();
    screen->SetEquipText(0);
    screen->SetVariantSelectedOutline();
}

// --- the ability bars ---

void MenuItemSelect::AbilityStuff::SetAbility(const std::string& icon, const std::string& name, int maximum,
                                              int next, int current) {
    eng::SetActive(abilityHolder, true);
    if (eng::ui::Image* image = abilityIcon.Get())
        image->SetSvg(icon);
    SetText(abilityName, name);
    const float full = static_cast<float>(MaxAbilityValue);
    Fill(abilityBarMax, static_cast<float>(maximum) / full);
    Fill(abilityBarNext, static_cast<float>(next) / full);
    Fill(abilityBarCurrent, static_cast<float>(current) / full);
}

void MenuItemSelect::AbilityStuff::NextAbilityBarSetActive(bool active) {
    eng::SetActive(abilityBarNext, active);
}

void MenuItemSelect::AbilityStuff::SetActive(bool active) {
    eng::SetActive(abilityHolder, active);
}

// --- the screen ---

MenuItemSelect::~MenuItemSelect() {
    if (InstanceRef().Get() == this)
        InstanceRef().Reset();
}

MenuItemSelect* MenuItemSelect::Instance() {
    return InstanceRef().Get();
}

void MenuItemSelect::SetCurrentSelectType(ItemSelectType type) {
    currentSelectType_ = type;
    SetButtonSelected();
}

void MenuItemSelect::SetButtonSelected() {
    eng::SetActive(charactersButtonSelected, currentSelectType_ == ItemSelectType::Characters);
    eng::SetActive(hoverboardsButtonSelected, currentSelectType_ == ItemSelectType::Hoverboards);
    eng::SetActive(weaponsButtonSelected, currentSelectType_ == ItemSelectType::Weapons);
    eng::SetActive(parachutesButtonSelected, currentSelectType_ == ItemSelectType::Parachutes);
}

std::vector<int> MenuItemSelect::SelectionListSorted() const {
    // The running seasonal event's items arrive with the seasonal events; until then the lists
    // hold the families and the event items already owned.
    const bool seasonalEventActive = false;
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        return world && world->characters
                   ? world->characters->CharacterSelectListSortedVariants(seasonalEventActive)
                   : std::vector<int>{};
    case ItemSelectType::Hoverboards:
        return world && world->hoverboards
                   ? world->hoverboards->HoverboardSelectListSortedVariants(seasonalEventActive)
                   : std::vector<int>{};
    case ItemSelectType::Parachutes:
        return ParachuteData::parachuteSelectListSortedVariants;
    case ItemSelectType::Weapons:
        break;
    }
    return WeaponData::weaponSelectListSortedVariants;
}

ItemDataBase* MenuItemSelect::ItemOfTab(ItemSelectType type, int id) const {
    if (!world)
        return nullptr;
    switch (type) {
    case ItemSelectType::Characters:
        return world->characters ? world->characters->GetDataForID(id) : nullptr;
    case ItemSelectType::Hoverboards:
        return world->hoverboards ? world->hoverboards->GetDataForID(id) : nullptr;
    case ItemSelectType::Parachutes:
        return world->parachutes ? world->parachutes->GetDataForID(id) : nullptr;
    case ItemSelectType::Weapons:
        break;
    }
    return world->weapons ? world->weapons->GetDataForID(id) : nullptr;
}

void MenuItemSelect::Awake() {
    IMenu::Awake();
    InstanceRef() = this;
    BindOnce();
}

void MenuItemSelect::BindOnce() {
    // Bound once the scene has set the references (at creation in a building scene, else at the
    // first show), and before the first frame: the manager's may already open the screen.
    if (bound_ || !Panel.Get())
        return;
    bound_ = true;
    const auto bind = [this](const eng::Ref<eng::ui::Button>& ref, void (MenuItemSelect::*handler)()) {
        if (eng::ui::Button* button = ref.Get())
            clicks_.push_back(button->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(characterButton, &MenuItemSelect::CharactersButtonOnClick);
    bind(boardsButton, &MenuItemSelect::BoardsButtonOnClick);
    bind(gunsButton, &MenuItemSelect::GunsButtonOnClick);
    bind(parachutesButton, &MenuItemSelect::ParachutesButtonOnClick);
    bind(playButton, &MenuItemSelect::PlayButtonOnClick);
    bind(onboardingPlayButton, &MenuItemSelect::PlayButtonOnClick);
    bind(equipButton, &MenuItemSelect::EquipButtonOnClick);
    bind(coinsGemsPurchaseNowButton, &MenuItemSelect::UnlockNowOnClick);
    bind(helpButton, &MenuItemSelect::OpenHelpPanelOnClick);
    bind(abilitiesCloseButton, &MenuItemSelect::CloseHelpPanelOnClick);
    bind(abilitiesCloseGreenButton, &MenuItemSelect::CloseHelpPanelOnClick);
    bind(upgradeButton, &MenuItemSelect::UpgradeItemOnClick);
    bind(onboardingUpgradeButton, &MenuItemSelect::UpgradeItemOnClick);
    bind(supplyDropButton, &MenuItemSelect::SupplyDropMenuOnClick);
    bind(closeButton, &MenuItemSelect::BackButtonOnClick);
    commonVariant.OnStart(*this, 0);
    rareVariant.OnStart(*this, 1);
    epicVariant.OnStart(*this, 2);
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        InputManager* input =
            world && world->run && world->run->input ? world->run->input : InputManager::Instance();
        carousel->OnStart(input);
        meshMade_ =
            carousel->onMakeMesh.Subscribe([this](eng::Animator* animator) { SetMeshAnimator(animator); });
    }
}

void MenuItemSelect::RefreshBadges() {
    eng::SetActive(charactersExclamation, CanAffordUpgrade(ItemSelectType::Characters));
    eng::SetActive(boardsExclamation, CanAffordUpgrade(ItemSelectType::Hoverboards));
    eng::SetActive(weaponsExclamation, CanAffordUpgrade(ItemSelectType::Weapons));
    eng::SetActive(parachutesExclamation, CanAffordUpgrade(ItemSelectType::Parachutes));
}

void MenuItemSelect::Log(const std::string& name, const std::string& parameter, const std::string& value) {
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(name, parameter, value);
}

NMenuManager* MenuItemSelect::LeaveScreen(bool forward) {
    if (animating)
        return nullptr;
    if (world && world->sounds) {
        if (forward)
            world->sounds->PlayMenuForward();
        else
            world->sounds->PlayMenuBack();
    }
    DestroyItemMesh();
    return NMenuManager::Manager();
}

void MenuItemSelect::DestroyItemMesh() {
    if (eng::Object* mesh = itemMesh.Get(); mesh && !mesh->PendingDestroy())
        mesh->GetScene().Destroy(*mesh);
    itemMesh.Reset();
}

void MenuItemSelect::Show(bool animate) {
    BindOnce();
    IMenu::Show(true);
    RefreshBadges();
    CanSwipeScroll = true;
    if (SaveData::OnboardingStageEnum() == Stage::DirectToHoverboardSelect) {
        SaveData::SetOnboardingStageEnum(Stage::HoverboardSelectForceUpgrade);
        eng::SetActive(onboardingUpgradeTutorialHolder, true);
        SetTutorialDarken(true);
        CanSwipeScroll = false;
        SetCurrentSelectType(ItemSelectType::Hoverboards);
        canSelectItemForUpgrade = false;
    }
    PrevVariationSelected = 0;
    itemData = nullptr;
    eng::SetActive(helpButton, false);
    eng::SetActive(noUpgradesHolder, false);

    const char* page = "Weapon_Select_Menu";
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        prevItemSelected = SaveData::CharacterSelected();
        page = "Character_Select_Menu";
        eng::SetActive(helpButton, true);
        break;
    case ItemSelectType::Hoverboards:
        prevItemSelected = SaveData::HoverboardSelected();
        page = "Hoverboard_Select_Menu";
        break;
    case ItemSelectType::Weapons:
        prevItemSelected = SaveData::WeaponSelected();
        break;
    case ItemSelectType::Parachutes:
        prevItemSelected = SaveData::ParachuteSelected();
        page = "Parachute_Select_Menu";
        eng::SetActive(noUpgradesHolder, true);
        break;
    }
    // A saved id that names no item (a damaged store) shows the catalogue's first.
    if (!ItemOfTab(prevItemSelected))
        prevItemSelected = 0;
    itemData = ItemOfTab(prevItemSelected);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView(page);

    FamilyLookup();
    if (animate)
        MakeMesh(prevItemSelected);
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        carousel->OnShow(prevItemSelected);
        carousel->UpdateCentreMesh();
    }
    SetVariantSelectedOutline();

    if (canSelectItemForUpgrade) {
        canSelectItemForUpgrade = false;
        for (ItemSelectType type :
             {ItemSelectType::Characters, ItemSelectType::Hoverboards, ItemSelectType::Weapons}) {
            int id = -1;
            if (CanAffordUpgrade(type, id)) {
                SetCurrentSelectType(type);
                Show(animate);
                InitScroll(id);
                break;
            }
        }
    }
}

void MenuItemSelect::FamilyLookup() {
    ItemDataBase* item = itemData;
    if (!item)
        return;
    const std::vector<int> list = SelectionListSorted();
    const std::array<int, 3> ids = item->Def().variantIDs;
    const int selected = prevItemSelected;
    bool found = false;
    for (int i = 0; i < 3; ++i)
        if (Contains(list, ids[static_cast<size_t>(i)])) {
            PrevVariationSelected = IndexIn(ids, selected);
            prevItemSelected = ids[static_cast<size_t>(i)];
            found = true;
        }
    // An item outside every family (or not a member of its own list) stays itself.
    if (!found || PrevVariationSelected < 0) {
        PrevVariationSelected = std::max(0, IndexIn(ids, selected));
        if (!found)
            return;
    }
    if (ItemDataBase* rep = ItemOfTab(prevItemSelected)) {
        const int member = rep->Def().variantIDs[static_cast<size_t>(PrevVariationSelected)];
        if (ItemDataBase* chosen = ItemOfTab(member))
            itemData = chosen;
    }
}

void MenuItemSelect::MakeMesh(int id) {
    prevItemSelected = id;
    itemData = ItemOfTab(id);
    if (itemData) {
        // The family's representative keeps the variant already chosen (the equipped rare one
        // on a show); any other member is its own variant.
        const std::array<int, 3> ids = itemData->Def().variantIDs;
        const int kept = PrevVariationSelected;
        const bool keepVariant = kept >= 0 && kept < 3 && ids[static_cast<size_t>(kept)] >= 0 &&
                                 IndexIn(ids, id) == 0 && Contains(SelectionListSorted(), id);
        FamilyLookup();
        if (keepVariant) {
            PrevVariationSelected = kept;
            if (ItemDataBase* chosen = ItemOfTab(ids[static_cast<size_t>(kept)]))
                itemData = chosen;
        }
    }
    SetEquipText(id);
    DestroyItemMesh();
    prevItemSelected = id;
}

void MenuItemSelect::InitScroll(int item) {
    ItemDataBase* base = ItemOfTab(item);
    if (!base)
        return;
    // Every tab: a variant index that names no member of the item's family becomes the item's own.
    const std::array<int, 3>& baseIds = base->Def().variantIDs;
    if (PrevVariationSelected < 0 || PrevVariationSelected > 2 ||
        baseIds[static_cast<size_t>(PrevVariationSelected)] == -1)
        PrevVariationSelected = std::max(0, IndexIn(baseIds, item));
    ItemDataBase* chosen = ItemOfTab(baseIds[static_cast<size_t>(PrevVariationSelected)]);
    if (!chosen)
        chosen = base;
    prevItemSelected = item;
    const std::vector<int> list = SelectionListSorted();
    const std::array<int, 3> ids = chosen->Def().variantIDs;
    int representative = item;
    for (int i = 0; i < 3; ++i)
        if (Contains(list, ids[static_cast<size_t>(i)])) {
            PrevVariationSelected = std::max(0, IndexIn(ids, prevItemSelected));
            representative = ids[static_cast<size_t>(i)];
            break;
        }
    if (ItemDataBase* rep = ItemOfTab(prevItemSelected))
        if (ItemDataBase* member =
                ItemOfTab(rep->Def().variantIDs[static_cast<size_t>(PrevVariationSelected)]))
            itemData = member;
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        carousel->OnShow(representative);
        carousel->UpdateCentreMesh();
    }
    MakeMesh(prevItemSelected);
}

eng::Object* MenuItemSelect::ErrorTemplate(ItemSelectType type) {
    eng::Ref<eng::Object>& ref = errorTemplates_[static_cast<size_t>(type)];
    if (!ref.Get()) {
        eng::Object& empty = GetScene().CreateObject(kErrorNames[static_cast<int>(type)], &GetObject());
        empty.SetActive(false);
        ref = &empty;
    }
    return ref.Get();
}

eng::Object* MenuItemSelect::ModelTemplate(ItemSelectType type, int id) {
    if (id < 0 || id > 63)
        return nullptr;
    std::vector<eng::Ref<eng::Object>>& cache = templates_[static_cast<size_t>(type)];
    if (cache.size() <= static_cast<size_t>(id))
        cache.resize(static_cast<size_t>(id) + 1);
    if (eng::Object* cached = cache[static_cast<size_t>(id)].Get())
        return cached;
    std::string path = fmt::format("models/items/{}/{:02}.glb", kTabFolders[static_cast<int>(type)], id);
    eng::AssetStore& assets = GetEngine().Assets();
    if (type == ItemSelectType::Characters) {
        // The cast's files are named by the characters' index, read once per screen.
        if (!castRead_) {
            castRead_ = true;
            std::string text;
            if (eng::ReadFile(assets.Settings().root + "/models/characters/index.json", text).Ok()) {
                const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
                if (parsed.is_object())
                    for (const auto& [key, value] : parsed.items())
                        if (value.is_string())
                            castFiles_[key] = value.get<std::string>();
            }
        }
        const auto file = castFiles_.find(std::to_string(id));
        if (file == castFiles_.end())
            return nullptr;
        path = "models/characters/" + file->second;
    }
    eng::ModelAsset* model = assets.Load({path, ""});
    if (!model)
        return nullptr;
    eng::Object& copy = assets.Instantiate(*model, GetScene(), &GetObject());
    copy.SetActive(false);
    if (type == ItemSelectType::Characters && !copy.GetComponentInChildren<eng::Animator>(true))
        if (auto controller = PlayerAnimation::CharacterController(assets.Settings().root))
            copy.AddComponent<eng::Animator>(controller);
    cache[static_cast<size_t>(id)] = &copy;
    return &copy;
}

std::pair<eng::Object*, Rarity> MenuItemSelect::SelectionListItemProto(int itemID, bool useVariant) {
    if (useVariant) {
        const ItemDataBase* item = ItemOfTab(itemID);
        const int variant = std::clamp(PrevVariationSelected, 0, 2);
        itemID = item ? item->Def().variantIDs[static_cast<size_t>(variant)] : 0;
        if (item && itemID < 0)
            itemID = item->ItemId();
    }
    ItemDataBase* item = ItemOfTab(itemID);
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        baseCharData = item;
        break;
    case ItemSelectType::Hoverboards:
        baseBoardData = item;
        break;
    case ItemSelectType::Weapons:
        baseWeaponData = item;
        break;
    case ItemSelectType::Parachutes:
        baseParachuteData = item;
        break;
    }
    if (!item)
        return {ErrorTemplate(currentSelectType_), Rarity::COMMON};
    eng::Object* model = ModelTemplate(currentSelectType_, itemID);
    return {model ? model : ErrorTemplate(currentSelectType_), item->Def().rarity};
}

eng::Routine MenuItemSelect::IdleMoves(MenuItemSelect* self, eng::Ref<eng::Animator> animator,
                                       ItemSelectType tab) {
    co_await eng::WaitSeconds{0.25f};
    eng::Animator* target = animator.Get();
    if (!target)
        if (ItemSelectScreenScrolling* carousel = self->scrollingManager.Get())
            target = carousel->centreData.GetAnimator();
    if (!target)
        co_return;
    eng::Random* random = self->world ? self->world->random : nullptr;
    if (tab == ItemSelectType::Characters) {
        static const char* kDances[] = {"Dance1", "Dance2", "Dance3", "Dance4", "Dance5"};
        target->SetTrigger(kDances[random ? random->Range(0, 5) : 0]);
    } else if (tab == ItemSelectType::Hoverboards) {
        target->SetInteger("Hoverboard_JumpIndex", random ? random->Range(0, 4) : 0);
        target->SetTrigger("Hoverboard_Jump");
    }
}

void MenuItemSelect::SetMeshAnimator(eng::Animator* animator) {
    if (!IsPanelShowing() || !animator)
        return;
    if (currentSelectType_ == ItemSelectType::Hoverboards) {
        if (Hoverboard* board = animator->GetObject().GetComponentInParent<Hoverboard>())
            board->SetDissolveMaterialSolid();
    } else if (currentSelectType_ == ItemSelectType::Characters) {
        // The hub's idle controller is the characters' shared one, whose first state is the idle.
        if (auto controller = PlayerAnimation::CharacterController(GetEngine().Assets().Settings().root))
            animator->SetController(controller);
    }
    ItemSelectScreenScrolling* carousel = scrollingManager.Get();
    const bool dances = !world || !world->remote || world->remote->EnableDanceMoves();
    if (carousel && animator == carousel->centreData.GetAnimator() && dances) {
        if (centralItemIdleRoutine)
            StopRoutine(centralItemIdleRoutine);
        centralItemIdleRoutine =
            StartRoutine(IdleMoves(this, eng::Ref<eng::Animator>(animator), currentSelectType_));
    }
}

bool MenuItemSelect::CanAffordUpgrade() {
    for (ItemSelectType type : {ItemSelectType::Characters, ItemSelectType::Hoverboards,
                                ItemSelectType::Weapons, ItemSelectType::Parachutes})
        if (CanAffordUpgrade(type))
            return true;
    return false;
}

bool MenuItemSelect::CanAffordUpgrade(ItemSelectType type) {
    int id = -1;
    return CanAffordUpgrade(type, id);
}

bool MenuItemSelect::CanAffordUpgrade(ItemSelectType type, int& itemId) {
    itemId = -1;
    if (type == ItemSelectType::Parachutes || !world)
        return false;
    const int coins = SaveData::Coins();
    const auto search = [&](const auto* catalogue) {
        if (!catalogue)
            return false;
        for (const auto& record : catalogue->Records())
            if (record->CanUpgrade() && record->GetPriceToUpgrade() <= coins && record->IsUnlocked()) {
                itemId = record->ItemId();
                return true;
            }
        return false;
    };
    switch (type) {
    case ItemSelectType::Characters:
        return search(world->characters);
    case ItemSelectType::Hoverboards:
        return search(world->hoverboards);
    case ItemSelectType::Weapons:
        return search(world->weapons);
    case ItemSelectType::Parachutes:
        break;
    }
    return false;
}

void MenuItemSelect::PostPurchaseSet() {
    EquipButtonOnClick();
}

void MenuItemSelect::SetVariantSelectedOutline() {
    commonVariant.SetSelected(PrevVariationSelected == 0);
    rareVariant.SetSelected(PrevVariationSelected == 1);
    epicVariant.SetSelected(PrevVariationSelected == 2);
}

void MenuItemSelect::SetEquipText(int /*id*/) {
    ItemDataBase* item = itemData;
    if (!item)
        return;
    const ItemSelectType tab = currentSelectType_;
    const int xpLevel = world && world->xp ? world->xp->XPLevel() : 0;
    const int id = item->ItemId();

    // Unlock on sight: the level it waits for has been reached. Its popup is not wanted here, and
    // the queue of popups is emptied with it.
    if (tab != ItemSelectType::Parachutes && !item->IsUnlocked() &&
        xpLevel >= item->Def().levelToEnableSupplyDrop &&
        !(tab == ItemSelectType::Characters && id == static_cast<int>(CharacterIDs::RedRobotMan))) {
        item->Unlock(false, false, true);
        if (NMenuManager* manager = NMenuManager::Manager())
            manager->itemsUnlockedQueue.clear();
    }

    SetVariantSelectedOutline();
    SetText(nameText, item->Name());
    SetText(descriptionText, item->Def().description);
    SetText(rarityText, RarityName(item->Def().rarity));
    SetText(levelText, item->IsUnlocked() ? fmt::format("Level {}", item->Level()) : std::string());
    switch (item->Def().rarity) {
    case Rarity::COMMON:
        Tint(rarityBox, rarityBoxCommonSprite);
        Tint(tokenFrame, commonTokenFrame);
        Tint(spotlight, commonColour);
        Tint(tokenBarFillImage, tokenSliderCommonSprite);
        break;
    case Rarity::RARE:
        Tint(rarityBox, rarityBoxRareSprite);
        Tint(tokenFrame, rareTokenFrame);
        Tint(spotlight, rareColour);
        Tint(tokenBarFillImage, tokenSliderRareSprite);
        break;
    case Rarity::EPIC:
        Tint(rarityBox, rarityBoxEpicSprite);
        Tint(tokenFrame, epicTokenFrame);
        Tint(spotlight, epicColour);
        Tint(tokenBarFillImage, tokenSliderEpicSprite);
        break;
    default:
        break;
    }
    const std::array<int, 3> family = item->Def().variantIDs;
    if (family[0] >= 0 || family[1] >= 0 || family[2] >= 0) {
        commonVariant.Setup(ItemOfTab(tab, family[0]));
        rareVariant.Setup(ItemOfTab(tab, family[1]));
        epicVariant.Setup(ItemOfTab(tab, family[2]));
    }

    // The equip area.
    eng::SetActive(equippedTick, false);
    eng::SetActive(coinsGemsPurchaseNowButton, false);
    eng::SetActive(equipButton, true);
    eng::SetActive(variationLockedObject, false);
    if (item->IsEquipped()) {
        eng::SetActive(equippedTick, true);
        SetText(equipText, "Equipped");
    } else if (item->IsUnlocked()) {
        SetText(equipText, "Equip");
    } else if (item->Def().unlockNowPrice.has_value()) {
        eng::SetActive(equipButton, false);
        eng::SetActive(variationLockedObject, true);
    } else {
        const int buyType = world && world->remote ? world->remote->InstaBuyButtonType() : 3;
        // Types 3 and 4 show the item's store price; without a store product (the store not up
        // yet) there is no price to show and the button stays hidden.
        const WFIAP* product = BillingInstance::FindProduct(item->Def().iapType);
        if (buyType == 4 && product)
            SetText(equipText, product->priceNoSymbol);
        else if (buyType == 3 && product)
            SetText(equipText, product->price);
        else if (buyType == 2)
            SetText(equipText, "BUY");
        else
            eng::SetActive(equipButton, false);
    }

    // The ability bars.
    const bool unlocked = item->IsUnlocked();
    for (AbilityStuff& ability : abilities) {
        ability.NextAbilityBarSetActive(unlocked);
        ability.SetActive(false);
    }
    struct Bar {
        const std::string* icon;
        const char* name;
        int maximum, next, current;
    };
    std::vector<Bar> bars;
    const Bar one{nullptr, "", item->GetAbilityOneMaxStat(), item->GetAbilityOneNextStat(),
                  item->GetAbilityOneStat()};
    const Bar two{nullptr, "", item->GetAbilityTwoMaxStat(), item->GetAbilityTwoNextStat(),
                  item->GetAbilityTwoStat()};
    const Bar three{nullptr, "", item->GetAbilityThreeMaxStat(), item->GetAbilityThreeNextStat(),
                    item->GetAbilityThreeStat()};
    const Bar four{nullptr, "", item->GetAbilityFourMaxStat(), item->GetAbilityFourNextStat(),
                   item->GetAbilityFourStat()};
    const auto with = [](Bar bar, const std::string& icon, const char* name) {
        bar.icon = &icon;
        bar.name = name;
        return bar;
    };
    switch (tab) {
    case ItemSelectType::Characters:
        bars = {with(one, doubleCoinsSprite, "Double coins"), with(two, magnetSprite, "Magnet"),
                with(three, scoreDoublerSprite, "Score doubler"), with(four, shieldSprite, "Shield")};
        break;
    case ItemSelectType::Hoverboards:
        bars = {with(one, speedboostSprite, "Speed boost"), with(two, recoverySprite, "Recovery"),
                with(three, xpSprite, "XP bonus")};
        break;
    case ItemSelectType::Weapons:
        bars = {with(one, ammoSprite, "Ammo"), with(two, reloadSprite, "Reload"),
                with(three, xpSprite, "XP bonus")};
        break;
    case ItemSelectType::Parachutes:
        break;
    }
    for (size_t i = 0; i < bars.size(); ++i)
        abilities[i].SetAbility(*bars[i].icon, bars[i].name, bars[i].maximum, bars[i].next, bars[i].current);

    // The stars.
    ShowStars(abilityStarArray, abilityStarBackArray, item->StarRating(), item->MaxStarRating());
    if (SaveData::OnboardingStageEnum() == Stage::HoverboardSelectForceUpgrade)
        ShowStars(tutorialStarFrontArray, tutorialStarBackArray, item->StarRating(), item->MaxStarRating());

    if (eng::ui::Image* icon = itemIcon.Get())
        icon->SetSvg(tokenSprites[static_cast<size_t>(tab)]);

    // The progress area.
    for (const eng::Ref<eng::Object>* holder : {&tokenCharacterDataHolder, &levelLockedHolder,
                                                &getWithTokensHolder, &maxLevelHolder, &upgradeButtonShine})
        eng::SetActive(*holder, false);
    eng::SetActive(tokenFrame, false);
    eng::SetActive(upgradeButton, false);
    if (tab == ItemSelectType::Parachutes) {
        eng::SetActive(tokenFrame, true);
        eng::SetActive(maxLevelHolder, true);
        return;
    }
    const int tokens = item->Tokens(), needed = item->TokensToUpgradeLevel();
    Fill(getWithTokensSlider, needed != 0 ? static_cast<float>(tokens) / static_cast<float>(needed) : 0.0f);
    SetText(getWithTokensSliderText, fmt::format("{}/{}", tokens, needed));
    const auto levelLocked = [&](const char* pre, const std::string& level) {
        eng::SetActive(levelLockedHolder, true);
        SetText(levelLockedPreText, pre);
        SetText(levelLockedText, level);
    };
    const bool seasonalBoard =
        tab == ItemSelectType::Hoverboards && (id == static_cast<int>(HoverboardIDs::BananamanBoard) ||
                                               id == static_cast<int>(HoverboardIDs::FishmanBoard) ||
                                               id == static_cast<int>(HoverboardIDs::TomatomanBoard));
    const bool seasonalCharacter =
        tab == ItemSelectType::Characters &&
        (id == static_cast<int>(CharacterIDs::Bananaman) || id == static_cast<int>(CharacterIDs::Fishman) ||
         id == static_cast<int>(CharacterIDs::Tomatoman));
    if (!unlocked && seasonalBoard) {
        levelLocked("Season Event Level", "10");
    } else if (!unlocked && tab == ItemSelectType::Characters &&
               id == static_cast<int>(CharacterIDs::RedRobotMan)) {
        eng::SetActive(tokenCharacterDataHolder, true);
        Fill(tokenCharacterSlider, static_cast<float>(SaveData::ExoTokens()) / 100.0f);
        SetText(tokenCharacterSliderText, fmt::format("{}/{}", SaveData::ExoTokens(), 100));
        eng::SetActive(equipButton, false);
        eng::SetActive(variationLockedObject, true);
    } else if (!unlocked && seasonalCharacter) {
        levelLocked("Season Event Level", "30");
    } else if (!unlocked && xpLevel < item->Def().levelToEnableSupplyDrop) {
        levelLocked("Unlock at level", fmt::format("{}", item->Def().levelToEnableSupplyDrop));
    } else if (!unlocked) {
        eng::SetActive(getWithTokensHolder, true);
    } else {
        eng::SetActive(tokenFrame, true);
        if (item->CanUpgrade()) {
            eng::SetActive(upgradeButton, true);
            const std::string price = eng::culture::FormatThousands(item->GetPriceToUpgrade());
            SetText(upgradeButtonText, price);
            SetText(tutorialUpgradeCostText, price);
            if (SaveData::Coins() >= item->GetPriceToUpgrade())
                eng::SetActive(upgradeButtonShine, true);
        } else if (item->Level() >= item->MaxLevel()) {
            eng::SetActive(maxLevelHolder, true);
        } else {
            eng::SetActive(getWithTokensHolder, true);
        }
    }
}

void MenuItemSelect::TabOnClick(ItemSelectType type) {
    if (animating || currentSelectType_ == type)
        return;
    if (world && world->sounds)
        world->sounds->PlayMenuForward();
    DestroyItemMesh();
    SetCurrentSelectType(type);
    Show(true);
}

void MenuItemSelect::Hide() {
    CloseHelpPanelOnClick();
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get())
        carousel->OnHide();
    IMenu::Hide();
}

void MenuItemSelect::CoinClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayShopMenu(ShopNavigation::COINS, "Item Select");
}

void MenuItemSelect::GemClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayShopMenu(ShopNavigation::GEMS, "Item Select");
}

void MenuItemSelect::EventTokensOnClick() {
    if (NMenuManager* manager = LeaveScreen(false))
        manager->DisplayEventsShop();
}

void MenuItemSelect::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuItemSelect::BackButtonOnClick() {
    if (SaveData::OnboardingStageEnum() != Stage::OnboardingEnd)
        return;
    if (NMenuManager* manager = LeaveScreen(false))
        manager->PopMenu();
}

void MenuItemSelect::OpenHelpPanelOnClick() {
    eng::SetActive(helpPanel, true);
    SetTutorialDarken(true);
}

void MenuItemSelect::CloseHelpPanelOnClick() {
    eng::SetActive(helpPanel, false);
    SetTutorialDarken(false);
}

void MenuItemSelect::SupplyDropMenuOnClick() {
    if (NMenuManager* manager = LeaveScreen(true))
        manager->DisplaySupplyDropMenu();
}

void MenuItemSelect::EquipButtonOnClick() {
    ItemDataBase* item = itemData;
    if (!IsPanelShowing() || !item)
        return;
    if (item->IsEquipped() || item->IsUnlocked()) {
        if (!item->IsEquipped())
            Log("ItemEquip", "Item_Equipped", ItemDataBase::CleanedName(item->Name(), false));
        switch (currentSelectType_) {
        case ItemSelectType::Parachutes:
            SaveData::SetParachuteSelected(item->ItemId());
            break;
        case ItemSelectType::Hoverboards:
            SaveData::SetHoverboardSelected(item->ItemId());
            break;
        case ItemSelectType::Weapons:
            SaveData::SetWeaponSelected(item->ItemId());
            break;
        case ItemSelectType::Characters:
            SaveData::SetCharacterSelected(item->ItemId());
            break;
        }
    } else if (currentSelectType_ == ItemSelectType::Characters) {
        // A locked character is bought from the store; its grant unlocks and equips it.
        if (WFIAP* product = BillingInstance::FindProduct(item->Def().iapType))
            BillingInstance::RequestPurchase(*product);
    }
    SetEquipText(0);
}

void MenuItemSelect::UnlockNowOnClick() {
    ItemDataBase* item = itemData;
    if (!item || !item->Def().unlockNowPrice)
        return;
    const int price = *item->Def().unlockNowPrice;
    if (currentSelectType_ == ItemSelectType::Parachutes) {
        if (SaveData::EventTokens() >= price)
            item->Unlock(true, true, false);
    } else if (NMenuManager* manager = NMenuManager::Manager()) {
        const bool coins = price > 0;
        const int amount = std::abs(price);
        if (manager->CanAfford(coins, amount, true)) {
            if (coins)
                SaveData::SetCoins(SaveData::Coins() - amount);
            else
                SaveData::SetGems(SaveData::Gems() - amount);
            // The price is taken: an item still short of its first step's tokens is unlocked by
            // the purchase itself rather than left locked.
            item->CompleteBuyNow(true);
        }
    }
    SetEquipText(0);
}

void MenuItemSelect::UpgradeItemOnClick() {
    ItemDataBase* item = itemData;
    if (!item)
        return;
    if (currentSelectType_ == ItemSelectType::Hoverboards &&
        SaveData::OnboardingStageEnum() == Stage::HoverboardSelectForceUpgrade) {
        // The lesson's upgrade is always paid, as far as the coins go.
        SaveData::SetCoins(std::max(0, SaveData::Coins() - item->GetPriceToUpgrade()));
        item->Upgrade(false);
        SetEquipText(0);
        SaveData::SetOnboardingStageEnum(Stage::ForcePlay);
        eng::SetActive(onboardingUpgradeTutorialHolder, false);
        eng::SetActive(onboardingPlayTutorialHolder, true);
        eng::SetActive(boardsExclamation, CanAffordUpgrade(ItemSelectType::Hoverboards));
        Log("Onboarding", "value", "UpgradeButton_2");
        return;
    }
    // Only an item with the tokens of its next level shows the button; a press that comes
    // anyway (the driver, a double tap after the last level) changes nothing.
    if (!item->CanUpgrade())
        return;
    const char* banner = "Weapon Upgraded!";
    switch (currentSelectType_) {
    case ItemSelectType::Characters:
        banner = "Character Upgraded!";
        break;
    case ItemSelectType::Hoverboards:
        banner = "Hoverboard Upgraded!";
        break;
    case ItemSelectType::Weapons:
        break;
    case ItemSelectType::Parachutes:
        banner = "Parachute Upgraded!";
        break;
    }
    NMenuManager* manager = NMenuManager::Manager();
    const int price = item->GetPriceToUpgrade();
    if (!manager || !manager->CanAfford(true, price, true))
        return;
    SaveData::SetCoins(SaveData::Coins() - price);
    item->Upgrade(false);
    SetEquipText(0);
    manager->ShowItemUpgradeAnim(banner);
    RefreshBadges();
}

void MenuItemSelect::PlayButtonOnClick() {
    NMenuManager* manager = LeaveScreen(true);
    if (!manager)
        return;
    const bool forcedPlay = SaveData::OnboardingStageEnum() == Stage::ForcePlay;
    if (forcedPlay) {
        Log("Onboarding", "value", "Play_2");
        Log("Onboarding", "value", "MenuTutorialComplete");
        eng::SetActive(onboardingPlayTutorialHolder, false);
        if (world && world->attribution)
            world->attribution->SetTutorialComplete();
        SaveData::SetOnboardingStageEnum(Stage::OnboardingEnd);
    }
    // The hub's offer of a trial character comes first, as on the hub's own Play (not after the
    // onboarding's forced play).
    if (!forcedPlay)
        if (MenuMain2New* hub = manager->menuMain2New.Get(); hub && hub->CanShowTrial()) {
            manager->DisplayTrialCharacterMenu(true);
            return;
        }
    manager->ClearToMainMenu(true, true);
}

} // namespace fq
