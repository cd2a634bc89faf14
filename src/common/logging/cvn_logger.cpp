/*
 * Writes log lines to the engine's log and collects them for a file. The public calls all pass
 * through DoLog, which asks LoggerParameters whether the tag is wanted and whether lines are also
 * kept in logBuffer. The buffer is shared by the whole program without a lock, and grows until
 * FlushLogs has written it or DropBufferedLines empties it.
 */
#include "common/logging/cvn_logger.h"

#include <fmt/core.h>

#include <system_error>

#include "common/logging/logger_parameters.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/stack_trace.h"
#include "engine/core/time.h"
#include "engine/host/device.h"

namespace Corvane::Common {
namespace {

std::string logBuffer;

// The prefixes are all six characters wide, so that the lines in the file align.
const char* LoggerToStrging(LogLevel level) {
    return level == LogLevel::Info ? "Log  :" : level == LogLevel::Warning ? "Warn :" : "Error:";
}

void DoLog(LogLevel level, std::string_view tag, std::string_view message, const SceneObject* context) {
    if (!LoggerParameters::IsTagEnabled(tag)) return;
    const std::string line = CvnLogger::Format(tag, message);
    Log::Write(level, context ? fmt::format("{} (on {})", line, context->name()) : line);
    // The context is left out of the file; only the console line names it.
    if (LoggerParameters::isFileLoggingEnabled()) logBuffer += fmt::format("{}{}\n", LoggerToStrging(level), line);
}

}  // namespace

void CvnLogger::Log(std::string_view message, const SceneObject* context) { Log({}, message, context); }

// With two strings the first is the tag, not the message.
void CvnLogger::Log(std::string_view tag, std::string_view message, const SceneObject* context) {
    DoLog(LogLevel::Info, tag, message, context);
}

void CvnLogger::LogWarning(std::string_view message, const SceneObject* context) { LogWarning({}, message, context); }

void CvnLogger::LogWarning(std::string_view tag, std::string_view message, const SceneObject* context) {
    DoLog(LogLevel::Warning, tag, message, context);
}

void CvnLogger::LogError(std::string_view message, const SceneObject* context) { LogError({}, message, context); }

void CvnLogger::LogError(std::string_view tag, std::string_view message, const SceneObject* context) {
    DoLog(LogLevel::Error, tag, message, context);
}

void CvnLogger::LogException(const std::exception& exception, const SceneObject* context) {
    LogError(FormatException(exception), context);
}

void CvnLogger::LogException(std::string_view tag, const std::exception& exception) {
    LogError(tag, FormatException(exception));
}

// The stack follows on lines of its own, so one exception spans several lines and only the first
// carries the time and tag.
std::string CvnLogger::FormatException(const std::exception& exception) {
    return fmt::format("Exception caught:{}\n{}", exception.what(), StackTrace());
}

std::string CvnLogger::Format(std::string_view tag, std::string_view message) {
    // Messages can come before the clock exists; they are stamped 0.
    const float time = Time::exists() ? Time::time() : 0;
    // The tag UI goes in as [UI], and no tag as an empty string, so untagged lines show no empty
    // brackets.
    return FormatText(LoggerParameters::logFormat(), time, tag.empty() ? "" : FormatText("[{0}]", tag), message);
}

void CvnLogger::FlushLogs(const std::string& fileName) {
    if (logBuffer.empty()) return;
    try {
        // Cleared only after the append, so lines survive when it throws a system_error. Other
        // exceptions reach the caller.
        Files::Append(Device::dataFolder() / fileName, logBuffer);
        logBuffer.clear();
    } catch (const std::system_error&) {
        // Reporting this would only add to the lines that cannot be written.
    }
}

void CvnLogger::DropBufferedLines() { logBuffer.clear(); }

}  // namespace Corvane::Common
