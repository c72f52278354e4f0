// The tile's content views: made with the tile, placed under its model, kept in step with the
// record's created and removed notifications, removed and duplicated through the record.
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"

#include <algorithm>

// The content views come from their own files; until one is there its kind is left out here.
#if __has_include("editor/instances/re_powerup_instance.h")
#include "editor/instances/re_powerup_instance.h"
#define FQ_HAS_POWERUP_VIEW 1
#endif
#if __has_include("editor/instances/re_obstacle_instance.h")
#include "editor/instances/re_obstacle_instance.h"
#define FQ_HAS_OBSTACLE_VIEW 1
#endif
#if __has_include("editor/instances/re_dynamic_switch_instance.h")
#include "editor/instances/re_dynamic_switch_instance.h"
#define FQ_HAS_SWITCH_VIEW 1
#endif
#if __has_include("editor/instances/re_coin_instance.h")
#include "editor/instances/re_coin_instance.h"
#define FQ_HAS_COIN_VIEW 1
#endif
#if __has_include("editor/instances/re_coin_set_instance.h")
#include "editor/instances/re_coin_set_instance.h"
#define FQ_HAS_COIN_SET_VIEW 1
#endif
#if __has_include("editor/instances/re_coin_curve_instance.h")
#include "editor/instances/re_coin_curve_instance.h"
#define FQ_HAS_COIN_CURVE_VIEW 1
#endif

namespace fq {

namespace {

template <class List> [[maybe_unused]] void Unselect(const List& list) {
    if (REMain* editor = REMain::Instance)
        for (const auto& child : list)
            editor->UnselectObjectIfSelected(child);
}

template <class List> int SumPolys(const List& list) {
    int sum = 0;
    for (const auto& child : list)
        sum += child->_PolyCount;
    return sum;
}

template <class List> void DrawRows(const List& list, int level) {
    const List snapshot = list; // a row's click may change the list in the next step only
    for (const auto& child : snapshot)
        child->_DrawGUIInHierarchy(level);
}

// Where a content view goes on the tile: its record's position (an obstacle's and a switch's
// start position).
template <class Data> eng::Vec3 PlacedAt(const Data& data) {
    return data.Position();
}
[[maybe_unused]] eng::Vec3 PlacedAt(const REObstacleData& data) {
    return data.StartPosition();
}
[[maybe_unused]] eng::Vec3 PlacedAt(const REDynamicSwitchData& data) {
    return data.StartPosition();
}

template <class List> void Place(const List& list, eng::Object* model) {
    for (const auto& child : list)
        if (child->data())
            child->_AddToScene(model, PlacedAt(*child->data()));
}

} // namespace

template <class Instance, class Data>
void RETileInstance::AddChild(std::vector<std::shared_ptr<Instance>>& list,
                              const std::vector<std::shared_ptr<Data>>& source, Data& item) {
    const auto held =
        std::find_if(source.begin(), source.end(), [&](const auto& d) { return d.get() == &item; });
    const bool revealNext = std::exchange(m_SelectNextCreatedObject, false);
    if (held == source.end())
        return;
    auto child = std::make_shared<Instance>(*held, *this, false);
    list.push_back(child);
    if (eng::Object* model = GetCurrentTransform())
        child->_AddToScene(model, PlacedAt(item));
    if (revealNext)
        SelectChildObject(*child);
}

template <class Instance, class Data>
void RETileInstance::DropChild(std::vector<std::shared_ptr<Instance>>& list, const Data& item) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& child) { return child->data().get() == &item; });
    if (it == list.end())
        return;
    const std::shared_ptr<Instance> child = *it;
    list.erase(it);
    child->_RemoveFromScene();
    // The view leaves its record's subscribers when it goes, which is now unless the selection
    // still holds it.
    if (REMain* editor = REMain::Instance)
        editor->UnselectObjectIfSelected(child);
}

