/*
 * Builds a tile from JSON, edits its lists of coins, coin sets, curves, obstacles, switches and
 * power-ups, and writes it back as text. The public create, duplicate and remove methods go
 * through Append and Remove, which change a list, tell the tile's views and mark the tile dirty.
 * Switches refer to obstacles by index, so the order of the obstacle list carries meaning and
 * RemoveObstacle has to repair those links. Loading fills the lists directly and ends with a clean
 * tile.
 */
#include "editor/model/re_tile_data.h"

#include "editor/model/re_coin_locations.h"
#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// Makes a new record for each entry with T's copy constructor, so that editing a copy leaves the
// source alone. Entries must not be null, as each is dereferenced.
template <class T> std::vector<std::shared_ptr<T>> CopyAll(const std::vector<std::shared_ptr<T>>& source) {
    std::vector<std::shared_ptr<T>> copies;
    copies.reserve(source.size());
    for (const auto& item : source)
        copies.push_back(std::make_shared<T>(*item));
    return copies;
}

// Reads each element of the array under `key` with `read`, naming the element in messages.
template <class Read>
void ReadEach(const nlohmann::json& object, std::string_view key, LevelFieldReader& fields, Read read) {
    const nlohmann::json* array = fields.Array(object, key);
    if (!array)
        return;
    for (size_t i = 0; i < array->size(); ++i) {
        // The scope is set before the element is read, so an error that `read` reports can be
        // placed at, say, "Obstacles[2]". The index is the place in the file, counting elements
        // that are left out.
        fields.SetScope(fmt::format("{}[{}]", key, i));
        const nlohmann::json& element = (*array)[i];
        if (element.is_object())
            read(element);
        else
            fields.FieldError("", "is not an object; it is left out");
    }
    // Clearing the scope keeps later messages about the tile from naming the last element.
    fields.SetScope({});
}

template <class T> std::string JoinObjects(const std::vector<std::shared_ptr<T>>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        // Coin sets have a separate editor form and are written with that. The choice is made at
        // compile time, so the other types need no such method.
        if constexpr (std::is_same_v<T, RECoinSetData>)
            out += items[i]->ConstructEditorJSONString();
        else
            out += items[i]->ConstructJSONString();
    }
    return out + "]";
}

} // namespace

// The lists are cloned record by record. The name and the subscribers are not taken over, so the
// copy has no views yet when SetType runs.
RETileData::RETileData(const RETileData& source)
    : CameraEffect(source.CameraEffect), Powerups(CopyAll(source.Powerups)),
      Obstacles(CopyAll(source.Obstacles)), DynamicSwitches(CopyAll(source.DynamicSwitches)),
      CoinData(CopyAll(source.CoinData)), CoinSetData(CopyAll(source.CoinSetData)),
      CoinCurveData(CopyAll(source.CoinCurveData)) {
    SetType(source.m_Type);
    m_variation = source.m_variation;
    // SetType marks the tile dirty only if the type differs from the default, so the copy is
    // marked here in any case.
    m_IsDirty = true;
}

// The order of reading matters in two places: the name comes before the obstacles, which use it in
// messages, and the coin sets come before the free coins, which are worked out from them.
std::shared_ptr<RETileData> RETileData::CreateFromJSONNode(const nlohmann::json& object,
                                                           LevelFieldReader& fields) {
    auto tile = std::make_shared<RETileData>();
    tile->Name = fields.Text(object, "Name");
    tile->m_Type = fields.Enum(object, "Type", enCellType::StartTile, "tile type");
    // The camera effect is kept whatever the type says.
    tile->CameraEffect = fields.Text(object, "CameraEffect");
    tile->m_variation = REJSONParsing::SafeParse(object, "typeVariation", 0, fields);
    ReadEach(object, "Powerups", fields, [&](const nlohmann::json& o) {
        tile->Powerups.push_back(std::make_shared<REPowerupData>(o, fields));
    });
    ReadEach(object, "Obstacles", fields, [&](const nlohmann::json& o) {
        tile->Obstacles.push_back(std::make_shared<REObstacleData>(o, tile->Name, fields));
    });
    ReadEach(object, "DynamicSwitches", fields, [&](const nlohmann::json& o) {
        tile->DynamicSwitches.push_back(std::make_shared<REDynamicSwitchData>(o, fields));
    });
    ReadEach(object, "CoinSetData", fields, [&](const nlohmann::json& o) {
        tile->CoinSetData.push_back(std::make_shared<RECoinSetData>(o, fields));
    });
    ReadEach(object, "CoinCurveData", fields, [&](const nlohmann::json& o) {
        tile->CoinCurveData.push_back(std::make_shared<RECoinCurveData>(o, fields));
    });
    // "CoinLocations" is shared by coin sets and single coins. Only the locations returned here
    // become single coins, which are passed separately from the sets again on saving.
    for (const eng::Vec3& coin : ReadFreeCoinLocations(object, tile->CoinSetData, fields))
        tile->CoinData.push_back(std::make_shared<RECoinData>(coin));
    tile->m_IsDirty = false;
    return tile;
}

