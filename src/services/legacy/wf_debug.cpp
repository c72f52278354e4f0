#include "services/legacy/wf_debug.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace fq {

namespace {
std::string TypeName(const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(e).name());
}
} // namespace

WFDebug& WFDebug::Instance(eng::Scene& scene) {
    if (WFDebug* current = instance_.Get())
        return *current;
    WFDebug& made = scene.CreateObject("").AddComponent<WFDebug>();
    instance_ = made;
    return made;
}

void WFDebug::AddLog(std::string text) {
    logList_.push_back(std::move(text));
    if (logList_.size() > kMaxLogs)
        logList_.erase(logList_.begin());
}

void WFDebug::LogInfo(std::string_view text) {
    eng::Log::Info(text);
}
void WFDebug::LogWarning(std::string_view text) {
    eng::Log::Warning(text);
}
void WFDebug::LogError(std::string_view text) {
    eng::Log::Error(text);
}

void WFDebug::LogNetworkAction(std::string_view text, bool error) {
    if (error)
        eng::Log::Warning("[Network]{}", text);
}

void WFDebug::WriteExceptionInfo(const std::exception& e) {
    // Source, stack trace and target site are not kept by this platform's exceptions.
    eng::Log::Error("Message: {}\nException Type: {}\nSource: \nStrackTrace: \nTargetSite: ", e.what(),
                    TypeName(e));
}

void WFDebug::DumpException(const std::exception& e) {
    eng::Log::Exception(e.what());
    eng::Log::Warning("--------- Outer Exception Data ---------");
    WriteExceptionInfo(e);
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        eng::Log::Warning("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner);
    } catch (...) {
    }
}

} // namespace fq
