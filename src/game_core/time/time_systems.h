#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Publishes the time that this tick simulates: the fixed step times the time scale.
class SetFixedDeltaTimeSystem final : public ExecuteSystem {
public:
    explicit SetFixedDeltaTimeSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

/// Counts every Timer down, and removes it in the tick after it has run out.
class TimeSystem final : public InjectableFeature {
public:
    explicit TimeSystem(Contexts& contexts);
};

}  // namespace Corvane
