#pragma once
// One remote value held four ways, as the service hands it over. A form whose text does not
// parse holds false or 0.

#include <cstdint>
#include <string>
#include <string_view>

namespace fq {

struct RemoteConfigValue {
    bool booleanValue = false;
    double doubleValue = 0.0;
    int64_t longValue = 0;
    std::string stringValue;

    // Which forms parsed from the text; a text always does.
    bool booleanParsed = false;
    bool doubleParsed = false;
    bool longParsed = false;

    static RemoteConfigValue FromText(std::string_view text);
};

// Text to value, as the service reads them: optional blanks around, an optional sign, and "." as
// the decimal separator; a boolean is true/false in any case, or 1/0.
bool ParseRemoteLong(std::string_view text, int64_t& out);
bool ParseRemoteDouble(std::string_view text, double& out);
bool ParseRemoteBool(std::string_view text, bool& out);

} // namespace fq
