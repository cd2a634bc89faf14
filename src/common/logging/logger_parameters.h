#pragma once

#include <string>
#include <vector>

#include "common/behaviours/manager.h"

namespace Corvane::Common {

/// The logger's settings, and the routine that writes its file. Without one the logger uses its defaults.
class LoggerParameters : public Manager<LoggerParameters> {
public:
    static constexpr const char* DEFAULT_LOG_FORMAT = "{0:000.00}: {1}{2}";

    void Fields(FieldList& fields) override;

    static std::string_view logFormat();
    static bool IsTagEnabled(std::string_view tag);
    static bool isFileLoggingEnabled();

protected:
    void OnFirstUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine FlushPeriodically();
    void Flush();

    std::vector<std::string> _tagFilter;
    bool _logToFile = false;
    std::string _logFormat = DEFAULT_LOG_FORMAT;
    float _flushInterval = 1;
    std::string _logFileName;
};

}  // namespace Corvane::Common
