#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// A misuse of an entity, a group or a context, with a hint on how to avoid it.
class EcsError : public std::logic_error {
public:
    EcsError(const std::string& message, const std::string& hint)
        : std::logic_error(message + "\n" + hint), _message(message), _hint(hint) {}

    const std::string& message() const { return _message; }
    const std::string& hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

}  // namespace Corvane::Engine
