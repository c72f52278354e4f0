/*
 * Serves typed settings from fetched texts and falls back to the key table's defaults when a value
 * is missing or has the wrong form. Reads start at GetValue; the list and document getters parse
 * its text on first use, keep the result in a member and return references into it. ReloadData
 * drops these results and then tells its listeners, so references taken before it must not be
 * kept. Fallbacks go through the same parsers as fetched texts, so a table default has to be well
 * formed itself.
 */
#include "state/remote_config/remote_config_data.h"

#include "engine/core/log.h"
#include "engine/core/split.h"
#include "engine/io/lenient_json.h"
#include "state/remote_config/remote_config_source.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fq {

namespace {
// Remote values come with their double quotes removed: read them leniently.
std::optional<nlohmann::json> ParseLenientJson(std::string_view text) {
    nlohmann::json out;
    if (!eng::ParseLenientJson(text, out))
        return std::nullopt;
    return out;
}
} // namespace

namespace {

using eng::Split;

// One bad part rejects the whole list, so sent and default entries are never mixed. In
// 1,3000000000,2 the middle number is above INT32_MAX, 2147483647, and the result is nothing
// rather than {1, 2}.
std::optional<std::vector<int>> ParseIntList(std::string_view text) {
    std::vector<int> out;
    for (std::string_view part : Split(text, ',')) {
        int64_t v = 0;
        if (!ParseRemoteLong(part, v) || v < INT32_MIN || v > INT32_MAX)
            return std::nullopt;
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::optional<std::vector<float>> ParseFloatList(std::string_view text) {
    std::vector<float> out;
    for (std::string_view part : Split(text, ',')) {
        double v = 0.0;
        if (!ParseRemoteDouble(part, v))
            return std::nullopt;
        out.push_back(static_cast<float>(v));
    }
    return out;
}

// Writes a default the way a fetched text would look, so that the same parsers can read either. A
// default that is neither a number nor a bool must be a string_view, or std::get throws.
std::string DefaultText(RemoteConfigType type) {
    const RemoteConfigKeyDefault& d = RemoteConfigKeyOf(type).defaultValue;
    if (const auto* i = std::get_if<int32_t>(&d))
        return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&d))
        return *b ? "true" : "false";
    return std::string(std::get<std::string_view>(d));
}

RemoteConfigValue DefaultRecord(RemoteConfigType type) {
    const RemoteConfigKeyDefault& d = RemoteConfigKeyOf(type).defaultValue;
    RemoteConfigValue v = RemoteConfigValue::FromText(DefaultText(type));
    // The typed fields are set straight from the table, so a default counts as parsed whatever
    // FromText made of its text.
    if (const auto* i = std::get_if<int32_t>(&d)) {
        v.longValue = *i;
        v.longParsed = true;
    } else if (const auto* b = std::get_if<bool>(&d)) {
        v.booleanValue = *b;
        v.booleanParsed = true;
    }
    return v;
}

// Does the fetched text hold the form the key's readers take?
bool HoldsDefaultsForm(RemoteConfigType type, const RemoteConfigValue& v) {
    // A number must fit 32 bits because Int hands it out as an int. Text keys pass with any
    // content here; the getter that parses the text judges its form later.
    const RemoteConfigKeyDefault& d = RemoteConfigKeyOf(type).defaultValue;
    if (std::holds_alternative<int32_t>(d))
        return v.longParsed && v.longValue >= INT32_MIN && v.longValue <= INT32_MAX;
    if (std::holds_alternative<bool>(d))
        return v.booleanParsed;
    return true;
}

// Null when doc is no object or lacks the name. The pointer reaches into doc, so it is valid only
// as long as doc is.
const nlohmann::json* Member(const nlohmann::json& doc, const char* name) {
    if (!doc.is_object())
        return nullptr;
    auto it = doc.find(name);
    return it == doc.end() ? nullptr : &*it;
}

// A member as a real: the fetched document's when it is a number, else the default document's.
float NumberMember(const nlohmann::json& doc, const char* name, RemoteConfigType type) {
    if (const nlohmann::json* m = Member(doc, name); m && m->is_number())
        return m->get<float>();
    // The fallback works member by member: a document without this number still supplies its
    // others. The default document must hold the member as a number, since at throws for a missing
    // name.
    const auto fallback = ParseLenientJson(DefaultText(type));
    return fallback->at(name).get<float>();
}

// Returns a document in either case, never null, and the caller owns it. A lone word or a list can
// parse as well, hence the separate test for an object, whose members the callers look up by name.
std::unique_ptr<nlohmann::json> ParseDocument(RemoteConfigType type, const std::string& text) {
    if (auto doc = ParseLenientJson(text); doc && doc->is_object())
        return std::make_unique<nlohmann::json>(std::move(*doc));
    eng::Log::Warning("WFRemoteConfigData:: {} is not a JSON document, using the default",
                      RemoteConfigKeyOf(type).key);
    return std::make_unique<nlohmann::json>(*ParseLenientJson(DefaultText(type)));
}

// One step without a numeric time and increase rejects them all. An empty list of steps is well
// formed and gives an empty result, which does not bring in the default.
std::optional<std::vector<SpeedIncreaseStep>> ReadSteps(const nlohmann::json& doc) {
    const nlohmann::json* steps = Member(doc, "steps");
    if (!steps || !steps->is_array())
        return std::nullopt;
    std::vector<SpeedIncreaseStep> out;
    for (const nlohmann::json& step : *steps) {
        const nlohmann::json* time = Member(step, "time");
        const nlohmann::json* increase = Member(step, "increase");
        if (!time || !increase || !time->is_number() || !increase->is_number())
            return std::nullopt;
        out.emplace_back(time->get<float>(), increase->get<float>());
    }
    return out;
}

} // namespace

