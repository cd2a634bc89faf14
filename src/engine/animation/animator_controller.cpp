/*
 * Turns the content of an animator controller into parameters, states and transitions that refer
 * to one another by index. Read takes the parameters first, then each layer, and a layer takes its
 * states before its transitions, because a name can become an index only once what it names is in
 * its list. Fields that hold such names wait as Unread nodes until then. An unknown name fails at
 * the node that gave it, so a stored index either is none or fits its list.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/animation/animation_clip.h"
#include "engine/assets/fields.h"

namespace Corvane::Engine {
namespace {

/// A field that is read later, once the names that it may use are known.
struct Unread {
    std::optional<ContentNode> node;
};

// Copies the node but not the JSON that it points into, so the field must be used before that JSON
// changes or goes.
void ReadValue(const ContentNode& node, Unread& value) { value.node = node; }

// Lets content write one value or a list: "Idle" gives one node, ["Idle", "Run"] gives two, and a
// missing field gives none.
std::vector<ContentNode> OneOrMany(const Unread& field) {
    if (!field.node) return {};
    return field.node->isList() ? field.node->Elements() : std::vector{*field.node};
}

int StateNamedBy(const ContentNode& node, const AnimatorController::StateMachine& layer) {
    const auto state = std::ranges::find(layer.states, node.AsText(), &AnimatorController::State::name);
    if (state == layer.states.end()) node.Fail(fmt::format("there is no state \"{}\"", node.AsText()));
    return static_cast<int>(state - layer.states.begin());
}

}  // namespace

bool AnimatorController::Condition::HoldsFor(float actual) const {
    if (test == Test::Greater) return actual > value;
    if (test == Test::Less) return actual < value;
    // Covers Equal and NotEqual. With actual 1 and value 0 the comparison is false, so Equal fails
    // (false == true) and NotEqual holds (false == false).
    return (actual == value) == (test == Test::Equal);
}

int AnimatorController::IndexOf(NameHash parameter) const {
    const auto found = std::ranges::find(_parameters, parameter, &Parameter::name);
    return found == _parameters.end() ? none : static_cast<int>(found - _parameters.begin());
}

void AnimatorController::Read(const ContentNode& node) {
    std::map<std::string, AnimatorParameterKind> parameters;
    Unread layers;
    FieldList().Add("parameters", parameters).Require("layers", layers).Read(node);

    // The map hands these over sorted by name, so a parameter's index does not follow its place in
    // the file.
    for (const auto& [name, kind] : parameters) _parameters.push_back({name, kind});
    if (!layers.node) return;
    for (const auto& [name, layer] : layers.node->Members()) _layers.push_back(ReadLayer(layer));
}

AnimatorController::StateMachine AnimatorController::ReadLayer(const ContentNode& node) const {
    Unread states;
    Unread transitions;
    FieldList().Require("states", states).Add("transitions", transitions).Read(node);

    StateMachine layer;
    if (states.node) {
        for (const auto& [name, state] : states.node->Members()) layer.states.push_back(ReadState(name, state));
    }
    // The machine starts in its first state, so an empty layer would have nowhere to start.
    node.Require(!layer.states.empty(), "states", "a layer needs a state");
    for (const ContentNode& transition : OneOrMany(transitions)) {
        layer.transitions.push_back(ReadTransition(layer, transition));
    }
    return layer;
}

AnimatorController::State AnimatorController::ReadState(const std::string& name, const ContentNode& node) const {
    State state{.name = name};
    Unread speed;
    Unread weight;
    FieldList fields;
    fields.Add("clip", state.clip).Add("behaviours", state.behaviours);
    fields.Add("speed", state.speed).Add("speedParameter", speed);
    fields.Add("weight", state.weight).Add("weightParameter", weight);
    fields.Read(node);

    if (speed.node) state.speedParameter = ParameterNamed(*speed.node, speed.node->AsText());
    if (weight.node) state.weightParameter = ParameterNamed(*weight.node, weight.node->AsText());
    return state;
}

AnimatorController::Transition AnimatorController::ReadTransition(const StateMachine& layer,
                                                                  const ContentNode& node) const {
    Transition transition;
    Unread from;
    Unread to;
    Unread when;
    FieldList fields;
    fields.Add("from", from).Add("to", to).Add("when", when);
    fields.Add("after", transition.after).Add("blend", transition.blend);
    fields.Read(node);
    // The node is dereferenced below, so unlike other required fields this one may not stay open
    // even in an abstract controller.
    node.Require(to.node.has_value(), "to", "the field is missing");

    transition.to = StateNamedBy(*to.node, layer);
    for (const ContentNode& state : OneOrMany(from)) transition.from.push_back(StateNamedBy(state, layer));
    for (const ContentNode& text : OneOrMany(when)) {
        const Condition& condition = transition.conditions.emplace_back(ReadCondition(text));
        transition.hasTrigger |= _parameters[condition.parameter].kind == AnimatorParameterKind::Trigger;
    }
    // With neither conditions nor "after", the transition waits until the whole clip has played
    // instead of being open at once. Looking for the member, not for the value 0, keeps an "after"
    // of 0 that the content gives itself.
    if (transition.conditions.empty() && !node.Member("after")) transition.after = 1;
    return transition;
}

AnimatorController::Condition AnimatorController::ReadCondition(const ContentNode& node) const {
    const std::string& text = node.AsText();
    // Both short forms compare with the default value 0: "!Dead" holds while Dead is 0, "Shoot"
    // while Shoot is anything else.
    if (text.starts_with('!')) return {ParameterNamed(node, text.substr(1)), Condition::Test::Equal};
    if (text.find(' ') == std::string::npos) return {ParameterNamed(node, text), Condition::Test::NotEqual};

    // Must keep the order of Condition::Test, as the position is cast to it: "Speed > 0.1" finds
    // ">" at 0, which is Greater.
    constexpr std::array<std::string_view, 4> signs{">", "<", "==", "!="};
    std::istringstream words(text);
    std::string name;
    std::string sign;
    float value = 0;
    words >> name >> sign >> value;
    const auto test = std::ranges::find(signs, sign);
    // Reading the number reaches the end of the text only if nothing follows it, so "Speed > 0.1
    // x" fails here.
    if (words.fail() || !words.eof() || test == signs.end()) {
        node.Fail(R"(a condition reads like "Shoot", "!Dead" or "Speed > 0.1")");
    }
    return {ParameterNamed(node, name), static_cast<Condition::Test>(test - signs.begin()), value};
}

int AnimatorController::ParameterNamed(const ContentNode& node, const std::string& name) const {
    const int index = IndexOf(name);
    if (index == none) node.Fail(fmt::format("there is no parameter \"{}\"", name));
    return index;
}

}  // namespace Corvane::Engine
