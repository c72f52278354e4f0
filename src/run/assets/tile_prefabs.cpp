/*
 * Holds the tile models of each theme and answers which one a cell takes. LoadFromAssets fills one
 * set per theme through Fill, and the start tile separately. The public getters are thin: each
 * names a list or a mega ramp field by member pointer and leaves the work to Variation or
 * MegaRamp, which find the theme's set through ThemeSet. GetTileAmount gives the length of a list,
 * so a caller can choose a variation from 0 up to one less than that count.
 */
#include "run/assets/tile_prefabs.h"

#include "run/assets/asset_index.h"
#include "run/assets/pick.h"

namespace fq {

namespace {

// Ties a list's name in the index to its field, so that one loop in Fill serves every theme.
struct ListSlot {
    const char* name;
    std::vector<AssetReference> TilePrefabs::PrefabTypes::*field;
};

const ListSlot kLists[] = {
    {"bridgeOver", &TilePrefabs::PrefabTypes::bridgeOver},
    {"bridgeUnder", &TilePrefabs::PrefabTypes::bridgeUnder},
    {"straight", &TilePrefabs::PrefabTypes::straight},
    {"straightRaised", &TilePrefabs::PrefabTypes::straightRaised},
    {"straightTall", &TilePrefabs::PrefabTypes::straightTall},
    {"entrance", &TilePrefabs::PrefabTypes::entrance},
    {"exit", &TilePrefabs::PrefabTypes::exit},
    {"Junction", &TilePrefabs::PrefabTypes::Junction},
    {"TurnLeft", &TilePrefabs::PrefabTypes::TurnLeft},
    {"TurnRight", &TilePrefabs::PrefabTypes::TurnRight},
};

// The key serves twice: "forest" gives the label "TilePrefabs.forest" for reported entries and the
// index section "forest/". Where megaRamps is false the three ramp fields are set to none without
// being looked up, so they are not reported as missing.
void Fill(TilePrefabs::PrefabTypes& set, const AssetIndex& index, const char* key, bool megaRamps,
          std::vector<std::string>& missing) {
    AssetSlotReader read(std::string("TilePrefabs.") + key, {{&index, std::string(key) + "/"}}, missing);
    for (const ListSlot& slot : kLists)
        set.*slot.field = read.Array(slot.name);
    set.megaRampStart = megaRamps ? read.Single("megaRampStart") : nullptr;
    set.megaRampHill = megaRamps ? read.Single("megaRampHill") : nullptr;
    set.megaRampEnd = megaRamps ? read.Single("megaRampEnd") : nullptr;
}

} // namespace

std::vector<std::string> TilePrefabs::LoadFromAssets(const std::filesystem::path& assetsRoot) {
    const AssetIndex index = AssetIndex::Read(assetsRoot, "models/tiles");
    std::vector<std::string> missing;
    Fill(armyBase, index, "armyBase", false, missing);
    Fill(suburb, index, "suburb", true, missing);
    Fill(forest, index, "forest", true, missing);
    // The start tile is a field of the table itself, not of a theme's set, so Fill does not reach
    // it and it needs its own reader on the suburb section.
    startTile = AssetSlotReader("TilePrefabs.suburb", {{&index, "suburb/"}}, missing).Single("startTile");
    return missing;
}

// The tutorial shares the army base's set. A value outside the enumeration gives nullptr, which
// callers must check before using the set.
const TilePrefabs::PrefabTypes* TilePrefabs::ThemeSet(enCellTheme theme) const {
    switch (theme) {
    case enCellTheme::ArmyBase:
    case enCellTheme::Tutorial:
        return &armyBase;
    case enCellTheme::Suburb:
        return &suburb;
    case enCellTheme::Forest:
        return &forest;
    }
    return nullptr;
}

// The variation is clamped, not wrapped: in a list of three, 5 gives element 2 and -1 gives
// element 0. An unknown theme or an empty list gives none.
AssetReference TilePrefabs::Variation(enCellTheme theme, List field, int variation) const {
    const PrefabTypes* set = ThemeSet(theme);
    return set ? ClampedElement(set->*field, variation) : nullptr;
}

AssetReference TilePrefabs::MegaRamp(enCellTheme theme, Single field) const {
    const PrefabTypes* set = ThemeSet(theme);
    if (!set)
        return nullptr;
    // The army base is loaded without ramp models, so its first straight tile stands in for the
    // start, hill and end alike. Comparing set addresses covers the tutorial too, since ThemeSet
    // gives both themes the same set.
    return set == &armyBase ? ClampedElement(armyBase.straight, 0) : set->*field;
}

// The sub-theme has no effect on the choice; the parameter is left unnamed for that reason.
AssetReference TilePrefabs::GetStraightTile(enCellTheme theme, enCellSubTheme /*subTheme*/,
                                            int variation) const {
    return Variation(theme, &PrefabTypes::straight, variation);
}
AssetReference TilePrefabs::GetStraightRaisedTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::straightRaised, variation);
}
AssetReference TilePrefabs::GetStraightTallTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::straightTall, variation);
}
AssetReference TilePrefabs::GetBridgeTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::bridgeOver, variation);
}
AssetReference TilePrefabs::GetBridgeUnderTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::bridgeUnder, variation);
}
AssetReference TilePrefabs::GetJunctionTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::Junction, variation);
}
AssetReference TilePrefabs::GetTurnRightTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::TurnRight, variation);
}
AssetReference TilePrefabs::GetTurnLeftTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::TurnLeft, variation);
}
AssetReference TilePrefabs::GetEntranceTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::entrance, variation);
}
AssetReference TilePrefabs::GetExitTile(enCellTheme theme, int variation) const {
    return Variation(theme, &PrefabTypes::exit, variation);
}
AssetReference TilePrefabs::GetMegaRampStartTile(enCellTheme theme) const {
    return MegaRamp(theme, &PrefabTypes::megaRampStart);
}
AssetReference TilePrefabs::GetMegaRampHillTile(enCellTheme theme) const {
    return MegaRamp(theme, &PrefabTypes::megaRampHill);
}
AssetReference TilePrefabs::GetMegaRampEndTile(enCellTheme theme) const {
    return MegaRamp(theme, &PrefabTypes::megaRampEnd);
}

