#pragma once
// Analytics events that the state layer logs; the app connects the platform's analytics wrapper.
// Event and parameter names carry no blanks or hyphens.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace fq {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

} // namespace fq
