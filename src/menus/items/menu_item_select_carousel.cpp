// The item screen's side of the carousel: which family member the centre shows, the model
// templates the carousel copies, and the centred model's idle moves.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/io/assets/model_asset.h"
#include "engine/io/file_io.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "menus/core/menu_world.h"
#include "menus/items/item_select_scrolling.h"
#include "menus/items/menu_item_select.h"
#include "player/animation/player_animation.h"
#include "player/equipment/hoverboard.h"
#include "state/items/item_data_base.h"
#include "state/remote_config/remote_config_data.h"

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace fq {

namespace {

// Gives the slot of an id among a family's three variants, the first one if it occurs twice, or -1
// when it is absent. An empty slot itself holds -1, so only real ids should be looked up: in {4,
// 9, -1}, id 9 gives 1, id 7 gives -1, but id -1 gives 2.
int IndexIn(const std::array<int, 3>& ids, int id) {
    for (int i = 0; i < 3; ++i)
        if (ids[static_cast<size_t>(i)] == id)
            return i;
    return -1;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Indexed by the value of ItemSelectType, like kErrorNames and kBaseData below, so the entries
// must keep the enum's order.
const char* kTabFolders[] = {"characters", "hoverboards", "guns", "parachutes"};
const char* kErrorNames[] = {"ErrorCharacterProto", "ErrorHoverboardProto", "ErrorWeaponProto",
                             "ErrorParachuteProto"};

// Where the carousel's last looked-up item of each tab is kept, by tab.
ItemDataBase* MenuItemSelect::*const kBaseData[] = {
    &MenuItemSelect::baseCharData, &MenuItemSelect::baseBoardData, &MenuItemSelect::baseWeaponData,
    &MenuItemSelect::baseParachuteData};

// The controller a board plays on its own: still, and a trick on "Hoverboard_Jump". Read once.
std::shared_ptr<const eng::AnimatorController> BoardController(const std::string& assetRoot) {
    // The cached controller is tied to its path, so another asset root reads the file again. A
    // failed read or parse returns null and leaves the cache as it was: the next call tries again
    // and logs again.
    static std::string loadedFrom;
    static std::shared_ptr<const eng::AnimatorController> loaded;
    const std::string path = assetRoot + "/models/items/hoverboards/controller.json";
    if (loaded && loadedFrom == path)
        return loaded;
    std::string text, error;
    if (const eng::FileStatus status = eng::ReadFile(path, text); !status.Ok()) {
        eng::Log::Error("MenuItemSelect:: {}", status.message);
        return nullptr;
    }
    std::optional<eng::AnimatorController> controller = eng::ReadAnimatorController(text, &error);
    if (!controller) {
        eng::Log::Error("MenuItemSelect:: {}: {}", path, error);
        return nullptr;
    }
    loaded = std::make_shared<const eng::AnimatorController>(std::move(*controller));
    loadedFrom = path;
    return loaded;
}

} // namespace

void MenuItemSelect::DestroyItemMesh() {
    // An object already waiting for destruction is not handed to the scene a second time. The
    // handle is emptied in either case.
    if (eng::Object* mesh = itemMesh.Get(); mesh && !mesh->PendingDestroy())
        mesh->GetScene().Destroy(*mesh);
    itemMesh.Reset();
}

// Moves the selection from a member to its family's representative, while itemData follows the
// member. With a family {4, 9, 12} of which the list shows 4, entering with prevItemSelected 9
// leaves PrevVariationSelected 1, prevItemSelected 4 and itemData on item 9.
void MenuItemSelect::FamilyLookup() {
    ItemDataBase* item = itemData;
    if (!item)
        return;
    const std::vector<int> list = SelectionListSorted();
    const std::array<int, 3> ids = item->Def().variantIDs;
    // The loop overwrites prevItemSelected, so the id to find in the family is kept from before
    // it.
    const int selected = prevItemSelected;
    bool found = false;
    // There is no early exit: if the list held several members of the family, the last in variant
    // order would become the representative.
    for (int i = 0; i < 3; ++i)
        if (Contains(list, ids[static_cast<size_t>(i)])) {
            PrevVariationSelected = IndexIn(ids, selected);
            prevItemSelected = ids[static_cast<size_t>(i)];
            found = true;
        }
    // An item outside every family (or not a member of its own list) stays itself.
    if (!found || PrevVariationSelected < 0) {
        // A -1 must not reach the variantIDs lookup below, so an id that is not in its own family
        // counts as the first variant.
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

// Makes an id the current item and works out which member of its family the panel acts on. It
// builds no model: it only removes the one in itemMesh.
void MenuItemSelect::MakeMesh(int id) {
    prevItemSelected = id;
    itemData = ItemOfTab(id);
    if (itemData) {
        // The family's representative keeps the variant already chosen (the equipped rare one
        // on a show); any other member is its own variant.
        const std::array<int, 3> ids = itemData->Def().variantIDs;
        const int kept = PrevVariationSelected;
        // The range is tested before the index is used. The kept variant then counts only if its
        // slot is filled and the id is both the first member of its family and the one the list
        // shows.
        const bool keepVariant = kept >= 0 && kept < 3 && ids[static_cast<size_t>(kept)] >= 0 &&
                                 IndexIn(ids, id) == 0 && Contains(SelectionListSorted(), id);
        FamilyLookup();
        if (keepVariant) {
            // For a first member FamilyLookup has just set the variant to 0, so the earlier choice
            // is put back. With {4, 9, 12}, id 4 and a kept variant of 1, itemData ends on item 9.
            PrevVariationSelected = kept;
            if (ItemDataBase* chosen = ItemOfTab(ids[static_cast<size_t>(kept)]))
                itemData = chosen;
        }
    }
    SetEquipText(id);
    DestroyItemMesh();
    // FamilyLookup may have moved this to the representative; callers get the id they passed in.
    prevItemSelected = id;
}

// Places the carousel on an item's family and then settles the selection through MakeMesh. An id
// without a catalogue item returns before any state changes.
void MenuItemSelect::InitScroll(int item) {
    ItemDataBase* base = ItemOfTab(item);
    if (!base)
        return;
    // Every tab: a variant index that names no member of the item's family becomes the item's own.
    const std::array<int, 3>& baseIds = base->Def().variantIDs;
    // The range tests come first because the index is used in the third. With {4, 9, -1}, item 9
    // and a variant of 2 left from another family, slot 2 is empty and the variant becomes 1.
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
    // The carousel's list has one id per family, so it is given the representative and not the
    // item. It is placed before its centre mesh is updated.
    if (ItemSelectScreenScrolling* carousel = scrollingManager.Get()) {
        carousel->OnShow(representative);
        carousel->UpdateCentreMesh();
    }
    MakeMesh(prevItemSelected);
}

// An empty, switched-off object per tab stands in where there is no item or model, so the carousel
// still gets something to copy. It is made on first need, and again if the earlier one has gone.
eng::Object* MenuItemSelect::ErrorTemplate(ItemSelectType type) {
    eng::Ref<eng::Object>& ref = errorTemplates_[static_cast<size_t>(type)];
    if (!ref.Get()) {
        eng::Object& empty = GetScene().CreateObject(kErrorNames[static_cast<int>(type)], &GetObject());
        empty.SetActive(false);
        ref = &empty;
    }
    return ref.Get();
}

// Failures are not cached: an id outside 0 to 63, a character missing from the index or a model
// that does not load gives null, and a later call tries again. Gun 7 comes from
// models/items/guns/07.glb.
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
            // Set before the read, so a missing or broken index is not read again for each
            // character; the map then stays empty and every character gives null.
            castRead_ = true;
            std::string text;
            if (eng::ReadFile(assets.Settings().root + "/models/characters/index.json", text).Ok()) {
                // Parsing without exceptions yields a discarded value on bad text, which fails the
                // object test below.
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
    if (type == ItemSelectType::Characters)
        PlayerAnimation::CharacterAnimator(copy, assets.Settings().root);
    if (type == ItemSelectType::Hoverboards) {
        // A board on show is the board part the screens set solid, and does its tricks.
        if (!copy.GetComponent<Hoverboard>())
            copy.AddComponent<Hoverboard>();
        if (!copy.GetComponentInChildren<eng::Animator>(true))
            if (auto controller = BoardController(assets.Settings().root))
                copy.AddComponent<eng::Animator>(controller);
    }
    cache[static_cast<size_t>(id)] = &copy;
    return &copy;
}

// Chooses the member the carousel shows and records it for the tab, null included. With variant 2
// and a family {4, 9, -1} the empty slot falls back to the item's own id.
std::pair<eng::Object*, Rarity> MenuItemSelect::SelectionListItemProto(int itemID, bool useVariant) {
    if (useVariant) {
        const ItemDataBase* item = ItemOfTab(itemID);
        const int variant = std::clamp(PrevVariationSelected, 0, 2);
        itemID = item ? item->Def().variantIDs[static_cast<size_t>(variant)] : 0;
        if (item && itemID < 0)
            itemID = item->ItemId();
    }
    ItemDataBase* item = ItemOfTab(itemID);
    this->*kBaseData[static_cast<size_t>(currentSelectType_)] = item;
    if (!item)
        return {ErrorTemplate(currentSelectType_), Rarity::COMMON};
    eng::Object* model = ModelTemplate(currentSelectType_, itemID);
    // A missing model keeps the item's rarity; only a missing item is reported as common.
    return {model ? model : ErrorTemplate(currentSelectType_), item->Def().rarity};
}

// Handles and the tab are passed by value because the routine outlives the call that starts it.
// The animator may go during the wait, and then the carousel's centre animator at that moment is
// used.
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
        // The index must stay within the five names, so the upper bound of the range has to be
        // exclusive. Without a random source the first dance plays.
        target->SetTrigger(kDances[random ? random->Range(0, 5) : 0]);
    } else if (tab == ItemSelectType::Hoverboards) {
        // The index is set before the trigger, so the trick is already chosen when the jump
        // starts. Guns and parachutes get no move.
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
    // Without a world or a remote config the moves are on; only a config that says no turns them
    // off.
    const bool dances = !world || !world->remote || world->remote->EnableDanceMoves();
    if (carousel && animator == carousel->centreData.GetAnimator() && dances) {
        // Stopping the earlier routine keeps a quick change of item from setting off two moves.
        if (centralItemIdleRoutine)
            StopRoutine(centralItemIdleRoutine);
        centralItemIdleRoutine =
            StartRoutine(IdleMoves(this, eng::Ref<eng::Animator>(animator), currentSelectType_));
    }
}

} // namespace fq
