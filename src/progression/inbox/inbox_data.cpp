/*
 * Keeps the player's messages in one list shared by the whole program, converts it to and from the
 * text in the preference store, and pays out rewards. The list is reached through Messages(),
 * which loads it on first use. AddData and Remove change it, save it and then raise inboxUpdated;
 * Claim saves but raises nothing, so its caller tells the listeners. Indices shift as messages
 * come and go, so code that waits between two steps keeps the id and asks IndexOf again.
 */
#include "progression/inbox/inbox_data.h"

#include "engine/core/clock.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/split.h"
#include "engine/io/key_value_store.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"
#include "state/xp/xp_data.h"

#include <algorithm>

namespace fq {

namespace {

using eng::Split;

struct Store {
    std::vector<InboxData::Data> messages;
    // A flag of its own, because an empty inbox is also a loaded one: testing messages for
    // emptiness would read the store again at each use.
    bool loaded = false;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::vector<InboxData::Data>& Messages() {
    Store& store = TheStore();
    if (!store.loaded)
        InboxData::LoadData();
    return store.messages;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so each char passes
               // through unsigned char first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

eng::DateTime DateOf(const std::string& text) {
    return eng::culture::ParseDateTime(text).value_or(eng::DateTime::Min());
}

// The saved values of the rest of the game (InboxData has a SaveData of its own).
using Saved = fq::SaveData;

const eng::Clock*& InboxClock() {
    static const eng::Clock* clock = nullptr;
    return clock;
}

// The first number given is 1, which leaves 0 free for the screen to mean no message.
uint64_t NextMessageId() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace

InboxData::Data::Data() : mailDate(eng::culture::FormatDate(eng::DateTime::Min())), id(NextMessageId()) {}

InboxData::Data::Data(InboxItemType t, std::string_view title_, std::string_view subText_, RewardType reward,
                      int amount)
    : type(t), title(CleanText(title_)), subText(CleanText(subText_)), rewardType(reward),
      rewardAmount(amount), id(NextMessageId()) {
    const eng::Clock* clock = InboxClock();
    mailDate = eng::culture::FormatDate(clock ? clock->Now() : eng::SystemClock().Now());
}

std::string InboxData::CleanText(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ';', ',');
    std::replace(out.begin(), out.end(), '|', '/');
    return out;
}

const std::vector<InboxData::Data>& InboxData::InboxSaveData() {
    return Messages();
}

eng::Event<>& InboxData::inboxUpdated() {
    static eng::Event<> event;
    return event;
}

void InboxData::AddData(InboxItemType type, std::string_view title, std::string_view subText,
                        RewardType rewardType, int rewardAmount) {
    AddData(Data(type, title, subText, rewardType, rewardAmount));
}

// Cleans the texts again because a caller can fill a Data field by field; cleaning twice changes
// nothing more. The message goes to the front whatever its date, and the date order applies only
// when Parse next reads the list. Inserting moves the other messages, so pointers from At must not
// be kept across it.
void InboxData::AddData(Data message) {
    message.title = CleanText(message.title);
    message.subText = CleanText(message.subText);
    message.mailDate = CleanText(message.mailDate);
    std::vector<Data>& messages = Messages();
    messages.insert(messages.begin(), std::move(message));
    SaveData();
    inboxUpdated().Raise();
}

void InboxData::Remove(size_t index) {
    std::vector<Data>& messages = Messages();
    if (index >= messages.size())
        return;
    messages.erase(messages.begin() + static_cast<std::ptrdiff_t>(index));
    SaveData();
    inboxUpdated().Raise();
}

InboxData::Data* InboxData::At(size_t index) {
    std::vector<Data>& messages = Messages();
    return index < messages.size() ? &messages[index] : nullptr;
}

std::optional<size_t> InboxData::IndexOf(uint64_t id) {
    const std::vector<Data>& messages = Messages();
    for (size_t i = 0; i < messages.size(); ++i)
        if (messages[i].id == id)
            return i;
    return std::nullopt;
}

int InboxData::UnclaimedCount() {
    const std::vector<Data>& messages = Messages();
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [](const Data& m) { return !m.claimed; }));
}

// An unclaimed gift of 100 coins becomes ServerReward|Hi|Text|date|Coins|100|False; with its own
// date in the fourth place. Parse relies on this order of seven fields, and the cleaning keeps a
// separator inside a text from splitting the record.
std::string InboxData::Serialise(const std::vector<Data>& messages) {
    std::string out;
    for (const Data& m : messages) {
        out += eng::EnumName(m.type);
        out += '|';
        out += CleanText(m.title);
        out += '|';
        out += CleanText(m.subText);
        out += '|';
        out += CleanText(m.mailDate);
        out += '|';
        out += eng::EnumName(m.rewardType);
        out += '|';
        out += eng::culture::FormatInt(m.rewardAmount);
        out += '|';
        out += m.claimed ? "True" : "False";
        out += ';';
    }
    return out;
}

// Tolerates damage record by record, so one bad message does not cost the others. The sort has to
// be a stable one: messages of the same day have equal dates and keep their stored order only
// because of that.
std::vector<InboxData::Data> InboxData::Parse(std::string_view text) {
    std::vector<Data> messages;
    for (std::string_view record : Split(text, ';')) {
        if (record.empty())
            continue;
        const std::vector<std::string_view> fields = Split(record, '|');
        if (fields.size() < 7)
            continue;
        const std::optional<InboxItemType> type = eng::ParseEnum<InboxItemType>(fields[0]);
        if (!type)
            continue;
        // Takes a fresh id, so ids held from before a reload no longer find anything.
        Data m;
        m.type = *type;
        m.title = std::string(fields[1]);
        m.subText = std::string(fields[2]);
        m.mailDate = std::string(fields[3]);
        if (const std::optional<RewardType> reward = eng::ParseEnum<RewardType>(fields[4])) {
            m.rewardType = *reward;
            m.rewardAmount = eng::culture::ParseInt(fields[5]).value_or(1);
        } else {
            // An unknown reward name turns into 500 coins, whatever amount was stored.
            m.rewardType = RewardType::Coins;
            m.rewardAmount = 500;
        }
        // Only the word False, in any letter case, leaves the reward open; a damaged flag counts
        // as claimed, so it cannot pay a second time.
        m.claimed = !EqualsIgnoreCase(fields[6], "False");
        messages.push_back(std::move(m));
    }
    // Newest first by the calendar date (an unreadable date counts as the oldest).
    std::stable_sort(messages.begin(), messages.end(),
                     [](const Data& a, const Data& b) { return DateOf(a.mailDate) > DateOf(b.mailDate); });
    return messages;
}

// Called before the list was used, this loads it first through Messages(), so the stored messages
// are not overwritten by an empty list.
void InboxData::SaveData() {
    if (eng::KeyValueStore* store = save::Store())
        store->SetString(kSaveKey, Serialise(Messages()));
}

void InboxData::LoadData() {
    Store& state = TheStore();
    // Set even when there is no store: the list then stays empty, and no further attempt is made
    // until Unload or another LoadData.
    state.loaded = true;
    eng::KeyValueStore* store = save::Store();
    state.messages = store ? Parse(store->GetString(kSaveKey)) : std::vector<Data>{};
}

void InboxData::Unload() {
    TheStore().loaded = false;
    TheStore().messages.clear();
}

// For item kinds rewardAmount is an id to look up, so a missing catalogue or an unknown id refuses
// the claim. For the others it is a quantity: 0 passes, -5 does not.
bool InboxData::CanClaim(const Data& m, const InboxPayees& payees) {
    if (m.type == InboxItemType::EventInvite)
        return true;
    switch (m.rewardType) {
    case RewardType::Characters:
        return payees.characters && payees.characters->GetDataForID(m.rewardAmount);
    case RewardType::Guns:
        return payees.weapons && payees.weapons->GetDataForID(m.rewardAmount);
    case RewardType::Hoverboards:
        return payees.hoverboards && payees.hoverboards->GetDataForID(m.rewardAmount);
    case RewardType::Parachutes:
        return payees.parachutes && payees.parachutes->GetDataForID(m.rewardAmount);
    case RewardType::Coins:
    case RewardType::Gems:
    case RewardType::XP:
    case RewardType::Tokens:
        return m.rewardAmount >= 0;
    }
    return false;
}

bool InboxData::Claim(size_t index, const InboxPayees& payees) {
    Data* m = At(index);
    if (!m || m->claimed || !CanClaim(*m, payees))
        return false;
    // Marked before paying, so a second claim of this message made while Pay runs is turned away.
    m->claimed = true;
    const int amount = m->rewardAmount;
    // An invitation leads to the event lobby, which the screen opens; it pays nothing itself.
    if (m->type != InboxItemType::EventInvite)
        Pay(m->rewardType, amount, payees);
    // Written at once: closing the game now neither loses the reward nor pays it again.
    SaveData();
    Saved::SaveAll();
    return true;
}

// Relies on Claim having passed CanClaim: the item kinds use their catalogue and, but for
// parachutes, the record found in it without a null test.
void InboxData::Pay(RewardType kind, int amount, const InboxPayees& payees) {
    switch (kind) {
    case RewardType::Characters:
        payees.characters->GetDataForID(amount)->Unlock(true, false, false);
        break;
    case RewardType::Guns:
        payees.weapons->GetDataForID(amount)->Unlock(true, false, false);
        break;
    case RewardType::Hoverboards:
        payees.hoverboards->GetDataForID(amount)->Unlock(true, false, false);
        break;
    case RewardType::Parachutes:
        // A gift: the parachute is given, not bought, so no event tokens are taken.
        if (ParachuteRecord* parachute = payees.parachutes->GetDataForID(amount))
            parachute->ItemDataBase::Unlock(true, false, false);
        break;
    case RewardType::Coins:
        Saved::AddCoins(amount);
        break;
    case RewardType::Gems:
        Saved::SetGems(Saved::Gems() + amount);
        break;
    case RewardType::XP:
        if (payees.xp)
            payees.xp->AddXP(amount, "Server Reward");
        break;
    case RewardType::Tokens:
        Saved::SetEventTokens(Saved::EventTokens() + amount);
        break;
    }
}

// The pointer is kept, not owned, so the clock must outlive its use here. Null returns to the
// system clock, and messages already dated stay as they are.
void InboxData::SetClock(const eng::Clock* clock) {
    InboxClock() = clock;
}

} // namespace fq
