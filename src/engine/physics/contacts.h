#pragma once

#include <utility>
#include <vector>

#include "engine/physics/collision_world.h"

// Private to the physics folder.
namespace Corvane::Engine {

/// The part of a step that finds what the triggers touch, and tells the listeners what is new and what is over.
class Contacts {
public:
    explicit Contacts(CollisionWorld& world) : _world(world) {}

    void Update();

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> first;
        Ref<Collider> second;
        /// How far into the step it began.
        float time = 0;
    };

    void Test(const Proxy& first, const Proxy& second);
    void RaiseEnds();
    void RaiseBegins();
    bool IsInUse(const Ref<Collider>& collider, std::uint64_t serial) const;

    CollisionWorld& _world;
    /// These two are in order of their serials.
    std::vector<Contact> _current;
    std::vector<Contact> _previous;
    std::vector<Contact> _begun;
    /// The begun contacts that came to nothing, taken out of the current ones at the end.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> _dropped;
};

}  // namespace Corvane::Engine
