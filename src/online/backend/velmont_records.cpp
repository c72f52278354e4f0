/*
 * Turns parsed JSON values into the backend's reply records. Each Parse fills its fields through
 * Text, WholeNumber, Real and List, which all look members up with Member, so the rule for a wrong
 * shape sits in one place. List calls Parse on each element, which is how nested records are
 * built. A ReplyFormatError raised deep inside therefore climbs out through the outer Parse and
 * fails the whole reply, except for the dates of an event. Nothing is shared between calls; the
 * ReadContext is handed down unchanged because ReadDate needs the local offset.
 */
#include "online/backend/velmont_records.h"

#include "engine/core/culture.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace fq {

namespace velmont_read {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    // Only the view shrinks, so the result still points into the caller's text.
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number in the invariant form: optional sign, digits, optional point and digits,
// optional exponent; blanks around.
std::optional<double> DecimalText(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars does not accept a leading plus, so one is taken off first: "+7" reads as 7, while
    // "++7" is refused.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be used up, so "12abc" and "1,5" are refused rather than read as 12 and
    // 1. The finite check is needed because from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> NumberOf(const nlohmann::json* member) {
    if (member == nullptr)
        return std::nullopt;
    if (member->is_number())
        return member->get<double>();
    if (member->is_string())
        return DecimalText(member->get_ref<const std::string&>());
    return std::nullopt;
}

} // namespace

// The pointer leads into the value passed in and lasts only as long as that does. A member that is
// present but holds JSON null gives a non-null pointer, so callers that care must test for it.
const nlohmann::json* Member(const nlohmann::json& value, const char* key) {
    if (value.is_object()) {
        const auto it = value.find(key);
        return it == value.end() ? nullptr : &*it;
    }
    if (value.is_array())
        return nullptr;
    throw ReplyFormatError("Invalid JSON");
}

std::string Text(const nlohmann::json& value, const char* key) {
    const nlohmann::json* member = Member(value, key);
    if (member == nullptr)
        return {};
    // Strings are taken directly because dump would put quotes and escapes around them. An object
    // or array member comes out of dump as compact JSON text.
    if (member->is_string())
        return member->get<std::string>();
    return member->dump();
}

