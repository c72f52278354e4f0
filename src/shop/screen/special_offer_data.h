#pragma once
// What each special-offer store product holds (gems, crates, an item to unlock) and the groups the
// shop's daily rotation draws its packs from. The table is fixed: one row a product, built with
// the object, which publishes itself while it lives. The remote value lists, day by day, which
// groups the shop shows.

#include "engine/scene/behaviour.h"
#include "state/save_enums.h"

#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

enum class SpecialOfferType { Consumable = 0, UnlockAndConsumable = 1 };
enum class SpecialOfferLabel { x2 = 0, x3 = 1, x4 = 2, x5 = 3, New = 4 };
// The Alt kinds unlock the same kind of item as their base; they mark an item's second offer.
enum class SpecialOfferUnlockType {
    None = 0,
    Character = 1,
    Weapon = 2,
    Hoverboard = 3,
    CharacterAlt = 4,
    WeaponAlt = 5,
    HoverboardAlt = 6
};

// The kind's name as the logs write it ("WeaponAlt").
const char* SpecialOfferUnlockTypeName(SpecialOfferUnlockType type);

inline bool UnlocksCharacter(SpecialOfferUnlockType t) {
    return t == SpecialOfferUnlockType::Character || t == SpecialOfferUnlockType::CharacterAlt;
}
inline bool UnlocksWeapon(SpecialOfferUnlockType t) {
    return t == SpecialOfferUnlockType::Weapon || t == SpecialOfferUnlockType::WeaponAlt;
}
inline bool UnlocksHoverboard(SpecialOfferUnlockType t) {
    return t == SpecialOfferUnlockType::Hoverboard || t == SpecialOfferUnlockType::HoverboardAlt;
}

class SpecialOfferData final : public eng::Behaviour {
public:
    struct Data {
        SpecialOfferType offerType = SpecialOfferType::Consumable;
        std::string iapID;
        std::string packName = "Value Pack";
        std::string packdescription = "Loot and gems!";
        std::string remoteConfigID;
        SpecialOfferLabel labelType = SpecialOfferLabel::x2;
        SpecialOfferUnlockType unlockType = SpecialOfferUnlockType::None;
        SupplyDropCrateRarity crateRarity = SupplyDropCrateRarity::Rare;
        int unlockItemID = -1;
        int gemsAmount = 0;
        int crateAmount = 0;
    };

    // The group that stands in for one the remote value names but the table lacks.
    static constexpr const char* kDefaultGroup = "10";

    SpecialOfferData();

    // The table object while one lives; null otherwise.
    static SpecialOfferData* Instance();

    std::vector<Data> SpecialOfferDataList;

    void Awake() override;
    void OnDestroy() override;

    // Every row of the group, in table order; empty when none.
    std::vector<const Data*> GetAllForConfigId(const std::string& remoteConfigId) const;
    // One row of the group, each with equal chance. A group without rows (an empty or unknown id
    // in the remote value) gives a row of the default group, so a pack always has an offer.
    const Data& GetRandomForConfigId(const std::string& remoteConfigId, eng::Random& random) const;
    const Data* GetDataForUnlockID(SpecialOfferUnlockType unlockType, int unlockID) const;
    const Data* GetDataForIapId(const std::string& iapID) const;
};

} // namespace fq
