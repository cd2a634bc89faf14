#pragma once

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Corvane::Engine {

/// A list of handlers that the engine raises, such as a button's click. A handler ends with its owner.
template <class... Args>
class Event {
public:
    void Add(Object& owner, std::function<void(Args...)> handler) {
        std::erase_if(_handlers, [](const Handler& entry) { return !entry.owner; });
        _handlers.push_back({&owner, std::move(handler)});
    }

    void Remove(const Object& owner) {
        std::erase_if(_handlers, [&](const Handler& entry) { return entry.owner.get() == &owner; });
    }

    void Clear() { _handlers.clear(); }

    /// Calls the handlers present now, in order. One that throws is logged and the others still run.
    void Raise(Args... args) const {
        for (const Handler& handler : std::vector(_handlers)) {
            if (handler.owner) Log::Guard([&] { handler.call(args...); });
        }
    }

private:
    struct Handler {
        Ref<Object> owner;
        std::function<void(Args...)> call;
    };

    std::vector<Handler> _handlers;
};

}  // namespace Corvane::Engine
