#pragma once
// One authored tile: its kind, model variation and everything placed on it. The tile owns its
// contents; its views (one per place the tile is shown) hear of every change.

#include "editor/model/re_coin_curve_data.h"
#include "editor/model/re_coin_data.h"
#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_data_views.h"
#include "editor/model/re_dynamic_switch_data.h"
#include "editor/model/re_obstacle_data.h"
#include "editor/model/re_powerup_data.h"
#include "editor/model/re_subscriber_list.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace fq {

class LevelFieldReader;

class RETileData {
public:
    RETileData() = default;
    // A clone: everything but the name (left empty for the caller) and the variation count;
    // the clone starts dirty.
    RETileData(const RETileData& source);
    RETileData& operator=(const RETileData&) = delete;

    // A tile with all its contents from a tile object; what cannot be read is reported through
    // `fields`. The tile comes back clean.
    static std::shared_ptr<RETileData> CreateFromJSONNode(const nlohmann::json& object,
                                                          LevelFieldReader& fields);
    // Gives `destination` the source's type, variation and camera effect, and makes it share
    // the source's content lists.
    static void Copy(const RETileData& source, RETileData& destination);

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
    enCellType Type() const { return m_Type; }
    void SetType(enCellType type);
    int Variation() const { return m_variation; }
    void SetVariation(int variation);

    RECoinData& CreateNewCoin();
    RECoinData& DuplicateCoin(const RECoinData& source);
    void RemoveCoin(const RECoinData& coin);
    RECoinSetData& CreateNewCoinSet();
    RECoinSetData& DuplicateCoinSet(const RECoinSetData& source);
    void RemoveCoinSet(const RECoinSetData& coinSet);
    RECoinCurveData& CreateNewCoinCurve();
    RECoinCurveData& DuplicateCoinCurve(const RECoinCurveData& source);
    void RemoveCoinCurve(const RECoinCurveData& coinCurve);
    REObstacleData& CreateNewObstacle();
    REObstacleData& DuplicateObstacle(const REObstacleData& source);
    // Also renumbers the switches' links: a switch keeps the obstacle it triggered, and one
    // that triggered the removed obstacle is left pointing at no obstacle (-1).
    void RemoveObstacle(const REObstacleData& obstacle);
    REDynamicSwitchData& CreateNewDynamicSwitch();
    REDynamicSwitchData& DuplicateDynamicSwitch(const REDynamicSwitchData& source);
    void RemoveDynamicSwitch(const REDynamicSwitchData& dynamicSwitch);
    REPowerupData& CreateNewPowerup();
    REPowerupData& DuplicatePowerup(const REPowerupData& source);
    void RemovePowerup(const REPowerupData& powerup);

    // The tile object, compact.
    std::string ConstructJSONString() const;

    std::string Name;        // unique within the workspace
    int typeVariations = -1; // model variations of the type and theme, counted by the tile view; never saved
    std::string CameraEffect;
    std::vector<std::shared_ptr<REPowerupData>> Powerups;
    std::vector<std::shared_ptr<REObstacleData>> Obstacles; // switches name obstacles by index here
    std::vector<std::shared_ptr<REDynamicSwitchData>> DynamicSwitches;
    std::vector<std::shared_ptr<RECoinData>> CoinData; // single coins, saved among "CoinLocations"
    std::vector<std::shared_ptr<RECoinSetData>> CoinSetData;
    std::vector<std::shared_ptr<RECoinCurveData>> CoinCurveData;
    RESubscriberList<IRETileView> SubscribedTiles;

private:
    template <class T, class Created>
    T& Append(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item, Created created);
    template <class T, class Removed>
    void Remove(std::vector<std::shared_ptr<T>>& list, const T& item, Removed removed);

    bool m_IsDirty = true;
    enCellType m_Type = enCellType::StartTile;
    int m_variation = 0;
};

} // namespace fq
