/*
 * Pure rules with no screen and no state of their own: each function turns its arguments into an
 * index, an order, a colour or a text. Chance and the current time come in as arguments, so the
 * same input gives the same result.
 */
#include "online/events/event_hub_rules.h"

#include "engine/core/culture.h"
#include "engine/core/random.h"
#include "engine/core/split.h"

#include <algorithm>
#include <cctype>

namespace fq {

int WrapEventIndex(int index, int count) {
    if (count <= 0)
        return 0;
    // The remainder takes the sign of `index`, so stepping left from 0 with count 5 gives -1 and
    // then 4.
    const int r = index % count;
    return r < 0 ? r + count : r;
}

bool LeaderboardRowBefore(const LeaderboardEntryResource& a, const LeaderboardEntryResource& b) {
    const bool aTimed = a.score > 0.0f;
    const bool bTimed = b.score > 0.0f;
    if (aTimed != bTimed)
        return aTimed;
    // Two rows without a time must compare equal both ways: comparing scores of 0 and -1 here
    // would order them. std::sort relies on this, and may leave equal rows in any order.
    if (!aTimed)
        return false;
    return a.score < b.score;
}

void SortLeaderboardRows(std::vector<LeaderboardEntryResource>& rows) {
    std::sort(rows.begin(), rows.end(), LeaderboardRowBefore);
}

namespace {

using eng::Split;

bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

} // namespace

LeaderboardRowUser ReadLeaderboardUser(std::string_view userId, std::string_view userData,
                                       std::string_view ownUserId, int ownLevel) {
    LeaderboardRowUser user;
    if (userId == ownUserId) {
        user.isPlayer = true;
        user.name = "ME";
        user.level = eng::culture::FormatInt(ownLevel);
        return user;
    }
    std::vector<std::string_view> parts = Split(userData, ';');
    // The colon is tried only when no semicolon split the text, so "A:B;7" keeps the name "A:B".
    if (parts.size() == 1)
        parts = Split(userData, ':');
    if (!Blank(parts[0]))
        user.name = std::string(parts[0]);
    user.level = parts.size() > 1 ? std::string(parts[1]) : std::string("1");
    return user;
}

std::string ShortPlayerName(std::string_view name, size_t maxLetters) {
    size_t letters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0u) == 0x80u)
            continue; // inside a character
        // Tested at the start of the next character, so a name of exactly `maxLetters` comes back
        // whole, and a cut never splits a character.
        if (letters == maxLetters)
            return std::string(name.substr(0, i)) + "...";
        ++letters;
    }
    return std::string(name);
}

eng::Rgba8 EventRowColour(int index) {
    return index % 2 == 0 ? eng::PackRgba(0x5C, 0x6F, 0x7E) : eng::PackRgba(0x8A, 0x95, 0x9D);
}

bool EventInviteDue(eng::DateTime lastInvite, eng::DateTime now) {
    // Dates are compared, not elapsed hours: 23:59 and then 00:01 is due again after two minutes.
    return lastInvite.Date() < now.Date();
}

int OnlinePlayerCount(int hour, eng::Random& random) {
    struct Band {
        int low, high;
    };
    // Stays in force for the hours no branch names: 23 and 0 to 4.
    Band band{1000, 2000};
    // The bands by hour of the day: the same band in several hours is the table, not a slip.
    // NOLINTBEGIN(bugprone-branch-clone)
    if (hour == 5)
        band = {2000, 3000};
    else if (hour == 6)
        band = {3000, 4000};
    else if (hour == 7)
        band = {4000, 5000};
    else if (hour >= 8 && hour <= 13)
        band = {5000, 6000};
    else if (hour >= 14 && hour <= 15)
        band = {6000, 7000};
    else if (hour >= 16 && hour <= 17)
        band = {5000, 6000};
    else if (hour >= 18 && hour <= 19)
        band = {6000, 7000};
    else if (hour == 20)
        band = {5000, 6000};
    else if (hour == 21)
        band = {4000, 5000};
    else if (hour == 22)
        band = {2000, 3000};
    // NOLINTEND(bugprone-branch-clone)
    return random.Range(band.low, band.high);
}

std::string PrizeAmountText(int amount) {
    return "x<size=150%>" + eng::culture::FormatThousands(amount);
}

std::string NotifyActionName(std::string_view eventName) {
    std::string out;
    for (char c : eventName) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        // "Sky-Dive Race" becomes "Sky_DiveRace".
        out.push_back(c == '-' ? '_' : c);
    }
    return out;
}

} // namespace fq
