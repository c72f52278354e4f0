#pragma once
// The program's log. Every message goes to standard error and to each listener; the crash
// logger and the driver listen. Messages carry their subject in the text ("Pool:: ...").

#include "engine/core/event.h"

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }

    template <class... Args> static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void Exception(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Exception, fmt::format(f, std::forward<Args>(args)...));
    }

    // Raised for every message, on the thread that wrote it (the main thread in practice).
    static Event<const LogMessage&>& Written();

    // Below this level nothing reaches standard error (listeners still hear everything).
    static void SetConsoleLevel(LogLevel level);
};

} // namespace eng
