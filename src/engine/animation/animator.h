#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/core/service.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// For behaviours on an Animator's object: hears the events of the clips that it plays.
class IAnimationEventListener {
public:
    virtual ~IAnimationEventListener() = default;
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// Runs a controller's state machines on the pieces below its object. Disabling it brings back the rest pose and
/// clears the parameters, so a pooled model starts afresh.
class Animator : public Behaviour {
public:
    const AnimatorController* controller = nullptr;
    bool isUnscaled = false;

    void Fields(FieldList& fields) override;

    /// A parameter that the controller lacks is ignored, with one warning.
    void SetFloat(NameHash parameter, float value);
    void SetInt(NameHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// Stays set until a transition takes it. An animator that is not running ignores it.
    void SetTrigger(NameHash parameter);
    float ValueOf(NameHash parameter) const;

    /// Plays another clip wherever the controller names this one; null brings the original back.
    void OverrideClip(const std::string& originalName, const AnimationClip* replacement);

    bool IsIn(std::string_view state) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animators;
    using State = AnimatorController::State;
    using StateMachine = AnimatorController::StateMachine;
    using Transition = AnimatorController::Transition;

    struct Playback {
        int state = 0;
        /// In lengths of the clip; it goes on counting past the end.
        double time = 0;
        float share = 1;
    };

    struct LayerPlayback {
        Playback current;
        std::vector<Playback> fading;
        float blendLeft = 0;
    };

    void Update();
    void Start();
    const Transition* FindTransition(const StateMachine& machine, const Playback& current) const;
    void Take(const Transition& transition, const StateMachine& machine, LayerPlayback& layer);
    void Advance(const StateMachine& machine, LayerPlayback& layer, float seconds);
    void Play(const State& state, Playback& playback, float seconds);
    void CollectEvents(const State& state, double from, double to);
    void RaiseEvents();
    const AnimationClip* ClipOf(const State& state) const;
    float FactorOf(int parameter) const { return parameter == AnimatorController::none ? 1 : _values[parameter]; }

    std::vector<float> _values;
    std::vector<LayerPlayback> _layers;
    std::map<std::string, const AnimationClip*> _overrides;
    std::vector<int> _takenTriggers;
    std::vector<std::pair<double, std::string_view>> _dueEvents;
    Pose _pose;
    bool _hasStarted = false;
    bool _hasWarned = false;
};

/// Updates the running animators, in the order in which they were enabled.
class Animators : public Service<Animators> {
public:
    void RunFrame();

private:
    friend Animator;

    /// Null where one has stopped.
    std::vector<Animator*> _running;
};

}  // namespace Corvane::Engine
