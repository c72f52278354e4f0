/*
 * Keeps the chains of challenges, counts play events towards them and pays out finished levels. A
 * reported event goes to the chains whose current level has that kind and whose item is selected;
 * the new progress is saved and may raise a notice. Collecting then pays the XP, clears the
 * progress and moves the chain to its next level. The manager points at a list of chains owned
 * elsewhere and holds weak references to screen rows, which it refills and reorders from the
 * chains. SetupChallenges has to bind the list first; until then reports do nothing and queries
 * return empty answers.
 */
#include "progression/tasks/challenge_manager.h"

#include "menus/items/sprite_manager.h"
#include "progression/tasks/challenge_panel.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"

#include <algorithm>
#include <cmath>

namespace fq {

namespace {

using C = ChallengeTypes;

// Names of the characters by id, for a chain read before the catalogue is reached.
std::string ItemName(const Challenge& chain) {
    // Without a catalogue or a matching record the name falls back to the id, for example "Item3".
    // The other two item types have no lookup here and use that form throughout.
    if (chain.mainType == ChallengeMainType::Character) {
        if (CharacterData* characters = ChallengeManager::Instance().characters)
            if (auto* record = characters->GetDataForID(chain.mainTypeIndex))
                return record->Name();
    }
    return "Item" + std::to_string(chain.mainTypeIndex);
}

} // namespace

std::string Challenge::ChallengeData::Description() const {
    return ChallengeDefinitions::GetChallengeDescription(type);
}

std::string Challenge::Name() const {
    // A value outside the three known types, such as a bad cast, gets a fixed name instead of
    // reaching the item lookup.
    if (static_cast<int>(mainType) < 0 || static_cast<int>(mainType) > 2)
        return "Unknown";
    return ItemName(*this) + "_Challenge";
}

save::WFSaveInt& Challenge::LevelSlot() {
    // The save slot is created at first use, and the name at that moment becomes part of its key,
    // such as "Item3_Challenge_level". The slot is then kept, so the character catalogue has to be
    // in place before the first read of a level or progress if the keys are to carry real names.
    if (!level_)
        level_ = std::make_unique<save::WFSaveInt>(Name() + "_level", 0);
    return *level_;
}

save::WFSaveInt& Challenge::ProgressSlot() {
    if (!progress_)
        progress_ = std::make_unique<save::WFSaveInt>(Name() + "_progress", defaultProgress);
    return *progress_;
}

int Challenge::Level() {
    // A negative saved level counts as 0, which keeps the index into the levels from going below
    // the first one.
    return std::max(0, LevelSlot().Value());
}

void Challenge::SetLevel(int value) {
    LevelSlot().SetValue(value);
}

int Challenge::Progress() {
    return ProgressSlot().Value();
}

bool Challenge::ShownAlert() {
    // Each level has its own saved flag, so moving from level 0 to 1 switches from the key ending
    // in "_shownalert_0" to the one ending in "_shownalert_1", and the new level can be announced
    // in its turn. The level is remembered to avoid building the wrapper on each call.
    if (!shownAlert_ || shownAlertLevel_ != Level()) {
        shownAlertLevel_ = Level();
        shownAlert_ = std::make_unique<save::WFSaveBool>(
            Name() + "_shownalert_" + std::to_string(shownAlertLevel_), false);
    }
    return shownAlert_->Value();
}

void Challenge::SetShownAlert(bool value) {
    // Called for its side effect: otherwise the pointer could be null or still belong to the
    // previous level.
    ShownAlert(); // the wrapper of the current level
    shownAlert_->SetValue(value);
}

const Challenge::ChallengeData& Challenge::CurrentChallenge() {
    // After the last level is collected, the level equals the count, so it is held at the last
    // entry: level 3 of 3 reads index 2. Callers may therefore ask without checking for a finished
    // chain, but the chain needs at least one entry.
    const int level = std::min(Level(), LevelCount() - 1);
    return conditionsAndRewards[static_cast<size_t>(level)];
}

void Challenge::SetProgress(int value) {
    ProgressSlot().SetValue(value);
    // The level test matters because a finished chain still reports its last goal, which would
    // otherwise be compared again. The saved flag keeps the notice from returning when progress
    // drops and passes the goal a second time.
    if (!ShownAlert() && Level() < LevelCount() && value >= CurrentChallenge().goal) {
        // The flag is set before the notice goes out, so a handler that leads back into this
        // method does not announce the level twice.
        SetShownAlert(true);
        if (ChallengeManager::Instance().notify)
            ChallengeManager::Instance().notify("Award Completed!", Name());
    }
}

std::string Challenge::Icon() const {
    switch (mainType) {
    case ChallengeMainType::Character:
        return SpriteManager::CharHeadSpriteOr(mainTypeIndex, "character.svg"); // a small square
    case ChallengeMainType::Gun:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Weapon, mainTypeIndex, "gun.svg");
    default:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Hoverboard, mainTypeIndex, "board.svg");
    }
}

