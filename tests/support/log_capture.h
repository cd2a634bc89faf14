#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Corvane::Testing {

/// Keeps the log for a test. An error that the test has not taken by its end fails the test.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The lines of one level logged since they were last taken.
    std::vector<std::string> Take(LogLevel level);
    std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines[3];
    LogListener _listener;
};

}  // namespace Corvane::Testing
