/*
 * Sends each logged line to stderr if its level is high enough, and to the registered listeners
 * whatever its level, under one mutex that also guards the list and the printed level.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/object.h"

namespace Corvane::Engine {
namespace {

std::mutex logMutex;
std::vector<const LogListener::Callback*> listeners;
LogLevel printedLevel = LogLevel::Info;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    if (level >= printedLevel) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    }
    // The lock is still held here, so a listener that logs, or that makes or destroys a
    // LogListener, would deadlock.
    for (const LogListener::Callback* listener : listeners) (*listener)(level, line);
}

void Log::Exception(const std::exception& exception) {
    Error(fmt::format("{}: {}", TypeName(typeid(exception)), exception.what()));
}

void Log::SetPrintedLevel(LogLevel level) {
    const std::scoped_lock lock(logMutex);
    printedLevel = level;
}

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::scoped_lock lock(logMutex);
    // The list holds the member's address, so the listener must stay in place until its destructor
    // takes it out.
    listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(logMutex);
    std::erase(listeners, &_callback);
}

}  // namespace Corvane::Engine
