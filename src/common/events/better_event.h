#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "common/names.h"
#include "engine/core/object.h"

namespace Corvane::Common {

/// Callbacks that run in the order they were added. A callback is an operation of an object and ends with it.
/// One added during Invoke runs in the same walk; a removal during Invoke makes the walk skip the next one.
template <class... Args>
class BetterEvent {
public:
    BetterEvent() : BetterEvent(10) {}
    explicit BetterEvent(std::size_t capacity) { _list.reserve(capacity); }

    template <class Owner, class Class>
    void Add(Owner* owner, void (Class::*operation)(Args...)) {
        _list.push_back({owner, [owner, operation](Args... args) { (owner->*operation)(args...); }, operation});
    }

    /// For a callback that is never removed before its owner dies.
    void Add(Object* owner, std::function<void(Args...)> callback) {
        _list.push_back({owner, std::move(callback), {}});
    }

    /// Removes the first equal callback, if there is one.
    template <class Class>
    void Remove(const Object* owner, void (Class::*operation)(Args...)) {
        const auto match = Find(owner, operation);
        if (match != _list.end()) _list.erase(match);
    }

    template <class Class>
    bool Contains(const Object* owner, void (Class::*operation)(Args...)) const {
        return Find(owner, operation) != _list.end();
    }

    void Invoke(Args... args) {
        for (std::size_t i = 0; i < _list.size();) {
            if (!_list[i].owner) {
                _list.erase(_list.begin() + i);
                continue;
            }
            // A copy, because the callback may change the list.
            const std::function<void(Args...)> callback = _list[i++].call;
            callback(args...);
        }
    }

private:
    struct Callback {
        Ref<Object> owner;
        std::function<void(Args...)> call;
        std::any operation;
    };

    template <class Operation>
    auto Find(const Object* owner, Operation operation) const {
        return std::ranges::find_if(_list, [&](const Callback& callback) {
            const Operation* added = std::any_cast<Operation>(&callback.operation);
            return callback.owner.get() == owner && added && *added == operation;
        });
    }

    std::vector<Callback> _list;
};

}  // namespace Corvane::Common
