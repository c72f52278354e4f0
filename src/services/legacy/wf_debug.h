#pragma once
// An older debug logger: a bounded list of lines and thin forms over the engine's log.

#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Scene;
}

namespace fq {

class WFDebug final : public eng::Behaviour {
public:
    static constexpr size_t kMaxLogs = 50;

    // The cached instance; when there is none, a new unnamed object of `scene` carries one.
    static WFDebug& Instance(eng::Scene& scene);

    // Appends a line; past 50 lines the oldest goes.
    void AddLog(std::string text);
    void UpdateLogText() {}
    const std::vector<std::string>& Lines() const { return logList_; }

    static void Log(std::string_view /*text*/) {}
    static void LogInfo(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogUIAction(std::string_view /*text*/) {}
    static void LogIOAction(std::string_view /*text*/) {}
    static void LogNetworkAction(std::string_view /*text*/) {}
    static void LogNetworkAction(std::string_view text, bool error);
    static void LogUnitTest(std::string_view /*text*/) {}
    // The exception, then its details, then those of the exception nested in it, if any.
    static void DumpException(const std::exception& e);
    static void WriteExceptionInfo(const std::exception& e);

private:
    static inline eng::Ref<WFDebug> instance_;
    std::vector<std::string> logList_;
};

namespace WFSharedScripts {
// The same static forms under the shared scripts' name.
struct WFDebug {
    static void Log(std::string_view text) { fq::WFDebug::Log(text); }
    static void LogUIAction(std::string_view text) { fq::WFDebug::LogUIAction(text); }
    static void LogIOAction(std::string_view text) { fq::WFDebug::LogIOAction(text); }
    static void LogNetworkAction(std::string_view text) { fq::WFDebug::LogNetworkAction(text); }
    static void LogNetworkAction(std::string_view text, bool error) {
        fq::WFDebug::LogNetworkAction(text, error);
    }
    static void LogUnitTest(std::string_view text) { fq::WFDebug::LogUnitTest(text); }
    static void DumpException(const std::exception& e) { fq::WFDebug::DumpException(e); }
    static void WriteExceptionInfo(const std::exception& e) { fq::WFDebug::WriteExceptionInfo(e); }
};
} // namespace WFSharedScripts

} // namespace fq
