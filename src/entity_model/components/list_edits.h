/*
 * Small edits for component lists: one drops the first element equal to a value and leaves later
 * duplicates, the other drops listener references that have become null.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace Corvane {

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    if (const auto found = std::find(list.begin(), list.end(), value); found != list.end()) list.erase(found);
}

template <class Listener>
void DropDeadListeners(std::vector<Ref<Listener>>& listeners) {
    std::erase_if(listeners, [](const Ref<Listener>& listener) { return !listener; });
}

}  // namespace Corvane
