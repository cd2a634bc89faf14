#include "engine/physics/collision_world.h"

#include <bit>

#include "engine/physics/bullet_math.h"

namespace Corvane::Engine {
namespace {

/// A leaf is larger than its collider, so that most moves leave the tree alone.
constexpr float leafMargin = 0.1f;
constexpr float stepsAhead = 3;

btDbvtVolume VolumeOf(const Extent& extent) { return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max)); }

struct Gather : btDbvt::ICollide {
    std::vector<Proxy*>& found;

    explicit Gather(std::vector<Proxy*>& list) : found(list) { found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Proxy*>(leaf->data)); }
};

}  // namespace

void CollisionWorld::Add(Collider& collider) {
    if (_spare.empty()) _spare.push_back(_storage.emplace_back(std::make_unique<Proxy>()).get());
    Proxy* proxy = _spare.back();
    _spare.pop_back();

    *proxy = {.collider = &collider, .body = collider.object().FindInParents<Rigidbody>(), .serial = ++_lastSerial};
    collider._proxyIndex = static_cast<int>(_proxies.size());
    _proxies.push_back(proxy);
    // Its object is usually put in its place right after this, so the shape is read later.
    _unread.push_back(proxy);
}

void CollisionWorld::Remove(Collider& collider) {
    Proxy* proxy = _proxies[collider._proxyIndex];
    if (!proxy->leaf) std::erase(_unread, proxy);
    RemoveLeaf(*proxy);
    _spare.push_back(proxy);

    _proxies[collider._proxyIndex] = _proxies.back();
    _proxies.back()->collider->_proxyIndex = collider._proxyIndex;
    _proxies.pop_back();
    collider._proxyIndex = -1;
}

std::uint64_t CollisionWorld::SerialOf(const Collider& collider) const {
    return collider._proxyIndex < 0 ? 0 : _proxies[collider._proxyIndex]->serial;
}

void CollisionWorld::SetLayersMeet(Layer a, Layer b, bool doMeet) {
    _meets[a.index] = doMeet ? _meets[a.index].With(b) : _meets[a.index].Without(b);
    _meets[b.index] = doMeet ? _meets[b.index].With(a) : _meets[b.index].Without(a);
}

ColliderShape CollisionWorld::ShapeOf(const Proxy& proxy) {
    ColliderShape shape = proxy.collider->shape();
    if (const Rigidbody* body = proxy.body.get()) {
        shape.center = body->position() + (shape.center - body->transform().position());
    }
    // One value that is not a number would hide a whole branch of the tree.
    return IsFinite(shape.center + shape.halfSize + shape.radius + shape.rotation.w) ? shape : proxy.shape;
}

void CollisionWorld::Read(Proxy& proxy) {
    const Layer layer = proxy.collider->object().layer();
    if (layer != proxy.layer) RemoveLeaf(proxy);
    proxy.layer = layer;
    proxy.isTrigger = proxy.collider->isTrigger;

    const ColliderShape shape = ShapeOf(proxy);
    // A body moves only within a step; whatever happened to it in between was a placing.
    proxy.move = proxy.hasBeenStepped && !proxy.body ? shape.center - proxy.shape.center : Vector3();
    proxy.shape = shape;
    proxy.extent = shape.extent();
    UpdateLeaf(proxy);
}

void CollisionWorld::UpdateLeaf(Proxy& proxy) {
    const Extent swept = proxy.sweptExtent();
    if (proxy.leaf && proxy.leaf->volume.Contain(VolumeOf(swept.Grown(touchDistance)))) return;

    btDbvt& tree = _trees[proxy.layer.index];
    btDbvtVolume volume = VolumeOf(swept.Joined(proxy.extent.Moved(proxy.move * stepsAhead)).Grown(leafMargin));
    if (proxy.leaf) return tree.update(proxy.leaf, volume);
    proxy.leaf = tree.insert(volume, &proxy);
    _usedLayers = _usedLayers.With(proxy.layer);
}

