#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"

namespace Corvane {

class Contexts;
class FixedStepSystems;
class VariableStepSystems;

/// The main loop: in every frame it runs as many fixed ticks as real time has gone by, then the variable tree.
class GameController : public Behaviour {
public:
    /// The longest frame that is simulated in full, in seconds.
    static constexpr float maxFrameTime = 0.25f;

    void Inject(Container& container) override;

    void TickFixedStepSystems();
    void TickVariableStepSystems();
    std::int64_t ticks() const { return _ticks; }

protected:
    void OnDestroy() override;

private:
    void InitCoreSystems(Container& container);
    void OnUpdate() override;

    Contexts* _contexts = nullptr;
    VariableStepSystems* _variableStepSystems = nullptr;
    FixedStepSystems* _fixedStepSystems = nullptr;
    double _accumulator = 0;
    double _currentTime = 0;
    std::int64_t _ticks = 0;
};

}  // namespace Corvane
