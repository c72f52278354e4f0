#pragma once
// Collects the error lines the log receives while it lives.

#include "engine/core/event.h"
#include "engine/core/log.h"

#include <string>
#include <vector>

namespace fq {

struct ErrorCapture {
    std::vector<std::string> errors;
    eng::Subscription sub = eng::Log::Written().Subscribe([this](const eng::LogMessage& m) {
        if (m.level == eng::LogLevel::Error || m.level == eng::LogLevel::Exception)
            errors.push_back(m.text);
    });
    std::string All() const {
        std::string all;
        for (const auto& e : errors)
            all += e + "\n";
        return all;
    }
};

} // namespace fq
