// The tile's content views: made with the tile, placed under its model, kept in step with the
// record's created and removed notifications, removed and duplicated through the record.
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/instances/re_coin_curve_instance.h"
#include "editor/instances/re_coin_instance.h"
#include "editor/instances/re_coin_set_instance.h"
#include "editor/instances/re_dynamic_switch_instance.h"
#include "editor/instances/re_obstacle_instance.h"
#include "editor/instances/re_powerup_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/model/re_tile_data.h"
#include "engine/core/enum_names.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <type_traits>

namespace fq {

namespace {

// A content view of this tile. The coin and power-up views take the tile first.
template <class Instance, class Data>
std::shared_ptr<Instance> MakeView(const std::shared_ptr<Data>& data, RETileInstance& tile,
                                   bool clearSubscriptions) {
    // The argument order is settled at compile time: a view constructible from (tile, data, bool)
    // takes the first branch, the others are built from (data, tile, bool). A view with neither
    // constructor does not compile.
    if constexpr (std::is_constructible_v<Instance, RETileInstance&, std::shared_ptr<Data>, bool>)
        return std::make_shared<Instance>(tile, data, clearSubscriptions);
    else
        return std::make_shared<Instance>(data, tile, clearSubscriptions);
}

// Does nothing without an editor, which lets the tile's destructor call it at shutdown too.
template <class List> void Unselect(const List& list) {
    if (REMain* editor = REMain::Instance)
        for (const auto& child : list)
            editor->UnselectObjectIfSelected(child);
}

template <class List> int SumPolys(const List& list) {
    int sum = 0;
    for (const auto& child : list)
        sum += child->m_PolyCount;
    return sum;
}

// The copy holds shared pointers, so each view stays alive until its row has been drawn, whatever
// happens to the tile's own list.
template <class List> void DrawRows(const List& list, int level) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a copy on purpose
    const List snapshot = list; // a row's click may change the list in the next step only
    for (const auto& child : snapshot)
        child->DoDrawGUIInHierarchy(level);
}

// Where a content view goes on the tile: its record's position (an obstacle's and a switch's
// start position).
template <class Data> eng::Vec3 PlacedAt(const Data& data) {
    return data.Position();
}
// For an obstacle this overload is preferred to the template. It must stay above Place and
// AddChild, whose unqualified calls would otherwise not find it and would ask for Position().
eng::Vec3 PlacedAt(const REObstacleData& data) {
    return data.StartPosition();
}
eng::Vec3 PlacedAt(const REDynamicSwitchData& data) {
    return data.StartPosition();
}

// A view without a record is skipped, since the position comes from the record.
template <class List> void Place(const List& list, eng::Object* model) {
    for (const auto& child : list)
        if (child->data())
            child->DoAddToScene(model, PlacedAt(*child->data()));
}

} // namespace

// Answers a created notification. That brings a plain reference, while the view needs shared
// ownership, so the owning pointer is looked up by address in the record's list. The record must
// therefore have listed the item before it notifies; an item not found gets no view.
template <class Instance, class Data>
void RETileInstance::AddChild(std::vector<std::shared_ptr<Instance>>& list,
                              const std::vector<std::shared_ptr<Data>>& source, Data& item) {
    const auto held =
        std::find_if(source.begin(), source.end(), [&](const auto& d) { return d.get() == &item; });
    // Read and cleared before the early return, so one request to reveal is used up by one
    // notification and cannot carry over to an unrelated object.
    const bool revealNext = std::exchange(m_SelectNextCreatedObject, false);
    if (held == source.end())
        return;
    // Never clears subscriptions: when two tiles wrap the same record, both make a view of the new
    // item, and the second would otherwise cut off the first.
    auto child = MakeView<Instance>(*held, *this, false);
    list.push_back(child);
    // While the tile's model is still loading the view just waits in the list; PlaceChildren puts
    // it in the scene later.
    if (eng::Object* model = GetCurrentTransform())
        child->DoAddToScene(model, PlacedAt(item));
    if (revealNext)
        SelectChildObject(*child);
}

// Matches by the address of the record, so equal contents are never confused. An item without a
// view here is ignored.
template <class Instance, class Data>
void RETileInstance::DropChild(std::vector<std::shared_ptr<Instance>>& list, const Data& item) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& child) { return child->data().get() == &item; });
    if (it == list.end())
        return;
    // Taken before the erase, which invalidates the iterator and could destroy the view while it
    // still has to leave the scene.
    const std::shared_ptr<Instance> child = *it;
    list.erase(it);
    child->DoRemoveFromScene();
    // The view leaves its record's subscribers when it goes, which is now unless the selection
    // still holds it.
    if (REMain* editor = REMain::Instance)
        editor->UnselectObjectIfSelected(child);
}

