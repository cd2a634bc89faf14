/*
 * Builds objects on demand from bindings found by type and id. Install runs the installers first,
 * then injects the queued targets, and last builds the bindings marked to be built at once, so
 * those steps can draw on what the installers bound. A build function gets the container and may
 * resolve more through it; the stack of bindings being built reveals cycles and explains errors.
 */
#include "engine/injection/container.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace Corvane::Engine {
namespace {

std::string NameOfBinding(const std::type_info& type, std::string_view id) {
    return id.empty() ? TypeName(type) : fmt::format("{} \"{}\"", TypeName(type), id);
}

}  // namespace

void Container::Binding::Watch(Object& object) {
    // Tells a binding whose object has died from one that never watched any, as both have a null
    // pointer.
    isWatched = true;
    watched = &object;
}

std::string Container::Binding::name() const { return NameOfBinding(*type, id); }

// Newest first, since a later object may still use an earlier one.
Container::~Container() {
    while (!_owned.empty()) _owned.pop_back();
}

void Container::BindByRuntimeType(Object& instance) {
    Binding& binding = AddBinding(typeid(instance), {});
    // Casting to void* gives the address of the whole object, to match its runtime type. The
    // Object part may lie elsewhere inside it.
    binding.instance = dynamic_cast<void*>(&instance);
    binding.Watch(instance);
}

void Container::Install(const std::vector<IInstaller*>& installers) {
    const std::size_t firstNew = _bindings.size();
    _isInstalling = true;
    for (IInstaller* installer : installers) Log::Guard([&] { installer->InstallBindings(*this); });
    _isInstalling = false;

    // The queue is emptied before the loop, so a target queued by an injection can't disturb it.
    for (Injectable* target : std::exchange(_queued, {})) Log::Guard([&] { target->Inject(*this); });
    // Goes by index, because a build may add bindings and move the vector's storage.
    for (std::size_t i = firstNew; i < _bindings.size(); ++i) {
        if (_bindings[i]->isBuiltAtOnce) Log::Guard([&] { InstanceOf(*_bindings[i]); });
    }
}

Container::Binding& Container::AddBinding(const std::type_info& type, std::string_view id) {
    // Each binding has its own allocation, so the pointers kept by type stay valid as the vector
    // grows.
    Binding& binding = *_bindings.emplace_back(std::make_unique<Binding>());
    binding.type = &type;
    binding.id = id;
    _bindingsByType[type].push_back(&binding);
    return binding;
}

// A binding to an object that has been destroyed, as with an unloaded scene, no longer counts.
std::vector<Container::Binding*> Container::FindBindings(const std::type_info& type, std::string_view id) const {
    std::vector<Binding*> found;
    const auto candidates = _bindingsByType.find(type);
    if (candidates == _bindingsByType.end()) return found;
    for (Binding* binding : candidates->second) {
        if (binding->id == id && (!binding->isWatched || binding->watched)) found.push_back(binding);
    }
    return found;
}

void* Container::ResolveOne(const std::type_info& type, std::string_view id) {
    const std::vector<Binding*> found = FindBindings(type, id);
    if (found.size() == 1) return InstanceOf(*found.front());
    throw InjectionError(fmt::format("{} for {}{}", found.empty() ? "No binding" : "More than one binding",
                                     NameOfBinding(type, id),
                                     _beingBuilt.empty() ? "" : ", which is needed by " + BuildChain()));
}

void* Container::InstanceOf(Binding& binding) {
    if (binding.instance) return binding.instance;
    if (!binding.build) throw InjectionError("The binding for " + binding.name() + " is bound to nothing");
    if (std::ranges::find(_beingBuilt, &binding) != _beingBuilt.end()) {
        // If Shop needs Wallet and Wallet needs Shop, the message reads "Shop -> Wallet -> Shop".
        throw InjectionError(fmt::format("Circular binding: {} -> {}", BuildChain(), binding.name()));
    }

    _beingBuilt.push_back(&binding);
    void* instance = nullptr;
    try {
        instance = binding.build(*this);
    } catch (...) {
        // A failed build must leave the stack too, or the next attempt would look circular.
        _beingBuilt.pop_back();
        throw;
    }
    _beingBuilt.pop_back();
    // Stored before startUp runs, so a start-up that resolves this binding again gets the same
    // instance. A transient one isn't kept.
    if (!binding.isTransient) binding.instance = instance;
    if (binding.startUp) binding.startUp(instance, *this);
    return instance;
}

std::string Container::BuildChain() const {
    std::string chain;
    for (const Binding* binding : _beingBuilt) chain += (chain.empty() ? "" : " -> ") + binding->name();
    return chain;
}

}  // namespace Corvane::Engine