template <class Instance, class Remove>
void RETileInstance::QueueRemoval(const Instance& child, Remove remove) {
    auto data = child.data();
    std::weak_ptr<REBaseInstance> weakChild = const_cast<Instance&>(child).weak_from_this();
    QueueAction([data, weakChild, remove](RETileInstance& tile) {
        if (data && tile.m_Data)
            remove(*tile.m_Data, *data);
        if (REMain* editor = REMain::Instance)
            if (auto live = weakChild.lock())
                editor->UnselectObjectIfSelected(live);
    });
}

void RETileInstance::CreateChildren(bool clearSubscriptions) {
    if (!m_Data)
        return;
    // Each view empties its record's subscribers first when `clearSubscriptions` is set.
    [[maybe_unused]] const auto make = [&](auto& list, const auto& source) {
        using Instance = typename std::decay_t<decltype(list)>::value_type::element_type;
        for (const auto& item : source)
            list.push_back(std::make_shared<Instance>(item, *this, clearSubscriptions));
    };
#ifdef FQ_HAS_COIN_VIEW
    make(EditorCoins, m_Data->CoinData);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    make(EditorObstacles, m_Data->Obstacles);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    make(EditorDynamicSwitches, m_Data->DynamicSwitches);
#endif
#ifdef FQ_HAS_POWERUP_VIEW
    make(EditorPowerups, m_Data->Powerups);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    make(EditorCoinSets, m_Data->CoinSetData);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    make(EditorCoinCurves, m_Data->CoinCurveData);
#endif
    (void)clearSubscriptions;
}

void RETileInstance::PlaceChildren() {
    [[maybe_unused]] eng::Object* model = GetCurrentTransform();
#ifdef FQ_HAS_COIN_VIEW
    Place(EditorCoins, model);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    Place(EditorObstacles, model);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    Place(EditorDynamicSwitches, model);
#endif
#ifdef FQ_HAS_POWERUP_VIEW
    Place(EditorPowerups, model);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    Place(EditorCoinSets, model);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    Place(EditorCoinCurves, model);
#endif
}

void RETileInstance::UnselectChildren() {
#ifdef FQ_HAS_POWERUP_VIEW
    Unselect(EditorPowerups);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    Unselect(EditorObstacles);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    Unselect(EditorDynamicSwitches);
#endif
#ifdef FQ_HAS_COIN_VIEW
    Unselect(EditorCoins);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    Unselect(EditorCoinSets);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    Unselect(EditorCoinCurves);
#endif
}

void RETileInstance::DrawChildRows([[maybe_unused]] int level) {
#ifdef FQ_HAS_POWERUP_VIEW
    DrawRows(EditorPowerups, level);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    DrawRows(EditorObstacles, level);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    DrawRows(EditorDynamicSwitches, level);
#endif
#ifdef FQ_HAS_COIN_VIEW
    DrawRows(EditorCoins, level);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    DrawRows(EditorCoinSets, level);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    DrawRows(EditorCoinCurves, level);
#endif
}

int RETileInstance::ChildPolyCount() const {
    int sum = 0;
#ifdef FQ_HAS_POWERUP_VIEW
    sum += SumPolys(EditorPowerups);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    sum += SumPolys(EditorObstacles);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    sum += SumPolys(EditorDynamicSwitches);
#endif
#ifdef FQ_HAS_COIN_VIEW
    sum += SumPolys(EditorCoins);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    sum += SumPolys(EditorCoinSets);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    sum += SumPolys(EditorCoinCurves);
#endif
    return sum;
}

