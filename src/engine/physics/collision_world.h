#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/ground_grid.h"
#include "engine/physics/rigidbody.h"

// Private to the physics folder.
namespace Corvane::Engine {

/// The world's record of an enabled collider.
struct Proxy {
    // A search reads these two of every proxy that it meets, so they come first.
    /// All that it has covered on its move in the running step.
    Extent sweptExtent;
    std::uint64_t lastSearch = 0;

    Collider* collider = nullptr;
    /// The collider's object, kept here so that a search need not read the collider.
    const SceneObject* object = nullptr;
    Ref<Rigidbody> body;
    /// Counts up with every enabling, so a pooled collider is a new one on each use. It decides every order.
    std::uint64_t serial = 0;
    Layer layer;
    bool isTrigger = false;
    bool hasBeenStepped = false;
    ColliderShape shape;
    Extent extent;
    /// How it has moved during the running step.
    Vector3 move;
    GroundGrid::Squares squares;
};

/// The enabled colliders, where they are, and which layers meet.
class CollisionWorld {
public:
    CollisionWorld() { _meets.fill(LayerMask::All()); }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// 0 for a collider that is not in the world.
    std::uint64_t SerialOf(const Collider& collider) const;
    const std::vector<Proxy*>& proxies() const { return _proxies; }

    LayerMask LayersMeeting(Layer layer) const { return _meets[layer.index]; }
    void SetLayersMeet(Layer a, Layer b, bool doMeet);
    void SeparateAllLayers() { _meets.fill({}); }

    /// Reads every collider's shape, and how it has moved since the last step.
    void BeginStep();
    /// Moves a body, within a step, together with the given one of its proxies.
    void Shift(Proxy& proxy, const Vector3& offset);
    /// Brings the other proxies of the bodies to where these have been shifted.
    void FollowBodies();
    /// Tells that a body has been placed between two steps.
    void RefreshBeforeNextQuery(Rigidbody& body) { _placedBodies.emplace_back(&body); }
    /// Takes in the colliders that were enabled and the bodies that were placed since the last step.
    void PrepareForQuery();

    /// What may reach into an extent, in no particular order, in a list that lasts until the next search.
    std::vector<Proxy*>& Near(const Extent& extent, LayerMask layers, Triggers triggers = Triggers::Include);
    /// The same for a segment, whose ends are finite, or for what comes within a radius of it.
    std::vector<Proxy*>& NearSegment(const Vector3& from, const Vector3& to, LayerMask layers, float radius = 0);

private:
    static ColliderShape ShapeOf(const Proxy& proxy);
    void Read(Proxy& proxy);
    void Refile(Proxy& proxy);
    void Unfile(Proxy& proxy);
    /// Empties the list of what is found, and gives the visit that adds to it each proxy within reach, once.
    auto StartSearch(const Extent& reach);

    GroundGrid _grid;
    std::array<LayerMask, Layer::limit> _meets;

    /// Proxies are made side by side, a block at a time, and used again once their colliders leave.
    static constexpr int proxiesPerBlock = 64;
    std::vector<std::unique_ptr<Proxy[]>> _storage;
    std::vector<Proxy*> _spare;
    std::vector<Proxy*> _proxies;
    std::vector<Proxy*> _unread;
    std::uint64_t _lastSerial = 0;
    std::vector<Ref<Rigidbody>> _placedBodies;

    std::vector<Proxy*> _found;
    std::uint64_t _searchCount = 0;
};

}  // namespace Corvane::Engine