void CollisionWorld::RemoveLeaf(Proxy& proxy) {
    if (!proxy.leaf) return;
    btDbvt& tree = _trees[proxy.layer.index];
    tree.remove(proxy.leaf);
    proxy.leaf = nullptr;
    if (!tree.empty()) return;
    _usedLayers = _usedLayers.Without(proxy.layer);
    _leafCountsWhenBalanced[proxy.layer.index] = 0;
}

// A room's walls arrive row by row, which leaves their tree lopsided.
void CollisionWorld::RebalanceGrownTrees() {
    constexpr int smallTree = 16;
    for (int layer = 0; layer < Layer::limit; ++layer) {
        btDbvt& tree = _trees[layer];
        if (tree.m_leaves < 2 * std::max(_leafCountsWhenBalanced[layer], smallTree)) continue;
        tree.optimizeTopDown(smallTree);
        _leafCountsWhenBalanced[layer] = tree.m_leaves;
    }
}

void CollisionWorld::BeginStep() {
    for (Proxy* proxy : _proxies) {
        Read(*proxy);
        proxy->hasBeenStepped = true;
    }
    _unread.clear();
    _wasBodyPlaced = false;
    RebalanceGrownTrees();
}

void CollisionWorld::Shift(Proxy& proxy, const Vector3& offset) {
    proxy.body->_position += offset;
    proxy.shape.center += offset;
    proxy.extent = proxy.extent.Moved(offset);
    proxy.move += offset;
    UpdateLeaf(proxy);
}

void CollisionWorld::FollowBodies() {
    for (Proxy* proxy : _proxies) {
        const Rigidbody* body = proxy->body.get();
        if (!body || !body->isRunning()) continue;
        const Vector3 move = body->_position - body->_previousPosition;
        proxy->shape.center += move - proxy->move;
        proxy->extent = proxy->extent.Moved(move - proxy->move);
        proxy->move = move;
        UpdateLeaf(*proxy);
    }
}

void CollisionWorld::PrepareForQuery() {
    for (Proxy* proxy : _unread) Read(*proxy);
    _unread.clear();
    if (!_wasBodyPlaced) return;
    _wasBodyPlaced = false;
    for (Proxy* proxy : _proxies) {
        if (proxy->body && proxy->body->_wasPlaced) Read(*proxy);
    }
}

std::vector<Proxy*>& CollisionWorld::Near(const Extent& extent, LayerMask layers) {
    Gather gather(_found);
    const btDbvtVolume volume = VolumeOf(extent);
    for (std::uint32_t bits = layers.bits & _usedLayers.bits; bits != 0; bits &= bits - 1) {
        const btDbvt& tree = _trees[std::countr_zero(bits)];
        if (Intersect(tree.m_root->volume, volume)) tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, gather);
    }
    return _found;
}

std::vector<Proxy*>& CollisionWorld::AlongRay(const Vector3& origin, const Vector3& direction, float length,
                                              LayerMask layers) {
    const Vector3 end = origin + direction * length;
    // For a ray as short as one tick's move, the box around it is the cheaper search.
    if (length < 2) return Near({glm::min(origin, end), glm::max(origin, end)}, layers);

    btVector3 inverse;
    unsigned int isNegative[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = std::abs(direction[axis]) < 1e-12f ? BT_LARGE_FLOAT : 1 / direction[axis];
        isNegative[axis] = inverse[axis] < 0;
    }
    Gather gather(_found);
    const btVector3 zero(0, 0, 0);
    for (std::uint32_t bits = layers.bits & _usedLayers.bits; bits != 0; bits &= bits - 1) {
        const btDbvt& tree = _trees[std::countr_zero(bits)];
        tree.rayTestInternal(tree.m_root, ToBullet(origin), ToBullet(end), inverse, isNegative, length, zero, zero,
                             _stack, gather);
    }
    return _found;
}

}  // namespace Corvane::Engine
