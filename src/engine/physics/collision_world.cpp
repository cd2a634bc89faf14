/*
 * Keeps a proxy for each collider added, holding its shape as last read, and files it in a ground
 * grid for searches. BeginStep reads them all, then Shift and FollowBodies update them as bodies
 * move. Between steps PrepareForQuery reads only new proxies and those of bodies that were placed.
 * Near and NearSegment return the same vector, so a result lasts until the next search.
 */
#include "engine/physics/collision_world.h"

namespace Corvane::Engine {

void CollisionWorld::Add(Collider& collider) {
    if (_spare.empty()) {
        Proxy* block = _storage.emplace_back(std::make_unique<Proxy[]>(proxiesPerBlock)).get();
        // Pushed backwards, so that the block's first proxy is handed out first. Blocks never move
        // in memory, which the raw pointers in the grid and the bodies depend on.
        for (int i = proxiesPerBlock - 1; i >= 0; --i) _spare.push_back(&block[i]);
    }
    Proxy* proxy = _spare.back();
    _spare.pop_back();

    // Looked up once: later reads keep using this body.
    Rigidbody* body = collider.object().FindInParents<Rigidbody>();
    *proxy = {.collider = &collider, .object = &collider.object(), .body = body, .serial = ++_lastSerial};
    if (body) body->_proxies.push_back(proxy);
    collider._proxyIndex = static_cast<int>(_proxies.size());
    _proxies.push_back(proxy);
    // Its object is usually put in its place right after this, so the shape is read later.
    _unread.push_back(proxy);
}

void CollisionWorld::Remove(Collider& collider) {
    Proxy* proxy = _proxies[collider._proxyIndex];
    // Only a proxy that no step has read can still be in this list, since BeginStep empties it;
    // the others are spared the search.
    if (!proxy->hasBeenStepped) std::erase(_unread, proxy);
    if (Rigidbody* body = proxy->body.get()) std::erase(body->_proxies, proxy);
    // Must happen before the proxy is reused, or the grid would still list it under its old
    // squares.
    Unfile(*proxy);
    _spare.push_back(proxy);

    // The last proxy fills the gap, and its collider learns the new index. If the removed one is
    // itself the last, that writes its own index back, so the -1 has to come afterwards.
    _proxies[collider._proxyIndex] = _proxies.back();
    _proxies.back()->collider->_proxyIndex = collider._proxyIndex;
    _proxies.pop_back();
    collider._proxyIndex = -1;
}

std::uint64_t CollisionWorld::SerialOf(const Collider& collider) const {
    return collider._proxyIndex < 0 ? 0 : _proxies[collider._proxyIndex]->serial;
}

void CollisionWorld::SetLayersMeet(Layer a, Layer b, bool doMeet) {
    // Both rows are written to keep the table symmetric.
    _meets[a.index] = doMeet ? _meets[a.index].With(b) : _meets[a.index].Without(b);
    _meets[b.index] = doMeet ? _meets[b.index].With(a) : _meets[b.index].Without(a);
}

ColliderShape CollisionWorld::ShapeOf(const Proxy& proxy) {
    ColliderShape shape = proxy.collider->shape();
    if (const Rigidbody* body = proxy.body.get()) {
        // The transform may stand elsewhere than the body, so only the collider's offset is taken
        // from it: with the transform at 4, the shape at 5 and the body at 4.5, the centre becomes
        // 5.5.
        shape.center = body->position() + (shape.center - body->transform().position());
    }
    // A shape that is not finite has no place in the grid.
    return IsFinite(shape.center + shape.halfSize + shape.radius + shape.rotation.w) ? shape : proxy.shape;
}

void CollisionWorld::Read(Proxy& proxy) {
    // The grid files a proxy with its layer and whether it is a trigger, so a change of either files it again.
    const Layer layer = proxy.object->layer();
    const bool isTrigger = proxy.collider->isTrigger;
    // Unfiling also empties the squares, so Refile below files the proxy again even if it has not
    // moved.
    if (layer != proxy.layer || isTrigger != proxy.isTrigger) Unfile(proxy);
    proxy.layer = layer;
    proxy.isTrigger = isTrigger;

    const ColliderShape shape = ShapeOf(proxy);
    // A body moves only within a step; whatever happened to it in between was a placing.
    proxy.move = proxy.hasBeenStepped && !proxy.body ? shape.center - proxy.shape.center : Vector3();
    proxy.shape = shape;
    proxy.extent = shape.extent();
    Refile(proxy);
}

void CollisionWorld::Refile(Proxy& proxy) {
    // Covers the way as well as the place: an extent from 4 to 5 that moved by 3 is swept from 1
    // to 5.
    proxy.sweptExtent = proxy.extent.Joined(proxy.extent.Moved(-proxy.move));
    const GroundGrid::Squares squares = GroundGrid::SquaresUnder(proxy.sweptExtent);
    // A small move usually stays on the same squares and leaves the grid alone.
    if (squares == proxy.squares) return;
    Unfile(proxy);
    _grid.Add(proxy, proxy.layer, proxy.isTrigger, squares);
    proxy.squares = squares;
}

void CollisionWorld::Unfile(Proxy& proxy) {
    _grid.Remove(proxy, proxy.squares);
    proxy.squares = {};
}

void CollisionWorld::BeginStep() {
    for (Proxy* proxy : _proxies) {
        Read(*proxy);
        // Set after the read, so that the first read yields no move from a shape that was never
        // there.
        proxy->hasBeenStepped = true;
    }
    _unread.clear();
    _placedBodies.clear();
}

// Needs a proxy with a body. Position, shape and move change together, but the body's other
// proxies lag behind until FollowBodies.
void CollisionWorld::Shift(Proxy& proxy, const Vector3& offset) {
    proxy.body->_position += offset;
    proxy.shape.center += offset;
    proxy.extent = proxy.extent.Moved(offset);
    proxy.move += offset;
    Refile(proxy);
}

void CollisionWorld::FollowBodies() {
    for (Proxy* proxy : _proxies) {
        const Rigidbody* body = proxy->body.get();
        if (!body || !body->isRunning()) continue;
        const Vector3 move = body->_position - body->_previousPosition;
        // Adds only what is still lacking. After a body has moved by 2, its footprint already has
        // a move of 2 and gets 0, while a second collider gets the full 2.
        proxy->shape.center += move - proxy->move;
        proxy->extent = proxy->extent.Moved(move - proxy->move);
        proxy->move = move;
        Refile(*proxy);
    }
}

void CollisionWorld::PrepareForQuery() {
    for (Proxy* proxy : _unread) Read(*proxy);
    _unread.clear();
    for (const Ref<Rigidbody>& placed : _placedBodies) {
        const Rigidbody* body = placed.get();
        // The body may be gone, or no longer count as placed, since it was listed.
        if (!body || !body->_wasPlaced) continue;
        for (Proxy* proxy : body->_proxies) Read(*proxy);
    }
    _placedBodies.clear();
}

auto CollisionWorld::StartSearch(const Extent& reach) {
    _found.clear();
    // A proxy can lie on several squares; the new count marks it when first met, so it is found
    // once per search.
    ++_searchCount;
    return [this, reach](Proxy& proxy) {
        if (!reach.Touches(proxy.sweptExtent) || proxy.lastSearch == _searchCount) return;
        proxy.lastSearch = _searchCount;
        _found.push_back(&proxy);
    };
}

std::vector<Proxy*>& CollisionWorld::Near(const Extent& extent, LayerMask layers, Triggers triggers) {
    const Extent reach = extent.Grown(touchDistance);
    _grid.ForEachProxy(GroundGrid::SquaresUnder(reach), layers, triggers, StartSearch(reach));
    return _found;
}

std::vector<Proxy*>& CollisionWorld::NearSegment(const Vector3& from, const Vector3& to, LayerMask layers,
                                                 float radius) {
    const float margin = radius + touchDistance;
    // This box only narrows the search, so what comes back are candidates near the segment and not
    // hits.
    const Extent reach = Extent{glm::min(from, to), glm::max(from, to)}.Grown(margin);
    _grid.ForEachProxyAlong(from, to, margin, layers, Triggers::Include, StartSearch(reach));
    return _found;
}

}  // namespace Corvane::Engine