// The source may be null: HasFetched then answers false and GetValue gives the defaults.
WFRemoteConfigData::WFRemoteConfigData(const RemoteConfigSource* source) : source_(source) {
    for (const RemoteConfigKey& k : RemoteConfigKeyTable())
        configKeys_.emplace(static_cast<int>(k.type), std::string(k.key));
}

// Defined here, where the full nlohmann::json is included, because deleting the cached documents
// needs the complete type.
WFRemoteConfigData::~WFRemoteConfigData() = default;

std::unordered_map<std::string, WFRemoteConfigData::DefaultValue> WFRemoteConfigData::ConfigDefaults() const {
    std::unordered_map<std::string, DefaultValue> out;
    for (const RemoteConfigKey& k : RemoteConfigKeyTable()) {
        DefaultValue v = std::visit(
            [](const auto& d) -> DefaultValue {
                // Text defaults are copied into a std::string, so the returned map owns its texts;
                // numbers and booleans pass through unchanged.
                if constexpr (std::is_same_v<std::decay_t<decltype(d)>, std::string_view>)
                    return std::string(d);
                else
                    return d;
            },
            k.defaultValue);
        out.emplace(std::string(k.key), std::move(v));
    }
    return out;
}

bool WFRemoteConfigData::HasFetched() const {
    return source_ != nullptr && source_->HasFetched();
}

// A getter that keeps its parsed result needs a reset here, or it goes on answering with the value
// from before the fetch.
void WFRemoteConfigData::ReloadData() {
    missionXPRewards_.reset();
    supplyDropCost_.reset();
    supplyDropSpawnData_.reset();
    supplyDropRareData_.reset();
    supplyDropRareGemsBalancing_.reset();
    supplyDropEpicRewardsData_.reset();
    supplyDropRareRewardsData_.reset();
    supplyDropCommonRewardsData_.reset();
    mysteryBoxCommonChances_.reset();
    mysteryBoxRareChances_.reset();
    mysteryBoxEpicChances_.reset();
    xpVideoRanges_.reset();
    mysteryBoxRarityChances_.reset();
    specialOfferData_.reset();
    startingEnvironment_.reset();
    notificationTime_.reset();
    // The steps stay: they are rebuilt once the document itself has been read anew.
    speedIncreaseRawData_.reset();
    lobbyInviteJson_.reset();
    cachedLobbyInviteEnabled_.reset();
    cachedLobbyInviteSecondsBetween_.reset();
    // Lets a key that is still malformed after the new fetch be logged once more.
    warnedMalformed_.reset();
    // Raised last, so that a listener reading a setting at once parses the new text instead of
    // getting an old result.
    reloaded_.Raise();
}

// Tries the fetched text first and accepts it only in the form of the key's default: abc for a
// whole-number key gives the default and a warning. A key the source has no text for gives the
// default silently.
RemoteConfigValue WFRemoteConfigData::GetValue(RemoteConfigType type) const {
    if (source_ && source_->HasFetched()) {
        if (auto text = source_->FetchedText(RemoteConfigKeyOf(type).key)) {
            RemoteConfigValue v = RemoteConfigValue::FromText(*text);
            if (HoldsDefaultsForm(type, v))
                return v;
            const size_t index = static_cast<size_t>(type);
            // Nothing is cached here, so a malformed key comes by on each read; its bit, indexed
            // by the enum value, limits the log to one line until ReloadData.
            if (!warnedMalformed_.test(index)) {
                warnedMalformed_.set(index);
                eng::Log::Warning("WFRemoteConfigData:: {} = \"{}\" is malformed, using the default",
                                  RemoteConfigKeyOf(type).key, *text);
            }
        }
    }
    return DefaultRecord(type);
}

