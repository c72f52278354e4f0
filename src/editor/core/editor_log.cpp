#include "editor/core/re_main.h"
#include "editor/windows/base_window.h"
#include "editor/windows/debug_log_window.h"
#include "engine/core/clock.h"
#include "engine/core/culture.h"
#include "engine/engine.h"

#include <fstream>

namespace fq {

std::string REMain::DebugLogPath;
bool REMain::InGuiPass = false;

namespace {

RELogType TypeOf(eng::LogLevel level) {
    switch (level) {
    case eng::LogLevel::Warning:
        return RELogType::Warning;
    case eng::LogLevel::Error:
        return RELogType::Error;
    case eng::LogLevel::Exception:
        return RELogType::Exception;
    case eng::LogLevel::Info:
        break;
    }
    return RELogType::Log;
}

// The capture lives for the process: it needs only the records, the live editor and the file,
// so it goes on recording during a play-test.
eng::Subscription& Capture() {
    static eng::Subscription capture;
    return capture;
}

void OpenLogWindow() {
    BaseWindow::GetWindow<DebugLogWindow>().Open();
}

} // namespace

void REMain::RecordLog(RELogType type, std::string_view text, std::string_view stackTrace) {
    RELog record;
    record.LType = type;
    record.Message =
        type == RELogType::Exception ? std::string(text) + "\n" + std::string(stackTrace) : std::string(text);
    DebugLogs.push_back(std::move(record));
    if (type == RELogType::Error || type == RELogType::Exception) {
        if (REMain* editor = Instance) {
            // Opening a window while the windows are drawn would change the list being walked.
            if (InGuiPass)
                editor->PendingGUIOperations.push_back(OpenLogWindow);
            else
                OpenLogWindow();
        }
        if (!DebugLogPath.empty()) {
            std::ofstream file(DebugLogPath, std::ios::app | std::ios::binary);
            for (const RELog& log : DebugLogs)
                file << log.Message << "\n";
        }
    }
    while (DebugLogs.size() > MaxDebugLogs)
        DebugLogs.pop_front();
}

void REMain::StartDebugLog() {
    if (dataFolder.empty())
        return;
    DebugLogPath = dataFolder + "/DebugLogs.txt";
    {
        std::ofstream file(DebugLogPath, std::ios::trunc | std::ios::binary);
        file << "DebugLogs.txt.     Opened: " << eng::culture::FormatDateTime(GetEngine().GetClock().Now());
    }
    Capture() = eng::Log::Written().Subscribe([](const eng::LogMessage& message) {
        // A message written while recording one (a failing file, a window) is not recorded again.
        static bool recording = false;
        if (recording)
            return;
        recording = true;
        RecordLog(TypeOf(message.level), message.text);
        recording = false;
    });
}

} // namespace fq
