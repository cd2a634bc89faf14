#pragma once

#include <map>
#include <vector>

#include "engine/host/host.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/pointer.h"

namespace Corvane::Engine {

/// Turns touches into the calls of press and drag handlers. A finger belongs to what it pressed until it lifts.
class PointerRouter {
public:
    void Handle(const TouchEvent& touch);

    /// The object that hears a touch on this one: the nearest with a handler, from itself upward. Null for none.
    static SceneObject* HandlerOf(SceneObject* touched);

private:
    struct Finger {
        PointerEvent event;
        Ref<SceneObject> pressed;
        std::vector<Ref<IPressHandler>> pressHandlers;
        Ref<SceneObject> grabbed;
        std::vector<Ref<IDragHandler>> dragHandlers;
        bool hasWandered = false;
    };

    static void Press(Finger& finger);
    static void Move(Finger& finger);
    static void Lift(Finger& finger);

    std::map<int, Finger> _fingers;
};

}  // namespace Corvane::Engine