std::string ChallengeDefinitions::GetChallengeDescription(ChallengeTypes type) {
    // The # stands for the goal and is filled in by SetPanelData. With no default case, a compiler
    // can warn about an unhandled kind; such a kind ends at the last line, whose text still has a
    // # for the goal.
    switch (type) {
    case C::CollectCoins:
        return "Collect # Coins";
    case C::DestroyRobots:
        return "Destroy # Robots";
    case C::CollectPowerups:
        return "Collect # Powerups";
    case C::CollectAmmo:
        return "Collect # Ammo";
    case C::GlideTimes:
        return "Glide # Times";
    case C::JumpTimes:
        return "Jump # Times";
    case C::SmashDoors:
        return "Smash # Doors";
    case C::SmashBillboards:
        return "Smash # Billboards";
    case C::ReloadTimes:
        return "Reload # Times";
    case C::SlideTimes:
        return "Slide # Times";
    case C::ShootBullets:
        return "Shoot # Bullets";
    case C::EarnXP:
        return "Earn # XP";
    case C::RunDistanceMetres:
        return "Run # Metres";
    case C::DoubleJumpTimes:
        return "Double Jump # Times";
    case C::DestroyBalloonEnemies:
        return "Destroy # Aliens";
    }
    return "Unknown Challenge. #";
}

std::vector<Challenge>& ChallengeDefinitions::Challenges() {
    // Built on the first call and kept until the program ends, so pointers to the chains stay
    // valid as long as nobody resizes the list.
    static std::vector<Challenge> chains = [] {
        struct Row {
            C a;
            int ga;
            C b;
            int gb;
            C c;
            int gc;
        };
        // A row's position is the character's id, so new rows belong at the end: inserting one in
        // the middle would give later characters each other's goals. Row 1, for instance, asks for
        // 50 robots, then 30 glides, then 50000 XP.
        const Row rows[] = {
            {C::CollectCoins, 5000, C::DestroyBalloonEnemies, 250, C::RunDistanceMetres, 20000},
            {C::DestroyRobots, 50, C::GlideTimes, 30, C::EarnXP, 50000},
            {C::ShootBullets, 100, C::JumpTimes, 50, C::SmashBillboards, 30},
            {C::SlideTimes, 50, C::CollectAmmo, 200, C::CollectPowerups, 40},
            {C::ReloadTimes, 30, C::DoubleJumpTimes, 50, C::SmashDoors, 30},
            {C::JumpTimes, 40, C::ShootBullets, 200, C::CollectCoins, 40000},
            {C::CollectCoins, 20000, C::DestroyBalloonEnemies, 500, C::RunDistanceMetres, 40000},
            {C::DestroyRobots, 100, C::GlideTimes, 50, C::EarnXP, 100000},
            {C::ShootBullets, 300, C::JumpTimes, 60, C::SmashBillboards, 50},
            {C::SlideTimes, 50, C::CollectAmmo, 200, C::CollectPowerups, 40},
            {C::ReloadTimes, 40, C::DoubleJumpTimes, 60, C::SmashDoors, 40},
        };
        // The list is created at full size and filled in place, because a chain owns its save
        // slots through unique pointers and cannot be copied.
        std::vector<Challenge> list(std::size(rows));
        for (size_t i = 0; i < list.size(); ++i) {
            list[i].mainType = ChallengeMainType::Character;
            list[i].mainTypeIndex = static_cast<int>(i);
            list[i].conditionsAndRewards = {
                {rows[i].a, rows[i].ga, 250}, {rows[i].b, rows[i].gb, 500}, {rows[i].c, rows[i].gc, 1000}};
        }
        return list;
    }();
    return chains;
}

