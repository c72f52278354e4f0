/*
 * Turns a power-up type into the asset reference of its model and picks a type where the choice is
 * left open. LoadFromAssets fills the model fields through a table of names and fields, and until
 * it has run the lookups have no models to give. GetPowerupGameObject is the central lookup: it
 * resolves Random through GetRandomPowerupIndexFromArray, which draws until Excluded lets a type
 * through, then switches on the result. CreatePowerups sends types through that same lookup to
 * warm the world's asset pools.
 */
#include "run/assets/powerup_prefabs.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/assets/asset_index.h"
#include "run/run_world.h"
#include "services/pools/wf_pooling_manager.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

// Exclusive upper bound of the random draw, of the scan before it and of the pre-warm loop. It
// must stay above the highest enumerator: a type numbered 16 would never be drawn or pre-warmed.
constexpr int kPowerUpTypeCount = 16;

// Ties an entry's name in the index to the field it fills. A new model needs a row here and a case
// in GetPowerupGameObject.
struct ModelSlot {
    const char* name;
    AssetReference PowerupPrefabs::*field;
};

const ModelSlot kSlots[] = {
    {"magnet", &PowerupPrefabs::magnet},
    {"jetPack", &PowerupPrefabs::jetPack},
    {"llamaRocket", &PowerupPrefabs::llamaRocket},
    {"xpToken", &PowerupPrefabs::xpToken},
    {"ammoCrate", &PowerupPrefabs::ammoCrate},
    {"lootCrate", &PowerupPrefabs::lootCrate},
    {"legendaryLootCrate", &PowerupPrefabs::legendaryLootCrate},
    {"gun", &PowerupPrefabs::gun},
    {"nitroPrefab", &PowerupPrefabs::nitroPrefab},
    {"doubleCoins", &PowerupPrefabs::doubleCoins},
    {"shield", &PowerupPrefabs::shield},
    {"redExoToken", &PowerupPrefabs::redExoToken},
    {"scoreDoubler", &PowerupPrefabs::scoreDoubler},
    {"eventToken", &PowerupPrefabs::eventToken},
    {"eventTokenBanana", &PowerupPrefabs::eventTokenBanana},
    {"eventTokenFish", &PowerupPrefabs::eventTokenFish},
    {"eventTokenTomato", &PowerupPrefabs::eventTokenTomato},
};

} // namespace

std::vector<std::string> PowerupPrefabs::LoadFromAssets(const std::filesystem::path& assetsRoot) {
    const AssetIndex index = AssetIndex::Read(assetsRoot, "models/items");
    std::vector<std::string> missing;
    AssetSlotReader read("PowerupPrefabs", {{&index, "powerups/"}}, missing);
    for (const ModelSlot& slot : kSlots)
        this->*slot.field = read.Single(slot.name);
    return missing;
}

// Random counts as excluded even when the list is empty. The draw loop relies on this, because it
// starts from Random and must not return it.
bool PowerupPrefabs::Excluded(PowerUpType type) const {
    return type == PowerUpType::Random ||
           std::find(excludeTheseFromRandomSpawn.begin(), excludeTheseFromRandomSpawn.end(), type) !=
               excludeTheseFromRandomSpawn.end();
}

PowerUpType PowerupPrefabs::GetRandomPowerupIndexFromArray() const {
    if (!world_.random) {
        eng::Log::Error("PowerupPrefabs:: No random to pick a power-up with");
        return PowerUpType::Random;
    }
    eng::Random& random = *world_.random;
    // With no allowed type the draw loop below would never end, so this scan looks for one first
    // and stops as soon as it finds it.
    bool anyAllowed = false;
    for (int i = 0; i < kPowerUpTypeCount && !anyAllowed; ++i)
        anyAllowed = !Excluded(static_cast<PowerUpType>(i));
    if (!anyAllowed) {
        eng::Log::Error("PowerupPrefabs:: Every power-up type is excluded from the random pick");
        return PowerUpType::Random;
    }
    // Rejected draws are repeated, which keeps the allowed types equally likely: with 8 of the 16
    // values allowed, each comes out 1 time in 8. Range leaves out its upper bound, so a draw lies
    // between 0 and 15.
    PowerUpType candidate = PowerUpType::Random;
    while (Excluded(candidate))
        candidate = static_cast<PowerUpType>(random.Range(0, kPowerUpTypeCount));
    return candidate;
}

AssetReference PowerupPrefabs::GetPowerupGameObject(PowerUpType type) {
    if (type == PowerUpType::Random)
        type = GetRandomPowerupIndexFromArray();
    switch (type) {
    case PowerUpType::Magnet:
        return magnet;
    case PowerUpType::Jetpack:
        return jetPack;
    case PowerUpType::LlamaRocket:
        return llamaRocket;
    case PowerUpType::XPToken:
        return xpToken;
    case PowerUpType::AmmoCrate:
        return ammoCrate;
    case PowerUpType::LootCrate:
        return lootCrate;
    case PowerUpType::Gun:
        return gun;
    case PowerUpType::Nitro:
        return nitroPrefab;
    case PowerUpType::DoubleCoins:
        return doubleCoins;
    case PowerUpType::Shield:
        return shield;
    case PowerUpType::RedExoToken:
        return redExoToken;
    case PowerUpType::ScoreDoubler:
        return scoreDoubler;
    case PowerUpType::EventToken: {
        // The running seasonal event's token.
        const int event = SaveData::SeasonalEventIndex();
        const AssetReference& own = event == 1   ? eventTokenBanana
                                    : event == 2 ? eventTokenFish
                                    : event == 3 ? eventTokenTomato
                                                 : eventToken;
        return own ? own : eventToken;
    }
    case PowerUpType::LegendaryLootCrate:
        return legendaryLootCrate;
    // A failed random pick is still Random at this point and so ends with no model.
    case PowerUpType::Random:
    case PowerUpType::SpecialItem:
        break;
    }
    return nullptr;
}

void PowerupPrefabs::CreatePowerups() {
    WFPoolingManager* pools = world_.assetPools;
    if (!pools) {
        eng::Log::Warning("PowerupPrefabs:: No asset pools to pre-warm");
        return;
    }
    // EventToken yields one model per lookup, so only the running event's token is warmed. Types
    // without a model are skipped.
    for (int type = static_cast<int>(PowerUpType::SpecialItem); type < kPowerUpTypeCount; ++type)
        if (const AssetReference model = GetPowerupGameObject(static_cast<PowerUpType>(type)))
            pools->RecycleObject(
                pools->CreateObject(model, eng::Vec3(0.0f), eng::Quat(1.0f, 0.0f, 0.0f, 0.0f), true));
}

} // namespace fq
