/*
 * Keeps a list of owed rewards as a flat run of numbers in the save, and pays each one by handing
 * a card to PayRewardCard. Noting a card appends five numbers and flushes; the ticket it returns
 * is what the pay functions later look up. Paying erases the note and credits the card first, and
 * one flush follows for both. PayRewardsOwed needs no ticket: it rebuilds cards from the notes
 * still in the list, then empties it.
 */
#include "shop/crates/owed_rewards.h"

#include "engine/core/log.h"
#include "state/save_data.h"

#include <algorithm>
#include <limits>

namespace fq {

namespace {

// Part of the save format: Note writes this order and the readers pick values by offset, so a
// change would misread notes already saved.
constexpr size_t kNoteSize = 5; // number, kind, item id, amount, coins
// Far more than a game can owe at once: more notes, or a larger amount, are a damaged save.
constexpr size_t kMostNotes = 100;
constexpr int kMostAmount = 100000;

// -1 marks a card without an item, such as coins.
int ItemIdOf(const RewardCard& card) {
    const ItemDataBase* item = card.Item();
    return item ? item->ItemId() : -1;
}

// Notes the card as owed, without flushing; returns the note's number.
int Note(const RewardCard& card, CoinsPaid coins) {
    std::vector<int>& notes = SaveData::OwedRewards();
    // Division rounds down to whole notes: 12 numbers become 12 / 5 * 5 = 10. Otherwise the new
    // note would start off the steps of five that readers take.
    notes.resize(notes.size() / kNoteSize * kNoteSize); // a cut-off note is dropped
    // One above the highest number in the list: with 1 and 4 noted the next is 5, and an empty
    // list gives 1. The largest int is passed over, as adding one would overflow.
    int ticket = 1;
    for (size_t i = 0; i < notes.size(); i += kNoteSize)
        if (notes[i] >= ticket && notes[i] < std::numeric_limits<int>::max())
            ticket = notes[i] + 1;
    notes.insert(notes.end(), {ticket, static_cast<int>(card.rewardType), ItemIdOf(card), card.rewardAmount,
                               coins == CoinsPaid::Added ? 1 : 0});
    return ticket;
}

// Pays the card noted under `ticket` and strikes the note, without flushing.
bool StrikeAndPay(int ticket, const RewardCard& card, XPData* xp, const std::string& xpReason) {
    std::vector<int>& notes = SaveData::OwedRewards();
    for (size_t i = 0; i + kNoteSize <= notes.size(); i += kNoteSize) {
        if (notes[i] != ticket)
            continue;
        // Read before the erase, which moves later notes into this place.
        const CoinsPaid coins = notes[i + 4] == 1 ? CoinsPaid::Added : CoinsPaid::AsEarned;
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(i),
                    notes.begin() + static_cast<std::ptrdiff_t>(i + kNoteSize));
        PayRewardCard(card, xp, xpReason, coins);
        return true;
    }
    eng::Log::Warning("RewardsOwed:: reward {} is not owed; nothing paid", ticket);
    return false;
}

// Called once after all changes of a call, so a batch costs one flush.
void Flush() {
    SaveData::OwedRewardsUpdate();
    SaveData::SaveAll();
}

} // namespace

int OweRewardCard(const RewardCard& card, CoinsPaid coins) {
    const int ticket = Note(card, coins);
    Flush();
    return ticket;
}

std::vector<int> OweRewardCards(const std::vector<RewardCard>& cards, CoinsPaid coins) {
    std::vector<int> tickets;
    tickets.reserve(cards.size());
    for (const RewardCard& card : cards)
        tickets.push_back(Note(card, coins));
    Flush();
    return tickets;
}

// The card is passed in again and decides what is paid; the note supplies only how coins are
// counted.
bool PayOwedRewardCard(int ticket, const RewardCard& card, XPData* xp, const std::string& xpReason) {
    if (!StrikeAndPay(ticket, card, xp, xpReason))
        return false;
    Flush();
    return true;
}

int PayOwedRewardCards(const std::vector<int>& tickets, const std::vector<RewardCard>& cards, XPData* xp,
                       const std::string& xpReason) {
    int paid = 0;
    // Stops at the shorter list. A ticket already struck adds nothing.
    for (size_t i = 0; i < tickets.size() && i < cards.size(); ++i)
        paid += StrikeAndPay(tickets[i], cards[i], xp, xpReason) ? 1 : 0;
    if (paid > 0)
        Flush();
    return paid;
}

int PayRewardsOwed(const WeaponData* weapons, const HoverboardData* hoverboards,
                   const CharacterData* characters, XPData* xp) {
    std::vector<int>& notes = SaveData::OwedRewards();
    if (notes.empty())
        return 0;
    // At most 100 * 5 = 500 numbers are read.
    if (notes.size() > kMostNotes * kNoteSize) {
        eng::Log::Warning("RewardsOwed:: {} numbers saved as owed rewards; the first {} rewards are kept",
                          notes.size(), kMostNotes);
        notes.resize(kMostNotes * kNoteSize);
    }
    int paid = 0;
    for (size_t i = 0; i + kNoteSize <= notes.size(); i += kNoteSize) {
        RewardCard card;
        const int kind = notes[i + 1], itemId = notes[i + 2];
        // The kind must lie in 0 to 8 before it is cast, and the amount in 0 to 100000.
        if (kind < static_cast<int>(SupplyDropRewardType::Coins) ||
            kind > static_cast<int>(SupplyDropRewardType::ScoreMultiplier) || notes[i + 3] < 0 ||
            notes[i + 3] > kMostAmount) {
            eng::Log::Warning("RewardsOwed:: owed reward {} is damaged (kind {}, amount {}); dropped",
                              notes[i], kind, notes[i + 3]);
            continue;
        }
        card.rewardType = static_cast<SupplyDropRewardType>(kind);
        card.rewardAmount = notes[i + 3];
        bool found = true;
        switch (card.rewardType) {
        case SupplyDropRewardType::Gun:
            card.rewardWeaponData = weapons ? weapons->GetDataForID(itemId) : nullptr;
            found = card.rewardWeaponData != nullptr;
            break;
        case SupplyDropRewardType::Hoverboard:
            card.rewardHoverboardData = hoverboards ? hoverboards->GetDataForID(itemId) : nullptr;
            found = card.rewardHoverboardData != nullptr;
            break;
        case SupplyDropRewardType::Character:
            card.rewardCharacterData = characters ? characters->GetDataForID(itemId) : nullptr;
            found = card.rewardCharacterData != nullptr;
            break;
        default:
            break;
        }
        if (!found) {
            eng::Log::Warning(
                "RewardsOwed:: owed reward {} names item {} of kind {}, which is not there; dropped",
                notes[i], itemId, kind);
            continue;
        }
        eng::Log::Info("RewardsOwed:: paying reward {} owed since the game closed (kind {}, amount {})",
                       notes[i], kind, card.rewardAmount);
        PayRewardCard(card, xp, "Reward Owed", notes[i + 4] == 1 ? CoinsPaid::Added : CoinsPaid::AsEarned);
        ++paid;
    }
    // Dropped notes go along with the paid ones, so they are not tried again at the next start.
    notes.clear();
    SaveData::OwedRewardsUpdate();
    SaveData::SaveAll();
    return paid;
}

} // namespace fq
