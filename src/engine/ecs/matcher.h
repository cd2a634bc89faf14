#pragma once

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/ecs/component_mask.h"

namespace Corvane::Engine {

/// Which components an entity must and must not have.
struct MatchRule {
    ComponentMask allOf;
    ComponentMask anyOf;
    ComponentMask noneOf;
    /// Names the indices in the text form. Without it they are shown as numbers.
    const std::string_view* componentNames = nullptr;

    bool Matches(const ComponentMask& components) const {
        return components.HasAll(allOf) && !components.HasAny(noneOf) && (components.HasAny(anyOf) || anyOf.isEmpty());
    }

    bool Watches(int index) const { return allOf.Has(index) || anyOf.Has(index) || noneOf.Has(index); }
    std::string ToString() const;
    bool operator==(const MatchRule& other) const;

    static ComponentMask MaskOf(std::span<const int> indices);
};

/// The change of a group that a collector waits for. Replacing a component counts as both.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

template <class E>
class Matcher;

template <class E>
struct Trigger;

/// Matches the entities of class E that have one component.
template <class E>
struct ComponentMatcher {
    int index;
    const std::string_view* componentNames;

    Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
    Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }
};

/// Matches entities of class E by several components. It is a value: narrowing one returns another.
template <class E>
class Matcher {
public:
    explicit Matcher(const MatchRule& rule = {}) : _rule(rule) {}
    Matcher(ComponentMatcher<E> component) { _rule = With(&MatchRule::allOf, {component})._rule; }

    template <std::same_as<ComponentMatcher<E>>... Components>
    Matcher AnyOf(Components... components) const {
        return With(&MatchRule::anyOf, {components...});
    }

    template <std::same_as<ComponentMatcher<E>>... Components>
    Matcher NoneOf(Components... components) const {
        return With(&MatchRule::noneOf, {components...});
    }

    Trigger<E> Added() const { return {*this, GroupEvent::Added}; }
    Trigger<E> Removed() const { return {*this, GroupEvent::Removed}; }
    Trigger<E> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

    bool Matches(const E* entity) const { return _rule.Matches(entity->components()); }
    const MatchRule& rule() const { return _rule; }
    std::string ToString() const { return _rule.ToString(); }
    bool operator==(const Matcher&) const = default;

private:
    template <class>
    friend struct MatcherCombinators;

    Matcher With(ComponentMask MatchRule::*part, std::initializer_list<ComponentMatcher<E>> components) const {
        Matcher narrowed = *this;
        for (const ComponentMatcher<E>& component : components) {
            (narrowed._rule.*part).Add(component.index);
            narrowed._rule.componentNames = component.componentNames;
        }
        return narrowed;
    }

    MatchRule _rule;
};

/// The base of a context's catalogue of matchers.
template <class E>
struct MatcherCombinators {
    template <std::same_as<ComponentMatcher<E>>... Components>
    static Matcher<E> AllOf(Components... components) {
        return Matcher<E>().With(&MatchRule::allOf, {components...});
    }

    template <std::same_as<ComponentMatcher<E>>... Components>
    static Matcher<E> AnyOf(Components... components) {
        return Matcher<E>().AnyOf(components...);
    }

    static Matcher<E> AllOf(std::initializer_list<int> indices) {
        return Matcher<E>(MatchRule{.allOf = MatchRule::MaskOf(indices)});
    }

    static Matcher<E> AnyOf(std::initializer_list<int> indices) {
        return Matcher<E>(MatchRule{.anyOf = MatchRule::MaskOf(indices)});
    }
};

/// What wakes a collector. A bare matcher stands for its Added event.
template <class E>
struct Trigger {
    Trigger(const Matcher<E>& matcher, GroupEvent event = GroupEvent::Added) : matcher(matcher), event(event) {}
    Trigger(ComponentMatcher<E> component, GroupEvent event = GroupEvent::Added) : matcher(component), event(event) {}

    Matcher<E> matcher;
    GroupEvent event;
};

}  // namespace Corvane::Engine
