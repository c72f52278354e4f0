/*
 * Finds item pictures on disk and keeps their absolute names in memory for the screens to look up.
 * Awake publishes the instance and scans the asset root; the lookups then search the filled lists
 * and return an empty string when nothing matches. The static fallback helpers go through the
 * published instance, so they also work in a scene that has none. ShowSlotPicture is the drawing
 * end: it tells a picture from an icon by the file ending.
 */
#include "menus/items/sprite_manager.h"

#include "engine/core/handle.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"
#include "state/items/item_data_base.h"

#include <filesystem>
#include <fmt/format.h>
#include <system_error>

namespace fq {

namespace {

// The shared reference behind Manager, created on first use; Awake sets it and OnDestroy clears
// it.
eng::Ref<SpriteManager>& Current() {
    static eng::Ref<SpriteManager> manager;
    return manager;
}

// The pictures' folders under the assets, by ItemMenuType, and how many ids each catalogue has.
constexpr const char* kFolders[] = {"characters", "hoverboards", "guns", "parachutes"};
// Runs parallel to kFolders: one index picks both the folder and its id count, so the two tables
// must keep the same order.
constexpr int kCounts[] = {kCharacterCount, kHoverboardCount, kWeaponCount, kParachuteCount};

// The picture's absolute name when its file is there; empty otherwise.
std::string Existing(const std::filesystem::path& file) {
    // With an error code these calls report failure as a value instead of throwing, so a path that
    // cannot be queried counts as a missing picture.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    return std::filesystem::absolute(file, ec).string();
}

} // namespace

SpriteManager* SpriteManager::Manager() {
    return Current().Get();
}

void SpriteManager::Awake() {
    Current() = this;
    FindPictures(GetEngine().Assets().Settings().root);
}

void SpriteManager::OnDestroy() {
    // Only the published instance withdraws itself. If another table has replaced this one in its
    // own Awake, that one stays published.
    if (Current().Get() == this)
        Current().Reset();
}

void SpriteManager::FindPictures(const std::string& assetRoot) {
    characterSpriteList.clear();
    for (std::vector<ItemSpriteData>& list : itemSpriteLists)
        list.clear();
    if (assetRoot.empty())
        return;
    const std::filesystem::path pictures = std::filesystem::path(assetRoot) / "pictures";
    for (int type = 0; type < 4; ++type)
        for (int id = 0; id < kCounts[type]; ++id) {
            // Ids are padded to two digits: type 2 with id 7 gives pictures/guns/07, to which
            // ".png" or "_head.png" is added.
            const std::filesystem::path stem = pictures / kFolders[type] / fmt::format("{:02}", id);
            std::string picture = Existing(stem.string() + ".png");
            // A missing picture leaves a gap, so a list position is not an id and the lookups
            // compare ids instead.
            if (picture.empty())
                continue;
            // A character is listed even without a head picture; its headSprite is then empty.
            if (type == static_cast<int>(ItemMenuType::Character))
                characterSpriteList.push_back({static_cast<CharacterIDs>(id), std::move(picture),
                                               Existing(stem.string() + "_head.png")});
            else
                itemSpriteLists[static_cast<size_t>(type)].push_back({id, std::move(picture)});
        }
}

void SpriteManager::GiveItemPictures(ItemMenuType type, ItemDataBase& item) const {
    item.itemSprite = ItemSprite(type, item.ItemId());
    item.variationSprite = item.itemSprite;
    item.tokenSprite = item.itemSprite;
    // A character's token changes to the head only if there is one; otherwise it keeps the full
    // picture set above.
    if (type == ItemMenuType::Character)
        if (std::string head = GetCharHeadSprite(item.ItemId()); !head.empty())
            item.tokenSprite = std::move(head);
}

std::string SpriteManager::GetCharSprite(int charID) const {
    for (const SpriteData& entry : characterSpriteList)
        if (static_cast<int>(entry.charID) == charID)
            return entry.charSprite;
    return {};
}

std::string SpriteManager::GetCharHeadSprite(int charID) const {
    for (const SpriteData& entry : characterSpriteList)
        if (static_cast<int>(entry.charID) == charID)
            return entry.headSprite;
    return {};
}

std::string SpriteManager::ItemSprite(ItemMenuType type, int itemID) const {
    if (type == ItemMenuType::Character)
        return GetCharSprite(itemID);
    // A negative type becomes a huge index in this cast, so the single bounds check below covers
    // both ends.
    const size_t index = static_cast<size_t>(type);
    if (index >= itemSpriteLists.size())
        return {};
    for (const ItemSpriteData& entry : itemSpriteLists[index])
        if (entry.itemID == itemID)
            return entry.itemSprite;
    return {};
}

std::string SpriteManager::ItemSpriteOr(ItemMenuType type, int itemID, std::string fallback) {
    if (const SpriteManager* sprites = Manager())
        if (std::string own = sprites->ItemSprite(type, itemID); !own.empty())
            return own;
    return fallback;
}

std::string SpriteManager::CharHeadSpriteOr(int charID, std::string fallback) {
    if (const SpriteManager* sprites = Manager())
        if (std::string own = sprites->GetCharHeadSprite(charID); !own.empty())
            return own;
    return fallback;
}

const char* SpriteManager::KindIcon(ItemMenuType type) {
    switch (type) {
    case ItemMenuType::Character:
        return "character.svg";
    case ItemMenuType::Hoverboard:
        return "board.svg";
    case ItemMenuType::Weapon:
        return "gun.svg";
    case ItemMenuType::Parachute:
        return "parachute.svg";
    }
    return "star.svg";
}

void ShowSlotPicture(eng::ui::Image& image, std::string picture) {
    // Read before the string is moved into the image on the next line.
    const bool isPicture = picture.ends_with(".png");
    image.SetPicture(std::move(picture));
    eng::Object* parent = image.GetObject().Parent();
    if (!parent)
        return;
    eng::ui::Image* plate = parent->GetComponent<eng::ui::Image>();
    if (!plate)
        if (eng::Object* slot = parent->Find("Slot"))
            plate = slot->GetComponent<eng::ui::Image>();
    // The search can find the image itself, for instance when it sits on the object named "Slot";
    // disabling it would hide the picture just set.
    if (plate && plate != &image)
        plate->SetEnabled(!isPicture);
}

} // namespace fq