void RETileInstance::AddChildPolyCounts() {
    // Keys in the order they first appear; single coins are not listed (the total has them).
    [[maybe_unused]] const auto add = [this](const std::string& key, int count) {
        const auto it = std::find_if(m_PolyCounts.begin(), m_PolyCounts.end(),
                                     [&](const auto& entry) { return entry.first == key; });
        if (it == m_PolyCounts.end())
            m_PolyCounts.emplace_back(key, count);
        else
            it->second += count;
    };
#ifdef FQ_HAS_COIN_SET_VIEW
    for (const auto& coinSet : EditorCoinSets)
        add("Coins", coinSet->_PolyCount);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    for (const auto& coinCurve : EditorCoinCurves)
        add("Coins", coinCurve->_PolyCount);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    for (const auto& obstacle : EditorObstacles)
        if (obstacle->data())
            add(std::string(eng::EnumName(obstacle->data()->ObsType())), obstacle->_PolyCount);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    for (size_t i = 0; i < EditorDynamicSwitches.size(); ++i)
        add("Dynamic Switch " + std::to_string(i), EditorDynamicSwitches[i]->_PolyCount);
#endif
#ifdef FQ_HAS_POWERUP_VIEW
    for (const auto& powerup : EditorPowerups)
        add("Powerups", powerup->_PolyCount);
#endif
}

void RETileInstance::SelectChildObject(REBaseInstance& child) {
    _Expanded = true;
    if (REUtility::ShiftHeld())
        child._OnClickedInHeirarchy();
}

void RETileInstance::RemoveChild([[maybe_unused]] REBaseInstance& child) {
#ifdef FQ_HAS_POWERUP_VIEW
    if (auto* powerup = dynamic_cast<REPowerupInstance*>(&child))
        return RemoveFromTile(*powerup);
#endif
#ifdef FQ_HAS_OBSTACLE_VIEW
    if (auto* obstacle = dynamic_cast<REObstacleInstance*>(&child))
        return RemoveFromTile(*obstacle);
#endif
#ifdef FQ_HAS_SWITCH_VIEW
    if (auto* dynamicSwitch = dynamic_cast<REDynamicSwitchInstance*>(&child))
        return RemoveFromTile(*dynamicSwitch);
#endif
#ifdef FQ_HAS_COIN_VIEW
    if (auto* coin = dynamic_cast<RECoinInstance*>(&child))
        return RemoveFromTile(*coin);
#endif
#ifdef FQ_HAS_COIN_SET_VIEW
    if (auto* coinSet = dynamic_cast<RECoinSetInstance*>(&child))
        return RemoveFromTile(*coinSet);
#endif
#ifdef FQ_HAS_COIN_CURVE_VIEW
    if (auto* coinCurve = dynamic_cast<RECoinCurveInstance*>(&child))
        return RemoveFromTile(*coinCurve);
#endif
}

// --- one kind at a time: removal, duplication and the record's notifications ---

