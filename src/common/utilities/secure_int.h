#pragma once

#include <string>

#include "common/names.h"
#include "engine/core/random.h"

namespace Corvane::Common {

/// An integer that is masked in memory, so that searching the process for its value does not find it.
class SecureInt {
public:
    explicit SecureInt(int value = 0) { setValue(value); }

    int value() const { return _key ^ _secureValue; }
    void setValue(int value) { _secureValue = value ^ _key; }
    explicit operator int() const { return value(); }
    std::string ToString() const { return std::to_string(value()); }

private:
    int _key = static_cast<int>(EffectRandom::NextBits() >> 1);
    int _secureValue = 0;
};

}  // namespace Corvane::Common