int WFRemoteConfigData::Int(RemoteConfigType type) const {
    // Going through unsigned types keeps the low 32 bits and brings negative numbers back intact:
    // -5 becomes 4294967291 and then -5 again.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(GetValue(type).longValue)));
}

bool WFRemoteConfigData::Bool(RemoteConfigType type) const {
    return GetValue(type).booleanValue;
}

std::string WFRemoteConfigData::Text(RemoteConfigType type) const {
    return GetValue(type).stringValue;
}

// Parses on the first call and answers from the cache afterwards, also when the default was used,
// so the warning is not repeated on each read. With a minimum of 2, the text 100 falls back while
// 100,200,300 is kept whole.
const std::vector<int>& WFRemoteConfigData::IntList(std::optional<std::vector<int>>& cache,
                                                    RemoteConfigType type, size_t minCount) const {
    if (cache)
        return *cache;
    auto list = ParseIntList(GetValue(type).stringValue);
    if (!list || list->size() < minCount) {
        eng::Log::Warning(
            "WFRemoteConfigData:: {} is not a list of at least {} whole numbers, using the default",
            RemoteConfigKeyOf(type).key, minCount);
        // The default is not counted again, so its table entry has to meet the minimum by itself.
        list = ParseIntList(DefaultText(type));
    }
    cache = std::move(list);
    return *cache;
}