void RETileData::Copy(const RETileData& source, RETileData& destination) {
    // Type and variation go through their setters, so the destination's views hear of a new type.
    destination.SetType(source.m_Type);
    destination.SetVariation(source.m_variation);
    destination.CameraEffect = source.CameraEffect;
    // From here on shared pointers are assigned, so both tiles then hold the same records, where
    // the copy constructor would clone them.
    destination.Powerups = source.Powerups;
    destination.Obstacles = source.Obstacles;
    destination.DynamicSwitches = source.DynamicSwitches;
    destination.CoinData = source.CoinData;
    destination.CoinSetData = source.CoinSetData;
    destination.CoinCurveData = source.CoinCurveData;
}

void RETileData::SetType(enCellType type) {
    if (type == m_Type)
        return;
    m_Type = type;
    // The new type is stored before the views are called, so one that asks the tile gets the same
    // answer as the argument.
    SubscribedTiles.Notify([&](IRETileView& v) { v.OnTileTypeChanged(m_Type); });
    m_IsDirty = true;
}

void RETileData::SetVariation(int variation) {
    if (variation == m_variation)
        return;
    // No view is told of a new variation; whoever shows it has to read it again.
    m_variation = variation;
    m_IsDirty = true;
}

// Adds the record at the end before telling the views, so they already find it in the list. The
// returned reference survives later growth of the list, because the vector moves only the
// pointers, but it lasts only as long as something still owns the record.
template <class T, class Created>
T& RETileData::Append(std::vector<std::shared_ptr<T>>& list, std::shared_ptr<T> item, Created created) {
    list.push_back(item);
    SubscribedTiles.Notify([&](IRETileView& v) { created(v, *item); });
    m_IsDirty = true;
    return *item;
}

// Finds the record by address, not by value, so an identical duplicate is left in place. The
// caller's reference may dangle once this returns, since the list can be the last owner. If the
// record is not in the list, no view is called.
template <class T, class Removed>
void RETileData::Remove(std::vector<std::shared_ptr<T>>& list, const T& item, Removed removed) {
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == &item; });
    if (it != list.end()) {
        const std::shared_ptr<T> kept = *it; // alive while the views hear of it
        // Erasing comes before the calls so that a view counting the list, as on
        // ObstacleAmountUpdated, sees the new size.
        list.erase(it);
        SubscribedTiles.Notify([&](IRETileView& v) { removed(v, *kept); });
    }
    m_IsDirty = true;
}

RECoinData& RETileData::CreateNewCoin() {
    return Append(CoinData, std::make_shared<RECoinData>(),
                  [](IRETileView& v, RECoinData& c) { v.OnCoinCreated(c); });
}
RECoinData& RETileData::DuplicateCoin(const RECoinData& source) {
    // The copy is finished before the list grows, so the source may be a coin of this same tile.
    return Append(CoinData, std::make_shared<RECoinData>(source),
                  [](IRETileView& v, RECoinData& c) { v.OnCoinCreated(c); });
}
void RETileData::RemoveCoin(const RECoinData& coin) {
    Remove(CoinData, coin, [](IRETileView& v, RECoinData& c) { v.OnCoinRemoved(c); });
}

RECoinSetData& RETileData::CreateNewCoinSet() {
    return Append(CoinSetData, std::make_shared<RECoinSetData>(),
                  [](IRETileView& v, RECoinSetData& c) { v.OnCoinSetCreated(c); });
}
RECoinSetData& RETileData::DuplicateCoinSet(const RECoinSetData& source) {
    return Append(CoinSetData, std::make_shared<RECoinSetData>(source),
                  [](IRETileView& v, RECoinSetData& c) { v.OnCoinSetCreated(c); });
}
void RETileData::RemoveCoinSet(const RECoinSetData& coinSet) {
    Remove(CoinSetData, coinSet, [](IRETileView& v, RECoinSetData& c) { v.OnCoinSetRemoved(c); });
}

RECoinCurveData& RETileData::CreateNewCoinCurve() {
    return Append(CoinCurveData, std::make_shared<RECoinCurveData>(),
                  [](IRETileView& v, RECoinCurveData& c) { v.OnCoinCurveCreated(c); });
}
RECoinCurveData& RETileData::DuplicateCoinCurve(const RECoinCurveData& source) {
    return Append(CoinCurveData, std::make_shared<RECoinCurveData>(source),
                  [](IRETileView& v, RECoinCurveData& c) { v.OnCoinCurveCreated(c); });
}
void RETileData::RemoveCoinCurve(const RECoinCurveData& coinCurve) {
    Remove(CoinCurveData, coinCurve, [](IRETileView& v, RECoinCurveData& c) { v.OnCoinCurveRemoved(c); });
}

