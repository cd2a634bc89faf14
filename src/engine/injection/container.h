#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/injection/injectable.h"

namespace Corvane::Engine {

/// A missing, ambiguous or circular binding. The message names the types.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Adds bindings to the container. Installers are assets, behaviours or plain objects.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

/// Hands services and configuration to whoever asks for them by type and, optionally, by id.
/// It owns what it builds, and destroys it in reverse order.
///
///     container.Bind<Settings>().ToInstance(*settings);
///     container.Bind<IPool>("UI").ToSingle<Pool>("UI").AtOnce();
///     container.Fill(_settings, _pool);
class Container {
    struct Binding;

public:
    template <class T>
    class Binder {
    public:
        void ToInstance(T& instance) {
            _binding.instance = &instance;
            if constexpr (std::derived_from<T, Object>) _binding.Watch(instance);
        }

        /// One instance, built from the arguments and injected when it is first asked for.
        template <class Concrete = T, class... Args>
        Binder& ToSingle(Args... args) {
            _binding.build = [args...](Container& container) -> void* {
                return static_cast<T*>(&container.Create<Concrete>(args...));
            };
            return *this;
        }

        /// A new instance for every request.
        template <class Concrete = T, class... Args>
        void ToTransient(Args... args) {
            ToSingle<Concrete>(args...);
            _binding.isTransient = true;
        }

        /// Start-up work for which the new instance must be bound already, as when what it makes asks for it.
        Binder& Then(std::function<void(T&, Container&)> startUp) {
            _binding.startUp = [startUp](void* instance, Container& container) {
                startUp(*static_cast<T*>(instance), container);
            };
            return *this;
        }

        /// Builds the single instance as soon as installation ends.
        void AtOnce() { _binding.isBuiltAtOnce = true; }

    private:
        friend Container;
        explicit Binder(Binding& binding) : _binding(binding) {}

        Binding& _binding;
    };

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    template <class T>
    Binder<T> Bind(std::string_view id = {}) {
        return Binder<T>(AddBinding(typeid(T), id));
    }

    /// Binds an object under the class that it really has.
    void BindByRuntimeType(Object& instance);

    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *static_cast<T*>(ResolveOne(typeid(T), id));
    }

    /// Everything bound under a type, in binding order.
    template <class T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> instances;
        for (Binding* binding : FindBindings(typeid(T), {})) instances.push_back(static_cast<T*>(InstanceOf(*binding)));
        return instances;
    }

    /// Points each pointer or Ref at what is bound under its type.
    template <class... Targets>
    void Fill(Targets&... targets) {
        ((targets = &Resolve<std::remove_cvref_t<decltype(*targets)>>()), ...);
    }

    /// Builds and injects an object that lives as long as the container.
    template <class T, class... Args>
    T& Create(Args&&... args) {
        const auto instance = std::make_shared<T>(std::forward<Args>(args)...);
        if constexpr (std::derived_from<T, Injectable>) instance->Inject(*this);
        Keep(instance);
        return *instance;
    }

    /// Keeps an object alive until everything that the container builds after it is gone.
    void Keep(std::shared_ptr<void> object) { _owned.push_back(std::move(object)); }

    /// Runs the installers, injects what they queued and builds what is wanted at once. Failures are logged.
    void Install(const std::vector<IInstaller*>& installers);
    bool isInstalling() const { return _isInstalling; }
    void QueueForInjection(Injectable& target) { _queued.push_back(&target); }

private:
    struct Binding {
        const std::type_info* type = nullptr;
        std::string id;
        void* instance = nullptr;
        std::function<void*(Container&)> build;
        std::function<void(void*, Container&)> startUp;
        bool isTransient = false;
        bool isBuiltAtOnce = false;
        bool isWatched = false;
        Ref<Object> watched;

        void Watch(Object& object);
        std::string name() const;
    };

    Binding& AddBinding(const std::type_info& type, std::string_view id);
    std::vector<Binding*> FindBindings(const std::type_info& type, std::string_view id) const;
    void* ResolveOne(const std::type_info& type, std::string_view id);
    void* InstanceOf(Binding& binding);
    std::string BuildChain() const;

    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<Binding*>> _bindingsByType;
    std::vector<const Binding*> _beingBuilt;
    std::vector<Injectable*> _queued;
    std::vector<std::shared_ptr<void>> _owned;
    bool _isInstalling = false;
};

}  // namespace Corvane::Engine
