/*
 * Compares what the triggers touch in this step with what they touched in the last one, and raises
 * the difference to the listeners on both objects. Update searches the world around each trigger's
 * swept extent, Test fills the current and the begun contacts from what is found, and the ends are
 * raised before the begins. The sorted list of one step becomes the previous one of the next, and
 * the lookups by serial rest on that order.
 */
#include "engine/physics/contacts.h"

#include <algorithm>
#include <tuple>

#include "engine/core/log.h"

namespace Corvane::Engine {
namespace {

template <class Notice>
void Tell(const Collider& collider, Notice notice) {
    const auto& behaviours = collider.object().behaviours();
    // Going by index, with the size read again each round, stands up to a listener that adds
    // behaviours to the list.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        auto* listener = dynamic_cast<IContactListener*>(behaviours[i].get());
        if (listener && behaviours[i]->isEnabled()) Log::Guard([&] { notice(*listener); });
    }
}

}  // namespace

void Contacts::Update() {
    std::swap(_current, _previous);
    _current.clear();
    _begun.clear();

    for (const Proxy* trigger : _world.proxies()) {
        if (!trigger->isTrigger) continue;
        const Rigidbody* body = trigger->body.get();
        for (const Proxy* other : _world.Near(trigger->sweptExtent, _world.LayersMeeting(trigger->layer))) {
            // Two triggers can find each other, and the one with the lower serial keeps the pair:
            // of serials 5 and 9, 5 tests 9 but 9 skips 5. Equality leaves out the trigger itself.
            const bool isFoundFromOtherSide = other->isTrigger && other->serial <= trigger->serial;
            if (isFoundFromOtherSide || other->object == trigger->object || (body && other->body.get() == body)) {
                continue;
            }
            Test(*trigger, *other);
        }
    }
    std::ranges::sort(_current, {}, &Contact::serials);
    std::ranges::sort(_begun, {}, [](const Contact& contact) { return std::tie(contact.time, contact.serials); });

    RaiseEnds();
    RaiseBegins();
}

void Contacts::Test(const Proxy& first, const Proxy& second) {
    const std::pair serials(first.serial, second.serial);
    const bool isKnown = std::ranges::binary_search(_previous, serials, {}, &Contact::serials);
    // A known contact goes on while the shapes touch where the step has left them. A new one is
    // sought along their relative move, so passing right through still counts.
    const auto time = FirstTouch(first.shape, isKnown ? Vector3() : first.move - second.move, second.shape);
    if (!time) return;

    const Contact contact{serials, first.collider, second.collider, *time};
    _current.push_back(contact);
    if (!isKnown) _begun.push_back(contact);
}

void Contacts::RaiseEnds() {
    for (const Contact& contact : _previous) {
        if (std::ranges::binary_search(_current, contact.serials, {}, &Contact::serials)) continue;
        Collider* first = contact.first.get();
        Collider* second = contact.second.get();
        if (first) Tell(*first, [&](IContactListener& listener) { listener.OnContactEnd(second); });
        if (second) Tell(*second, [&](IContactListener& listener) { listener.OnContactEnd(first); });
    }
}

void Contacts::RaiseBegins() {
    _dropped.clear();
    for (const Contact& contact : _begun) {
        if (!IsInUse(contact.first, contact.serials.first) || !IsInUse(contact.second, contact.serials.second)) {
            // An earlier listener has put one of them away, so this contact neither begins nor ends.
            _dropped.push_back(contact.serials);
            continue;
        }
        Tell(*contact.first, [&](IContactListener& listener) { listener.OnContactBegin(*contact.second); });
        Tell(*contact.second, [&](IContactListener& listener) { listener.OnContactBegin(*contact.first); });
    }
    if (_dropped.empty()) return;
    std::ranges::sort(_dropped);
    // Were a dropped contact left in, the next step could raise an end for a begin that was not
    // told.
    std::erase_if(_current,
                  [&](const Contact& contact) { return std::ranges::binary_search(_dropped, contact.serials); });
}

bool Contacts::IsInUse(const Ref<Collider>& collider, std::uint64_t serial) const {
    return collider && _world.SerialOf(*collider) == serial;
}

}  // namespace Corvane::Engine
