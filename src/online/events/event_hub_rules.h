#pragma once
// The event hub's rules, apart from its screen: the carousel's wrap, the order and reading of
// leaderboard rows, the row colours, the daily invitation, the count of players online and the
// prize texts.

#include "engine/core/date_time.h"
#include "engine/render/renderer.h"
#include "online/backend/velmont_resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

// `index` brought into 0..count-1, wrapping at both ends (0 when there is nothing to show).
int WrapEventIndex(int index, int count);

// A row with a time comes before one without (0 or less); faster times first; rows without a
// time are equal among themselves.
bool LeaderboardRowBefore(const LeaderboardEntryResource& a, const LeaderboardEntryResource& b);
void SortLeaderboardRows(std::vector<LeaderboardEntryResource>& rows);

// What a leaderboard row shows of its player. `userData` is "name;level" (older clients wrote
// "name:level"). The player's own row is the one whose id is the stored id; it reads "ME" with
// the caller's level. An empty `name` asks the caller for a made-up opponent name.
struct LeaderboardRowUser {
    bool isPlayer = false;
    std::string name;
    std::string level;
};
LeaderboardRowUser ReadLeaderboardUser(std::string_view userId, std::string_view userData,
                                       std::string_view ownUserId, int ownLevel);

// A player's name cut to `maxLetters` letters (whole UTF-8 characters) and "..." when longer,
// so a long name stays readable in its row.
std::string ShortPlayerName(std::string_view name, size_t maxLetters);

// Rows alternate between two slate colours, place 1 on the first.
eng::Rgba8 EventRowColour(int index);

// One invitation a calendar day: due when the last one's date is before today's.
bool EventInviteDue(eng::DateTime lastInvite, eng::DateTime now);

// The players-online figure for the local hour: busier in the day, quieter at night.
int OnlinePlayerCount(int hour, eng::Random& random);

// A prize amount as the prize rows show it: "x<size=150%>2,500".
std::string PrizeAmountText(int amount);

// The analytics action of an event's notify-me: its name without blanks, "-" as "_".
std::string NotifyActionName(std::string_view eventName);

} // namespace fq