// Themes other than the army base, tutorial and forest count the suburb's lists here, whereas
// ThemeSet gives no set for an unknown theme. The sub-theme is ignored, as in GetStraightTile.
// Each case must name the same list as the matching getter, or the count would not fit the
// variations that getter can return.
int32_t TilePrefabs::GetTileAmount(enCellTheme theme, enCellSubTheme /*subTheme*/, enCellType type) const {
    const PrefabTypes& set = IsArmyTheme(theme) ? armyBase : theme == enCellTheme::Forest ? forest : suburb;
    const std::vector<AssetReference>* list = nullptr;
    switch (type) {
    case enCellType::Run:
        list = &set.straight;
        break;
    case enCellType::Bridge_Over:
        list = &set.bridgeOver;
        break;
    case enCellType::Bridge_Under:
        list = &set.bridgeUnder;
        break;
    case enCellType::Entrance:
        list = &set.entrance;
        break;
    case enCellType::Exit:
        list = &set.exit;
        break;
    case enCellType::Junction:
        list = &set.Junction;
        break;
    case enCellType::Junction_Turn_Right:
        list = &set.TurnRight;
        break;
    case enCellType::Junction_Turn_Left:
        list = &set.TurnLeft;
        break;
    case enCellType::Straight_Raised:
        list = &set.straightRaised;
        break;
    case enCellType::Straight_Tall:
        list = &set.straightTall;
        break;
    // Types without a list of variations count as one.
    default:
        return 1;
    }
    // An empty list gives 0, and the matching getter then has no tile to return.
    return static_cast<int32_t>(list->size());
}

} // namespace fq
