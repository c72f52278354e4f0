#pragma once
// Rewards taken for but not yet paid. A deal card bought or a free gift claimed pays only when
// its card reveal closes; from the moment its price is taken (the gems, the claimed mark) until
// then it is owed, as a crate is owed from its request until its credit. The note that it is
// owed reaches the disk in the same flush as the price, and the payment strikes it in the flush
// that pays: a game closed during the reveal keeps neither the price without the reward nor the
// reward twice. Notes a closed game left are paid once at the next start, with the crates owed
// (MenuSupplyDropOpening restores both).
//
// The onboarding's crate is owed this way too, as its own three rewards, from the moment they are
// drawn: closed during its smash or reveal, the lesson's rewards are paid at the next start, where
// the lesson goes on to the upgrade that spends them. A mystery box is owed by a count of its own
// (SaveData::OwedMysteryBoxes), since its prize is drawn only when it is opened; MenuMysteryBox
// opens the boxes a closed game left at the next start.

#include "shop/crates/reward_card.h"

#include <string>
#include <vector>

namespace fq {

class XPData;

// Notes the card as owed (its item, when it has one, by id) and flushes the saved values, with
// whatever was taken for it before. Returns the note's number, for PayOwedRewardCard.
int OweRewardCard(const RewardCard& card, CoinsPaid coins);

// Notes every card as owed, all in one flush. Returns their numbers, in the cards' order.
std::vector<int> OweRewardCards(const std::vector<RewardCard>& cards, CoinsPaid coins);

// Pays the card noted under `ticket` and strikes the note, in one flush. False, paying nothing,
// when no such note is owed (it has been paid).
bool PayOwedRewardCard(int ticket, const RewardCard& card, XPData* xp, const std::string& xpReason);

// Pays each card whose note (tickets[i] for cards[i]) is still owed and strikes the notes, in one
// flush. Returns how many were paid.
int PayOwedRewardCards(const std::vector<int>& tickets, const std::vector<RewardCard>& cards, XPData* xp,
                       const std::string& xpReason);

// Pays every card still noted as owed, strikes the notes and flushes; items are found by id in
// the catalogues given (a note of an item that is not there is dropped, with a warning). Returns
// how many were paid.
int PayRewardsOwed(const WeaponData* weapons, const HoverboardData* hoverboards,
                   const CharacterData* characters, XPData* xp);

} // namespace fq
