#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "common/names.h"
#include "common/utilities/text_format.h"

namespace Corvane::Engine {
class SceneObject;
}

namespace Corvane::Common {

/// The game's log: lines with the game time and an optional tag, on the console and, when LoggerParameters ask for
/// it, in a file. The console names the context beside the line. For the main thread only.
class CvnLogger {
public:
    static void Log(std::string_view message, const SceneObject* context = nullptr);
    static void Log(std::string_view tag, std::string_view message, const SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const SceneObject* context = nullptr);
    static void LogWarning(std::string_view tag, std::string_view message, const SceneObject* context = nullptr);
    static void LogError(std::string_view message, const SceneObject* context = nullptr);
    static void LogError(std::string_view tag, std::string_view message, const SceneObject* context = nullptr);
    static void LogException(const std::exception& exception, const SceneObject* context = nullptr);
    static void LogException(std::string_view tag, const std::exception& exception);

    /// The stack is that of the handler; an exception does not carry its own.
    static std::string FormatException(const std::exception& exception);
    static std::string Format(std::string_view tag, std::string_view message);

    /// Appends the lines kept so far to a file in the data folder. When that fails they are kept for the next time.
    static void FlushLogs(const std::string& fileName);

private:
    friend class LoggerParameters;
    static void DropBufferedLines();
};

}  // namespace Corvane::Common