int WholeNumber(const nlohmann::json& value, const char* key) {
    const std::optional<double> number = NumberOf(Member(value, key));
    if (!number)
        return 0;
    // The limits are tested before the cast, since converting a double outside the range of int is
    // undefined. So "-2.7" gives -2, and 3000000000 gives 2147483647.
    const double whole = std::trunc(*number);
    if (whole >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

float Real(const nlohmann::json& value, const char* key) {
    const std::optional<double> number = NumberOf(Member(value, key));
    return number ? static_cast<float>(*number) : 0.0f;
}

// A missing member is an empty list even when strict is set. An element that throws discards the
// whole list, including the records already read.
template <class T>
std::vector<T> List(const nlohmann::json& value, const char* key, const ReadContext& context, bool strict) {
    std::vector<T> out;
    const nlohmann::json* member = Member(value, key);
    if (member == nullptr)
        return out;
    if (!member->is_array()) {
        if (strict)
            throw ReplyFormatError("Invalid JSON");
        return out;
    }
    out.reserve(member->size());
    for (const nlohmann::json& element : *member) {
        T record;
        record.Parse(element, context);
        out.push_back(std::move(record));
    }
    return out;
}

// The template's body is visible only here, so each record type that other sources read with List
// needs its line below, or the program does not link.
template std::vector<GiftItemResource> List(const nlohmann::json&, const char*, const ReadContext&, bool);
template std::vector<EventRewardResource> List(const nlohmann::json&, const char*, const ReadContext&, bool);
template std::vector<LeaderboardEntryRecord> List(const nlohmann::json&, const char*, const ReadContext&,
                                                  bool);
template std::vector<EventResource> List(const nlohmann::json&, const char*, const ReadContext&, bool);
template std::vector<GiftResource> List(const nlohmann::json&, const char*, const ReadContext&, bool);
template std::vector<IapOfferResource> List(const nlohmann::json&, const char*, const ReadContext&, bool);

} // namespace velmont_read

namespace {

// The server writes ISO 8601; the game's own date text is read too.
eng::DateTime ReadDate(const nlohmann::json& value, const char* key, const ReadContext& context) {
    const std::string text = velmont_read::Text(value, key);
    if (auto iso = eng::culture::ParseIsoDateTimeAsLocal(text, context.localOffset))
        return *iso;
    if (auto own = eng::culture::ParseDateTime(text))
        return *own;
    throw ReplyFormatError("String was not recognized as a valid DateTime.");
}

// List needs a type with a Parse, which the plain row lacks, so the rows are read as records and
// their entries moved out.
std::vector<LeaderboardEntryResource> Rows(const nlohmann::json& value, const char* key,
                                           const ReadContext& context) {
    std::vector<LeaderboardEntryResource> rows;
    for (LeaderboardEntryRecord& record :
         velmont_read::List<LeaderboardEntryRecord>(value, key, context, false))
        rows.push_back(std::move(record.entry));
    return rows;
}

} // namespace

using namespace velmont_read;

// An object without these members leaves both texts empty and does not throw, so a finished Parse
// does not prove that a token came.
void UserResource::Parse(const nlohmann::json& value, const ReadContext&) {
    id = Text(value, "user_id");
    accessToken = Text(value, "access_token");
}

void GiftItemResource::Parse(const nlohmann::json& value, const ReadContext&) {
    type = Text(value, "type");
    slug = Text(value, "slug");
    qty = WholeNumber(value, "qty");
}

void EventRewardResource::Parse(const nlohmann::json& value, const ReadContext& context) {
    // A missing range_type reads as 0, PercentileBoundary. A number outside the named values is
    // kept as it is, so code that switches on the range must allow for it.
    rangeType = static_cast<EventRewardRange>(WholeNumber(value, "range_type"));
    boundary = WholeNumber(value, "boundary");
    items = List<GiftItemResource>(value, "items", context, false);
}

void LeaderboardEntryRecord::Parse(const nlohmann::json& value, const ReadContext&) {
    entry.userId = Text(value, "user_id");
    entry.userData = Text(value, "user_data");
    entry.score = Real(value, "score");
}

void EventResource::Parse(const nlohmann::json& value, const ReadContext& context) {
    // Reading the id before the try lets a bare value throw out of Parse; inside it, the catch
    // would swallow that error.
    id = WholeNumber(value, "id");
    try {
        startDate = ReadDate(value, "start_date", context);
        endDate = ReadDate(value, "end_date", context);
    } catch (const ReplyFormatError&) {
        // A date that does not read keeps its default; the event itself still counts.
    }
    appData = Text(value, "app_data");
    slug = Text(value, "slug");
    title = Text(value, "title");
    // The reward bands come under "items", and each band has an "items" list of its own holding
    // the gifts.
    rewards = List<EventRewardResource>(value, "items", context, false);
    defaultEntries = Rows(value, "default_entries", context);
}

void GiftDataResource::Parse(const nlohmann::json& value, const ReadContext&) {
    type = Text(value, "type");
    body = Text(value, "body");
}

void GiftResource::Parse(const nlohmann::json& value, const ReadContext& context) {
    friendshipId = WholeNumber(value, "friendship_id");
    title = Text(value, "title");
    body = Text(value, "body");
    const nlohmann::json* member = Member(value, "data");
    // Without the null test, a gift sent with "data": null would reach Parse as a bare value and
    // throw.
    if (member != nullptr && !member->is_null()) {
        data = std::make_shared<GiftDataResource>();
        data->Parse(*member, context);
    }
    items = List<GiftItemResource>(value, "items", context, false);
}

void IapOfferResource::Parse(const nlohmann::json& value, const ReadContext& context) {
    id = WholeNumber(value, "id");
    const nlohmann::json* offer = Member(value, "offer");
    // An explicit null counts as not an object and throws, while an absent offer passes and leaves
    // the sku, url and duration at their defaults.
    if (offer != nullptr && !offer->is_object())
        throw ReplyFormatError("Offer missing");
    if (offer != nullptr) {
        iapSku = Text(*offer, "iap");
        url = Text(*offer, "uri");
        duration = WholeNumber(*offer, "duration");
    }
    items = List<GiftItemResource>(value, "items", context, false);
}

} // namespace fq
