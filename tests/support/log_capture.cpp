/*
 * Sorts log lines by level as they arrive and hands them out once, under one mutex for both sides;
 * errors left at destruction become a test failure.
 */
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Corvane::Testing {

// The listener is the last member, so the mutex and the lines it writes to exist before it and
// outlast it.
LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view line) {
          const std::scoped_lock lock(_mutex);
          _lines[static_cast<int>(level)].emplace_back(line);
      }) {
    Log::SetPrintedLevel(LogLevel::Warning);
}

LogCapture::~LogCapture() {
    const std::vector<std::string> errors = TakeErrors();
    if (!errors.empty()) ADD_FAILURE() << errors.size() << " unexpected error(s), the first: " << errors.front();
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_lines[static_cast<int>(level)], {});
}

}  // namespace Corvane::Testing
