#pragma once

#include <stdexcept>

#include "engine/core/object.h"

namespace Corvane::Engine {

/// Base of the engine's singletons: the clock, the random source, the scenes, physics and so on. The running
/// Application owns the one instance, and the class offers its operations as static functions that reach it.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool exists() { return _current != nullptr; }

    static T& current() {
        if (!_current) Fail(" was used while no application runs");
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        if (_current) Fail(" exists already: one application runs at a time");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    [[noreturn, gnu::cold]] static void Fail(const char* what) { throw std::logic_error(TypeName(typeid(T)) + what); }

    static inline Service* _current = nullptr;
};

}  // namespace Corvane::Engine
