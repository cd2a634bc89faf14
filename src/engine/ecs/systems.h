#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/injection/injectable.h"

namespace Corvane::Engine {

/// The base of every system. A system derives from one or more of the four kinds below.
class System : public Injectable {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
};

/// Runs once, before the first tick.
class InitializeSystem : public virtual System {
public:
    virtual void Initialize() = 0;
};

/// Runs every tick.
class ExecuteSystem : public virtual System {
public:
    virtual void Execute() = 0;
};

/// Runs every tick, after every Execute.
class CleanupSystem : public virtual System {
public:
    virtual void Cleanup() = 0;
};

/// Runs once, when the game ends.
class TearDownSystem : public virtual System {
public:
    virtual void TearDown() = 0;
};

/// Owns systems and runs them in the order in which they were added, each in the phases of its kinds.
class Systems : public InitializeSystem, public ExecuteSystem, public CleanupSystem, public TearDownSystem {
public:
    Systems();
    ~Systems() override;

    Systems& Add(std::unique_ptr<System> system);

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* system = new T(std::forward<Args>(args)...);
        Add(std::unique_ptr<System>(system));
        return *system;
    }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

protected:
    std::vector<InitializeSystem*> _initializeSystems;
    std::vector<ExecuteSystem*> _executeSystems;
    std::vector<CleanupSystem*> _cleanupSystems;
    std::vector<TearDownSystem*> _tearDownSystems;

private:
    std::vector<std::unique_ptr<System>> _children;
};

}  // namespace Corvane::Engine
