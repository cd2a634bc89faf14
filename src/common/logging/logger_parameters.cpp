/*
 * Holds the logger's settings and writes its buffered lines at intervals, on quitting and on
 * destruction. The static queries read the current instance and otherwise fall back to the default
 * format, no filter and no file. Until the first update sets a file name, Flush does nothing and
 * lines wait in the buffer.
 */
#include "common/logging/logger_parameters.h"

#include <fmt/chrono.h>

#include "engine/assets/fields.h"
#include "engine/host/device.h"

namespace Corvane::Common {

void LoggerParameters::Fields(FieldList& fields) {
    fields.Add("tagFilter", _tagFilter, "Tags whose messages are dropped")
        .Add("logToFile", _logToFile)
        .Add("logFormat", _logFormat, "{0} is the time, {1} the tag and {2} the message")
        .Add("flushInterval", _flushInterval);
}

std::string_view LoggerParameters::logFormat() {
    return hasInstance() ? std::string_view(instance()->_logFormat) : DEFAULT_LOG_FORMAT;
}

bool LoggerParameters::IsTagEnabled(std::string_view tag) {
    // A tag is dropped only on an exact match with a whole entry.
    return !hasInstance() || std::ranges::count(instance()->_tagFilter, tag) == 0;
}

bool LoggerParameters::isFileLoggingEnabled() { return hasInstance() && instance()->_logToFile; }

void LoggerParameters::OnFirstUpdate() {
    if (!_logToFile) return;
    const std::time_t now = std::chrono::system_clock::to_time_t(Device::localTime());
    // The time is already local, and gmtime shifts it no further.
    _logFileName = fmt::format("Log_{:%Y_%m_%d_%H_%M_%S}.txt", fmt::gmtime(now));
    Routines::Start(*this, FlushPeriodically());
}

void LoggerParameters::OnApplicationQuit() {
    Manager::OnApplicationQuit();
    Flush();
}

void LoggerParameters::OnDestroy() {
    Manager::OnDestroy();
    Flush();
    // Asked after the base class has run. If another instance remains, lines that could not be
    // written are left for it.
    if (!hasInstance()) CvnLogger::DropBufferedLines();
}

Routine LoggerParameters::FlushPeriodically() {
    while (isEnabled()) {
        // The wait comes first, so the first write follows one interval after the start.
        co_await WaitSeconds(_flushInterval);
        Flush();
    }
}

void LoggerParameters::Flush() {
    if (!_logFileName.empty()) CvnLogger::FlushLogs(_logFileName);
}

}  // namespace Corvane::Common
