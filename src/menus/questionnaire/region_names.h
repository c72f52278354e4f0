#pragma once
// The English names of the world's countries and territories by their two-letter ISO 3166-1
// code, as the questionnaire shows them.

#include <optional>
#include <string>
#include <string_view>

namespace fq {

struct RegionInfo {
    std::string code;        // two capital letters
    std::string englishName; // "United Kingdom"
};

// The region of a two-letter code in either case; empty for anything else.
std::optional<RegionInfo> FindRegion(std::string_view code);

} // namespace fq
