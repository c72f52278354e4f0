#pragma once
// Remote-configuration values as the game reads them: the data object's keys and in-code
// defaults, and one value in its four typed readings.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fq {

using RemoteConfigDefault = std::variant<bool, int64_t, double, std::string>;

// The text form of a default: "True"/"False", whole numbers in decimals, reals in the shortest
// form that reads back the same, texts as they are.
std::string RemoteConfigDefaultText(const RemoteConfigDefault& value);

// The base of the game's remote-configuration data object.
class WFRemoteConfigDataBase {
public:
    virtual ~WFRemoteConfigDataBase() = default;
    // Key index to key name.
    virtual const std::vector<std::string>& ConfigKeys() const = 0;
    // Key name to default.
    virtual const std::map<std::string, RemoteConfigDefault>& ConfigDefaults() const = 0;
    // Drops cached parsed values; the data object reads again on next use.
    virtual void ReloadData() = 0;
};

class RemoteConfigDataFile {
public:
    RemoteConfigDataFile() = default;
    // A value the service holds: every double quote removed from the text; each typed reading
    // parsed on its own, 0 or false where it does not parse.
    static RemoteConfigDataFile FromServiceValue(const std::string& text);
    // An in-code default, read through its text form.
    static RemoteConfigDataFile FromDefault(const RemoteConfigDefault& value);

    bool BooleanValue() const { return _booleanValue; }
    double DoubleValue() const { return _doubleValue; }
    int64_t LongValue() const { return _longValue; }
    const std::string& StringValue() const { return _stringValue; }

private:
    static RemoteConfigDataFile FromText(std::string text);

    bool _booleanValue = false;
    double _doubleValue = 0.0;
    int64_t _longValue = 0;
    std::string _stringValue;
};

} // namespace fq
