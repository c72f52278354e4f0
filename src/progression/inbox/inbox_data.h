#pragma once
// The inbox: messages kept for the player, each with a title, a text, a date and one reward that
// is claimed from the inbox screen (an invitation leads to the event lobby instead). The list is
// stored in the preference store as one text of "|"-separated fields, one ";"-ended record per
// message, and loaded on first use. Gifts arrive from the backend through the mailbox, which the
// online part of the program provides; without one the inbox still keeps and pays what it has.

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Clock;
}

namespace fq {

class CharacterData;
class HoverboardData;
class ParachuteData;
class WeaponData;
class XPData;

enum class InboxItemType { LevelUp = 0, DailyReward = 1, ServerReward = 2, EventInvite = 3 };
inline constexpr eng::EnumNames<InboxItemType>::Entry kInboxItemTypeNames[] = {
    {InboxItemType::LevelUp, "LevelUp"},
    {InboxItemType::DailyReward, "DailyReward"},
    {InboxItemType::ServerReward, "ServerReward"},
    {InboxItemType::EventInvite, "EventInvite"}};
constexpr eng::EnumNames<InboxItemType> EnumNamesOf(InboxItemType) {
    return eng::EnumNames<InboxItemType>(kInboxItemTypeNames);
}

// For the item kinds (characters, guns, hoverboards, parachutes) the amount is the item's id.
enum class RewardType {
    Characters = 0,
    Guns = 1,
    Hoverboards = 2,
    Coins = 3,
    Gems = 4,
    XP = 5,
    Tokens = 6,
    Parachutes = 7
};
inline constexpr eng::EnumNames<RewardType>::Entry kRewardTypeNames[] = {
    {RewardType::Characters, "Characters"},
    {RewardType::Guns, "Guns"},
    {RewardType::Hoverboards, "Hoverboards"},
    {RewardType::Coins, "Coins"},
    {RewardType::Gems, "Gems"},
    {RewardType::XP, "XP"},
    {RewardType::Tokens, "Tokens"},
    {RewardType::Parachutes, "Parachutes"}};
constexpr eng::EnumNames<RewardType> EnumNamesOf(RewardType) {
    return eng::EnumNames<RewardType>(kRewardTypeNames);
}

// What a claim pays into (any may be null: that kind then pays nothing).
struct InboxPayees {
    CharacterData* characters = nullptr;
    WeaponData* weapons = nullptr;
    HoverboardData* hoverboards = nullptr;
    ParachuteData* parachutes = nullptr;
    XPData* xp = nullptr;
};

class InboxData {
public:
    struct Data {
        InboxItemType type = InboxItemType::ServerReward;
        std::string title;
        std::string subText;
        std::string mailDate; // "dd/MM/yyyy"
        RewardType rewardType = RewardType::Coins;
        int rewardAmount = 0;
        bool claimed = false;
        // The message's own number while the program runs (not saved): a screen that holds on to
        // a message while gifts arrive or others are deleted finds it again by this.
        uint64_t id = 0;

        Data();
        // Dated today; ";" and "|" in the texts are replaced, so the record reads back whole.
        Data(InboxItemType type, std::string_view title, std::string_view subText, RewardType rewardType,
             int rewardAmount);
    };

    static constexpr const char* kSaveKey = "InboxSaveData";

    // The messages, newest first; loaded on first use.
    static const std::vector<Data>& InboxSaveData();
    static eng::Event<>& inboxUpdated();

    static void AddData(InboxItemType type, std::string_view title, std::string_view subText,
                        RewardType rewardType, int rewardAmount);
    static void AddData(Data message);
    // The message at `index` of InboxSaveData.
    static void Remove(size_t index);
    static void RemoveAt(size_t index) { Remove(index); }
    static Data* At(size_t index);
    // Where the message with that id is now; none once it is gone.
    static std::optional<size_t> IndexOf(uint64_t id);
    // Messages not yet claimed.
    static int UnclaimedCount();

    static void SaveData();
    static void LoadData();
    // Forgets the loaded list, so the next use reads the store again (a deleted save, tests).
    static void Unload();

    // The store's text of a list, and a list from it (unreadable records skipped or repaired,
    // newest date first).
    static std::string Serialise(const std::vector<Data>& messages);
    static std::vector<Data> Parse(std::string_view text);
    // ";" and "|" become "," and "/".
    static std::string CleanText(std::string_view text);

    // Whether the message's reward exists and can be paid: an item id in its catalogue, an amount
    // not below zero. An invitation always can.
    static bool CanClaim(const Data& message, const InboxPayees& payees);
    // Pays a message's reward once: marks it claimed, pays, and writes the store to disk at once.
    // Unlocked items show their popup at once. False (and nothing paid) when it was claimed
    // already or cannot be claimed.
    static bool Claim(size_t index, const InboxPayees& payees);

    // The calendar that dates new messages (the system's when none is set).
    static void SetClock(const eng::Clock* clock);

private:
    static void Pay(RewardType kind, int amount, const InboxPayees& payees);
};

} // namespace fq
