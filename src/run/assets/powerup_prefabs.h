#pragma once
// The pick-up table: which model a power-up type takes, and the random pick of a type for the
// tiles' "any power-up" slots, which never yields a type on the exclusion list.

#include "engine/scene/behaviour.h"
#include "run/levels/power_up_type.h"
#include "services/pools/asset_reference.h"

#include <filesystem>
#include <string>
#include <vector>

namespace fq {

struct RunWorld;

class PowerupPrefabs final : public eng::Behaviour {
public:
    // Random picks use the world's random; pre-warming lends from its asset pools.
    explicit PowerupPrefabs(RunWorld& world) : world_(world) {}

    AssetReference magnet, jetPack, llamaRocket, xpToken, ammoCrate, lootCrate, legendaryLootCrate, gun,
        nitroPrefab, doubleCoins, shield, redExoToken, scoreDoubler, eventToken;
    // The seasonal events' own tokens (banana, fish, tomato); the plain one when absent.
    AssetReference eventTokenBanana, eventTokenFish, eventTokenTomato;

    // Types a random pick never yields (`Random` itself never comes out either).
    std::vector<PowerUpType> excludeTheseFromRandomSpawn{
        PowerUpType::Random,
        PowerUpType::Gun,
        PowerUpType::Nitro,
        PowerUpType::SpecialItem,
        PowerUpType::LootCrate,
        PowerUpType::AmmoCrate,
        PowerUpType::LegendaryLootCrate,
    };

    // Fills every model from the "powerups" section of models/items/index.json. Returns the
    // entries it could not fill ("PowerupPrefabs.shield"), each also logged; empty when complete.
    std::vector<std::string> LoadFromAssets(const std::filesystem::path& assetsRoot);

    // The model of a type; `Random` is first replaced by a random pick. None for `SpecialItem` and
    // values outside the enumeration (the caller places nothing).
    AssetReference GetPowerupGameObject(PowerUpType type);
    // A type drawn uniformly from the 16 until one is allowed. With every type excluded (or no
    // random) it logs an error and gives `Random`, which has no model, rather than drawing for
    // ever.
    PowerUpType GetRandomPowerupIndexFromArray() const;

    // Lends and at once gives back one copy of every type's model, from `SpecialItem` on, at the
    // origin, so that each model's pool holds a loaded copy.
    void CreatePowerups();

private:
    bool Excluded(PowerUpType type) const;

    RunWorld& world_;
};

} // namespace fq
