#pragma once

#include <limits>
#include <string>

#include "common/names.h"
#include "engine/animation/animator_controller.h"

/// Logic that content attaches to the states of an animator.
namespace Corvane::Common::StateBehaviours {

class FireTriggerOnEnter : public StateBehaviour {
public:
    std::string triggerName;

    void Fields(FieldList& fields) override;
    void OnStateEnter(Animator& animator) override;
};

enum class StateAction { Enter, Exit };
constexpr auto EnumNames(StateAction) { return std::array{"Enter", "Exit"}; }

/// Sets an integer parameter on entering or on leaving its state.
class SetInt : public StateBehaviour {
public:
    std::string propertyName;
    int value = 0;
    StateAction when = StateAction::Enter;

    void Fields(FieldList& fields) override;
    void OnStateEnter(Animator& animator) override;
    void OnStateExit(Animator& animator) override;
};

/// Draws a float parameter from min to max on entering its state.
class SetRandomFloat : public StateBehaviour {
public:
    float min = 0;
    float max = 1;
    std::string propertyName;

    void Fields(FieldList& fields) override;
    void OnStateEnter(Animator& animator) override;
};

/// Draws an integer parameter from min to max, both included, on entering its state.
class SetRandomInt : public StateBehaviour {
public:
    int min = 0;
    int max = 1;
    std::string propertyName;
    bool dontRepeat = false;

    void Fields(FieldList& fields) override;
    void OnStateEnter(Animator& animator) override;

private:
    int _currentVal = std::numeric_limits<int>::min();
};

}  // namespace Corvane::Common::StateBehaviours
