/*
 * Lets a stored 1 or more through unchanged, while 0 or -3 comes back as 1.
 */
#include "gameplay/saving/save_keys.h"

#include "common/logging/cvn_logger.h"

namespace Corvane {

int CheckedLevel(int storedLevel, const char* key) {
    if (storedLevel >= 1) return storedLevel;
    CvnLogger::LogError(FormatText("The level {0} stored in {1} counts as 1", storedLevel, key));
    return 1;
}

}  // namespace Corvane
