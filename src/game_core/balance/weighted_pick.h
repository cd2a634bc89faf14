#pragma once

#include <vector>

#include "engine/core/random.h"

namespace Corvane {

/// One of the entries, each as likely as its whole-number `chance` makes it. Null when no entry has a chance.
template <class Entry>
const Entry* PickByChance(const std::vector<Entry>& entries) {
    int total = 0;
    for (const Entry& entry : entries) total += entry.chance;
    int rest = Random::Range(1, total + 1);
    for (const Entry& entry : entries) {
        rest -= entry.chance;
        if (rest <= 0) return &entry;
    }
    return nullptr;
}

}  // namespace Corvane
