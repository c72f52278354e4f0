/*
 * Writes coins as one flat list and, on reading, separates the loose coins from those the coin
 * sets account for. The reader lists what the sets make now, strikes out exact text matches, then
 * near matches by distance, and returns what remains. It compares with the sets' present
 * positions, so the sets have to be built before it is called.
 */
#include "editor/model/re_coin_locations.h"

#include "editor/model/re_coin_set_data.h"
#include "editor/model/re_json_parsing.h"
#include "run/levels/level_fields.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

namespace fq {
namespace {

// One hundredth, the texts' step, and a little for the float reading.
constexpr float kRoundingSlack = 0.0101f;

} // namespace

std::string ConstructCoinLocations(const std::vector<std::shared_ptr<RECoinSetData>>& sets,
                                   const std::vector<eng::Vec3>& freeCoins) {
    std::string out;
    const auto add = [&out](const std::string& text) {
        // A set without coins gives an empty text, which would otherwise leave a stray comma in
        // the list.
        if (text.empty())
            return;
        if (!out.empty())
            out += ',';
        out += text;
    };
    for (const auto& set : sets)
        add(set->ConstructJSONString());
    for (const eng::Vec3& coin : freeCoins)
        add(REJSONParsing::Vec3ToJSON(coin));
    return out;
}

std::vector<eng::Vec3> ReadFreeCoinLocations(const nlohmann::json& object,
                                             const std::vector<std::shared_ptr<RECoinSetData>>& sets,
                                             LevelFieldReader& fields) {
    std::vector<eng::Vec3> free;
    const nlohmann::json* array = fields.Array(object, "CoinLocations");
    if (!array)
        return free;
    // Counted because sets can overlap: if two sets make the same coin, two equal texts in the
    // file are taken as theirs, and a third is not.
    std::map<std::string, int> made; // the sets' coins by text, with their count
    for (const auto& set : sets)
        for (const eng::Vec3& coin : set->CoinPositions())
            ++made[REJSONParsing::VectorText(coin)];
    std::vector<eng::Vec3> unmatched;
    for (size_t i = 0; i < array->size(); ++i) {
        const nlohmann::json& element = (*array)[i];
        const std::string field = fmt::format("CoinLocations[{}]", i);
        if (!element.is_string()) {
            fields.FieldError(field, "is not an \"x,y,z\" vector");
            continue;
        }
        const std::string& text = element.get_ref<const std::string&>();
        if (auto it = made.find(text); it != made.end() && it->second > 0) {
            --it->second;
            continue;
        }
        if (auto coin = REJSONParsing::JSONToVec3(text))
            unmatched.push_back(*coin);
        else
            fields.FieldError(field, "\"" + text + "\" is not an \"x,y,z\" vector");
    }
    // A set's coin that another writer rounded the other way (8.32 for 8.325) is still the set's.
    std::vector<eng::Vec3> left;
    for (const auto& [text, count] : made)
        for (int i = 0; i < count; ++i)
            left.push_back(*REJSONParsing::JSONToVec3(text));
    for (const eng::Vec3& coin : unmatched) {
        // Near matches wait until the exact ones are taken, so a rounded coin can't claim a set
        // coin whose exact text comes later in the file. A matched coin is erased and so serves
        // once.
        const auto near = std::find_if(left.begin(), left.end(), [&](eng::Vec3 m) {
            return std::abs(m.x - coin.x) <= kRoundingSlack && std::abs(m.y - coin.y) <= kRoundingSlack &&
                   std::abs(m.z - coin.z) <= kRoundingSlack;
        });
        if (near != left.end())
            left.erase(near);
        else
            free.push_back(coin);
    }
    // Set coins left over when there is no loose coin are passed over without a report, since
    // nothing could be confused with them.
    if (!left.empty() && !free.empty()) {
        fields.FieldError(
            "CoinLocations",
            fmt::format("lacks {} coins of the coin sets (written with other coin settings?), so "
                        "its {} other coins can't be told from them; they are not kept",
                        left.size(), free.size()));
        free.clear();
    }
    return free;
}

} // namespace fq
