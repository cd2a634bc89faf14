#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflected.h"
#include "engine/core/enum_names.h"
#include "engine/core/name_hash.h"

namespace Corvane::Engine {

class AnimationClip;
class Animator;

/// Logic that content attaches to a state. All animators that share the controller share the one instance.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator& /*animator*/) {}
    virtual void OnStateExit(Animator& /*animator*/) {}
};

enum class AnimatorParameterKind { Float, Int, Bool, Trigger };
constexpr auto EnumNames(AnimatorParameterKind) { return std::array{"Float", "Int", "Bool", "Trigger"}; }

/// The parameters and state machines of an Animator. Each layer is in one state; the layers' motions add up.
class AnimatorController : public Asset {
public:
    static constexpr bool isConfiguration = false;

    static constexpr int none = -1;

    struct Parameter {
        NameHash name;
        AnimatorParameterKind kind = AnimatorParameterKind::Float;
    };

    struct State {
        std::string name;
        /// Without one, the layer adds nothing.
        const AnimationClip* clip = nullptr;
        float speed = 1;
        float weight = 1;
        /// These multiply the speed and the weight.
        int speedParameter = none;
        int weightParameter = none;
        std::vector<StateBehaviour*> behaviours;
    };

    struct Condition {
        enum class Test { Greater, Less, Equal, NotEqual };

        int parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;

        bool HoldsFor(float actual) const;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<int> from;
        int to = 0;
        std::vector<Condition> conditions;
        /// How much of the clip must have played.
        float after = 0;
        float blend = 0.1f;
        bool hasTrigger = false;
    };

    /// Starts in its first state.
    struct StateMachine {
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<StateMachine>& layers() const { return _layers; }
    int IndexOf(NameHash parameter) const;

    void Read(const ContentNode& node) override;

private:
    StateMachine ReadLayer(const ContentNode& node) const;
    State ReadState(const std::string& name, const ContentNode& node) const;
    Transition ReadTransition(const StateMachine& layer, const ContentNode& node) const;
    Condition ReadCondition(const ContentNode& node) const;
    int ParameterNamed(const ContentNode& node, const std::string& name) const;

    std::vector<Parameter> _parameters;
    std::vector<StateMachine> _layers;
};

}  // namespace Corvane::Engine
