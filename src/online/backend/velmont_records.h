#pragma once
// The backend's reply records, each read from a parsed JSON value by its Parse.
//
// Reading rules shared by every record: a text field takes the member's text (a number or
// true/false as its text, null as "null", a missing member as empty text); a whole number reads
// a JSON number, or text holding a decimal number, truncated toward zero (anything else is 0); a
// real reads the same way; a list reads every element of an array member in order (a member that
// is not an array leaves it empty); a date reads ISO 8601 (converted from its zone to local time)
// or the game's own date text. A record asked to read a bare value (text, number, true, false or
// null) instead of an object throws.

#include "engine/core/date_time.h"
#include "online/backend/velmont_resources.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace fq {

// What reading needs beyond the value itself.
struct ReadContext {
    eng::TimeSpan localOffset; // the device zone's distance from UTC
};

// A reply that does not have the shape its record expects.
class ReplyFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BaseObject {
public:
    virtual ~BaseObject() = default;
    virtual void Parse(const nlohmann::json& value, const ReadContext& context) = 0;
};

// The reply of registration.
class UserResource final : public BaseObject {
public:
    std::string id;
    std::string accessToken;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

enum class EventRewardRange { PercentileBoundary = 0, PositionExact = 1, PositionBoundary = 2 };

// One item of a gift, offer or reward band.
class GiftItemResource final : public BaseObject {
public:
    std::string type;
    std::string slug;
    int qty = 0;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

class EventRewardResource final : public BaseObject {
public:
    EventRewardRange rangeType = EventRewardRange::PercentileBoundary;
    int boundary = 0;
    std::vector<GiftItemResource> items;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

// One leaderboard row; the row itself is the plain record the event screens share.
class LeaderboardEntryRecord final : public BaseObject {
public:
    LeaderboardEntryResource entry;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

// One event. A date that does not read leaves it (and, for the start, the end too) at the
// minimum date; the rest of the event reads on.
class EventResource final : public BaseObject {
public:
    int id = 0;
    eng::DateTime startDate = eng::DateTime::Min();
    eng::DateTime endDate = eng::DateTime::Min();
    std::string slug;
    std::string title;
    std::string appData;
    std::vector<EventRewardResource> rewards;
    std::vector<LeaderboardEntryResource> defaultEntries;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

class GiftDataResource final : public BaseObject {
public:
    std::string type;
    std::string body;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

// One gift waiting in the backend's inbox.
class GiftResource final : public BaseObject {
public:
    int friendshipId = 0;
    std::string title;
    std::string body;
    std::shared_ptr<GiftDataResource> data; // only when the reply has it
    std::vector<GiftItemResource> items;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

// One store offer in the inbox. An "offer" member that is not an object fails the read with
// "Offer missing".
class IapOfferResource final : public BaseObject {
public:
    int id = 0;
    std::string iapSku;
    std::string url;
    int duration = 0;
    std::vector<GiftItemResource> items;
    void Parse(const nlohmann::json& value, const ReadContext& context) override;
};

namespace velmont_read {
// The member of an object; null when absent or when the value is an array. Throws for a bare
// value.
const nlohmann::json* Member(const nlohmann::json& value, const char* key);
std::string Text(const nlohmann::json& value, const char* key);
int WholeNumber(const nlohmann::json& value, const char* key);
float Real(const nlohmann::json& value, const char* key);
// Every element of the array member read as T; throws when the member is present but not an
// array and `strict` is set, leaves the list empty then otherwise.
template <class T>
std::vector<T> List(const nlohmann::json& value, const char* key, const ReadContext& context, bool strict);
} // namespace velmont_read

} // namespace fq