// This getter and those after it each tie one cache to one key and its least length. The key is
// not always named like the method: SupplyDropRareData reads SupplyDropFreeData.
const std::vector<int>& WFRemoteConfigData::MissionXPRewards() const {
    return IntList(missionXPRewards_, RemoteConfigType::MissionXPReward, 3);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropCost() const {
    return IntList(supplyDropCost_, RemoteConfigType::SupplyDropCost, 2);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropSpawnData() const {
    return IntList(supplyDropSpawnData_, RemoteConfigType::SupplyDropSpawnRate, 5);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropRareData() const {
    return IntList(supplyDropRareData_, RemoteConfigType::SupplyDropFreeData, 4);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropRareGemsBalancing() const {
    return IntList(supplyDropRareGemsBalancing_, RemoteConfigType::SupplyDropGemsReward, 3);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropEpicRewardsData() const {
    return IntList(supplyDropEpicRewardsData_, RemoteConfigType::SupplyDropEpicRewardData, 9);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropRareRewardsData() const {
    return IntList(supplyDropRareRewardsData_, RemoteConfigType::SupplyDropRareRewardData, 9);
}
const std::vector<int>& WFRemoteConfigData::SupplyDropCommonRewardsData() const {
    return IntList(supplyDropCommonRewardsData_, RemoteConfigType::SupplyDropCommonRewardData, 9);
}
// A minimum of 0 accepts any length, here and in the next two getters; only a part that is no
// whole number brings in the default.
const std::vector<int>& WFRemoteConfigData::MysteryBoxCommonChances() const {
    return IntList(mysteryBoxCommonChances_, RemoteConfigType::MysteryBoxCommonChances, 0);
}
const std::vector<int>& WFRemoteConfigData::MysteryBoxRareChances() const {
    return IntList(mysteryBoxRareChances_, RemoteConfigType::MysteryBoxRareChances, 0);
}
const std::vector<int>& WFRemoteConfigData::MysteryBoxEpicChances() const {
    return IntList(mysteryBoxEpicChances_, RemoteConfigType::MysteryBoxEpicChances, 0);
}
const std::vector<int>& WFRemoteConfigData::XpVideoRanges() const {
    return IntList(xpVideoRanges_, RemoteConfigType::XPVideoRanges, 5);
}

const std::vector<float>& WFRemoteConfigData::MysteryBoxRarityChances() const {
    if (mysteryBoxRarityChances_)
        return *mysteryBoxRarityChances_;
    constexpr auto kType = RemoteConfigType::MysteryBoxRarityChances;
    auto list = ParseFloatList(GetValue(kType).stringValue);
    // The same scheme as IntList, for reals: a longer list is kept as sent, and a shorter one is
    // replaced as a whole rather than filled up.
    if (!list || list->size() < 4) {
        eng::Log::Warning("WFRemoteConfigData:: {} is not a list of at least 4 numbers, using the default",
                          RemoteConfigKeyOf(kType).key);
        list = ParseFloatList(DefaultText(kType));
    }
    mysteryBoxRarityChances_ = std::move(list);
    return *mysteryBoxRarityChances_;
}

const std::vector<std::vector<std::string>>& WFRemoteConfigData::SpecialOfferData() const {
    if (specialOfferData_)
        return *specialOfferData_;
    constexpr auto kType = RemoteConfigType::SpecialOfferData;
    // Days split at ",", each day's group ids at ":". A blank id is kept as it was sent: the shop
    // gives that pack, or that day, its default pack, and every other day stays as sent. Only a
    // value that is blank as a whole names no day at all and gives the default rotation.
    auto read = [](std::string_view text) {
        std::vector<std::vector<std::string>> days;
        for (std::string_view day : Split(text, ',')) {
            std::vector<std::string> ids;
            // Copied into a string, because the views point into a text that may be a temporary,
            // as the default's is. The text a:b,c gives two days, the first with a and b, the
            // second with c.
            for (std::string_view id : Split(day, ':'))
                ids.emplace_back(id);
            days.push_back(std::move(ids));
        }
        return days;
    };
    const std::string sent = GetValue(kType).stringValue;
    std::vector<std::vector<std::string>> days;
    // Holds for an empty text as well as for one of spaces and tabs only.
    if (sent.find_first_not_of(" \t") == std::string::npos) {
        eng::Log::Warning("WFRemoteConfigData:: SpecialOfferData is blank, using the default");
        days = read(DefaultText(kType));
    } else {
        days = read(sent);
    }
    specialOfferData_ = std::move(days);
    return *specialOfferData_;
}

const std::vector<std::string>& WFRemoteConfigData::StartingEnvironment() const {
    if (startingEnvironment_)
        return *startingEnvironment_;
    constexpr auto kType = RemoteConfigType::StartingEnvironment;
    auto read = [](std::string_view text) -> std::optional<std::vector<std::string>> {
        std::vector<std::string> letters;
        for (std::string_view part : Split(text, ',')) {
            // Stricter than the special offers: a single blank entry, as in A, ,B, discards the
            // list and brings in the default.
            if (part.find_first_not_of(" \t") == std::string_view::npos)
                return std::nullopt;
            letters.emplace_back(part);
        }
        return letters;
    };
    auto letters = read(GetValue(kType).stringValue);
    if (!letters) {
        eng::Log::Warning("WFRemoteConfigData:: StartingEnvironment has an empty entry, using the default");
        letters = read(DefaultText(kType));
    }
    startingEnvironment_ = std::move(letters);
    return *startingEnvironment_;
}

std::pair<int, int> WFRemoteConfigData::NotificationTime() const {
    if (notificationTime_)
        return *notificationTime_;
    auto read = [](std::string_view text) -> std::optional<std::pair<int, int>> {
        const auto parts = Split(text, ':');
        int64_t h = 0;
        int64_t m = 0;
        // Both parts must be whole numbers that fit an int. Parts after the second are ignored, so
        // 18:30:00 gives 18 and 30.
        if (parts.size() < 2 || !ParseRemoteLong(parts[0], h) || !ParseRemoteLong(parts[1], m) ||
            h < INT32_MIN || h > INT32_MAX || m < INT32_MIN || m > INT32_MAX)
            return std::nullopt;
        return std::pair<int, int>{static_cast<int>(h), static_cast<int>(m)};
    };
    auto time = read(GetValue(RemoteConfigType::NotificationTime).stringValue);
    // Falls back without a warning, unlike the list getters. The result is dereferenced below, so
    // the default has to be readable as a time.
    if (!time)
        time = read(DefaultText(RemoteConfigType::NotificationTime));
    notificationTime_ = time;
    return *notificationTime_;
}

const nlohmann::json& WFRemoteConfigData::SpeedIncreaseRawData() const {
    // Empty on first use and after ReloadData; otherwise the document already parsed is returned.
    if (!speedIncreaseRawData_) {
        speedIncreaseRawData_ = ParseDocument(RemoteConfigType::SpeedIncrease,
                                              GetValue(RemoteConfigType::SpeedIncrease).stringValue);
        // Steps kept from the previous document must go when a new one takes its place, or the
        // speeds and the steps would come from different documents.
        speedIncreaseSteps_.reset();
    }
    return *speedIncreaseRawData_;
}

float WFRemoteConfigData::SpeedIncreaseStartingSpeed() const {
    return RunSpeed("starting");
}

// Never below the starting speed: the runner's speed is clamped between the two.
float WFRemoteConfigData::SpeedIncreaseMaxSpeed() const {
    // A document with starting 12 and max 10 gives 12 here, so the upper bound of the clamp never
    // lies under the lower one.
    return std::max(RunSpeed("max"), SpeedIncreaseStartingSpeed());
}

// A speed of the document that the runner can run at: above zero (a runner at zero or below
// goes nowhere or backwards) and at most kFastestRunSpeed; else the default document's.
float WFRemoteConfigData::RunSpeed(const char* name) const {
    // There are two chances to fall back: NumberMember covers a missing or non-numeric member, and
    // the range test covers a number that cannot be used. A NaN fails the comparisons and so ends
    // at the default too.
    const float speed = NumberMember(SpeedIncreaseRawData(), name, RemoteConfigType::SpeedIncrease);
    if (speed > 0.0f && speed <= kFastestRunSpeed)
        return speed;
    const size_t index = static_cast<size_t>(RemoteConfigType::SpeedIncrease);
    // Both speeds share the one bit of the SpeedIncrease key, so after a warning about one of them
    // the other stays quiet until ReloadData.
    if (!warnedMalformed_.test(index)) {
        warnedMalformed_.set(index);
        eng::Log::Warning("WFRemoteConfigData:: SpeedIncrease {} = {} is no run speed, using the default",
                          name, speed);
    }
    // Returned without a range test, so the default document has to hold usable speeds itself.
    return ParseLenientJson(DefaultText(RemoteConfigType::SpeedIncrease))->at(name).get<float>();
}

const std::vector<SpeedIncreaseStep>& WFRemoteConfigData::SpeedIncreaseSteps() const {
    if (speedIncreaseSteps_)
        return *speedIncreaseSteps_;
    // Read the document first: a fresh parse clears the steps, which are then built below.
    const nlohmann::json& doc = SpeedIncreaseRawData();
    auto steps = ReadSteps(doc);
    if (!steps) {
        eng::Log::Warning("WFRemoteConfigData:: SpeedIncrease has no well-formed steps, using the default");
        // Replaces the whole list instead of mending single steps. The speeds are judged apart
        // from this, so they can still come from the fetched document.
        steps = ReadSteps(*ParseLenientJson(DefaultText(RemoteConfigType::SpeedIncrease)));
    }
    speedIncreaseSteps_ = std::move(steps);
    return *speedIncreaseSteps_;
}

const nlohmann::json& WFRemoteConfigData::GetLobbyInviteJson() const {
    // Parsed once for the four lobby invite getters below, which read their members from this
    // document.
    if (!lobbyInviteJson_)
        lobbyInviteJson_ =
            ParseDocument(RemoteConfigType::LobbyInvite, GetValue(RemoteConfigType::LobbyInvite).stringValue);
    return *lobbyInviteJson_;
}

bool WFRemoteConfigData::LobbyInviteEnabled() const {
    if (!cachedLobbyInviteEnabled_) {
        const nlohmann::json* m = Member(GetLobbyInviteJson(), "enabled");
        // A missing or non-boolean member means enabled. This fallback is the literal true, not
        // the default document's member as it is for the numbers.
        cachedLobbyInviteEnabled_ = m && m->is_boolean() ? m->get<bool>() : true;
    }
    return *cachedLobbyInviteEnabled_;
}

float WFRemoteConfigData::LobbyInviteSecondsBetween() const {
    // Keeps the number itself, so later calls skip the lookup; ReloadData clears it along with the
    // document.
    if (!cachedLobbyInviteSecondsBetween_)
        cachedLobbyInviteSecondsBetween_ =
            NumberMember(GetLobbyInviteJson(), "secondsBetween", RemoteConfigType::LobbyInvite);
    return *cachedLobbyInviteSecondsBetween_;
}

GameData::EventTypeEnum WFRemoteConfigData::LobbyInviteEventType() const {
    const nlohmann::json* m = Member(GetLobbyInviteJson(), "eventType");
    // The match is exact, case included; a missing member, one that is not text or another word
    // gives None. The type is tested first because get throws when the member is no string.
    const bool skyDiving = m && m->is_string() && m->get<std::string>() == "skyDiving";
    return skyDiving ? GameData::EventTypeEnum::SkyDiving : GameData::EventTypeEnum::None;
}

float WFRemoteConfigData::LobbyInviteResponseTime() const {
    // Looked up in the document on each call, like the event type, so ReloadData has no separate
    // value to clear for it.
    return NumberMember(GetLobbyInviteJson(), "responseTimeSeconds", RemoteConfigType::LobbyInvite);
}

} // namespace fq