ChallengeManager& ChallengeManager::Instance() {
    static ChallengeManager manager;
    return manager;
}

bool ChallengeManager::MainTypeIsCorrect(const Challenge& chain) const {
    // Progress counts only while the chain's own item is the selected one; an unknown type matches
    // nothing.
    switch (chain.mainType) {
    case ChallengeMainType::Character:
        return chain.mainTypeIndex == SaveData::CharacterSelected();
    case ChallengeMainType::Gun:
        return chain.mainTypeIndex == SaveData::WeaponSelected();
    case ChallengeMainType::Hoverboard:
        return chain.mainTypeIndex == SaveData::HoverboardSelected();
    }
    return false;
}

void ChallengeManager::AddProgressToAwards(ChallengeTypes type, float amount) {
    // Converting a NaN or an infinity to int is undefined, so such amounts are dropped before the
    // casts below.
    if (!challenges || !std::isfinite(amount))
        return;
    for (Challenge& chain : *challenges)
        if (chain.CurrentChallenge().type == type && MainTypeIsCorrect(chain))
            chain.SetProgress(chain.Progress() + static_cast<int>(amount));
}

void ChallengeManager::SetProgressForAwards(ChallengeTypes type, float total) {
    if (!challenges || !std::isfinite(total))
        return;
    for (Challenge& chain : *challenges)
        if (chain.CurrentChallenge().type == type && MainTypeIsCorrect(chain))
            chain.SetProgress(static_cast<int>(total));
}

int ChallengeManager::GetRewardLevel(ChallengeTypes type) {
    // Gives the level of the first chain in list order whose current challenge is of this kind,
    // whichever item is selected. The result is 0 both when nothing matches and when the match is
    // on its first level.
    if (challenges)
        for (Challenge& chain : *challenges)
            if (chain.CurrentChallenge().type == type)
                return chain.Level();
    return 0;
}

void ChallengeManager::SetupChallenges(std::vector<Challenge>& chains) {
    // The rows are forgotten even when the new list is empty, while the earlier binding is then
    // kept. Only the address is stored, so the caller's list must outlive its use here.
    awardPanels.clear();
    if (!chains.empty())
        challenges = &chains;
}

void ChallengeManager::SetPanelData(Challenge& chain, ChallengePanel& row) {
    // Bound first because the row reads its chain's level to light the stars while the data is
    // being set.
    row.challenge = &chain;
    // Has to be tested before the current challenge is read, which for a finished chain would give
    // the last level again.
    if (chain.FullyComplete()) {
        row.SetDataFullyComplete("Challenge Fully Complete", chain.Icon());
        return;
    }
    const Challenge::ChallengeData& current = chain.CurrentChallenge();
    std::string description = current.Description();
    // Each pass replaces one # with the goal, so "Collect # Coins" becomes "Collect 5000 Coins".
    // The digits hold no #, so the loop ends.
    for (size_t at = description.find('#'); at != std::string::npos; at = description.find('#'))
        description.replace(at, 1, std::to_string(current.goal));
    // The division is done in floats and capped: 1000 of 5000 gives 20, and 6000 of 5000 gives 100
    // so that the bar does not overfill.
    const float percentage =
        std::min(100.0f, static_cast<float>(chain.Progress()) / static_cast<float>(current.goal) * 100.0f);
    row.SetData(percentage, current.xpRewardAmount, description, chain.Icon());
    row.SetComplete(chain.Progress() >= current.goal);
}