#ifdef FQ_HAS_POWERUP_VIEW
void RETileInstance::RemoveFromTile(const REPowerupInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const REPowerupData& d) { tile.RemovePowerup(d); });
}
void RETileInstance::OnPowerupCreated(REPowerupData& powerup) {
    AddChild(EditorPowerups, m_Data->Powerups, powerup);
}
void RETileInstance::OnPowerupRemoved(REPowerupData& powerup) {
    DropChild(EditorPowerups, powerup);
}
#else
void RETileInstance::RemoveFromTile(const REPowerupInstance&) {}
void RETileInstance::OnPowerupCreated(REPowerupData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnPowerupRemoved(REPowerupData&) {}
#endif

#ifdef FQ_HAS_OBSTACLE_VIEW
void RETileInstance::RemoveFromTile(const REObstacleInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const REObstacleData& d) { tile.RemoveObstacle(d); });
}
void RETileInstance::OnObstacleCreated(REObstacleData& obstacle) {
    AddChild(EditorObstacles, m_Data->Obstacles, obstacle);
}
void RETileInstance::OnObstacleRemoved(REObstacleData& obstacle) {
    DropChild(EditorObstacles, obstacle);
}
#else
void RETileInstance::RemoveFromTile(const REObstacleInstance&) {}
void RETileInstance::OnObstacleCreated(REObstacleData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnObstacleRemoved(REObstacleData&) {}
#endif

#ifdef FQ_HAS_SWITCH_VIEW
void RETileInstance::RemoveFromTile(const REDynamicSwitchInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const REDynamicSwitchData& d) { tile.RemoveDynamicSwitch(d); });
}
void RETileInstance::OnDynamicSwitchCreated(REDynamicSwitchData& dynamicSwitch) {
    AddChild(EditorDynamicSwitches, m_Data->DynamicSwitches, dynamicSwitch);
}
void RETileInstance::OnDynamicSwitchRemoved(REDynamicSwitchData& dynamicSwitch) {
    DropChild(EditorDynamicSwitches, dynamicSwitch);
}
#else
void RETileInstance::RemoveFromTile(const REDynamicSwitchInstance&) {}
void RETileInstance::OnDynamicSwitchCreated(REDynamicSwitchData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnDynamicSwitchRemoved(REDynamicSwitchData&) {}
#endif

#ifdef FQ_HAS_COIN_VIEW
void RETileInstance::RemoveFromTile(const RECoinInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinData& d) { tile.RemoveCoin(d); });
}
void RETileInstance::OnCoinCreated(RECoinData& coin) {
    AddChild(EditorCoins, m_Data->CoinData, coin);
}
void RETileInstance::OnCoinRemoved(RECoinData& coin) {
    DropChild(EditorCoins, coin);
}
#else
void RETileInstance::RemoveFromTile(const RECoinInstance&) {}
void RETileInstance::OnCoinCreated(RECoinData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnCoinRemoved(RECoinData&) {}
#endif

#ifdef FQ_HAS_COIN_SET_VIEW
void RETileInstance::RemoveFromTile(const RECoinSetInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinSetData& d) { tile.RemoveCoinSet(d); });
}
void RETileInstance::OnCoinSetCreated(RECoinSetData& coinSet) {
    AddChild(EditorCoinSets, m_Data->CoinSetData, coinSet);
}
void RETileInstance::OnCoinSetRemoved(RECoinSetData& coinSet) {
    DropChild(EditorCoinSets, coinSet);
}
#else
void RETileInstance::RemoveFromTile(const RECoinSetInstance&) {}
void RETileInstance::OnCoinSetCreated(RECoinSetData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnCoinSetRemoved(RECoinSetData&) {}
#endif

#ifdef FQ_HAS_COIN_CURVE_VIEW
void RETileInstance::RemoveFromTile(const RECoinCurveInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinCurveData& d) { tile.RemoveCoinCurve(d); });
}
void RETileInstance::OnCoinCurveCreated(RECoinCurveData& coinCurve) {
    AddChild(EditorCoinCurves, m_Data->CoinCurveData, coinCurve);
}
void RETileInstance::OnCoinCurveRemoved(RECoinCurveData& coinCurve) {
    DropChild(EditorCoinCurves, coinCurve);
}
#else
void RETileInstance::RemoveFromTile(const RECoinCurveInstance&) {}
void RETileInstance::OnCoinCurveCreated(RECoinCurveData&) {
    m_SelectNextCreatedObject = false;
}
void RETileInstance::OnCoinCurveRemoved(RECoinCurveData&) {}
#endif

// Duplication: the copy comes back through the created notification, revealed in this tile.
void RETileInstance::Duplicate(const REPowerupData& powerup) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicatePowerup(powerup);
}
void RETileInstance::Duplicate(const REObstacleData& obstacle) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateObstacle(obstacle);
}
void RETileInstance::Duplicate(const REDynamicSwitchData& dynamicSwitch) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateDynamicSwitch(dynamicSwitch);
}
void RETileInstance::Duplicate(const RECoinData& coin) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateCoin(coin);
}
void RETileInstance::Duplicate(const RECoinSetData& coinSet) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateCoinSet(coinSet);
}
void RETileInstance::Duplicate(const RECoinCurveData& coinCurve) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateCoinCurve(coinCurve);
}

} // namespace fq