// Asks the record for the removal and leaves the tile's lists alone; DropChild takes the view out
// when the record notifies its tiles, so other tiles on the same record follow as well.
template <class Instance, class Remove>
void RETileInstance::QueueRemoval(const Instance& child, Remove remove) {
    const auto& data = child.data();
    std::weak_ptr<const REBaseInstance> weakChild = child.weak_from_this();
    // The content's record is captured by shared pointer and stays valid until the action runs,
    // while the view is held weakly because it may be gone by then.
    QueueAction([data, weakChild, remove](RETileInstance& tile) {
        if (data && tile.m_Data)
            remove(*tile.m_Data, *data);
        // The view may have gone with the removal just made; if it still exists, it must not stay
        // selected.
        if (REMain* editor = REMain::Instance)
            if (auto live = weakChild.lock())
                editor->UnselectObjectIfSelected(std::const_pointer_cast<REBaseInstance>(live));
    });
}

// Runs inside the tile's constructor and fills the lists directly, in the record's order, without
// notifications. Nothing enters the scene yet, since there is no model to hang the views on.
void RETileInstance::CreateChildren(bool clearSubscriptions) {
    if (!m_Data)
        return;
    // Each view empties its record's subscribers first when `clearSubscriptions` is set.
    const auto make = [&](auto& list, const auto& source) {
        using Instance = typename std::decay_t<decltype(list)>::value_type::element_type;
        for (const auto& item : source)
            list.push_back(MakeView<Instance>(item, *this, clearSubscriptions));
    };
    make(EditorCoins, m_Data->CoinData);
    make(EditorObstacles, m_Data->Obstacles);
    make(EditorDynamicSwitches, m_Data->DynamicSwitches);
    make(EditorPowerups, m_Data->Powerups);
    make(EditorCoinSets, m_Data->CoinSetData);
    make(EditorCoinCurves, m_Data->CoinCurveData);
}

// Needed after each load, not just the first: a reload releases the old tile model, and the
// contents' models go with it.
void RETileInstance::PlaceChildren() {
    eng::Object* model = GetCurrentTransform();
    Place(EditorCoins, model);
    Place(EditorObstacles, model);
    Place(EditorDynamicSwitches, model);
    Place(EditorPowerups, model);
    Place(EditorCoinSets, model);
    Place(EditorCoinCurves, model);
}

// Called from the tile's destructor, while the lists are still intact.
void RETileInstance::UnselectChildren() {
    Unselect(EditorPowerups);
    Unselect(EditorObstacles);
    Unselect(EditorDynamicSwitches);
    Unselect(EditorCoins);
    Unselect(EditorCoinSets);
    Unselect(EditorCoinCurves);
}

void RETileInstance::DrawChildRows(int level) {
    DrawRows(EditorPowerups, level);
    DrawRows(EditorObstacles, level);
    DrawRows(EditorDynamicSwitches, level);
    DrawRows(EditorCoins, level);
    DrawRows(EditorCoinSets, level);
    DrawRows(EditorCoinCurves, level);
}

// Summed at each call from the views' current counts, single coins included.
int RETileInstance::ChildPolyCount() const {
    int sum = 0;
    sum += SumPolys(EditorPowerups);
    sum += SumPolys(EditorObstacles);
    sum += SumPolys(EditorDynamicSwitches);
    sum += SumPolys(EditorCoins);
    sum += SumPolys(EditorCoinSets);
    sum += SumPolys(EditorCoinCurves);
    return sum;
}

// Expects the list to be freshly started by UpdatePolyCounts. Coin sets and curves share one key:
// sets of 120 and 80 and a curve of 50 give "Coins: 250".
void RETileInstance::AddChildPolyCounts() {
    // Keys in the order they first appear; single coins are not listed (the total has them).
    const auto add = [this](const std::string& key, int count) {
        const auto it = std::find_if(m_PolyCounts.begin(), m_PolyCounts.end(),
                                     [&](const auto& entry) { return entry.first == key; });
        if (it == m_PolyCounts.end())
            m_PolyCounts.emplace_back(key, count);
        else
            it->second += count;
    };
    for (const auto& coinSet : EditorCoinSets)
        add("Coins", coinSet->m_PolyCount);
    for (const auto& coinCurve : EditorCoinCurves)
        add("Coins", coinCurve->m_PolyCount);
    // Obstacles of the same kind merge into one entry; one without a record has no kind to be
    // listed under.
    for (const auto& obstacle : EditorObstacles)
        if (obstacle->data())
            add(std::string(eng::EnumName(obstacle->data()->ObsType())), obstacle->m_PolyCount);
    // Keyed by place in the list, so each switch has its own entry, and the numbers close up after
    // a removal at the next update.
    for (size_t i = 0; i < EditorDynamicSwitches.size(); ++i)
        add("Dynamic Switch " + std::to_string(i), EditorDynamicSwitches[i]->m_PolyCount);
    for (const auto& powerup : EditorPowerups)
        add("Powerups", powerup->m_PolyCount);
}

// Selecting goes through the view's click handler, so a new object is selected just as if its row
// had been clicked. Without the modifier only the tile's row expands.
void RETileInstance::SelectChildObject(REBaseInstance& child) {
    m_Expanded = true;
    if (RESettings::CreateAndSelectModifierHeld())
        child.DoOnClickedInHeirarchy();
}