void ChallengeManager::UpdatePanelData() {
    for (auto& ref : awardPanels)
        if (ChallengePanel* row = ref.Get(); row && row->challenge)
            SetPanelData(*row->challenge, *row);
}

void ChallengeManager::SortPanels() {
    std::vector<ChallengePanel*> rows;
    // Rows whose object is gone or that have no chain are left out here, and the rebuild at the
    // end drops them from the list for good.
    for (auto& ref : awardPanels)
        if (ChallengePanel* row = ref.Get(); row && row->challenge)
            rows.push_back(row);
    auto score = [](ChallengePanel* row) {
        Challenge& chain = *row->challenge;
        return chain.Progress() / std::max(1, chain.CurrentChallenge().goal);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](ChallengePanel* a, ChallengePanel* b) { return score(a) > score(b); });
    // Rows ready to collect first, then by share, fully complete ones last.
    std::vector<ChallengePanel*> order;
    // The three passes sort each row into exactly one group, since a chain that is ready is by
    // definition not fully complete. Within a group the order of the sort above is kept.
    for (ChallengePanel* row : rows)
        if (row->challenge->ReadyToCollect())
            order.push_back(row);
    for (ChallengePanel* row : rows)
        if (!row->challenge->ReadyToCollect() && !row->challenge->FullyComplete())
            order.push_back(row);
    for (ChallengePanel* row : rows)
        if (row->challenge->FullyComplete())
            order.push_back(row);
    // Positions are given from 0 upwards, so placing a row does not push aside the ones already
    // placed before it.
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->SetDisplayOrder(static_cast<int>(i));
    awardPanels.clear();
    for (ChallengePanel* row : order)
        awardPanels.emplace_back(row);
}

bool ChallengeManager::ChallengeReadyToCollect() {
    // Refreshes the rows as well as answering, which can also run each ready row's markReady
    // callback. AnyChainReady answers without touching the rows.
    UpdatePanelData();
    return AnyChainReady();
}

bool ChallengeManager::AnyChainReady() {
    if (!challenges)
        return false;
    return std::any_of(challenges->begin(), challenges->end(),
                       [](Challenge& c) { return c.ReadyToCollect(); });
}

int ChallengeManager::ChallengesFullyComplete() {
    if (!challenges)
        return 0;
    return static_cast<int>(std::count_if(challenges->begin(), challenges->end(),
                                          [](Challenge& c) { return c.FullyComplete(); }));
}

Challenge* ChallengeManager::GetClosestMission() {
    // Asking has a visible effect, as the rows on the screen are reordered. The first living row
    // then gives the answer, a ready one if there is any; without rows the result is null.
    SortPanels();
    for (auto& ref : awardPanels)
        if (ChallengePanel* row = ref.Get())
            return row->challenge;
    return nullptr;
}

void ChallengeManager::Collect(Challenge& chain, ChallengePanel* row) {
    // A level is collected once: a second press of a stale button pays nothing.
    if (!chain.ReadyToCollect())
        return;
    if (addXP)
        addXP(chain.CurrentChallenge().xpRewardAmount, "Completed Challenge");
    if (completeChallengeTask)
        completeChallengeTask();
    // All levels of a chain share one progress slot, so it is cleared for the next level. Any
    // surplus is lost: 5200 of 5000 also starts the next level at 0.
    chain.SetProgress(0);
    chain.SetLevel(chain.Level() + 1);
    // Raised once the new level and progress are stored, so that listeners read the new state.
    onChallengeUpdated.Raise();
    // The row is optional. When given, it is redrawn with the next level, or as fully complete if
    // that was the last one.
    if (row) {
        row->ShowCollect(false);
        SetPanelData(chain, *row);
    }
}

} // namespace fq