REObstacleData& RETileData::CreateNewObstacle() {
    // Each view gets both calls in a row, first the new obstacle and then the changed amount,
    // before the next view is called.
    return Append(Obstacles, std::make_shared<REObstacleData>(), [](IRETileView& v, REObstacleData& o) {
        v.OnObstacleCreated(o);
        v.ObstacleAmountUpdated();
    });
}
REObstacleData& RETileData::DuplicateObstacle(const REObstacleData& source) {
    // The duplicate goes to the end, not next to its source, so the obstacle indices held by the
    // switches stay right.
    return Append(Obstacles, std::make_shared<REObstacleData>(source), [](IRETileView& v, REObstacleData& o) {
        v.OnObstacleCreated(o);
        v.ObstacleAmountUpdated();
    });
}
// Corrects the switches' links before the obstacle leaves the list, as its index can no longer be
// found afterwards. Views told of the removal therefore read links that already fit the shorter
// list. An obstacle of another tile matches no address and leaves the links alone.
void RETileData::RemoveObstacle(const REObstacleData& obstacle) {
    const auto it = std::find_if(Obstacles.begin(), Obstacles.end(),
                                 [&](const auto& held) { return held.get() == &obstacle; });
    if (it != Obstacles.end()) {
        const int removed = static_cast<int>(it - Obstacles.begin());
        for (const auto& dynamicSwitch : DynamicSwitches) {
            // With obstacle 2 removed, a link to 2 becomes -1, meaning no obstacle, and a link to
            // 3 becomes 2, because later obstacles move down by one. Links to 0 or 1 and those
            // already at -1 stay as they are.
            const int linked = dynamicSwitch->LinkedObstacleIndex();
            if (linked == removed)
                dynamicSwitch->SetLinkedObstacleIndex(-1);
            else if (linked > removed)
                dynamicSwitch->SetLinkedObstacleIndex(linked - 1);
        }
    }
    Remove(Obstacles, obstacle, [](IRETileView& v, REObstacleData& o) {
        v.OnObstacleRemoved(o);
        v.ObstacleAmountUpdated();
    });
}

REDynamicSwitchData& RETileData::CreateNewDynamicSwitch() {
    return Append(DynamicSwitches, std::make_shared<REDynamicSwitchData>(),
                  [](IRETileView& v, REDynamicSwitchData& s) { v.OnDynamicSwitchCreated(s); });
}
REDynamicSwitchData& RETileData::DuplicateDynamicSwitch(const REDynamicSwitchData& source) {
    return Append(DynamicSwitches, std::make_shared<REDynamicSwitchData>(source),
                  [](IRETileView& v, REDynamicSwitchData& s) { v.OnDynamicSwitchCreated(s); });
}
void RETileData::RemoveDynamicSwitch(const REDynamicSwitchData& dynamicSwitch) {
    Remove(DynamicSwitches, dynamicSwitch,
           [](IRETileView& v, REDynamicSwitchData& s) { v.OnDynamicSwitchRemoved(s); });
}

REPowerupData& RETileData::CreateNewPowerup() {
    return Append(Powerups, std::make_shared<REPowerupData>(),
                  [](IRETileView& v, REPowerupData& p) { v.OnPowerupCreated(p); });
}
REPowerupData& RETileData::DuplicatePowerup(const REPowerupData& source) {
    return Append(Powerups, std::make_shared<REPowerupData>(source),
                  [](IRETileView& v, REPowerupData& p) { v.OnPowerupCreated(p); });
}
void RETileData::RemovePowerup(const REPowerupData& powerup) {
    Remove(Powerups, powerup, [](IRETileView& v, REPowerupData& p) { v.OnPowerupRemoved(p); });
}

// Writes the keys that CreateFromJSONNode reads. It leaves the dirty flag alone, so clearing that
// after a save is up to the caller.
std::string RETileData::ConstructJSONString() const {
    using J = REJSONParsing;
    // Single coins have no list of their own in the file, so their positions are gathered here to
    // go into "CoinLocations".
    std::vector<eng::Vec3> singleCoins;
    singleCoins.reserve(CoinData.size());
    for (const auto& coin : CoinData)
        singleCoins.push_back(coin->Position());
    std::string out = "{";
    J::AppendKeyValueJSONPair("Name", std::string_view(Name), out);
    out += ',';
    J::AppendKeyValueJSONPair("Type", eng::EnumName(m_Type), out);
    out += ',';
    J::AppendKeyValueJSONPair("typeVariation", J::WholeText(m_variation), out);
    out += ",\"Powerups\":" + JoinObjects(Powerups);
    // The obstacles must be written in list order, since the switches' links count on it.
    out += ",\"Obstacles\":" + JoinObjects(Obstacles);
    out += ",\"DynamicSwitches\":" + JoinObjects(DynamicSwitches);
    // Coin sets go in twice: here as locations next to the single coins, and below in their editor
    // form, from which loading rebuilds them. Curves are written only under their own key.
    out += ",\"CoinLocations\":[" + ConstructCoinLocations(CoinSetData, singleCoins) + "]";
    out += ",\"CoinSetData\":" + JoinObjects(CoinSetData);
    out += ",\"CoinCurveData\":" + JoinObjects(CoinCurveData);
    out += ',';
    J::AppendKeyValueJSONPair("CameraEffect", std::string_view(CameraEffect), out);
    out += '}';
    return out;
}

} // namespace fq
