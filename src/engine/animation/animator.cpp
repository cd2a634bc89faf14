#include "engine/animation/animator.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Corvane::Engine {
namespace {

constexpr std::size_t maxFadingStates = 4;

}  // namespace

void Animator::Fields(FieldList& fields) { fields.Require("controller", controller).Add("isUnscaled", isUnscaled); }

void Animator::SetFloat(NameHash parameter, float value) {
    const int index = controller->IndexOf(parameter);
    if (index != AnimatorController::none) {
        _values.resize(controller->parameters().size());
        _values[index] = std::isfinite(value) ? value : 0;
    } else if (!std::exchange(_hasWarned, true)) {
        Log::Warning(fmt::format("{} was given a parameter that {} lacks", object().name(), controller->name()));
    }
}

void Animator::SetTrigger(NameHash parameter) {
    if (isRunning()) SetBool(parameter, true);
}

float Animator::ValueOf(NameHash parameter) const {
    const int index = controller->IndexOf(parameter);
    return index == AnimatorController::none || _values.empty() ? 0 : _values[index];
}

void Animator::OverrideClip(const std::string& originalName, const AnimationClip* replacement) {
    _overrides[originalName] = replacement;
}

bool Animator::IsIn(std::string_view state) const {
    for (std::size_t i = 0; _hasStarted && i < _layers.size(); ++i) {
        if (controller->layers()[i].states[_layers[i].current.state].name == state) return true;
    }
    return false;
}

void Animator::OnEnable() { Animators::current()._running.push_back(this); }

void Animator::OnDisable() {
    std::ranges::replace(Animators::current()._running, this, nullptr);
    std::ranges::fill(_values, 0.0f);
    _hasStarted = false;
    _pose.Apply();
}

void Animator::Start() {
    _hasStarted = true;
    _values.resize(controller->parameters().size());
    _layers.resize(controller->layers().size());
    for (LayerPlayback& layer : _layers) {
        layer.current = {};
        layer.fading.clear();
        layer.blendLeft = 0;
    }
    for (const StateMachine& machine : controller->layers()) {
        for (StateBehaviour* behaviour : machine.states.front().behaviours) behaviour->OnStateEnter(*this);
    }
}

void Animator::Update() {
    if (!_hasStarted) Start();

    const float seconds = isUnscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    _takenTriggers.clear();
    _dueEvents.clear();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const StateMachine& machine = controller->layers()[i];
        if (const Transition* transition = FindTransition(machine, _layers[i].current)) {
            Take(*transition, machine, _layers[i]);
        }
        Advance(machine, _layers[i], seconds);
    }
    // Only now, so that one trigger can move several layers.
    for (const int trigger : _takenTriggers) _values[trigger] = 0;
    _pose.Apply();
    RaiseEvents();
}

const Animator::Transition* Animator::FindTransition(const StateMachine& machine, const Playback& current) const {
    for (const Transition& transition : machine.transitions) {
        const bool leadsFromHere = transition.from.empty() ? transition.to != current.state || transition.hasTrigger
                                                           : std::ranges::count(transition.from, current.state) > 0;
        const auto holds = [&](const auto& condition) { return condition.HoldsFor(_values[condition.parameter]); };
        if (leadsFromHere && current.time >= transition.after && std::ranges::all_of(transition.conditions, holds)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Take(const Transition& transition, const StateMachine& machine, LayerPlayback& layer) {
    for (const auto& condition : transition.conditions) {
        if (controller->parameters()[condition.parameter].kind == AnimatorParameterKind::Trigger) {
            _takenTriggers.push_back(condition.parameter);
        }
    }
    for (StateBehaviour* behaviour : machine.states[layer.current.state].behaviours) behaviour->OnStateExit(*this);

    if (layer.fading.size() == maxFadingStates) layer.fading.erase(layer.fading.begin());
    layer.fading.push_back(layer.current);
    layer.current = {.state = transition.to};
    layer.blendLeft = transition.blend;

    for (StateBehaviour* behaviour : machine.states[transition.to].behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Advance(const StateMachine& machine, LayerPlayback& layer, float seconds) {
    const float kept = layer.blendLeft > seconds ? 1 - seconds / layer.blendLeft : 0;
    layer.blendLeft -= seconds;
    if (kept == 0) layer.fading.clear();

    layer.current.share = 1;
    for (Playback& playback : layer.fading) {
        playback.share *= kept;
        layer.current.share -= playback.share;
        Play(machine.states[playback.state], playback, seconds);
    }
    const State& state = machine.states[layer.current.state];
    const double before = layer.current.time;
    Play(state, layer.current, seconds);
    CollectEvents(state, before, layer.current.time);
}

void Animator::Play(const State& state, Playback& playback, float seconds) {
    const AnimationClip* clip = ClipOf(state);
    playback.time += seconds * std::abs(state.speed * FactorOf(state.speedParameter)) / (clip ? clip->duration : 1);
    if (!clip) return;

    const double time = clip->isLooping ? playback.time - std::floor(playback.time) : std::min(playback.time, 1.0);
    const float weight = playback.share * state.weight * FactorOf(state.weightParameter);
    _pose.Add(object(), *clip, static_cast<float>(time), weight);
}

void Animator::CollectEvents(const State& state, double from, double to) {
    const AnimationClip* clip = ClipOf(state);
    if (!clip || to == from) return;
    for (const auto& [name, time] : clip->events) {
        const double due = clip->isLooping ? time + std::max(std::floor(to - time), 0.0) : time;
        if ((due > from || from == 0) && due <= to) _dueEvents.emplace_back(due - from, name);
    }
}

void Animator::RaiseEvents() {
    std::ranges::sort(_dueEvents);
    const auto& behaviours = object().behaviours();
    for (const auto& event : _dueEvents) {
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            auto* listener = dynamic_cast<IAnimationEventListener*>(behaviours[i].get());
            if (listener) Log::Guard([&] { listener->OnAnimationEvent(event.second); });
        }
    }
}

const AnimationClip* Animator::ClipOf(const State& state) const {
    if (!state.clip) return nullptr;
    const auto replacement = _overrides.find(state.clip->name());
    return replacement != _overrides.end() && replacement->second ? replacement->second : state.clip;
}

void Animators::RunFrame() {
    std::erase(_running, nullptr);
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) {
        if (_running[i]) Log::Guard([&] { _running[i]->Update(); });
    }
}

}  // namespace Corvane::Engine
