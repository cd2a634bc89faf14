#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include "engine/core/names.h"

namespace Corvane::Engine {

enum class LogLevel { Info, Warning, Error };

/// The console log. Lines go to standard error and to every LogListener. Safe to call from any thread.
namespace Log {

void Write(LogLevel level, std::string_view line);
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }
void Exception(const std::exception& exception);

/// Lines below this level are not printed; listeners still hear them.
void SetPrintedLevel(LogLevel level);

/// Runs a callback whose failure must not end the frame. Returns false when it threw, which is logged.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& exception) {
        Exception(exception);
        return false;
    }
}

}  // namespace Log

/// Hears every log line for as long as it lives, on the thread that logs it and under the log's lock.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _callback;
};

}  // namespace Corvane::Engine
