/*
 * Prints messages to standard error and passes them to the listeners of one event, with the
 * console level and the re-entry flag held in plain globals that have no lock.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {

namespace {
LogLevel g_consoleLevel = LogLevel::Info;
bool g_writing = false;

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    case LogLevel::Exception:
        return "exception: ";
    }
    return "";
}
} // namespace

Event<const LogMessage&>& Log::Written() {
    static Event<const LogMessage&> event;
    return event;
}

void Log::SetConsoleLevel(LogLevel level) {
    g_consoleLevel = level;
}

void Log::Write(LogLevel level, std::string_view text) {
    // Relies on LogLevel running from least to most severe: at Warning (1), Info (0) is dropped
    // and Error (2) printed. The explicit length is needed because a string_view need not end in a
    // null.
    if (static_cast<int>(level) >= static_cast<int>(g_consoleLevel))
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    // A listener that logs must not recurse for ever; its own messages reach the console only.
    if (g_writing)
        return;
    g_writing = true;
    Written().Raise(LogMessage{level, std::string(text)});
    g_writing = false;
}

namespace detail {
// Logging may itself throw, and an exception leaving a noexcept function would end the program.
void ReportHandlerFailure(const char* what) noexcept {
    try {
        Log::Exception("Event:: A handler failed: {}", what);
    } catch (...) {
    }
}
} // namespace detail

} // namespace eng
