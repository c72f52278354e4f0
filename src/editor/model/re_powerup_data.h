/*
 * Holds the four values of a power-up behind setters that report real changes to the subscribed
 * views. A record starts from the defaults, a JSON object or another record, and goes back to JSON
 * as text.
 */
#pragma once
// A power-up spawn point of a tile.

#include "editor/model/re_data_views.h"
#include "editor/model/re_subscriber_list.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace fq {

class LevelFieldReader;

class REPowerupData {
public:
    REPowerupData() = default;
    REPowerupData(const REPowerupData& source);
    REPowerupData(const nlohmann::json& object, LevelFieldReader& fields);
    // Without assignment, a finished record changes only through its setters, so no value can
    // change behind the views' backs.
    REPowerupData& operator=(const REPowerupData&) = delete;

    PowerUpType PowType() const { return type; }
    void SetPowType(PowerUpType value);
    float SpawnChance() const { return spawnChance; }
    void SetSpawnChance(float value);
    eng::Vec3 Position() const { return position; }
    void SetPosition(eng::Vec3 value);
    bool UseGlobalChance() const { return useGlobalChance; }
    void SetUseGlobalChance(bool value);

    std::string ConstructJSONString() const;

    RESubscriberList<IREPowerupView> SubscribedPowerups;

private:
    PowerUpType type = PowerUpType::Random;
    float spawnChance = 100; // percent
    eng::Vec3 position{0.0f};
    bool useGlobalChance = false; // the game's global power-up chance applies instead
};

} // namespace fq