// Callers hold just a base reference, while each kind is removed by a different call on the
// record, so the concrete type is found here by casting. A child of another type is ignored.
void RETileInstance::RemoveChild(REBaseInstance& child) {
    if (auto* powerup = dynamic_cast<REPowerupInstance*>(&child))
        return RemoveFromTile(*powerup);
    if (auto* obstacle = dynamic_cast<REObstacleInstance*>(&child))
        return RemoveFromTile(*obstacle);
    if (auto* dynamicSwitch = dynamic_cast<REDynamicSwitchInstance*>(&child))
        return RemoveFromTile(*dynamicSwitch);
    if (auto* coin = dynamic_cast<RECoinInstance*>(&child))
        return RemoveFromTile(*coin);
    if (auto* coinSet = dynamic_cast<RECoinSetInstance*>(&child))
        return RemoveFromTile(*coinSet);
    if (auto* coinCurve = dynamic_cast<RECoinCurveInstance*>(&child))
        return RemoveFromTile(*coinCurve);
}

// --- one kind at a time: removal, duplication and the record's notifications ---

void RETileInstance::RemoveFromTile(const REPowerupInstance& child) {
    // The small function names the record's method for this kind; QueueRemoval supplies the rest.
    // The five other kinds follow the same pattern.
    QueueRemoval(child, [](RETileData& tile, const REPowerupData& d) { tile.RemovePowerup(d); });
}
// m_Data needs no check here: the constructor subscribes the tile only when it has a record, and
// the call comes from that record.
void RETileInstance::OnPowerupCreated(REPowerupData& powerup) {
    AddChild(EditorPowerups, m_Data->Powerups, powerup);
}
// Uses the address alone, so it does not matter whether the record has already taken the item off
// its own list.
void RETileInstance::OnPowerupRemoved(REPowerupData& powerup) {
    DropChild(EditorPowerups, powerup);
}

void RETileInstance::RemoveFromTile(const REObstacleInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const REObstacleData& d) { tile.RemoveObstacle(d); });
}
void RETileInstance::OnObstacleCreated(REObstacleData& obstacle) {
    AddChild(EditorObstacles, m_Data->Obstacles, obstacle);
}
void RETileInstance::OnObstacleRemoved(REObstacleData& obstacle) {
    DropChild(EditorObstacles, obstacle);
}

void RETileInstance::RemoveFromTile(const REDynamicSwitchInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const REDynamicSwitchData& d) { tile.RemoveDynamicSwitch(d); });
}
void RETileInstance::OnDynamicSwitchCreated(REDynamicSwitchData& dynamicSwitch) {
    AddChild(EditorDynamicSwitches, m_Data->DynamicSwitches, dynamicSwitch);
}
void RETileInstance::OnDynamicSwitchRemoved(REDynamicSwitchData& dynamicSwitch) {
    DropChild(EditorDynamicSwitches, dynamicSwitch);
}

void RETileInstance::RemoveFromTile(const RECoinInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinData& d) { tile.RemoveCoin(d); });
}
void RETileInstance::OnCoinCreated(RECoinData& coin) {
    AddChild(EditorCoins, m_Data->CoinData, coin);
}
void RETileInstance::OnCoinRemoved(RECoinData& coin) {
    DropChild(EditorCoins, coin);
}

void RETileInstance::RemoveFromTile(const RECoinSetInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinSetData& d) { tile.RemoveCoinSet(d); });
}
void RETileInstance::OnCoinSetCreated(RECoinSetData& coinSet) {
    AddChild(EditorCoinSets, m_Data->CoinSetData, coinSet);
}
void RETileInstance::OnCoinSetRemoved(RECoinSetData& coinSet) {
    DropChild(EditorCoinSets, coinSet);
}

void RETileInstance::RemoveFromTile(const RECoinCurveInstance& child) {
    QueueRemoval(child, [](RETileData& tile, const RECoinCurveData& d) { tile.RemoveCoinCurve(d); });
}
void RETileInstance::OnCoinCurveCreated(RECoinCurveData& coinCurve) {
    AddChild(EditorCoinCurves, m_Data->CoinCurveData, coinCurve);
}
// A coin curve, like the other kinds, leaves this tile's list and the scene here, whichever tile
// on the record asked for the removal.
void RETileInstance::OnCoinCurveRemoved(RECoinCurveData& coinCurve) {
    DropChild(EditorCoinCurves, coinCurve);
}

// Duplication: the copy comes back through the created notification, revealed in this tile.
void RETileInstance::Duplicate(const REPowerupData& powerup) {
    // Set before the record is asked, since the copy's notification is what consumes it. Other
    // tiles on the same record also get a view of the copy, but their flag is unset, so their rows
    // stay as they are.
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
// Overrides a REBaseInstance hook, as does the one for coin curves, so both can be reached through
// a base pointer; the four above belong to the tile alone.
void RETileInstance::Duplicate(const RECoinSetData& coinSet) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateCoinSet(coinSet);
}
// The curve passed in is only the source; the record makes the copy and announces it through
// OnCoinCurveCreated.
void RETileInstance::Duplicate(const RECoinCurveData& coinCurve) {
    m_SelectNextCreatedObject = true;
    if (m_Data)
        m_Data->DuplicateCoinCurve(coinCurve);
}

} // namespace fq
